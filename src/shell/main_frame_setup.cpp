// The Setup menu's commands, About, the estimate and repair modes and the frame's private messages:
// the disc check, exit without asking and the deferred error report.
#include <QApplication>
#include <QCursor>

#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/product_list.h"
#include "data/user_list_dlg.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "screens/vehicle/vehicle_resolution.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/error_report_prefs_dlg.h"
#include "shared/screen_scaler.h"
#include "shell/about_dialogs.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

namespace {

constexpr int kErrorIniWrite = 64;
// The category screen's table-of-contents button.
constexpr unsigned kTableOfContentsButton = 263;

}  // namespace

// Only stores the report; nothing is shown until kMsgDeferredError reaches OnDeferredError. There
// is one slot, so a second report set before that message is handled replaces the first.
void CMainFrame::SetDeferredError(const DeferredErrorReport& report) {
    deferredError_ = report;
}

// Owned windows are hidden and the tool bar is off for the length of the report, then both come
// back in reverse order. An early return between the two halves would leave the frame without its
// popups or buttons.
void CMainFrame::OnDeferredError() {
    ShowOwnedPopups(false);
    EnableToolbar(0);
    const DeferredErrorReport& r = deferredError_;
    // The byte arrays own the characters that constData() points to, so they must stay alive until
    // ReportErrorEx returns.
    const QByteArray file = r.file.toLocal8Bit();
    const QByteArray stamp = r.stamp.toLocal8Bit();
    ReportErrorEx(r.number, r.source, r.message, this, GetErrorReportIniPath(), g_pScreenScaler, r.mode,
                  r.line, file.constData(), stamp.constData());
    EnableToolbar(1);
    ShowOwnedPopups(true);
}

void CMainFrame::OnSetEstimateMode() {
    SetMode(true);
}

void CMainFrame::OnSetRepairMode() {
    SetMode(false);
}

// Writes the choice to the shared ini, sets the frame's flag and then selects the product type
// that goes with the mode. The empty last argument names no particular product.
void CMainFrame::SetMode(bool estimate) {
    if (!platform::WriteProfileString(GetSharedIniPath(), QStringLiteral("Setup"),
                                      QStringLiteral("EstimateSelected"),
                                      estimate ? QStringLiteral("TRUE") : QStringLiteral("FALSE")))
        ReportError(kErrorIniWrite, kSourceProgram, GetSharedIniPath(), ZOV_FRAME_HERE);
    // Reached even when the ini write failed: the failure is reported, but the mode still changes
    // for this run.
    estimateMode_ = estimate;
    SelectProduct(GetDiscLibrary(), QString::fromLatin1(estimate ? kEstimateProductType : kRepairProductType),
                  QString());
}

void CMainFrame::OnCheckDisc() {
    // Qt keeps override cursors on a stack, so this call needs exactly one restoreOverrideCursor()
    // on the way out, or the wait cursor stays.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EnableToolbar(0);
    DiscLibCheckForNewDisc(GetDiscLibrary(), this);
    EnableToolbar(1);
    QApplication::restoreOverrideCursor();
}

void CMainFrame::OnExitWithoutAsking() {
    // Cleared before the exit command goes out, so the command's handler already finds the flag
    // false.
    askBeforeExit_ = false;
    platform::PostCommand(this, shell::kCmdExitProgram);
}

// Goes to estimate mode, asks for a vehicle if one is needed, and ends with one of two messages.
// Already in estimate mode with a vehicle chosen, it skips SelectVehicle, selected stays true and
// kMsgVehicleSelected is sent at once.
void CMainFrame::OnEstimator() {
    // Read before the message below, which ends in SetMode(true) and overwrites estimateMode_.
    const bool wasRepair = !estimateMode_;
    platform::SendMessage(this, shell::kMsgSetEstimateMode);
    bool selected = true;
    if (wasRepair || !g_currentVehicle.vehicleChosen) {
        // The save comes before SelectVehicle, so that what is stored is the vehicle as it stood
        // before the selection.
        SaveCurrentVehicle();
        selected = SelectVehicle(true) != 0;
    }
    // Both tests are needed: selected is also true when the selection was skipped, and
    // vehicleChosen is read afresh because SelectVehicle has run since the first test.
    if (selected && g_currentVehicle.vehicleChosen) {
        platform::SendMessage(this, shell::kMsgVehicleSelected);
    } else {
        platform::PostMessage(this, shell::kMsgRestoreVehicle);
    }
}

