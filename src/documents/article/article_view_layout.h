// The rows of the article view and the arithmetic of scrolling them: how many whole rows the window
// holds, which line is at the top, and where each step of the scroll bar, the keys, the wheel and
// the program take it. Lines count from 1 (16 bits); only the visible rows are ever laid out.
// A plain value: the view owns one and asks it before it moves pixels.
#pragma once

#include <cstdint>

class ArticleViewLayout {
public:
    // Whole rows below the top of the client area (3 units are kept free), never more than there are
    // lines. A window lower than one row shows none; the top line is kept within the new bounds.
    void Recalc(uint16_t lineCount, int clientTop, int clientHeight, int lineHeight);

    uint16_t lineCount() const { return lineCount_; }
    uint16_t visibleLines() const { return visible_; }
    uint16_t maxTopLine() const { return maxTop_; }
    uint16_t topLine() const { return top_; }
    // The line in the last row (the top line when no row shows).
    uint16_t bottomLine() const;
    int lineHeight() const { return lineHeight_; }
    int textTop() const { return textTop_; }
    // The bottom of the last whole row.
    int textBottom() const { return textTop_ + visible_ * lineHeight_; }
    int RowTop(uint16_t line) const { return textTop_ + (int(line) - int(top_)) * lineHeight_; }

    // Each answers whether the top line moved.
    bool LineUp();
    bool LineDown();
    bool PageUp();
    bool PageDown();
    // The top line a scroll bar's thumb or a jump names, held within 1 and the maximum top line.
    bool ScrollTo(int line);
    // With centre, the line goes to the middle row.
    bool GoToLine(uint16_t line, bool centre);

    // The line in the row at y, held to the visible rows.
    uint16_t LineAt(int y) const;
    bool IsLineShown(uint16_t line) const;
    bool IsInRows(int y) const { return y >= textTop_ && y < textBottom(); }

private:
    uint16_t lineCount_ = 0;
    uint16_t visible_ = 0;
    uint16_t maxTop_ = 1;
    uint16_t top_ = 1;
    int lineHeight_ = 1;
    int textTop_ = 0;
};
