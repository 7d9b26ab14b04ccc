// The notes of the article screen: View, Annotate puts up the line picker over the article.
#include <new>

#include "documents/annotation/annotate_line_dlg.h"
#include "documents/article/article_view.h"
#include "shared/error_report.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

constexpr uint32_t kNoMemory = 14;

}  // namespace

bool CMainFrame::OnNotesCommand(unsigned command) {
    if (command != shell::kCmdAnnotate) return false;
    OnAnnotate();
    return true;
}

void CMainFrame::OnAnnotate() {
    CArticleView* view = CurrentArticleView();
    if (!view || !view->CanAnnotate()) return;
    CloseFloatingDialog();
    auto* picker = new (std::nothrow) CAnnotateLineDlg(view, GetScreenRect(), this);
    if (!picker) {
        ReportError(kNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return;
    }
    SetFloatingDialog(picker);
    picker->show();
}