// A modal dialog runs with the tool bar off; the help context it set is dropped afterwards.
void CMainFrame::RunSetupDialog(const std::function<void()>& run, bool toolbarOff, bool resetHelp) {
    if (toolbarOff) EnableToolbar(0);
    run();
    // This switches the bar on outright and does not bring back an earlier state, so a caller that
    // has turned the bar off itself finds it on afterwards.
    if (toolbarOff) EnableToolbar(1);
    if (resetHelp) app_.SetHelpContext(0);
}

// Returns true when the command was one of these and has been carried out, false when it is left
// to the caller.
bool CMainFrame::OnSetupCommand(unsigned command) {
    switch (command) {
        case shell::kCmdErrorLogging:
            OnErrorLogging();
            return true;
        case shell::kCmdCdPreferences:
            OnCDPreferences();
            return true;
        case shell::kCmdDataPaths:
            OnDataPaths();
            return true;
        case shell::kCmdUserList:
            OnUserList();
            return true;
        case shell::kCmdPartsLocator:
        case shell::kCmdPartsLocatorAlt:
            OnPartsLocator();
            return true;
        case shell::kCmdAbout:
            OnAbout();
            return true;
        case shell::kCmdEstimator:
            OnEstimator();
            return true;
        case shell::kCmdTableOfContents:
            OnTableOfContents();
            return true;
        default:
            // The range includes both ends, and its commands all do the same thing: the number is
            // not passed on.
            if (command < shell::kCmdFirstSaveVehicle || command > shell::kCmdLastSaveVehicle) return false;
            OnSaveVehicleCommand();
            return true;
    }
}

void CMainFrame::OnErrorLogging() {
    RunSetupDialog([this] {
        ShowErrorReportPrefs(this, GetErrorReportIniPath(), app_.HelpContextHook(), app_.ShowHelpHook(),
                             g_pScreenScaler);
    });
}

// With resetHelp false, the help context is left as the dialog set it.
void CMainFrame::OnCDPreferences() {
    RunSetupDialog(
        [this] {
            DiscLibShowCDPreferences(GetDiscLibrary(), app_.HelpContextHook(), app_.ShowHelpHook(), this);
        },
        true, false);
}

void CMainFrame::OnDataPaths() {
    RunSetupDialog(
        [this] { DiscLibEditDataPaths(GetDiscLibrary(), app_.HelpContextHook(), app_.ShowHelpHook(), this); },
        true, false);
}

void CMainFrame::OnUserList() {
    RunSetupDialog([this] { RunUserListDialog(app_.HelpContextHook(), app_.ShowHelpHook(), this); });
}

void CMainFrame::OnPartsLocator() {
    app_.SetHelpContext(0);
}

void CMainFrame::OnAbout() {
    RunSetupDialog(
        [this] {
            CAboutDlg about(this);
            about.exec();
        },
        true, false);
}

void CMainFrame::OnTableOfContents() {
    // The screen does the work: it gets the number of its own button as a posted command. On the
    // front screen, where there is no current screen, nothing happens.
    if (currentScreen_) platform::PostCommand(currentScreen_, kTableOfContentsButton);
}

void CMainFrame::OnSaveVehicleCommand() {
    SaveCurrentVehicle();
}

// Maps a private message to its handler and returns false for a number it does not know.
// OnEstimator comes through here too, when it sends kMsgSetEstimateMode to its own frame.
bool CMainFrame::OnPrivateMessage(unsigned message) {
    switch (message) {
        case shell::kMsgSetEstimateMode:
            OnSetEstimateMode();
            return true;
        case shell::kMsgSetRepairMode:
            OnSetRepairMode();
            return true;
        case shell::kMsgCheckDisc:
            OnCheckDisc();
            return true;
        case shell::kMsgExitWithoutAsking:
            OnExitWithoutAsking();
            return true;
        case shell::kMsgDeferredError:
            OnDeferredError();
            return true;
        case shell::kMsgRebuildMenus:
            OnRebuildMenus();
            return true;
        case shell::kMsgVehicleSelected:
            OnVehicleSelected();
            return true;
        case shell::kMsgRestoreVehicle:
            OnRestoreVehicle();
            return true;
        case shell::kMsgReleaseVehicleData:
            OnReleaseVehicleData();
            return true;
        case shell::kMsgResetVehicleSelection:
            OnResetVehicleSelection();
            return true;
        case shell::kMsgHandOver:
            OnHandOver();
            return true;
        default:
            return false;
    }
}

void CMainFrame::OnRebuildMenus() {
    RebuildMenus(nullptr);
}
