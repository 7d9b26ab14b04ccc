/*
 * Checks how posted and sent messages reach QObjects, and when idle updaters run. EventReceiver
 * writes what arrives at event() into a shared Log; Target sits on top of it and answers one
 * message itself through OnMessage, so a message shows up either in its counter or in the log.
 * Posted messages and idle runs need the event loop, so the tests turn it with processEvents or
 * WaitUntil before they look at the results.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <memory>

#include "platform/messages.h"
#include "test_support.h"

using platform::IdleUpdates;
using platform::MessageEvent;
using platform::MessageTarget;

namespace {

using Log = QStringList;

// Takes messages through QObject::event.
class EventReceiver : public QObject {
public:
    EventReceiver(QString name, Log* log) : name_(std::move(name)), log_(log) {}

protected:
    bool event(QEvent* event) override {
        // The cast below is valid only for this event type; all other events must still reach
        // QObject.
        if (event->type() != MessageEvent::Type()) return QObject::event(event);
        const auto* message = static_cast<MessageEvent*>(event);
        *log_ << QString("%1:%2:%3:%4")
                     .arg(name_)
                     .arg(message->message())
                     .arg(message->wParam())
                     .arg(message->lParam());
        return true;
    }

private:
    QString name_;
    Log* log_;
};

// Answers WM_USER with twice its wParam; passes everything else on to QObject::event.
class Target : public EventReceiver, public MessageTarget {
public:
    using EventReceiver::EventReceiver;
    // Returning false leaves result untouched and lets the message go on to event(), where it is
    // logged.
    bool OnMessage(unsigned message, uintptr_t wParam, intptr_t, intptr_t* result) override {
        if (message != platform::WM_USER) return false;
        *result = static_cast<intptr_t>(wParam) * 2;
        ++answered;
        return true;
    }
    int answered = 0;
};

}  // namespace

TEST(Messages, PostedMessagesArriveInOrderAndNotAfterTheReceiverDied) {
    Log log;
    EventReceiver a("a", &log);
    auto b = std::make_unique<EventReceiver>("b", &log);
    platform::PostMessage(&a, platform::WM_USER + 1, 1, -1);
    platform::PostCommand(b.get(), 701);
    platform::PostMessage(&a, platform::WM_USER + 2, 2, 3);
    platform::PostMessage(b.get(), platform::WM_USER + 3);
    platform::PostMessage(nullptr, platform::WM_USER);
    EXPECT_TRUE(log.isEmpty());  // queued, not delivered at once

    QPointer<EventReceiver> gone(b.get());
    b.reset();
    platform::PostMessage(gone, platform::WM_USER + 4);  // a null QPointer: nothing happens
    QCoreApplication::processEvents();
    // WM_USER is 1024, hence 1025 and 1026. Qt drops the queued events of a destroyed object, so
    // nothing from b is logged.
    EXPECT_EQ(log, (Log{"a:1025:1:-1", "a:1026:2:3"}));

    // Only the low 16 bits are the command: 0x12345 gives 0x2345.
    MessageEvent command(platform::WM_COMMAND, 0x12345, 0);
    EXPECT_EQ(command.command(), 0x2345u);
}

TEST(Messages, MessageTargetsAnswerSentAndPostedMessages) {
    Log log;
    Target target("t", &log);
    EventReceiver plain("p", &log);
    EXPECT_EQ(platform::SendMessage(&target, platform::WM_USER, 21), 42);
    EXPECT_EQ(platform::SendMessage(&target, platform::WM_USER + 1, 5), 0);  // unhandled: on to event()
    EXPECT_EQ(platform::SendMessage(&plain, platform::WM_USER, 7), 0);
    EXPECT_EQ(platform::SendMessage(nullptr, platform::WM_USER, 7), 0);
    EXPECT_EQ(log, (Log{"t:1025:5:0", "p:1024:7:0"}));

    log.clear();
    platform::PostMessage(&target, platform::WM_USER, 1);
    platform::PostMessage(&target, platform::WM_USER + 1, 2);
    QCoreApplication::processEvents();
    // One answer came from the SendMessage above and one from the posted message; neither is
    // logged.
    EXPECT_EQ(target.answered, 2);
    EXPECT_EQ(log, Log{"t:1025:2:0"});
}

TEST(Messages, IdleUpdatersRunOncePerBurstOfMessagesOrInput) {
    // Empties the queue first, so that leftovers of earlier tests cannot trigger the updaters
    // added below.
    QCoreApplication::processEvents();
    Log log;
    EventReceiver receiver("r", &log);
    int runs = 0;
    auto owner = std::make_unique<QObject>();
    IdleUpdates::Add(owner.get(), [&] { ++runs; });
    int unowned = 0;
    // Without an owner this updater lives until Remove. It refers to a local variable, so it must
    // be removed before the test returns.
    const int unownedId = IdleUpdates::Add(nullptr, [&] { ++unowned; });
    QCoreApplication::processEvents();
    ASSERT_EQ(runs, 0);  // adding is no request

    for (int i = 0; i < 5; ++i)
        platform::PostMessage(&receiver, platform::WM_USER + i);
    ASSERT_TRUE(testing_support::WaitUntil([&] { return runs > 0; }));
    // Another turn of the loop gives a surplus second run the chance to show up.
    QCoreApplication::processEvents();
    EXPECT_EQ(log.size(), 5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(unowned, 1);

    QWidget widget;
    // postEvent takes ownership of the event, so it must come from the heap.
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier));
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return runs > 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(unowned, 2);

    // Gone with its owner, or removed by its id.
    owner.reset();
    IdleUpdates::Remove(unownedId);
    IdleUpdates::RunNow();
    IdleUpdates::Request();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(unowned, 2);
}
