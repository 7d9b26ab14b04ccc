#include "platform/messages.h"

#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "platform/event_hold.h"

namespace platform {
namespace {

bool IsIdleTrigger(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

struct Updater {
    int id = 0;
    bool owned = false;
    QPointer<QObject> owner;
    std::function<void()> update;
};

// Hands posted messages to message targets and runs the idle updaters. It lives as a child of the
// application and watches every event through an application event filter; the idle run is one
// single-shot zero timer, started by a request and never while one is pending.
class MessageHub : public QObject {
public:
    explicit MessageHub(QCoreApplication* app) : QObject(app) {
        idleTimer_.setSingleShot(true);
        idleTimer_.setInterval(0);
        connect(&idleTimer_, &QTimer::timeout, this, &MessageHub::runUpdaters);
        app->installEventFilter(this);
    }

    int add(QObject* owner, std::function<void()> update) {
        const int id = ++lastId_;
        updaters_.push_back({id, owner != nullptr, QPointer<QObject>(owner), std::move(update)});
        if (owner) connect(owner, &QObject::destroyed, this, [this, id] { remove(id); });
        return id;
    }

    void remove(int id) {
        std::erase_if(updaters_, [id](const Updater& updater) { return updater.id == id; });
    }

    void request() {
        if (!running_ && !idleTimer_.isActive()) idleTimer_.start();
    }

    void runUpdaters() {
        idleTimer_.stop();
        running_ = true;
        std::vector<int> ids;
        for (const Updater& updater : updaters_)
            ids.push_back(updater.id);
        // An updater may add or remove updaters, so each one is looked up again before it runs.
        for (int id : ids) {
            auto it = std::find_if(updaters_.begin(), updaters_.end(),
                                   [id](const Updater& updater) { return updater.id == id; });
            if (it == updaters_.end() || (it->owned && !it->owner)) continue;
            std::function<void()> update = it->update;
            update();
        }
        running_ = false;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == MessageEvent::Type()) {
            if (internal::HoldingEvents()) return false;
            request();
            auto* target = dynamic_cast<MessageTarget*>(receiver);
            if (!target) return false;
            const auto* message = static_cast<MessageEvent*>(event);
            intptr_t result = 0;
            return target->OnMessage(message->message(), message->wParam(), message->lParam(), &result);
        }
        if (IsIdleTrigger(type) && !internal::HoldingEvents()) request();
        return false;
    }

private:
    QTimer idleTimer_;
    std::vector<Updater> updaters_;
    int lastId_ = 0;
    bool running_ = false;
};

QPointer<MessageHub> g_hub;

MessageHub* Hub() {
    if (!g_hub) {
        auto* app = QCoreApplication::instance();
        if (!app) return nullptr;
        g_hub = new MessageHub(app);
    }
    return g_hub;
}

}  // namespace

QEvent::Type MessageEvent::Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostMessage(QObject* receiver, unsigned message, uintptr_t wParam, intptr_t lParam) {
    if (!receiver) return;
    Hub();  // so that message targets receive it
    // Qt drops the events posted to an object when it is destroyed.
    QCoreApplication::postEvent(receiver, new MessageEvent(message, wParam, lParam));
}

intptr_t SendMessage(QObject* receiver, unsigned message, uintptr_t wParam, intptr_t lParam) {
    if (!receiver) return 0;
    if (auto* target = dynamic_cast<MessageTarget*>(receiver)) {
        intptr_t result = 0;
        if (target->OnMessage(message, wParam, lParam, &result)) return result;
    }
    // Straight to the receiver: a sent message is answered now, even while a wait holds events back.
    MessageEvent event(message, wParam, lParam);
    receiver->event(&event);
    return 0;
}

int IdleUpdates::Add(QObject* owner, std::function<void()> update) {
    MessageHub* hub = Hub();
    return hub ? hub->add(owner, std::move(update)) : 0;
}

void IdleUpdates::Remove(int id) {
    if (g_hub) g_hub->remove(id);
}

void IdleUpdates::Request() {
    if (MessageHub* hub = Hub()) hub->request();
}

void IdleUpdates::RunNow() {
    if (g_hub) g_hub->runUpdaters();
}

}  // namespace platform
