#include "documents/article/article_view_layout.h"

#include <gtest/gtest.h>

#include "documents/article/article_view_marking.h"

namespace {

constexpr int kLineHeight = 16;

// A layout of n lines in a window of that many rows (plus the 3 units kept free).
ArticleViewLayout Layout(uint16_t lines, int rows, uint16_t top = 1) {
    ArticleViewLayout layout;
    layout.Recalc(lines, 0, rows * kLineHeight + 3, kLineHeight);
    layout.ScrollTo(top);
    return layout;
}

TEST(ArticleViewLayout, RowsAndBounds) {
    struct Case {
        uint16_t lines;
        int clientHeight;
        uint16_t visible;
        uint16_t maxTop;
    };
    const Case cases[] = {
        {100, 10 * kLineHeight + 3, 10, 91},
        {100, 10 * kLineHeight + 2, 9, 92},  // the 3 units at the bottom are kept free
        {5, 10 * kLineHeight + 3, 5, 1},     // shorter than the window: all lines, range 1 to 1
        {100, kLineHeight + 2, 0, 101},      // lower than a row: none, the maximum top is n + 1
        {100, 0, 0, 101},
        {0, 500, 0, 1},
        {65000, 40 * kLineHeight + 3, 40, 64961},
        {65535, 0, 0, 65535},  // the longest article: the maximum top stays a line of it
    };
    for (const Case& c : cases) {
        ArticleViewLayout layout;
        layout.Recalc(c.lines, 0, c.clientHeight, kLineHeight);
        EXPECT_EQ(layout.visibleLines(), c.visible) << c.lines << " " << c.clientHeight;
        EXPECT_EQ(layout.maxTopLine(), c.maxTop) << c.lines << " " << c.clientHeight;
        EXPECT_EQ(layout.textBottom(), c.visible * kLineHeight);
        EXPECT_GE(layout.topLine(), 1);
    }
}

TEST(ArticleViewLayout, ATallerWindowPullsTheTopLineBack) {
    ArticleViewLayout layout = Layout(100, 10, 91);
    ASSERT_EQ(layout.topLine(), 91);
    layout.Recalc(100, 0, 20 * kLineHeight + 3, kLineHeight);
    EXPECT_EQ(layout.topLine(), 81);
}

TEST(ArticleViewLayout, StepsStopAtTheEnds) {
    ArticleViewLayout layout = Layout(100, 10);
    EXPECT_FALSE(layout.LineUp());
    EXPECT_FALSE(layout.PageUp());
    EXPECT_TRUE(layout.LineDown());
    EXPECT_EQ(layout.topLine(), 2);
    EXPECT_TRUE(layout.PageDown());  // a page keeps one line of the last page
    EXPECT_EQ(layout.topLine(), 11);
    EXPECT_TRUE(layout.PageUp());
    EXPECT_EQ(layout.topLine(), 2);
    EXPECT_TRUE(layout.PageUp());  // not a whole page left: to the first line
    EXPECT_EQ(layout.topLine(), 1);

    layout.ScrollTo(88);
    EXPECT_TRUE(layout.PageDown());
    EXPECT_EQ(layout.topLine(), 91);
    EXPECT_FALSE(layout.PageDown());
    EXPECT_FALSE(layout.LineDown());
    EXPECT_EQ(layout.bottomLine(), 100);

    EXPECT_FALSE(layout.ScrollTo(500));  // held to the maximum top line
    EXPECT_TRUE(layout.ScrollTo(-3));
    EXPECT_EQ(layout.topLine(), 1);
}

TEST(ArticleViewLayout, WindowsOfOneRowOrNoneDoNotPage) {
    for (int rows : {0, 1}) {
        ArticleViewLayout layout = Layout(100, rows, 50);
        EXPECT_FALSE(layout.PageDown()) << rows;
        EXPECT_FALSE(layout.PageUp()) << rows;
        EXPECT_EQ(layout.topLine(), 50);
        EXPECT_TRUE(layout.LineDown());
    }
}

TEST(ArticleViewLayout, GoToLineAndLinesUnderThePointer) {
    ArticleViewLayout layout = Layout(100, 10);
    layout.GoToLine(50, true);
    EXPECT_EQ(layout.topLine(), 45);
    layout.GoToLine(3, true);
    EXPECT_EQ(layout.topLine(), 1);
    layout.GoToLine(99, false);
    EXPECT_EQ(layout.topLine(), 91);
    EXPECT_TRUE(layout.IsLineShown(91));
    EXPECT_TRUE(layout.IsLineShown(100));
    EXPECT_FALSE(layout.IsLineShown(90));

    EXPECT_EQ(layout.LineAt(0), 91);
    EXPECT_EQ(layout.LineAt(kLineHeight * 3 + 1), 94);
    EXPECT_EQ(layout.LineAt(-40), 91);    // above the rows: the top line
    EXPECT_EQ(layout.LineAt(5000), 100);  // below: the last row's line
}

class ArticleMarkingTest : public testing::Test {
protected:
    // 100 lines, 10 rows, top line 20.
    ArticleViewLayout layout = Layout(100, 10, 20);
    ArticleMarking marking;
    static QPoint Row(int row) { return {100, row * kLineHeight + kLineHeight / 2}; }
    void PressAt(int row, bool shift = false) {
        marking.Press(layout.LineAt(Row(row).y()), shift);
        marking.BeginDrag(Row(row));
    }
};

TEST_F(ArticleMarkingTest, PressAndDragWithinTheRows) {
    PressAt(2);
    EXPECT_EQ(marking.mark().start, 22);
    EXPECT_EQ(marking.mark().end, 0);
    // Not yet a drag: less than a row away.
    marking.Move(Row(2) + QPoint(0, kLineHeight), layout);
    EXPECT_FALSE(marking.dragging());
    const MarkingResult result = marking.Move(Row(6), layout);
    EXPECT_TRUE(marking.dragging());
    EXPECT_EQ(marking.mark().end, 26);
    EXPECT_EQ(result.repaintFrom, 22);
    EXPECT_EQ(result.repaintTo, 26);
    EXPECT_TRUE(marking.mark().Contains(24));
    EXPECT_FALSE(marking.mark().Contains(27));
    EXPECT_TRUE(marking.Release().stopTimer);
    EXPECT_FALSE(marking.buttonDown());

    // Shift and a press move the end; a plain press begins anew and clears the end.
    PressAt(8, true);
    EXPECT_EQ(marking.mark().start, 22);
    EXPECT_EQ(marking.mark().end, 28);
    marking.Release();
    EXPECT_TRUE(marking.Press(30, false).repaintAll);
    EXPECT_EQ(marking.mark().start, 30);
    EXPECT_FALSE(marking.mark().IsShown());
}

TEST_F(ArticleMarkingTest, ShiftPressWithoutAStartOnlyBeginsADrag) {
    PressAt(3, true);
    EXPECT_EQ(marking.mark().start, 0);
    EXPECT_EQ(marking.mark().end, 0);
    EXPECT_TRUE(marking.buttonDown());
}

TEST_F(ArticleMarkingTest, DraggingBelowScrollsDownAndTakesTheMarkAlong) {
    PressAt(5);
    marking.Move(Row(8), layout);
    const MarkingResult below = marking.Move(Row(12), layout);
    EXPECT_TRUE(below.startTimer);
    EXPECT_EQ(marking.direction(), 1);
    EXPECT_EQ(marking.mark().end, 29);  // the last row's line
    const MarkingResult tick = marking.Tick(layout);
    EXPECT_EQ(tick.scrolled, 1);
    EXPECT_EQ(layout.topLine(), 21);
    EXPECT_EQ(marking.mark().end, 30);
    // Back within the rows the timer stops.
    EXPECT_TRUE(marking.Move(Row(4), layout).stopTimer);
    EXPECT_EQ(marking.direction(), 0);
}

TEST_F(ArticleMarkingTest, DraggingAboveScrollsUpUntilTheFirstLine) {
    layout.ScrollTo(3);
    PressAt(5);  // line 8
    marking.Move(Row(2), layout);
    ASSERT_EQ(marking.mark().end, 5);
    // The end does not lie below the start: it stays until the first tick.
    const MarkingResult above = marking.Move(QPoint(100, -10), layout);
    EXPECT_TRUE(above.startTimer);
    EXPECT_EQ(marking.mark().end, 3);  // the top line, from the move's own step
    marking.Tick(layout);
    EXPECT_EQ(layout.topLine(), 2);
    EXPECT_EQ(marking.mark().end, 2);
    marking.Tick(layout);
    EXPECT_EQ(layout.topLine(), 1);
    const MarkingResult stop = marking.Tick(layout);
    EXPECT_TRUE(stop.stopTimer);
    EXPECT_EQ(stop.scrolled, 0);
    // Resting above the rows does not start the timer again.
    EXPECT_FALSE(marking.Move(QPoint(100, -20), layout).startTimer);
}

TEST_F(ArticleMarkingTest, AboveTheRowsAnEndBelowTheStartGoesOneAboveTheTop) {
    PressAt(3);  // line 23
    marking.Move(Row(7), layout);
    marking.Move(QPoint(100, -5), layout);
    EXPECT_EQ(marking.mark().end, 20);  // followed the pointer to the top line
    marking.Release();

    // A start that has scrolled out above, with the end on the top line.
    marking.Press(15, false);
    marking.BeginDrag(Row(0));
    marking.Move(Row(3), layout);
    marking.Move(Row(0), layout);
    ASSERT_EQ(marking.mark().end, 20);
    marking.Move(QPoint(100, -5), layout);
    EXPECT_EQ(marking.mark().end, 19);
}

TEST_F(ArticleMarkingTest, KeysExtendTheMarkFromTheTopLine) {
    marking.Extend(1, layout);
    EXPECT_EQ(marking.mark().start, 20);
    EXPECT_EQ(marking.mark().end, 21);
    marking.Extend(-5, layout);
    EXPECT_EQ(marking.mark().end, 16);
    marking.Extend(-100, layout);
    EXPECT_EQ(marking.mark().end, 1);
    marking.Extend(1000, layout);
    EXPECT_EQ(marking.mark().end, 100);
}

}  // namespace
