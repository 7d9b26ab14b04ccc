// The frame's commands of the article search, the article lists and the article history: Search
// and Search Next go to the article view, the figure, heading and table lists open as the floating
// dialog, and the history items of the File menu reopen their articles.
#include "documents/article/article_list_dlg.h"
#include "documents/article/article_view.h"
#include "shared/error_report.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

constexpr int kErrorNoMemory = 14;

}  // namespace

bool CMainFrame::OnSearchCommand(unsigned command) {
    switch (command) {
        case kCmdSearch:
            OnSearch();
            return true;
        case kCmdSearchAgain:
            OnSearchAgain();
            return true;
        case kCmdFigureList:
            OnFigureList();
            return true;
        case kCmdHeadingList:
            OnHeadingList();
            return true;
        case kCmdTableList:
            OnTableList();
            return true;
        default:
            if (command < kCmdFirstArticleHistory || command > kCmdLastArticleHistory) return false;
            OnArticleHistory(command);
            return true;
    }
}

void CMainFrame::OnSearch() {
    if (CArticleView* view = CurrentArticleView()) view->OnSearch();
}

void CMainFrame::OnSearchAgain() {
    if (CArticleView* view = CurrentArticleView()) view->OnSearchAgain();
}

void CMainFrame::OnFigureList() {
    ShowArticleList(CArticleListDlg::kFigures);
}

void CMainFrame::OnTableList() {
    ShowArticleList(CArticleListDlg::kTables);
}

void CMainFrame::OnHeadingList() {
    ShowArticleList(CArticleListDlg::kHeadingsExpanded);
}

// Commands 32861 to 32870 open history entries 1 to 10.
void CMainFrame::OnArticleHistory(unsigned command) {
    OpenHistoryEntry(int(command - kCmdFirstArticleHistory) + 1);
}

void CMainFrame::ShowArticleList(int type) {
    CloseFloatingDialog();
    CArticleView* view = CurrentArticleView();
    if (!view) return;
    auto* dialog = new (std::nothrow) CArticleListDlg(CArticleListDlg::Type(type), view, this);
    if (!dialog) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return;
    }
    if (!dialog->Open()) {
        delete dialog;
        return;
    }
    SetFloatingDialog(dialog);
}
