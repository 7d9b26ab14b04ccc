/*
 * Places the article tool bar below a real main tool bar in a shown window and checks where its
 * buttons land. The article bar takes its left, search and right positions from buttons of the
 * main bar and falls back to fixed ones where those are absent. Since the positions are read from
 * live widgets, the window has to be laid out before they mean anything. The last test covers the
 * hint bubble that the tool bars share.
 */
#include "documents/article/article_tool_bar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>

#include "documents/article/article_view.h"
#include "shared/bubble.h"
#include "shared/tool_bar_ex.h"
#include "test_support.h"

namespace {

constexpr int kButtonWidth = 60;

// A frame with a main tool bar of the given commands (0: the stretching gap) and the article tool
// bar across its client area.
class ToolBarFrame {
public:
    // ASSERT macros cannot be used in a constructor, so a window that does not appear is reported
    // with EXPECT and the test runs on.
    explicit ToolBarFrame(std::initializer_list<unsigned> commands, int width = 800) {
        mainBar = new CToolBarEx(&frame);
        mainBar->setMovable(false);
        mainBar->Create(&frame);
        for (unsigned command : commands) {
            if (command != 0) {
                mainBar->AddButton(command);
                continue;
            }
            auto* gap = new QWidget(mainBar);
            // The expanding gap takes up the spare width and pushes the buttons after it to the
            // right edge.
            gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            mainBar->addWidget(gap);
        }
        auto* screen = new QWidget(&frame);
        auto* column = new QVBoxLayout(screen);
        column->setContentsMargins(0, 0, 0, 0);
        bar = new ArticleToolBar(mainBar, screen);
        column->addWidget(bar);
        column->addStretch();
        frame.setCentralWidget(screen);
        frame.resize(width, 400);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // The main buttons get their final places when the window is shown, so the article bar is
        // laid out again after that.
        bar->RecalcLayout();
    }
    // The left and right edges of a main tool bar button in the article tool bar's coordinates.
    std::pair<int, int> MainSpan(unsigned command) const {
        for (QAction* action : mainBar->actions()) {
            if (CToolBarEx::CommandId(action) != command) continue;
            const QWidget* button = mainBar->widgetForAction(action);
            // The two bars have different parents, so the position goes through global coordinates
            // to become comparable.
            const int left = bar->mapFromGlobal(button->mapToGlobal(QPoint(0, 0))).x();
            return {left, left + button->width()};
        }
        // Stands for a command that the main bar does not have.
        return {-1, -1};
    }
    int Left(unsigned command) const { return bar->button(command)->x(); }

    // Owns the widgets: both bars are its Qt children and go with it, so the pointers below are
    // not deleted.
    QMainWindow frame;
    CToolBarEx* mainBar = nullptr;
    ArticleToolBar* bar = nullptr;
};

TEST(ArticleToolBar, ButtonsLineUpUnderTheMainToolBar) {
    ToolBarFrame frame({701, 715, 716, 32782, 32900, 0, 5, 703});
    ArticleToolBar* bar = frame.bar;
    const auto [exitLeft, exitRight] = frame.MainSpan(701);
    const auto [searchLeft, searchRight] = frame.MainSpan(32900);
    const auto [helpLeft, helpRight] = frame.MainSpan(703);
    // The left pair starts at the left edge of button 701, with one unit between the two: the
    // second begins 61 further on.
    EXPECT_EQ(frame.Left(kCommandPreviousArticle), exitLeft);
    EXPECT_EQ(frame.Left(kCommandNextArticle), exitLeft + kButtonWidth + 1);
    EXPECT_EQ(frame.Left(kCommandSearchNext), searchLeft);
    // The right group is counted back from the right edge of button 703: 60 for one button, 121
    // for two and a gap, 182 for three and two gaps.
    EXPECT_EQ(frame.Left(kCommandTableList), helpRight - kButtonWidth);
    EXPECT_EQ(frame.Left(kCommandViewHeadings), helpRight - 121);
    EXPECT_EQ(frame.Left(kCommandFigureList), helpRight - 182);
    for (unsigned command : ArticleToolBar::Commands()) {
        EXPECT_EQ(bar->button(command)->size(), QSize(kButtonWidth, 30));
        EXPECT_EQ(bar->button(command)->y(), 4);
    }
    EXPECT_EQ(bar->height(), bar->titleHeight() + 44);
}

TEST(ArticleToolBar, WithoutMainButtonsAndNarrowTheDefaultsHold) {
    ToolBarFrame frame({715, 716}, 300);
    // Without buttons 701 and 703 to line up with, the groups keep 5 units from the edges of the
    // bar.
    const int right = frame.bar->width() - 5;
    EXPECT_EQ(frame.Left(kCommandPreviousArticle), 5);
    EXPECT_EQ(frame.Left(kCommandTableList), right - kButtonWidth);
    // Search Next would reach Figures: it sits just left of them.
    const int figures = frame.Left(kCommandFigureList);
    // In a bar 300 wide the figures button starts at 295 - 182 = 113. Search Next at its default
    // of 60 would end at 120, so it moves left to 51 and ends at 111.
    EXPECT_EQ(figures, right - 182);
    EXPECT_EQ(frame.Left(kCommandSearchNext) + kButtonWidth, figures - 2);

    frame.frame.resize(900, 400);
    // The new size arrives through the event loop, so the test waits for it. The bar then has to
    // lay itself out, as RecalcLayout is not called here.
    ASSERT_TRUE(testing_support::WaitUntil([&] { return frame.bar->width() > 800; }));
    EXPECT_EQ(frame.Left(kCommandSearchNext), 60);
}

TEST(ArticleToolBar, HintsShowForButtonsAndAKeyEndsThem) {
    ToolBarFrame frame({701, 32900, 0, 703});
    frame.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame.frame));
    CBubble* bubble = CToolBarEx::Bubble();
    ASSERT_NE(bubble, nullptr);
    QAbstractButton* next = frame.bar->button(kCommandNextArticle);
    // A button may be disabled while no article is open, so it is enabled before the pointer
    // enters it.
    next->setEnabled(true);
    QEvent enter(QEvent::Enter);
    // The event is sent straight to the button, which keeps the test independent of the real
    // pointer.
    QApplication::sendEvent(next, &enter);
    EXPECT_TRUE(frame.bar->IsTracking());
    EXPECT_EQ(bubble->text(), "Next Article");
    EXPECT_FALSE(CToolBarEx::BubbleCancelOnLeave());

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // The key goes to the frame and not to the bar, so the hint has to end on keys sent to other
    // widgets too.
    QApplication::sendEvent(&frame.frame, &key);
    EXPECT_FALSE(frame.bar->IsTracking());
    EXPECT_FALSE(bubble->tipShown());
    // A delay still running would bring the hint up after the key, so hiding the bubble is not
    // enough.
    EXPECT_FALSE(bubble->delayRunning());
}

}  // namespace
