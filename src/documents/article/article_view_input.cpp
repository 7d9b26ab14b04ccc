// The article view's mouse, keys, wheel and timer.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWheelEvent>

#include "documents/article/article_doc.h"
#include "documents/article/article_line.h"
#include "documents/article/article_records.h"
#include "documents/article/article_set.h"
#include "documents/article/article_view.h"
#include "shared/app_paths.h"
#include "shared/shell_link.h"

namespace {

constexpr unsigned kProgramTitle = 0xE000;
constexpr int kWheelNotch = 120;
constexpr unsigned kCloseFloatingDialog = 32783;

}  // namespace

void CArticleView::keyPressEvent(QKeyEvent* event) {
    if (searching_) return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    // At least one line, so that Shift with a page key still moves the mark when only one row or
    // none is visible.
    const int page = std::max(1, int(layout_.visibleLines()) - 1);
    // Moves the free end of the mark by a signed number of lines. The old top line is kept because
    // TopLineMoved() takes the difference, not the new position.
    auto extendMark = [&](int lines) {
        const MarkingResult result = marking_.Extend(lines, layout_);
        const uint16_t end = marking_.mark().end;
        const int old = layout_.topLine();
        // The end of the mark stays in view.
        if (end < layout_.topLine() && layout_.ScrollTo(end)) TopLineMoved(layout_.topLine() - old);
        if (end > layout_.bottomLine() && layout_.ScrollTo(end - layout_.visibleLines() + 1))
            TopLineMoved(layout_.topLine() - old);
        Apply(result);
    };
    switch (event->key()) {
        case Qt::Key_Up:
            shift ? extendMark(-1) : Scroll(ScrollStep::kLineUp);
            return;
        case Qt::Key_Down:
            shift ? extendMark(1) : Scroll(ScrollStep::kLineDown);
            return;
        case Qt::Key_PageUp:
            shift ? extendMark(-page) : Scroll(ScrollStep::kPageUp);
            return;
        case Qt::Key_PageDown:
            shift ? extendMark(page) : Scroll(ScrollStep::kPageDown);
            return;
        case Qt::Key_Home:
        case Qt::Key_End: {
            // Shift is not looked at here: Home and End scroll and leave the mark alone.
            const int old = layout_.topLine();
            if (layout_.ScrollTo(event->key() == Qt::Key_Home ? 1 : layout_.maxTopLine()))
                TopLineMoved(layout_.topLine() - old);
            return;
        }
        case Qt::Key_Escape:
            PostCommandToFrame(kCommandPreviousScreen);
            return;
        case Qt::Key_F:
            if (ctrl) return ShowArticlePath(LoadResString(kProgramTitle));
            break;
        case Qt::Key_6:
            if (ctrl && (modifiers & Qt::KeypadModifier))
                return ShowArticlePath(LoadResString(kProgramTitle));
            break;
        case Qt::Key_9:
            if (alt) return ShowArticlePath(LoadResString(kProgramTitle));
            break;
        default:
            break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// The order decides who gets the press: the line picker, then the mark, then links and note icons,
// then figures. Only a press that none of them used up begins a drag.
void CArticleView::mousePressEvent(QMouseEvent* event) {
    if (searching_) return;
    if (event->button() != Qt::LeftButton || !textFont_) return QAbstractScrollArea::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    const uint16_t line = layout_.LineAt(at.y());
    // The line picker's press annotates the line under the pointer.
    if (annotatePending_) {
        // Both flags are dropped before WriteAnnotation(), which runs a modal dialog, so that a
        // later press is an ordinary one again.
        annotatePending_ = false;
        LeaveAnnotateMode();
        // The picker has done its work.
        PostCommandToFrame(kCloseFloatingDialog);
        WriteAnnotation(line);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Comes before the link tests, so a press that follows a link also clears an earlier mark.
    Apply(marking_.Press(line, shift));
    // LineAt() holds y to the visible rows, so without the IsInRows() test a press below the text
    // would follow a link in the last row. With Shift the press only extends the mark.
    if (!shift && layout_.IsInRows(at.y()) && PressOnLinePart(line, at.x())) return;
    if (!shift && OpenFigureLinkAt(at, line)) return;
    // A press on a row whose line cannot be read begins no drag.
    if (!shift && layout_.IsInRows(at.y()) && (!document_ || !document_->GetLine(line))) return;
    marking_.BeginDrag(at);
}

// A press on the clickable part of a link line follows the link.
bool CArticleView::PressOnLinePart(uint16_t lineNumber, int x) {
    CArticleLine* line = document_ ? document_->GetLine(lineNumber) : nullptr;
    if (!line) return false;
    // The link is tested before the note icon and wins where the two overlap.
    if (line->type == kLinkLine && line->linkStartX <= x && x < line->linkEndX && articleSet_) {
        document_->FollowLink(lineNumber, layout_.topLine(), articleSet_->GetLocator());
        return true;
    }
    if (line->annotationType > 0 && x < kAnnotationColumnWidth) {
        WriteAnnotation(lineNumber);
        return true;
    }
    return false;
}

// Links and figure links show the pointing hand, note icons and the line picker the annotation cursor.
void CArticleView::UpdateHoverCursor(const QPoint& at) {
    // LeaveAnnotateMode() clears only the mode. When the mode ended without a press, the waiting
    // press is dropped here, at the next move without the left button.
    if (!annotateMode_) annotatePending_ = false;
    CArticleLine* line =
        document_ && layout_.IsInRows(at.y()) ? document_->GetLine(layout_.LineAt(at.y())) : nullptr;
    const bool linked =
        line && (line->type == kLinkLine || line->type == kFigureLine || line->type == kFigureReferenceLine);
    // The same bounds as in the press handlers, so the hand shows exactly where a press would
    // count.
    const bool overLink = linked && line->linkStartX <= at.x() && at.x() < line->linkEndX;
    const bool overNote = line && line->annotationType > 0 && at.x() < kAnnotationColumnWidth;
    if (overLink)
        viewport()->setCursor(Qt::PointingHandCursor);
    else if (overNote || annotateMode_)
        viewport()->setCursor(Qt::CrossCursor);
    else
        viewport()->unsetCursor();
}

void CArticleView::mouseMoveEvent(QMouseEvent* event) {
    if (!textFont_ || searching_) return;
    if (!(event->buttons() & Qt::LeftButton)) UpdateHoverCursor(event->position().toPoint());
    // Also called with no button down; the marking then changes nothing, because only BeginDrag()
    // arms it.
    Apply(marking_.Move(event->position().toPoint(), layout_));
}

void CArticleView::mouseReleaseEvent(QMouseEvent* event) {
    if (searching_) return;
    // Releasing another button leaves a running drag and its auto-scroll alone.
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
    Apply(marking_.Release());
}

void CArticleView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == searchStepTimer_.timerId()) return SearchStep();
    if (event->timerId() == abortTimer_.timerId()) return OnAbortTimer();
    // Two search timers and the auto-scroll timer share this handler; the base class gets the ids
    // of others.
    if (event->timerId() != autoScroll_.timerId()) return QAbstractScrollArea::timerEvent(event);
    const MarkingResult result = marking_.Tick(layout_);
    // Tick() has already moved the layout's top line, so the view must follow before the changed
    // lines are repainted.
    if (result.scrolled != 0) TopLineMoved(result.scrolled);
    Apply(result);
}

// Carries out what the marking asked for: ArticleMarking owns no timer and paints nothing itself.
// A full repaint replaces the line range.
void CArticleView::Apply(const MarkingResult& result) {
    if (result.stopTimer) autoScroll_.stop();
    if (result.startTimer) autoScroll_.start(kAutoScrollMilliseconds, this);
    if (result.repaintAll)
        viewport()->update();
    else
        RepaintLines(result.repaintFrom, result.repaintTo);
}

void CArticleView::wheelEvent(QWheelEvent* event) {
    if (searching_) return event->accept();
    // Fine-grained wheels send less than a notch at a time, so the rest is carried over. Three
    // events of 50 add up to 150: one notch scrolls and 30 remain. Division truncates towards
    // zero, so -150 gives -1 and leaves -30.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    event->accept();
    if (notches == 0 || !textFont_) return;
    const int old = layout_.topLine();
    // A positive delta means up, hence the minus. ScrollTo() holds the target within the article
    // and answers false at either end, where nothing is left to move.
    if (layout_.ScrollTo(old - notches * QApplication::wheelScrollLines()))
        TopLineMoved(layout_.topLine() - old);
}

void CArticleView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Notes that other programs wrote or deleted meanwhile show when the user comes back.
    if (document_ && document_->RefreshAnnotationTypes()) viewport()->update();
    // Has no effect on the buttons while a search runs, since UpdateToolBar() then returns early.
    UpdateToolBar(true);
    if (ShellLink* shell = Shell()) shell->SetHelpContext(openedByLink_ ? kLinkedHelpContext : kHelpContext);
}
