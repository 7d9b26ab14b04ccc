// Commands and private messages between windows. A message is posted as a queued event and
// arrives after those posted before it; a window receives it by overriding QObject::event and
// testing for MessageEvent::Type(), or through MessageTarget. Enabling of commands (tool bars, menus)
// runs when the event loop has nothing else to do, after every user action or posted message.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

namespace platform {

// Message numbers of the window system that the programs still speak.
enum SystemMessage : unsigned {
    WM_COMMAND = 0x0111,
    WM_TIMER = 0x0113,
    WM_SETMESSAGESTRING = 0x0362,
    WM_USER = 0x0400,
};

class MessageEvent : public QEvent {
public:
    MessageEvent(unsigned message, uintptr_t wParam, intptr_t lParam)
        : QEvent(Type()), message_(message), wParam_(wParam), lParam_(lParam) {}
    static QEvent::Type Type();
    // A wait of the clock copies held-back messages; the copy keeps the parameters.
    MessageEvent* clone() const override { return new MessageEvent(*this); }
    unsigned message() const { return message_; }
    uintptr_t wParam() const { return wParam_; }
    intptr_t lParam() const { return lParam_; }
    // For WM_COMMAND: the command identifier.
    unsigned command() const { return static_cast<unsigned>(wParam_ & 0xFFFF); }

private:
    unsigned message_;
    uintptr_t wParam_;
    intptr_t lParam_;
};

// Queues a message for a receiver; nothing happens when the receiver is gone by then.
void PostMessage(QObject* receiver, unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0);
inline void PostCommand(QObject* receiver, unsigned command, intptr_t lParam = 0) {
    PostMessage(receiver, WM_COMMAND, command, lParam);
}
// Delivers a message at once and returns the receiver's result (0 when it did not handle it).
intptr_t SendMessage(QObject* receiver, unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0);

// A receiver that answers messages with a result (SendMessage) as well as posted ones.
class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    // Returns true when the message was handled; result is what SendMessage gives back.
    virtual bool OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam, intptr_t* result) = 0;
};

// Idle enabling: registered updaters run once when the event loop goes idle after a request.
// Requests come by themselves after user input and after every posted message.
class IdleUpdates {
public:
    static int Add(QObject* owner, std::function<void()> update);  // removed with its owner
    static void Remove(int id);
    static void Request();
    // Runs every updater now (tests).
    static void RunNow();
};

}  // namespace platform
