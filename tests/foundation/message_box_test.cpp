/*
 * Tests the Windows-style message box in its two modes. Between MessageBoxScript::begin() and
 * end(), calls are recorded and answered from a queue without a user. Outside a script a real
 * modal QMessageBox opens, and a timer inspects it and presses a button from inside its event
 * loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/message_box.h"

using namespace platform;

namespace {

// Ends the script on every way out, including an early return from a failed ASSERT. A script left
// running would keep the next test from getting its real box.
struct ScriptGuard {
    ScriptGuard() { MessageBoxScript::begin(); }
    ~ScriptGuard() { MessageBoxScript::end(); }
};

}  // namespace

TEST(MessageBoxScript, RecordsEachBoxAndGivesScriptedThenDefaultAnswers) {
    ScriptGuard script;
    // Queues one answer, which the first box uses up.
    MessageBoxScript::answer(IDNO);
    EXPECT_EQ(MessageBox(nullptr, "first", "Cap", MB_YESNO | MB_ICONQUESTION), IDNO);
    // Script exhausted: the default button answers.
    EXPECT_EQ(MessageBox(nullptr, "second", "Cap", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
    // The default button is counted within its own set: the second of Abort, Retry and Ignore is
    // Retry.
    EXPECT_EQ(MessageBox(nullptr, "third", "", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2), IDRETRY);
    // There is no third button here, so the only one, OK, answers.
    EXPECT_EQ(MessageBox(nullptr, "fourth", "", MB_OK | MB_DEFBUTTON3), IDOK);
    MessageBeep(MB_ICONASTERISK);
    // Beeps are counted whatever their type, and apart from the boxes.
    MessageBeep(0);

    const QList<MessageBoxRecord> shown = MessageBoxScript::shown();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Cap"));
    EXPECT_EQ(shown[0].text, QStringLiteral("first"));
    EXPECT_EQ(shown[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(shown[0].answer, IDNO);
    EXPECT_EQ(shown[1].answer, IDCANCEL);
    EXPECT_EQ(MessageBoxScript::beeps(), 2);

    // Beginning again drops the records and the beep count of the run before.
    MessageBoxScript::begin();
    EXPECT_TRUE(MessageBoxScript::shown().isEmpty());
    EXPECT_EQ(MessageBoxScript::beeps(), 0);
}

// Without a script the box is a real QMessageBox: buttons, default, icon and caption follow the flags,
// and the button pressed gives the answer.
TEST(MessageBox, ShowsTheButtonsOfItsType) {
    struct Case {
        unsigned flags;
        QList<QMessageBox::StandardButton> buttons;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton press;
        int answer;
    };
    // Without a MB_DEFBUTTON flag the first button is the default. In three cases the pressed
    // button is not the default, so the answer must come from the press: Yes gives IDYES although
    // No is the default.
    const QList<Case> cases = {
        {MB_OK, {QMessageBox::Ok}, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, IDOK},
        {MB_OKCANCEL | MB_ICONEXCLAMATION,
         {QMessageBox::Ok, QMessageBox::Cancel},
         QMessageBox::Ok,
         QMessageBox::Warning,
         QMessageBox::Cancel,
         IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::No,
         QMessageBox::Question,
         QMessageBox::Yes,
         IDYES},
        {MB_RETRYCANCEL | MB_ICONSTOP,
         {QMessageBox::Retry, QMessageBox::Cancel},
         QMessageBox::Retry,
         QMessageBox::Critical,
         QMessageBox::Retry,
         IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3 | MB_ICONINFORMATION,
         {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
         QMessageBox::Ignore,
         QMessageBox::Information,
         QMessageBox::Abort,
         IDABORT},
    };
    for (const Case& c : cases) {
        bool inspected = false;
        // The timer has to be set before the call, because MessageBox blocks until the box closes.
        // It fires in the box's own event loop, while the captured locals are still alive.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, so inspected stays false and the check
            // after the call reports it too.
            ASSERT_NE(box, nullptr);
            inspected = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Caption"));
            EXPECT_EQ(box->text(), QStringLiteral("Text"));
            EXPECT_EQ(box->icon(), c.icon);
            // The equal count, together with finding each expected button, rules out extra ones.
            EXPECT_EQ(box->buttons().size(), c.buttons.size());
            for (QMessageBox::StandardButton b : c.buttons)
                EXPECT_NE(box->button(b), nullptr);
            EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton));
            // The click closes the box and lets MessageBox return; without it the test would wait
            // forever.
            box->button(c.press)->click();
        });
        EXPECT_EQ(MessageBox(nullptr, "Text", "Caption", c.flags), c.answer) << c.flags;
        // Guards against a call that returned the right answer without showing a box.
        EXPECT_TRUE(inspected) << c.flags;
    }
}
