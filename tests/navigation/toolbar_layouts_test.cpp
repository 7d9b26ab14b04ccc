// The tool bar: every layout's buttons, hidden buttons, the flexible gap and the picture table.
#include <gtest/gtest.h>

#include <QPointer>

#include "frame_fixture.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

// Runs the main frame's tool bar through its layout numbers and compares the command numbers of
// the visible buttons with fixed lists. One frame is switched from layout to layout, so a button
// left over from the layout before shows up as a mismatch. Hidden commands are kept apart from the
// layouts and are left out when a layout is loaded. StretchGap and HiddenToolbarButtons are also
// called directly, where only their numbers matter.
TEST_F(FrameTest, EveryLayoutShowsItsButtons) {
    // The row number is the layout number, and the order within a row counts. A layout without a
    // row here would be compared with an empty list.
    const QList<unsigned> expected[kLayoutCount] = {
        {701, 715, 716, 704, 705, 123, 5, 710, 732, 703},
        {701, 715, 716, 704, 705, 5, 710, 732, 703},
        {701, 715, 716, 704, 705, 5, 732, 703},
        {701, 715, 716, 704, 705, 5, 732, 703},
        {701, 715, 716, 124, 732, 703},
        {701, 715, 716, 704, 705, 32782, 5, 732, 703},
        {701, 715, 716, 717, 705, 32782, 732, 703},
        {701, 715, 716, 704, 705, 5, 732, 703},
        {701, 715, 716, 717, 705, 732, 703},
        {701, 715, 716, 704, 705, 5, 732, 703},
        {701, 715, 716, 704, 705, 32801, 5, 732, 703},
        {701, 715, 716, 32782, 728, 32900, 5, 732, 703},
        {701, 715, 716, 32782, 32900, 5, 732, 703},
        {701, 715, 716, 32782, 728, 32900, 730, 731, 5, 732, 703},
        {701, 715, 716, 32782, 32900, 730, 731, 5, 732, 703},
        {701, 715, 730, 731, 32782, 728, 32900, 5, 732, 703},
        {701, 715, 730, 731, 32782, 32900, 5, 732, 703},
    };
    CMainFrame& frame = Start();
    for (int n = 0; n < kLayoutCount; ++n) {
        frame.SetToolbarLayout(n);
        EXPECT_EQ(VisibleButtons(frame), expected[n]) << "layout " << n;
    }
    // Hidden buttons are skipped; the table of another number changes nothing.
    frame.AddHiddenButton(kCmdSelectVehicle);
    frame.AddHiddenButton(kCmdSelectVehicleAlt);
    frame.SetToolbarLayout(5);
    // Row 5 above without 704; the other hidden command is not in that layout.
    EXPECT_EQ(VisibleButtons(frame), (QList<unsigned>{701, 715, 716, 705, 32782, 5, 732, 703}));
    frame.SetToolbarLayout(kLayoutCount);
    EXPECT_EQ(VisibleButtons(frame), (QList<unsigned>{701, 715, 716, 705, 32782, 5, 732, 703}));
}

TEST_F(FrameTest, SkippedVehicleSelectionHidesItsButtonsFromTheStart) {
    // Written before Start(), because the buttons have to be hidden from the start on.
    Ini(kZovIni, "Pick Screen", "SkipIfSingle", "1");
    CMainFrame& frame = Start();
    EXPECT_EQ(VisibleButtons(frame), (QList<unsigned>{701, 715, 716, 705, 5, 710, 732, 703}));
    // The sample set has no year "1901": pre-selection stops without a word, nothing chosen.
    EXPECT_TRUE(g_currentVehicle.filesOpen);
    EXPECT_EQ(g_currentVehicle.yearIndex, -1);
    EXPECT_EQ(g_currentVehicle.modelIndex, -1);
    EXPECT_TRUE(g_currentVehicle.yearName.isEmpty());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

TEST_F(FrameTest, GapPutsTheLastButtonsAtTheRightEdge) {
    CMainFrame& frame = Start();
    frame.SetToolbarLayout(2);
    Settle();
    const QAction* help = frame.ToolbarButton(kCmdHelpButton);
    ASSERT_NE(help, nullptr);
    const QWidget* button = frame.ToolBar()->widgetForAction(const_cast<QAction*>(help));
    // QRect::right() is left + width - 1: a 24 pixel button at 600 gives 623, and the 1 brings it
    // to its edge, 624.
    const int rightEdge = button->geometry().right() + 1;
    EXPECT_NEAR(rightEdge, frame.ToolBar()->width() - kLayoutStartWidth / 2, 2);

    // The pure arithmetic: no gap, the gap first, or a bar too narrow keep the old width.
    HiddenToolbarButtons none;
    const auto layout = GetToolbarLayout(2);
    const GapStretch wide = StretchGap(layout, none, 1000);
    // The total counts the eight buttons of layout 2 but not the gap, which then takes all that is
    // left of the 1000.
    EXPECT_EQ(wide.total, kLayoutStartWidth + 8 * kButtonStep + kSeparatorWidth);
    EXPECT_EQ(wide.width, 1000 - wide.total);
    // A negative width means that the gap is not to be stretched.
    EXPECT_LT(StretchGap(layout, none, 100).width, 0);
    const int32_t noGap[] = {701, 0, 715};
    EXPECT_LT(StretchGap(noGap, none, 1000).width, 0);
    const int32_t gapFirst[] = {kFlexibleGap, 701};
    EXPECT_LT(StretchGap(gapFirst, none, 1000).width, 0);
    // A separator after a placeholder is one pixel wider.
    EXPECT_EQ(
        StretchGap(GetToolbarLayout(1), none, 2000).total,
        kLayoutStartWidth + 9 * kButtonStep + kSeparatorWidth * 3 + kSeparatorAfterPlaceholderWidth * 2);
}

TEST_F(FrameTest, HiddenButtonListHoldsTwentyDistinctCommands) {
    HiddenToolbarButtons hidden;
    EXPECT_TRUE(hidden.Add(704));
    EXPECT_FALSE(hidden.Add(704));
    // Counts stored commands, not calls, because a refused duplicate such as 704 takes no place.
    for (int command = 1; hidden.Commands().size() < HiddenToolbarButtons::kCapacity; ++command)
        hidden.Add(command);
    // 9999 is not in the list yet, so it is the full list that refuses it.
    EXPECT_FALSE(hidden.Add(9999));
    EXPECT_EQ(hidden.Commands().size(), HiddenToolbarButtons::kCapacity);
    hidden.Remove(704);
    EXPECT_FALSE(hidden.Contains(704));
    EXPECT_EQ(ToolbarCommandIndex(704), 3);
    // A command without a place of its own gets 29, not a negative number.
    EXPECT_EQ(ToolbarCommandIndex(12345), 29);
}

}  // namespace
