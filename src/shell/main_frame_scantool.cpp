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

// Routes the scan-tool commands to one long-lived connection object and to the screens that show
// its data. OnScantool makes and initialises scantool_ on first use, and OpenScantoolView hands
// that same object to whichever view it installs as the current screen. View commands do nothing
// until the connection exists. Printing needs the connection, a scan-tool view on screen and a
// loaded snapshot together, the same condition that IsScantoolSnapshotPrintable reports for the
// menu state.
constexpr int kErrorNoMemory = 14;
constexpr int kLayoutScantool = 4;
constexpr unsigned kFirstViewCommand = shell::kCmdFirstScantoolView;
constexpr unsigned kLastViewCommand = shell::kCmdLastScantoolView;

}  // namespace

// Null until OnScantool has made the connection.
CScantoolInterface* CMainFrame::Scantool() const {
    return scantool_.get();
}

CScantoolView* CMainFrame::CurrentScantoolView() const {
    return qobject_cast<CScantoolView*>(currentScreen_.data());
}

// kCmdPrint is not listed, although OnScantoolCommand takes it when a scan-tool view is current;
// this test alone does not tell whether that command is handled there.
bool CMainFrame::IsScantoolCommand(unsigned command) {
    return (command >= kFirstViewCommand && command <= kLastViewCommand) || command == shell::kCmdScantool ||
           command == shell::kCmdScantoolSetup || command == shell::kCmdPrintScantool;
}

bool CMainFrame::OnScantoolCommand(unsigned command) {
    if (command >= kFirstViewCommand && command <= kLastViewCommand) {
        OnScantoolView(command);
        return true;
    }
    switch (command) {
        case shell::kCmdScantool:
            OnScantool();
            return true;
        case shell::kCmdScantoolSetup:
            OnScantoolSetup();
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

void CMainFrame::OnScantool() {
    if (!scantool_) {
        // After a failed allocation scantool_ stays null, so the next kCmdScantool tries again;
        // Init runs once, right after creation.
        scantool_.reset(new (std::nothrow) CScantoolInterface());
        if (!scantool_) {
            ReportError(kErrorNoMemory, kSourceProgram, QStringLiteral("Scantool Interface Object"),
                        ZOV_FRAME_HERE);
            return;
        }
        scantool_->Init(this);
    }
    OpenScantoolView(shell::kCmdScantool);
}

// The views send these to one another; they reach only an existing connection.
void CMainFrame::OnScantoolView(unsigned command) {
    if (scantool_) OpenScantoolView(command);
}

void CMainFrame::OnScantoolSetup() {
    RunSetupDialog([this] { CScantoolSetupDlg(scantool_.get(), this).exec(); }, false);
}

// kCmdScantool and the first view command open the same view class and differ only in its last
// argument, 1 or 0. The next three commands are taken by their offset, and the default branch
// catches the rest of the view range.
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
    // One test serves all branches because each uses the nothrow new; on failure the current
    // screen stays as it was.
    if (!view) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return;
    }
    SetCurrentScreen(view);
    SetToolbarLayout(kLayoutScantool);
    repostCommand_ = shell::kCmdHome;
}

void CMainFrame::StopScantoolRealTime() {
    // OnHome calls this even when no scan tool was ever used, hence the null test.
    if (scantool_) scantool_->StopRealTime();
}

bool CMainFrame::IsScantoolSnapshotPrintable() const {
    return CurrentScantoolView() && scantool_ && scantool_->IsSnapshotLoaded();
}

void CMainFrame::OnPrintScantool() {
    CScantoolView* view = CurrentScantoolView();
    if (!scantool_ || !view || !scantool_->IsSnapshotLoaded()) return;
    // Checked before the floating dialog is closed, so a refusal leaves that dialog open.
    if (!CheckDefaultPrinter(true)) return;
    CloseFloatingDialog();
    CScantoolPrintJob job(scantool_.get(), view, this);
}
