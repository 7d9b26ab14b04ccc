// Sample articles read back by the article document's own readers: the page walk numbers every
// line, and the lists and line records say what the sources say.
#include <gtest/gtest.h>

#include "article_file_writer.h"
#include "documents/article/article_records.h"
#include "documents/article/page_index.h"
#include "large_sample_set.h"
#include "platform/binary_reader.h"
#include "platform/record_page_file.h"
#include "sample_set_reader.h"

namespace {

using samplekit::ArticleFile;

// Writes articles to bytes and reads them back with the article document's own parsers, to show
// that writer and viewer agree. Walk does the round trip and leaves the page index, its fault and
// the raw records in a ReadBack; List then picks a position list out of those records. The tests
// compare the result with the source lines, for the repository's articles in full and for one very
// long article by its line count.
struct ReadBack {
    ArticlePageIndex pages;
    // Starts as a failure, so that a Walk that returns before Build cannot pass the kNone check in
    // the tests.
    PageWalkFault fault = PageWalkFault::kReadFailed;
    std::vector<QByteArray> records;  // in file order
};

ReadBack Walk(const ArticleFile& article) {
    ReadBack result;
    QString error;
    const QByteArray bytes = samplekit::WriteArticleFile(article.body, &error).bytes;
    EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
    int16_t status = 0;
    auto file = platform::RecordPageFile::FromBytes(bytes, &status);
    EXPECT_TRUE(file) << "status " << status;
    if (!file) return result;
    // Both bounds come from records of their own, found by key in the same pass that collects the
    // data; they stay 0 if such a record is absent.
    StoredPosition first = 0, last = 0;
    for (const auto& record : file->records()) {
        result.records.push_back(record.data);
        if (uint8_t(record.data[0]) == kFirstLineKey) first = ParseLineBoundRecord(record.data);
        if (uint8_t(record.data[0]) == kLastLineKey) last = ParseLineBoundRecord(record.data);
    }
    // Build gets no file, only this callback, through which it fetches a stored position at a byte
    // offset. The callback returns false for an offset it cannot seek to or a read that fails.
    result.fault =
        result.pages.Build(first, last, bytes.size(), [&](uint32_t offset, StoredPosition* position) {
            platform::BinaryReader reader(bytes);
            if (!reader.seek(offset)) return false;
            *position = reader.u32le();
            return reader.ok();
        });
    return result;
}

// Returns the first list with this key, or an empty one if the article has no such record, so an
// article without figures compares equal to an empty expectation.
std::vector<StoredPosition> List(const ReadBack& back, uint8_t key) {
    for (const QByteArray& record : back.records)
        if (uint8_t(record[0]) == key) return ParsePositionList(record);
    return {};
}

TEST(SampleArticleReadBack, RepositoryArticlesWalkAndList) {
    QString error;
    auto sources = samplekit::LoadSampleSources(QStringLiteral(ZOV_SAMPLES_DIR), &error);
    ASSERT_TRUE(sources) << error.toStdString();
    auto set = samplekit::ReadSampleSet(*sources, &error);
    ASSERT_TRUE(set) << error.toStdString();
    for (const ArticleFile& article : set->files) {
        SCOPED_TRACE(article.origin.toStdString());
        const ReadBack back = Walk(article);
        // Has to come first, together with the line count: the loop below looks up positions in
        // the index and indexes the records by line.
        ASSERT_EQ(back.fault, PageWalkFault::kNone);
        ASSERT_EQ(back.pages.LineCount(), article.body.lines.size());
        std::vector<StoredPosition> headings, figures;
        for (size_t i = 0; i < article.body.lines.size(); ++i) {
            // Line numbers start at 1 and are 16 bits wide, so an article of more than 65535 lines
            // would wrap in this cast.
            const uint16_t line = uint16_t(i + 1);
            const StoredPosition position = back.pages.PositionFromLine(line);
            // Checks the index in both directions, from number to position and back.
            EXPECT_EQ(back.pages.LineFromPosition(position), line);
            // The line records come first in the file and in line order, so record i belongs to
            // source line i; lists and bounds follow behind them.
            const ArticleLineRecord record = ParseLineRecord(back.records[i]);
            const samplekit::ArticleLine& source = article.body.lines[i];
            EXPECT_EQ(record.type, source.type);
            EXPECT_EQ(record.text, source.text);
            if (source.type == kHeadingLine) headings.push_back(position);
            if (source.type == kFigureLine) figures.push_back(position);
            if (source.type == kFigureLine || source.type == kLinkLine) {
                // The record keeps the name padded with spaces to its full field, while the source
                // holds it bare.
                EXPECT_EQ(record.fileName, source.fileName.leftJustified(kArticleFileNameLength, ' '));
            }
            if (source.type == kFigureReferenceLine) {
                // figureLine is an index from 0, hence the 1 added to get a line number.
                EXPECT_EQ(record.figurePosition,
                          back.pages.PositionFromLine(uint16_t(source.figureLine + 1)));
            }
        }
        // The expected lists were gathered in line order, so this checks the order of the entries
        // as well as their number.
        EXPECT_EQ(List(back, kHeadingListKey), headings);
        EXPECT_EQ(List(back, kFigureListKey), figures);
    }
}

TEST(SampleArticleReadBack, LongestLargeArticleNumbersEveryLine) {
    const samplekit::SampleSet set = samplekit::LargeSampleSet();
    for (const ArticleFile& article : set.files) {
        // The long article is found by the start of its name; the first match is tested and ends
        // the test.
        if (!article.name.startsWith("LONG6500")) continue;
        const ReadBack back = Walk(article);
        ASSERT_EQ(back.fault, PageWalkFault::kNone);
        EXPECT_EQ(back.pages.LineCount(), samplekit::large_set::kLongestArticleLines + 2);
        return;
    }
    // Reached only when no name matched, so that a renamed article fails the test instead of
    // skipping it.
    FAIL() << "the large set has no article of 65000 lines";
}

}  // namespace
