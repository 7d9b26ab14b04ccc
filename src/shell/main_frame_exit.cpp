// Leaving the program: Exit asks (unless asking was switched off), goes Home, and the window goes
// when the exit delay has passed. Also Previous Screen, Home and the activation of the program.
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimerEvent>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/vehicle_lists.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "screens/vehicle/pick_list_handover.h"
#include "shared/app_paths.h"
#include "shell/about_texts.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

namespace {
constexpr int kDefaultExitDelay = 700;
}  // namespace

void CMainFrame::OnExitProgram() {
    StopScantoolRealTime();
    // Arrives as a close request after the messages already waiting.
    QMetaObject::invokeMethod(
        this, [this] { OnSysCommand(); }, Qt::QueuedConnection);
}

// The close request of Exit: a widget that holds the mouse lets it go first, so that the question
// that closing asks gets the clicks.
void CMainFrame::OnSysCommand() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    close();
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
    if (active) {
        platform::PostMessage(this, shell::kMsgHandOver);
        return;
    }
    // The other programs of the family learn the vehicle in use when this one is left.
    const NavigationState& navigation = g_navigationState;
    PickListEntry entry = PickListEntryOf(g_currentVehicle);
    entry.categoryTitle = navigation.categoryTitle;
    entry.sectionTitle = navigation.sectionTitle;
    const int category = navigation.categoryIndex;
    if (category >= 0 && category != kAllCategories && category < static_cast<int>(g_pCategoryList.size()))
        entry.categoryCode = g_pCategoryList[static_cast<size_t>(category)].code;
    const int section = navigation.sectionIndex;
    if (section >= 0 && section < static_cast<int>(g_pSectionList.size()))
        entry.sectionCode = g_pSectionList[static_cast<size_t>(section)].code;
    WritePickListHandOver(entry);
}
