// Leaving the program: Exit asks (unless asking was switched off), goes Home, and the window goes
// when the exit delay has passed. Also Previous Screen, Home and the activation of the program.
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimerEvent>

#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "shared/app_paths.h"
#include "shell/about_texts.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

namespace {
constexpr int kDefaultExitDelay = 700;
}  // namespace

void CMainFrame::OnExitProgram() {
    // Arrives as a close request after the messages already waiting.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The window goes only when the exit delay ends.
    event->ignore();
    if (!windowDestroyed_ && !exiting_) OnClose();
}

void CMainFrame::OnClose() {
    EnableToolbar(0);
    const int answer =
        askBeforeExit_ ? platform::MessageBox(this, QStringLiteral("Exit... Are you sure?"), ProgramTitle(),
                                              platform::MB_YESNO | platform::MB_ICONQUESTION)
                       : platform::IDYES;
    if (answer == platform::IDYES) {
        exiting_ = true;
        platform::PostCommand(this, shell::kCmdHome);
        const int delay =
            std::max(0, platform::GetProfileInt(GetZovIniPath(), QStringLiteral("Setup"),
                                                QStringLiteral("ExitDelay"), kDefaultExitDelay));
        exitTimer_ = startTimer(delay);
        if (QMenuBar* bar = menuWidget() ? qobject_cast<QMenuBar*>(menuWidget()) : nullptr) {
            setMenuBar(nullptr);
            bar->deleteLater();
        }
    }
    EnableToolbar(1);
}

void CMainFrame::timerEvent(QTimerEvent* event) {
    if (event->timerId() == exitTimer_) {
        OnExitDelayTimer();
        return;
    }
    CFrameWndEx::timerEvent(event);
}

void CMainFrame::OnExitDelayTimer() {
    killTimer(exitTimer_);
    exitTimer_ = 0;
    windowDestroyed_ = true;
    hide();
    emit windowDestroyed();
}

void CMainFrame::OnPreviousScreen() {
    platform::PostCommand(this, repostCommand_);
}

void CMainFrame::OnActivateApp(bool active) {
    if (active) platform::PostMessage(this, shell::kMsgHandOver);
}
