#include "platform/clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/event_hold.h"
#include "platform/messages.h"

namespace platform {
namespace {

struct DrivenState {
    bool driven = false;
    int64_t ticks = 0;      // the driven tick count
    QDateTime base;         // local time at baseTicks
    int64_t baseTicks = 0;  // tick count when base was set
};

std::mutex g_mutex;
DrivenState g_state;

int64_t RealTicks() {
    static const QElapsedTimer start = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return start.elapsed();
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::NativeGesture:
            return true;
        default:
            return false;
    }
}

// Defers what a wait holds back. Installed on the application while a wait runs; owned by it.
// Events are copied and re-posted to their receivers when the outermost wait ends, in arrival
// order; dead receivers get nothing. A timer that fired is taken off the event dispatcher until
// then (a due timer, above all one of zero interval, would otherwise wake the wait again and
// again), so it comes once; it is put back with its own identifier and interval.
class EventHold : public QObject {
public:
    using QObject::QObject;

    int depth = 0;
    std::vector<const QObject*> ownTimers;  // the waits' own timers, which must pass

    void flush() {
        std::vector<Deferred> deferred;
        deferred.swap(deferred_);
        for (auto& entry : deferred) {
            if (!entry.receiver) continue;
            if (entry.timer) restoreTimer(entry.receiver, *entry.timer);
            QCoreApplication::postEvent(entry.receiver, entry.event.release());
        }
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (depth == 0) return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::Timer) {
            for (const QObject* own : ownTimers) {
                if (own == receiver) return false;
            }
            const int id = static_cast<QTimerEvent*>(event)->timerId();
            for (const auto& entry : deferred_) {
                if (entry.receiver == receiver && entry.timer && entry.timer->timerId == id) return true;
            }
            deferred_.push_back({QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event->clone()),
                                 takeTimer(receiver, id)});
            return true;
        }
        if (!IsUserInput(type) && type != MessageEvent::Type()) return false;
        deferred_.push_back({QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event->clone()), {}});
        return true;
    }

private:
    using TimerInfo = QAbstractEventDispatcher::TimerInfo;

    // Unregisters a timer from the dispatcher but keeps its identifier reserved for its object.
    static std::optional<TimerInfo> takeTimer(QObject* receiver, int id) {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(receiver->thread());
        if (!dispatcher) return TimerInfo(id, -1, Qt::CoarseTimer);
        for (const TimerInfo& info : dispatcher->registeredTimers(receiver)) {
            if (info.timerId == id && dispatcher->unregisterTimer(id)) return info;
        }
        return TimerInfo(id, -1, Qt::CoarseTimer);  // not registered: nothing to put back
    }

    static void restoreTimer(QObject* receiver, const TimerInfo& info) {
        if (info.interval < 0) return;
        // A QTimer stopped meanwhile (by a paint handler) must stay stopped.
        if (const auto* timer = qobject_cast<const QTimer*>(receiver);
            timer && timer->timerId() != info.timerId)
            return;
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(receiver->thread()))
            dispatcher->registerTimer(info.timerId, info.interval, info.timerType, receiver);
    }

    struct Deferred {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        std::optional<TimerInfo> timer;  // for a held timer
    };
    std::vector<Deferred> deferred_;
};

QPointer<EventHold> g_hold;

// Holds events for its lifetime; the outermost holder re-posts them at its end.
class Holding {
public:
    Holding() {
        if (!g_hold) g_hold = new EventHold(QCoreApplication::instance());
        hold_ = g_hold;
        // Re-installing puts the filter first, ahead of filters installed since.
        if (hold_->depth++ == 0) QCoreApplication::instance()->installEventFilter(hold_);
    }
    ~Holding() {
        if (!hold_) return;
        if (--hold_->depth == 0) hold_->flush();
    }
    void allow(const QObject* timer) { hold_->ownTimers.push_back(timer); }
    void forget(const QObject* timer) { std::erase(hold_->ownTimers, timer); }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    QPointer<EventHold> hold_;
};

bool OnGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && app->thread() == QThread::currentThread();
}

}  // namespace

namespace internal {
bool HoldingEvents() {
    return g_hold && g_hold->depth > 0;
}
}  // namespace internal

int64_t Clock::TickCount() {
    std::lock_guard lock(g_mutex);
    return g_state.driven ? g_state.ticks : RealTicks();
}

QDateTime Clock::Now() {
    std::lock_guard lock(g_mutex);
    if (!g_state.driven) return QDateTime::currentDateTime();
    return g_state.base.addMSecs(g_state.ticks - g_state.baseTicks);
}

int64_t Clock::UnixTime() {
    return Now().toSecsSinceEpoch();
}

void Clock::Sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    if (IsDriven()) {
        Advance(milliseconds);
        return;
    }
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Clock::WaitKeepingPainted(int milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    if (IsDriven()) {
        Advance(milliseconds);
        return;
    }
    if (!OnGuiThread()) {
        Sleep(milliseconds);
        return;
    }
    Holding holding;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    holding.allow(&timer);
    QElapsedTimer elapsed;
    elapsed.start();
    // The loop sleeps until an event comes; a timer may fire a little early, so the time is checked.
    for (int64_t left = milliseconds; left > 0; left = milliseconds - elapsed.elapsed()) {
        timer.start(static_cast<int>(left));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    holding.forget(&timer);
}

void Clock::KeepPainted() {
    if (!OnGuiThread()) return;
    Holding holding;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Clock::SetDriven(bool driven) {
    std::lock_guard lock(g_mutex);
    if (driven == g_state.driven) return;
    if (driven) {
        g_state.ticks = RealTicks();
        g_state.base = QDateTime::currentDateTime();
        g_state.baseTicks = g_state.ticks;
    }
    g_state.driven = driven;
}

bool Clock::IsDriven() {
    std::lock_guard lock(g_mutex);
    return g_state.driven;
}

void Clock::Advance(int64_t milliseconds) {
    std::lock_guard lock(g_mutex);
    if (g_state.driven && milliseconds > 0) g_state.ticks += milliseconds;
}

void Clock::SetNow(const QDateTime& localTime) {
    std::lock_guard lock(g_mutex);
    if (!g_state.driven) return;
    g_state.base = localTime;
    g_state.baseTicks = g_state.ticks;
}

}  // namespace platform
