/*
 * Keeps the marked range of lines while the user presses, drags, auto-scrolls or extends it by
 * keys. Press() sets the fixed start, and BeginDrag() must follow before Move() can drag the other
 * end. Once the pointer leaves the rows, Tick() takes over that end until the pointer returns.
 * Each step hands back a MarkingResult, and the caller does the timer work and the painting.
 */
#include "documents/article/article_view_marking.h"

#include <algorithm>
#include <cstdlib>

bool ArticleMark::Contains(uint16_t line) const {
    return IsShown() && line >= first() && line <= last();
}

MarkingResult ArticleMarking::Press(uint16_t line, bool shift) {
    MarkingResult result;
    if (shift) {
        // Without a start there is nothing to extend, so the press is ignored.
        if (mark_.start != 0) {
            mark_.end = line;
            result.repaintAll = true;
        }
        return result;
    }
    mark_.start = line;
    if (mark_.end != 0) {
        // An end of 0 means that only the start is set.
        mark_.end = 0;
        result.repaintAll = true;
    }
    return result;
}

void ArticleMarking::BeginDrag(QPoint at) {
    direction_ = 0;
    buttonDown_ = true;
    press_ = at;
    dragging_ = false;
}

MarkingResult ArticleMarking::Move(QPoint at, const ArticleViewLayout& layout) {
    MarkingResult result;
    if (buttonDown_ && !dragging_) {
        const int threshold = layout.lineHeight();
        // More than one line height in either direction starts the drag: at height 16, 16 units do
        // not and 17 do. A sideways drag can thus mark a single line.
        dragging_ = std::abs(press_.y() - at.y()) > threshold || std::abs(press_.x() - at.x()) > threshold;
    }
    const uint16_t line = layout.LineAt(at.y());
    // While auto-scroll has a direction, Tick() alone moves the end.
    if (dragging_ && direction_ == 0 && mark_.start != 0 && line != mark_.end) {
        if (mark_.end == 0) mark_.end = mark_.start;
        result.repaintFrom = mark_.end;
        result.repaintTo = line;
        mark_.end = line;
    }
    if (layout.IsInRows(at.y())) {
        if (buttonDown_ && direction_ != 0) {
            direction_ = 0;
            result.stopTimer = true;
        }
    } else if (at.y() < layout.textTop()) {
        if (dragging_ && direction_ != -1) {
            if (mark_.end > mark_.start) {
                mark_.end = line > 1 ? uint16_t(line - 1) : line;
                result.repaintAll = true;
            }
            direction_ = -1;
            result.startTimer = true;
        }
    } else if (dragging_ && direction_ != 1) {
        if (mark_.end < mark_.start) {
            mark_.end = line < layout.lineCount() ? uint16_t(line + 1) : line;
            result.repaintAll = true;
        }
        direction_ = 1;
        result.startTimer = true;
    }
    return result;
}

MarkingResult ArticleMarking::Release() {
    MarkingResult result;
    if (buttonDown_) {
        result.stopTimer = true;
        buttonDown_ = false;
        dragging_ = false;
        direction_ = 0;
    }
    return result;
}

MarkingResult ArticleMarking::Tick(ArticleViewLayout& layout) {
    MarkingResult result;
    const bool moved = direction_ < 0 ? layout.LineUp() : direction_ > 0 ? layout.LineDown() : false;
    if (!moved) {
        // The direction stays, so that the pointer resting beyond the rows does not start it again.
        result.stopTimer = true;
        return result;
    }
    result.scrolled = direction_;
    if (mark_.start != 0) {
        const uint16_t old = mark_.end;
        const uint16_t top = layout.topLine();
        if (direction_ < 0) {
            mark_.end = mark_.start < top ? uint16_t(top - 1) : top;
        } else {
            const uint16_t bottom = layout.bottomLine();
            mark_.end = bottom < mark_.start ? uint16_t(bottom + 1) : bottom;
        }
        result.repaintFrom = old != 0 ? old : mark_.start;
        result.repaintTo = mark_.end;
    }
    return result;
}

MarkingResult ArticleMarking::Extend(int lines, const ArticleViewLayout& layout) {
    MarkingResult result;
    if (layout.lineCount() == 0) return result;
    if (mark_.start == 0) mark_.start = mark_.end = layout.topLine();
    const uint16_t old = mark_.end != 0 ? mark_.end : mark_.start;
    mark_.end = uint16_t(std::clamp(int(old) + lines, 1, int(layout.lineCount())));
    result.repaintFrom = old;
    result.repaintTo = mark_.end;
    return result;
}
