// The frame base of the programs' main windows: a QMainWindow that takes WM_SETMESSAGESTRING and
// shows a command's prompt (the part of its string before the last newline) in its status bar.
// A frame without a status bar shows nothing; one whose status bar holds something else keeps the
// prompt to itself (ShowsPrompts). Either way the identifier is remembered.
#pragma once

#include <QMainWindow>

#include "platform/messages.h"

class CFrameWndEx : public QMainWindow, public platform::MessageTarget {
    Q_OBJECT

public:
    explicit CFrameWndEx(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // WM_SETMESSAGESTRING: wParam is a string identifier; 0 means lParam points to the QString to show
    // (valid only for SendMessage). The result is the identifier shown before.
    bool OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam, intptr_t* result) override;

    // Shows the prompt of a command string (id not 0) or the text; returns the previous identifier.
    unsigned OnSetMessageString(unsigned id, const QString& text);

protected:
    virtual bool ShowsPrompts() const { return true; }
    // The string of a command: the program's string table.
    virtual QString CommandString(unsigned id) const;

private:
    unsigned lastMessageId_ = 0;
};
