// Marking a block of lines in the article view with the mouse and the keyboard. A press sets the
// mark's start, a drag of more than one row fills its end, Shift with a press (or with the arrow and
// page keys) moves the end; dragging above or below the rows scrolls one line per tick of the view's
// 31 ms timer and takes the mark along. A plain state machine: the view turns its events into these
// calls and carries out the answers (repaint, start or stop the timer, move the pixels).
#pragma once

#include <QPoint>
#include <cstdint>

#include "documents/article/article_view_layout.h"

inline constexpr int kAutoScrollMilliseconds = 31;

// The marked block: from the smaller to the larger line, both included; shown only when both are
// set. 0 is none.
struct ArticleMark {
    uint16_t start = 0;
    uint16_t end = 0;

    bool IsShown() const { return start != 0 && end != 0; }
    bool Contains(uint16_t line) const;
    uint16_t first() const { return start < end ? start : end; }
    uint16_t last() const { return start < end ? end : start; }
    void Clear() { start = end = 0; }
};

struct MarkingResult {
    // Lines to draw again (from and to in either order; 0 for none), or everything.
    uint16_t repaintFrom = 0;
    uint16_t repaintTo = 0;
    bool repaintAll = false;
    bool startTimer = false;
    bool stopTimer = false;
    // Auto-scroll: the top line moved by this many lines (-1 or 1).
    int scrolled = 0;
};

class ArticleMarking {
public:
    const ArticleMark& mark() const { return mark_; }
    void ClearMark() { mark_.Clear(); }
    int direction() const { return direction_; }
    bool buttonDown() const { return buttonDown_; }
    bool dragging() const { return dragging_; }

    // A left press on a line: with Shift the mark's end moves there (when a mark has begun), else
    // the mark begins anew. Then a drag may follow.
    MarkingResult Press(uint16_t line, bool shift);
    void BeginDrag(QPoint at);
    MarkingResult Move(QPoint at, const ArticleViewLayout& layout);
    MarkingResult Release();
    // One tick of the auto-scroll timer: scrolls the layout and takes the mark's end along.
    MarkingResult Tick(ArticleViewLayout& layout);

    // Shift with an arrow or page key: the end moves by that many lines (a mark begins at the top
    // line when there is none), held to the article.
    MarkingResult Extend(int lines, const ArticleViewLayout& layout);

private:
    ArticleMark mark_;
    QPoint press_;
    int direction_ = 0;  // auto-scroll: -1 up, 1 down, 0 none
    bool buttonDown_ = false;
    bool dragging_ = false;
};
