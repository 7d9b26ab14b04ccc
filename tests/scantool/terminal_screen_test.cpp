/*
 * Feeds raw terminal output to the two parsers that read a tool's screen: one takes a positioned
 * item and returns the bytes it used, the other finds the cursor. Zero means no item from the
 * first but success from the second.
 */
#include "scantool/terminal_screen.h"

#include <QList>

#include <gtest/gtest.h>

using namespace scantool;

TEST(TerminalScreenTest, ItemsAreReadUntilTheClosingPrompt) {
    QByteArray screen =
        "junk\x1b[4;4HENGINE SPEED\x1b[5;4HCOOLANT TEMP\x1b[21;1HPress 1 to Select\x1b[6;4HLATE";
    QList<QByteArray> names;
    QByteArrayView rest(screen);
    SensorScreenItem item;
    // Each pass drops the bytes used, including leading junk. The prompt at row 21 gives 0 and
    // ends the loop, so LATE behind it is not read.
    while (qsizetype used = ParseScreenItem(rest, item)) {
        names.append(item.name);
        rest = rest.sliced(used);
    }
    EXPECT_EQ(names, (QList<QByteArray>{"ENGINE SPEED", "COOLANT TEMP"}));
    // Seven bytes of position sequence and four of name; the end of the input closes the name too.
    EXPECT_EQ(ParseScreenItem("\x1b[5;20HLAST", item), 11);
    EXPECT_EQ(item.row, 5);
    EXPECT_EQ(item.column, 20);
    EXPECT_EQ(item.name, "LAST");
    for (const char* bad :
         {"no escape", "\x1b[4HNAME", "\x1b[4;xH", "\x1b(4;4HN", "\x1b[4;4", "\x1b[4;4HPress U"})
        EXPECT_EQ(ParseScreenItem(bad, item), 0) << bad;
}

TEST(TerminalScreenTest, CursorIsTheLastPositionSequence) {
    int column = 0;
    int row = 0;
    EXPECT_EQ(ParseCursorPosition("\x1b[4;3H>\x1b[6;19H>", column, row), 0);
    EXPECT_EQ(column, 19);
    EXPECT_EQ(row, 6);
    // The later sequence counts even though it is not a position.
    EXPECT_EQ(ParseCursorPosition("\x1b[4;3H\x1b[7m", column, row), 1);
    EXPECT_EQ(ParseCursorPosition("\x1b[8;2", column, row), 1);
    EXPECT_EQ(row, 8);  // the row is kept even when the column is cut off
    EXPECT_EQ(column, 19);
    EXPECT_EQ(ParseCursorPosition("plain", column, row), 1);
    EXPECT_EQ(ParseCursorPosition("\x1b[99999999;1H", column, row), 1);
}
