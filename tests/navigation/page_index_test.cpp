/*
 * Checks how the pages of an article file are chained into an index that converts between line
 * numbers and stored positions. Most tests build an article in memory, write it to the fixture's
 * drive C and walk it from a first to a last position, then look at the fault and the index. The
 * damaged cases patch one link or one bound of a good file. The line limit is tested on the index
 * directly, with a callback in place of a file.
 */
#include "documents/article/page_index.h"

#include <gtest/gtest.h>

#include "article_builder.h"
#include "platform/binary_reader.h"
#include "platform/machine.h"
#include "test_support.h"

namespace {

constexpr uint32_t kNextLinkDistance = kNextPageLinkDistance;

// An article file on drive C, walked as the document walks it.
class PageWalkTest : public testing::Test {
protected:
    void SetUp() override {
        // Drive C is the directory c under the test home, so the path C:\ART.VY2 names the file
        // that Walk writes there.
        ASSERT_TRUE(
            testing_support::WriteFile(testing_support::Home() + "/machine.ini", "[Drives]\r\nC=c\r\n"));
        // Must follow the write, so that the drive table is taken from the new machine.ini.
        platform::Machine::reload();
    }
    // Uses EXPECT because ASSERT macros return without a value and do not compile in a function
    // that returns one.
    PageWalkFault Walk(const QByteArray& file, StoredPosition first, StoredPosition last) {
        EXPECT_TRUE(testing_support::WriteFile(testing_support::Home() + "/c/ART.VY2", file));
        int osError = -1;
        PageWalkFault fault = WalkArticlePages("C:\\ART.VY2", first, last, &index, &osError);
        return fault;
    }
    PageWalkFault Walk(const ArticleBuilder& article) {
        return Walk(article.Bytes(), article.Position(1), article.Position(article.LineCount()));
    }
    // Shared by successive walks in one test, so a walk has to replace the earlier contents, not
    // add to them.
    ArticlePageIndex index;
};

TEST_F(PageWalkTest, CountsFullAndPartPagesAndConvertsEveryLine) {
    struct Case {
        int lines;
        size_t pages;
    };
    // A page holds 36 lines, so the cases sit on its edges: 36 lines still fill one page, 37 start
    // a second, and 400 need twelve (11 * 36 = 396).
    for (Case c :
         {Case{1, 1}, Case{35, 1}, Case{36, 1}, Case{37, 2}, Case{72, 2}, Case{100, 3}, Case{400, 12}}) {
        ArticleBuilder article;
        article.AddLines(c.lines);
        ASSERT_EQ(Walk(article), PageWalkFault::kNone) << c.lines;
        EXPECT_EQ(index.LineCount(), c.lines);
        ASSERT_EQ(index.Entries().size(), c.pages) << c.lines;
        for (size_t page = 0; page < c.pages; ++page)
            EXPECT_EQ(index.Entries()[page].line, page * kLinesPerPage + 1);
        for (int line = 1; line <= c.lines; ++line) {
            ASSERT_EQ(index.PositionFromLine(uint16_t(line)), article.Position(line))
                << c.lines << " " << line;
            ASSERT_EQ(index.LineFromPosition(article.Position(line)), line) << c.lines << " " << line;
        }
    }
}

TEST_F(PageWalkTest, PositionsSwapTheirHalvesIntoOffsets) {
    // The high half 0x0034 becomes the low half of the offset and 0x0012 the high half, which
    // gives 0x00120034.
    EXPECT_EQ(PositionToOffset(0x00340012u), 0x0012u * 65536 + 0x0034u);
    EXPECT_EQ(OffsetToPosition(0x00120034u), 0x00340012u);
    // The record manager hands positions out high word first: the same value as articles store it.
    ArticleBuilder article;
    // More than 36 lines are needed, or the first page would have no next page to link to.
    article.AddLines(40);
    const QByteArray file = article.Bytes();
    const uint32_t link = article.Offset(1) + kNextLinkDistance;
    EXPECT_EQ(platform::BinaryReader(QByteArrayView(file).sliced(link, 4)).u32le(), article.Position(37));
}

TEST_F(PageWalkTest, MissingBoundRecordsCountOneLine) {
    ArticleBuilder article;
    article.AddLines(5);
    ASSERT_EQ(Walk(article.Bytes(), 0, 0), PageWalkFault::kNone);
    EXPECT_EQ(index.LineCount(), 1);
}

TEST_F(PageWalkTest, DamagedChainsEndTheWalkWithAFaultAndNoIndex) {
    ArticleBuilder article;
    article.AddLines(150);  // five pages
    const QByteArray good = article.Bytes();
    const StoredPosition first = article.Position(1);
    const StoredPosition last = article.Position(150);
    // The link is stored in the second page, so the walk has already passed one good page when it
    // meets the damage.
    const uint32_t secondPageLink = article.Offset(37) + kNextLinkDistance;

    struct Case {
        const char* what;
        // Zero means that the file stays whole and the fault comes from the bounds alone.
        uint32_t patchAt;
        StoredPosition patch;
        StoredPosition first;
        StoredPosition last;
        PageWalkFault fault;
    };
    const Case cases[] = {
        {"back to the first page", secondPageLink, first, first, last, PageWalkFault::kLoop},
        {"to itself", secondPageLink, article.Position(37), first, last, PageWalkFault::kLoop},
        {"beyond the end", secondPageLink, OffsetToPosition(uint32_t(good.size()) + 512), first, last,
         PageWalkFault::kOutsideFile},
        {"far beyond", secondPageLink, 0x7FFF7FFFu, first, last, PageWalkFault::kOutsideFile},
        {"chain ends early", secondPageLink, kNoStoredPosition, first, last, PageWalkFault::kOutsideFile},
        {"first line outside", 0, 0, OffsetToPosition(uint32_t(good.size())), last,
         PageWalkFault::kOutsideFile},
        {"last line before first", 0, 0, article.Position(2), first, PageWalkFault::kOutsideFile},
        {"last line outside", 0, 0, first, OffsetToPosition(uint32_t(good.size()) + 14000),
         PageWalkFault::kOutsideFile},
    };
    for (const Case& c : cases) {
        QByteArray file = good;
        if (c.patchAt) PutStoredPosition(file, c.patchAt, c.patch);
        EXPECT_EQ(Walk(file, c.first, c.last), c.fault) << c.what;
        EXPECT_EQ(index.LineCount(), 0) << c.what;
        EXPECT_TRUE(index.Entries().empty()) << c.what;
    }
}

TEST_F(PageWalkTest, ChainsLongerThanSixteenBitsOfLinesAreRefused) {
    // Positions read from a fake file: every page names a next page further on, without end.
    ArticlePageIndex pages;
    // The callback gets the offset of a link, goes back to the first line of that page and names a
    // page 512 bytes further on. Offsets keep rising, so no loop forms, and about 1821 pages pass
    // 65535 lines after less than 1 MB, far below the last position and the file size given here.
    const uint32_t firstOffset = 1030;
    const PageWalkFault fault = pages.Build(OffsetToPosition(firstOffset), OffsetToPosition(0x7FFFFFF0u),
                                            0x7FFFFFFF, [](uint32_t offset, StoredPosition* next) {
                                                *next =
                                                    OffsetToPosition(offset - kNextPageLinkDistance + 512);
                                                return true;
                                            });
    EXPECT_EQ(fault, PageWalkFault::kTooManyLines);
    EXPECT_EQ(pages.LineCount(), 0);
}

TEST_F(PageWalkTest, AFileThatCannotBeReadFails) {
    // Starts at zero so that the last check proves the walk stored an error code. The zero bounds
    // are no cause of failure: with a readable file they count one line.
    int osError = 0;
    EXPECT_EQ(WalkArticlePages("C:\\NONE.VY2", 0, 0, &index, &osError), PageWalkFault::kReadFailed);
    EXPECT_NE(osError, 0);
}

}  // namespace
