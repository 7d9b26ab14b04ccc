// Figure line texts: caption and number, their inline codes and blanks, and texts that go on in
// the records that follow.
#include <gtest/gtest.h>

#include <QList>

#include "documents/figure/figure_line.h"

namespace {

// The digit is a literal of its own because a hex escape takes in every hex digit that follows:
// "\x013" would be one escape. The text between this code and kEnd is the figure number, and the
// text before it the caption.
const QByteArray kStart(
    "\xF5\x01"
    "3",
    3);
const QByteArray kEnd(
    "\xF5\x01"
    "4",
    3);

// Hands out the following records one at a time and counts those taken, so a test can see that the
// parser stops reading in time. The returned function holds this object's address, so the object
// must outlive the parse.
struct Continuations {
    QList<QByteArray> records;
    int read = 0;
    NextFigureText next() {
        return [this]() -> std::optional<QByteArray> {
            if (records.isEmpty()) return std::nullopt;
            ++read;
            return records.takeFirst();
        };
    }
};

TEST(FigureLineText, CaptionAndNumber) {
    // Joined records and runs of blanks come out as one blank, and blanks at the ends are dropped.
    // At most five records are read on: in the case from A to G the link sits in the sixth, so the
    // line is no reference. An empty caption is refused as well, but a number without its end code
    // gives an empty number.
    const struct {
        const char* name;
        QByteArray text;
        QList<QByteArray> following;
        const char* caption;  // null: not a figure reference
        const char* number;
        int read;
    } cases[] = {
        {"plain", "HEAD BOLTS" + kStart + "FIGURE 1" + kEnd, {}, "HEAD BOLTS", "FIGURE 1", 0},
        {"leading codes and colours",
         QByteArray("\xF5\x01"
                    "E\xF5\x03\x05"
                    "CAP\xF5\x01"
                    "ETION  ") +
             kStart + "  FIG   2 " + kEnd,
         {},
         "CAPTION",
         "FIG 2",
         0},
        {"caption goes on", "FIRST", {"SECOND", "THIRD" + kStart + "N" + kEnd}, "FIRST SECOND THIRD", "N", 2},
        {"number goes on", "CAP" + kStart + "FIG", {"URE", "7" + kEnd, "unread"}, "CAP", "FIG URE 7", 2},
        {"end in its own text on the last record",
         "CAP" + kStart + "FIGURE 9" + kEnd,
         {},
         "CAP",
         "FIGURE 9",
         0},
        {"no link after five records",
         "A",
         {"B", "C", "D", "E", "F", "G" + kStart + "X" + kEnd},
         nullptr,
         nullptr,
         5},
        {"starts with the link", kStart + "FIGURE 1" + kEnd, {}, nullptr, nullptr, 0},
        {"number without end", "CAP" + kStart + "FIG", {}, "CAP", "", 0},
        {"runs and symbols",
         QByteArray("A\xF4"
                    "x\x03"
                    "B\xF5\x02\x41"
                    "C",
                    9) +
             kStart + "1" + kEnd,
         {},
         "AB\x41"
         "C",
         "1",
         0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Continuations more;
        more.records = each.following;
        const auto parsed = ParseFigureLineText(each.text, more.next());
        EXPECT_EQ(more.read, each.read);
        if (!each.caption) {
            EXPECT_FALSE(parsed);
            continue;
        }
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->caption, QByteArray(each.caption));
        EXPECT_EQ(parsed->number, QByteArray(each.number));
    }
}

// The three records bring 24000 bytes before the end code. The number is held to the limit, and
// the line still counts as a reference.
TEST(FigureLineText, JoinedTextsStayWithinARecordBuffer) {
    Continuations more;
    more.records = {QByteArray(8000, 'a'), QByteArray(8000, 'b'), QByteArray(8000, 'c') + kEnd};
    const auto parsed = ParseFigureLineText("CAP" + kStart + "N", more.next());
    ASSERT_TRUE(parsed);
    EXPECT_LE(parsed->number.size(), 8200);
}

}  // namespace
