#include "documents/article/article_view_layout.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kBottomMargin = 3;

}  // namespace

void ArticleViewLayout::Recalc(uint16_t lineCount, int clientTop, int clientHeight, int lineHeight) {
    lineCount_ = lineCount;
    lineHeight_ = std::max(1, lineHeight);
    textTop_ = clientTop;
    const int rows = std::max(0, (clientHeight - kBottomMargin) / lineHeight_);
    visible_ = uint16_t(std::min<int>(rows, lineCount));
    // Without a row the maximum top is one past the last line, within the 16-bit line numbers.
    maxTop_ = uint16_t(std::min<int>(lineCount - visible_ + 1, UINT16_MAX));
    top_ = std::clamp<uint16_t>(top_, 1, maxTop_);
}

uint16_t ArticleViewLayout::bottomLine() const {
    return visible_ == 0 ? top_ : uint16_t(top_ + visible_ - 1);
}

bool ArticleViewLayout::LineUp() {
    if (top_ <= 1) return false;
    --top_;
    return true;
}

bool ArticleViewLayout::LineDown() {
    if (top_ >= maxTop_) return false;
    ++top_;
    return true;
}

// A page keeps one line of the last page in view; a window of one row or none does not page.
bool ArticleViewLayout::PageUp() {
    const int step = std::max(0, int(visible_) - 1);
    return ScrollTo(std::max(1, int(top_) - step));
}

bool ArticleViewLayout::PageDown() {
    const int step = std::max(0, int(visible_) - 1);
    return ScrollTo(std::min(int(top_) + step, int(maxTop_)));
}

bool ArticleViewLayout::ScrollTo(int line) {
    const auto top = uint16_t(std::clamp(line, 1, int(maxTop_)));
    if (top == top_) return false;
    top_ = top;
    return true;
}

bool ArticleViewLayout::GoToLine(uint16_t line, bool centre) {
    int top = line;
    if (centre) top = std::max(1, int(line) - int(visible_) / 2);
    return ScrollTo(top);
}

uint16_t ArticleViewLayout::LineAt(int y) const {
    const int row = (y - textTop_) / lineHeight_ - (y < textTop_ ? 1 : 0);
    return uint16_t(std::clamp(int(top_) + row, int(top_), int(bottomLine())));
}

bool ArticleViewLayout::IsLineShown(uint16_t line) const {
    return visible_ > 0 && line >= top_ && line <= bottomLine();
}
