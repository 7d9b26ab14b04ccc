// The article view's way to the figure window: a click on a figure line, or on a figure reference,
// and the figure list's choice of a figure.
#include "documents/article/article_doc.h"
#include "documents/article/article_line.h"
#include "documents/article/article_records.h"
#include "documents/article/article_set.h"
#include "documents/article/article_view.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_template.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

namespace {

constexpr uint32_t kInvalidFigureReference = 109;
constexpr uint32_t kCouldNotAllocate = 14;
constexpr int kFigureShown = 1;
constexpr int kFigureDiscRefused = 2;

}  // namespace

// Answers kFigureShown, kFigureDiscRefused or 0 for a failure already reported here. A refusal
// returns first, so the frame held so far and the remembered figure article stay as they were.
int CArticleView::OpenFigureAt(StoredPosition position) {
    const int answer = OpenFigureDocument(this, position);
    if (answer == kFigureDiscRefused) return kFigureDiscRefused;
    figureFrame_ = GetFigureFrame();
    if (articleSet_) articleSet_->RememberFigureArticle();
    if (figureFrame_) return kFigureShown;
    ReportError(kCouldNotAllocate, kSourceProgram, QString(), ZOV_HERE);
    return 0;
}

int CArticleView::OpenFigureAtLine(uint16_t line) {
    return document_ ? OpenFigureAt(document_->PositionFromLine(line)) : 0;
}

// True means the press is used up, even when the figure failed to open, so mousePressEvent()
// begins no drag.
bool CArticleView::OpenFigureLinkAt(QPoint at, uint16_t number) {
    if (!document_ || !layout_.IsInRows(at.y())) return false;
    CArticleLine* line = document_->GetLine(number);
    if (!line || (line->type != kFigureLine && line->type != kFigureReferenceLine)) return false;
    // The clickable part includes linkStartX but not linkEndX: with 40 and 90, x = 40 hits and x =
    // 90 misses.
    if (at.x() < line->linkStartX || at.x() >= line->linkEndX) return false;
    int answer = 0;
    if (line->type == kFigureLine) {
        answer = OpenFigureAtLine(number);
    } else if (line->figurePosition == 0) {
        ReportError(kInvalidFigureReference, kSourceProgram, QString(), ZOV_HERE);
        return true;
    } else {
        answer = OpenFigureAt(line->figurePosition);
    }
    // The refusal is handled once here for both kinds of line.
    if (answer == kFigureDiscRefused && Shell()) Shell()->PostFrameCommand(kCommandHomeScreen);
    return true;
}

void CArticleView::CloseFigureWindow() {
    // Deleting a null pointer does nothing, so this may be called with no figure window open.
    delete figureFrame_.data();
    figureFrame_ = nullptr;
}

void CArticleView::KeepFigureWindowOnlyAtItsArticle() {
    // Without an article set the window closes too, as nothing can then confirm its article.
    if (figureFrame_ && !(articleSet_ && articleSet_->IsCursorAtFigureArticle())) CloseFigureWindow();
}
