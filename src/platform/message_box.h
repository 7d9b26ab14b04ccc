// Message boxes. Every box that the programs show goes through MessageBox, so that tests can answer
// them and read what was asked: while a script is active, boxes are not shown; each is recorded and
// takes the next scripted answer (the box's default button when the script runs out).
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace platform {

enum MessageBoxFlags : unsigned {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_ABORTRETRYIGNORE = 0x0002,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_RETRYCANCEL = 0x0005,
    MB_ICONHAND = 0x0010,
    MB_ICONSTOP = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040,
    MB_ICONASTERISK = 0x0040,
    MB_DEFBUTTON2 = 0x0100,
    MB_DEFBUTTON3 = 0x0200,
    MB_TYPEMASK = 0x000F,
    MB_ICONMASK = 0x00F0,
    MB_DEFMASK = 0x0F00,
};

enum DialogResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7
};

// Shows a modal box over the owner (the active window when null) and returns the button pressed.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags);

// The warning sound of a refused key press.
void MessageBeep(unsigned type);

struct MessageBoxRecord {
    QString caption;
    QString text;
    unsigned flags = 0;
    int answer = 0;
};

// Test scripting.
class MessageBoxScript {
public:
    // Starts scripting (boxes are no longer shown) and forgets earlier records and answers.
    static void begin();
    static void end();
    static bool active();
    // Queues the answer for the next box.
    static void answer(int result);
    static QList<MessageBoxRecord> shown();
    static int beeps();
};

}  // namespace platform
