// The frame's scan-tool commands: the scan tool's screens (the connection object is made on the
// first one and kept to the end of the run), its setup dialog, and printing its data.
#include "documents/print/printer_helpers.h"
#include "scantool/scantool_all_view.h"
#include "scantool/scantool_bar_view.h"
#include "scantool/scantool_interface.h"
#include "scantool/scantool_line_view.h"
#include "scantool/scantool_overlap_view.h"
#include "scantool/scantool_print_job.h"
#include "scantool/scantool_selected_view.h"
#include "scantool/scantool_setup_dlg.h"
#include "shared/error_report.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

namespace {

constexpr int kErrorNoMemory = 14;
constexpr int kLayoutScantool = 4;
constexpr unsigned kFirstViewCommand = 8014;
constexpr unsigned kLastViewCommand = 8018;

}  // namespace

CScantoolInterface* CMainFrame::Scantool() const {
    return scantool_.get();
}

CScantoolView* CMainFrame::CurrentScantoolView() const {
    return qobject_cast<CScantoolView*>(currentScreen_.data());
}

bool CMainFrame::OnScantoolCommand(unsigned command) {
    if (command >= kFirstViewCommand && command <= kLastViewCommand) {
        if (scantool_) OpenScantoolView(command);
        return true;
    }
    switch (command) {
        case shell::kCmdScantool:
            if (!scantool_) {
                scantool_ = std::make_unique<CScantoolInterface>();
                scantool_->Init(this);
            }
            OpenScantoolView(shell::kCmdScantool);
            return true;
        case shell::kCmdScantoolSetup:
            RunSetupDialog([this] { CScantoolSetupDlg(scantool_.get(), this).exec(); }, false);
            return true;
        case shell::kCmdPrintScantool:
            OnPrintScantool();
            return true;
        case shell::kCmdPrint:
            // File Print on a scan-tool screen prints the scan tool's data, not an article.
            if (!CurrentScantoolView()) return false;
            OnPrintScantool();
            return true;
        default:
            return false;
    }
}

void CMainFrame::OpenScantoolView(unsigned command) {
    const QRect area = GetScreenRect();
    CScantoolInterface* link = scantool_.get();
    CScantoolView* view = nullptr;
    switch (command) {
        case shell::kCmdScantool:
            view = new (std::nothrow) CScantoolAllView(link, area, this, 1);
            break;
        case kFirstViewCommand:
            view = new (std::nothrow) CScantoolAllView(link, area, this, 0);
            break;
        case kFirstViewCommand + 1:
            view = new (std::nothrow) CScantoolSelectedView(link, area, this);
            break;
        case kFirstViewCommand + 2:
            view = new (std::nothrow) CScantoolBarView(link, area, this);
            break;
        case kFirstViewCommand + 3:
            view = new (std::nothrow) CScantoolLineView(link, area, this);
            break;
        default:
            view = new (std::nothrow) CScantoolOverlapView(link, area, this);
            break;
    }
    if (!view) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_HERE);
        return;
    }
    SetCurrentScreen(view);
    SetToolbarLayout(kLayoutScantool);
    repostCommand_ = shell::kCmdHome;
}

void CMainFrame::StopScantoolRealTime() {
    if (scantool_) scantool_->StopRealTime();
}

CMainFrame::CommandState CMainFrame::ScantoolCommandState(unsigned command, bool* known) const {
    *known = true;
    if (command >= kFirstViewCommand && command <= kLastViewCommand)
        return scantool_ ? CommandState::Enabled : CommandState::Disabled;
    switch (command) {
        case shell::kCmdScantool:
            return scantoolEnabled_ ? CommandState::Enabled : CommandState::Disabled;
        case shell::kCmdPrintScantool:
            return CurrentScantoolView() && scantool_ && scantool_->IsSnapshotLoaded() &&
                           ScantoolPrintPossible()
                       ? CommandState::Enabled
                       : CommandState::Disabled;
        default:
            *known = false;
            return CommandState::Unchanged;
    }
}

bool CMainFrame::ScantoolPrintPossible() const {
    return !IsPrintInProgress() && CheckDefaultPrinter(false);
}

void CMainFrame::OnPrintScantool() {
    CScantoolView* view = CurrentScantoolView();
    if (!scantool_ || !view || !scantool_->IsSnapshotLoaded()) return;
    if (!CheckDefaultPrinter(true)) return;
    CloseFloatingDialog();
    CScantoolPrintJob job(scantool_.get(), view, this);
}
