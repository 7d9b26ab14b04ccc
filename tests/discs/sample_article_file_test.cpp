// Article sources compiled into article record files, read back by the page-format reader and by
// the page arithmetic that the viewer counts lines with.
#include <gtest/gtest.h>

#include "article_file_writer.h"
#include "article_inline.h"
#include "article_markup.h"
#include "platform/binary_reader.h"
#include "platform/compression.h"
#include "platform/record_page_file.h"

namespace {

using samplekit::ArticleBody;
using samplekit::ArticleLine;

// Checks the path from article markup to finished file bytes. Text goes through ParseArticleText
// or ParseArticleSource, and WriteArticleFile turns a parsed or hand-built body into a record file
// plus the positions of its lines. RecordPageFile reads those bytes back for comparison, while
// CountLines walks the raw bytes with the constants below and needs no reader of records. The line
// positions tie the checks together, since lists, figure references and the first-line and
// last-line records are compared with them.
constexpr int64_t kExplodeLimit = 1 << 24;
constexpr int kSlot = 14;
constexpr int kLinesPerPage = 36;
constexpr int kNextPageLink = 500;
// The 36th slot of a page starts 35 * 14 = 490 bytes behind the first, so this value has to change
// together with kSlot and kLinesPerPage.
constexpr int kLastSlotOfPage = 490;

// Takes ints so that values such as 0xF5 can stand in a braced list, where a signed char would be
// a narrowing error; each is cut to one byte here.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// A record's stored position: two little-endian words, the high word first.
uint32_t StoredPosition(QByteArrayView bytes, qsizetype at) {
    platform::BinaryReader reader(bytes);
    reader.seek(at);
    // The bytes 01 00 34 12 give 0x00011234; a plain little-endian read would give 0x12340001.
    return reader.u32HighWordFirst();
}

std::unique_ptr<platform::RecordPageFile> Read(const QByteArray& bytes) {
    int16_t status = 0;
    auto file = platform::RecordPageFile::FromBytes(bytes, &status);
    // A function that returns a value cannot use ASSERT, so a failed read is only recorded here
    // and the null pointer goes back; the caller has to test it before use.
    EXPECT_TRUE(file) << "status " << status;
    return file;
}

ArticleBody Body(int lines) {
    ArticleBody body;
    for (int i = 0; i < lines; ++i)
        body.lines.push_back(
            {samplekit::kTextLine, {}, -1, "LINE " + QByteArray::number(i + 1), false, false});
    return body;
}

TEST(SampleArticleMarkup, InlineCodes) {
    // The cases mix names and plain numbers for the same code, and the two forms of run show that
    // the repeated character may itself be a space: the last one yields F4, a space and 2.
    const struct {
        const char* markup;
        QByteArray bytes;
    } cases[] = {
        {"{color WARNING}x{/color}", Bytes({0xF5, 3, 19, 'x', 0xF5, 3, 0xFF})},
        {"{color 56}{color STEP3}{color TEST1}", Bytes({0xF5, 3, 56, 0xF5, 3, 25, 0xF5, 3, 39})},
        {"{sym arrow-right}{sym 155}", Bytes({0xF5, 2, 26, 0xF5, 2, 155})},
        {"{run . 5}{run   2}", Bytes({0xF4, '.', 5, 0xF4, ' ', 2})},
        {"{reverse}{hide}a{/hide}{attr K}",
         Bytes({0xF5, 1, 0x40, 0xF5, 1, 'P', 'a', 0xF5, 1, 'M', 0xF5, 1, 'K'})},
        {"{byte F5}{{", Bytes({0xF5, '{'})},
        {"\u2502\u00B0\u00A9\u00B7", Bytes({0xB3, 0xF8, 0xA9, 0xFA})},
    };
    for (const auto& c : cases) {
        QString error;
        auto bytes = samplekit::ParseArticleText(QString::fromUtf8(c.markup), &error);
        ASSERT_TRUE(bytes) << c.markup << ": " << error.toStdString();
        // Comparing hex text makes a mismatch readable, as most of these bytes do not print.
        EXPECT_EQ(bytes->toHex(' '), c.bytes.toHex(' ')) << c.markup;
    }
    // Several of these sit just past a bound: color 56 is accepted above and 57 is not, a run may
    // be neither 0 nor 128 long, and 1FF does not fit a byte. The euro sign fails although other
    // characters outside ASCII are converted.
    for (const char* bad : {"{color 57}", "{sym nothing}", "{run . 0}", "{run . 128}", "{bogus}", "{color 1",
                            "\u20AC", "{link SAME}", "{byte 1FF}"}) {
        QString error;
        EXPECT_FALSE(samplekit::ParseArticleText(QString::fromUtf8(bad), &error)) << bad;
        // A refusal has to come with a message, since the caller has nothing else to report.
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

TEST(SampleArticleMarkup, BodyFaultsNameTheirLine) {
    const struct {
        const char* body;
        const char* reason;
    } cases[] = {
        {"a\n{figref none}x{/figref}\n", "line 4: no figure labelled none"},
        {"@table\nonly one\n@end\n", "line 5: a table has at least two lines"},
        {"@table\na\nb\n", "@table without @end"},
        {"# {link SAME}x{/link}\n", "line 3: no links"},
        {"@unknown\n", "line 3: unknown directive"},
        {"{link A}a {link B}b\n", "line 3: one link or figure reference a line"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(samplekit::ParseArticleSource(QByteArray("Name: X\n---\n") + c.body, &error)) << c.body;
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
    }
}

// The seven body lines become nine: the dimension notice stands in front as record 0 and the maker
// notice behind as record 8. The indexes below therefore run one ahead of the body, with the
// heading at 1 and the figure at 2.
TEST(SampleArticleFile, RecordsOfEveryLineKindAndTheLists) {
    const char source[] = R"(Name: ABC12345.A A
Dimension: yes
Notice: maker
---
# HEADING
@figure HB01.VY4 f | CAPTION | FIGURE 1
See {figref f}FIGURE 1{/figref}.
{link OTHER}{to N}ANCHOR{/to}{/link}
@anchor ANCHOR TEXT
@table
TABLE 1
last row
@end
)";
    QString error;
    auto article = samplekit::ParseArticleSource(source, &error);
    ASSERT_TRUE(article) << error.toStdString();
    samplekit::ArticleFileBytes plain = samplekit::WriteArticleFile(article->body, &error);
    ASSERT_FALSE(plain.bytes.isEmpty()) << error.toStdString();
    auto file = Read(plain.bytes);
    ASSERT_TRUE(file);
    const auto& records = file->records();
    // Nine lines (the two notices included), lists for headings, figures, tables and anchors, two
    // attributes, the first-line and last-line records.
    ASSERT_EQ(records.size(), 9u + 4 + 2 + 2);
    const std::vector<uint32_t>& at = plain.linePositions;
    ASSERT_EQ(at.size(), 9u);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(records[i].position, at[i]);
    EXPECT_EQ(records[0].data.left(5), Bytes({0, 0, 0xF5, 1, 'D'}));
    // The length is passed because the data starts with a zero byte, at which a plain C string
    // would end: two bytes of key and type, then seven of text.
    EXPECT_EQ(records[1].data, QByteArray("\0\1HEADING", 9));
    // The file name fills a field of 12 bytes, padded with spaces, so the caption starts at 2 + 12
    // = 14.
    EXPECT_EQ(records[2].data.left(14), QByteArray("\0\2HB01.VY4    ", 14));
    EXPECT_TRUE(records[2].data.mid(14).startsWith("CAPTION "));
    EXPECT_EQ(uint8_t(records[3].data[1]), samplekit::kFigureReferenceLine);
    // The reference stores the position of the figure's line, not its label.
    EXPECT_EQ(StoredPosition(records[3].data, 2), at[2]);
    EXPECT_EQ(records[4].data.left(14), QByteArray("\0\7OTHER       ", 14));
    EXPECT_EQ(records[4].data.mid(14, 6), Bytes({0xF5, 1, '3', 0xF5, 1, 'N'}));
    EXPECT_EQ(uint8_t(records[7].data[1]), samplekit::kTableEndLine);

    // A list record holds its key in byte 0, a 16-bit count at byte 2 and the positions from byte
    // 4. The ASSERTs leave only the lambda, so the later checks still run.
    auto list = [&](size_t index, uint8_t key, std::vector<uint32_t> positions) {
        const QByteArray& data = records[index].data;
        ASSERT_EQ(uint8_t(data[0]), key);
        platform::BinaryReader reader(data);
        reader.seek(2);
        ASSERT_EQ(reader.u16le(), positions.size());
        for (uint32_t position : positions)
            EXPECT_EQ(reader.u32HighWordFirst(), position);
    };
    list(9, samplekit::kHeadingList, {at[1]});
    list(10, samplekit::kFigureList, {at[2]});
    // A table is listed by its first row, record 6, while record 7 carries the type that ends it.
    list(11, samplekit::kTableList, {at[6]});
    list(12, samplekit::kAnchorList, {at[5]});
    EXPECT_EQ(records[13].data, QByteArray("\3\0\1\0", 4) + QByteArray(16, '\0'));
    EXPECT_EQ(records[14].data.left(4), QByteArray("\3\0\2\0", 4));
    EXPECT_EQ(uint8_t(records[15].data[0]), samplekit::kFirstLineRecord);
    EXPECT_EQ(StoredPosition(records[15].data, 2), at.front());
    EXPECT_EQ(uint8_t(records[16].data[0]), samplekit::kLastLineRecord);
    EXPECT_EQ(StoredPosition(records[16].data, 2), at.back());

    // The compressed form is the whole file imploded.
    const QByteArray compressed = samplekit::CompressArticleFile(plain.bytes, &error);
    QByteArray exploded;
    ASSERT_EQ(platform::Explode(compressed, &exploded, kExplodeLimit), platform::CompressionStatus::kOk);
    EXPECT_EQ(exploded, plain.bytes);
}

// The viewer's page walk: 36 lines a page, the next page's first line stored 500 bytes behind a
// page's first line, the last page counted from the last-line record.
int CountLines(const QByteArray& bytes, uint32_t first, uint32_t last) {
    int count = 0;
    for (uint32_t position = first; position != 0xFFFFFFFFu;) {
        // A last line beyond this page's 36th slot means the page is full and another follows.
        // With 36 lines the last stands at exactly first + 490, so the test is false and the other
        // branch counts 490 / 14 + 1 = 36.
        if (position + kLastSlotOfPage < last) {
            count += kLinesPerPage;
            position = StoredPosition(bytes, position + kNextPageLink);
        } else {
            // The last page is counted by distance, which works because its slots are 14 bytes
            // apart; the division gives the slots before the last line, and 1 adds that line
            // itself.
            count += int(last - position) / kSlot + 1;
            position = 0xFFFFFFFFu;
        }
    }
    return count;
}

TEST(SampleArticleFile, LinesFillPagesAsThePageWalkCountsThem) {
    // The counts lie on both sides of a page end: 36 fills one page, 37 starts a second, and 73 is
    // counted as 36 + 36 + 1.
    for (int lines : {1, 35, 36, 37, 72, 73, 1000}) {
        QString error;
        samplekit::ArticleFileBytes plain = samplekit::WriteArticleFile(Body(lines), &error);
        // Has to hold before front() and back() below, which are undefined on an empty vector.
        ASSERT_EQ(plain.linePositions.size(), size_t(lines));
        for (int i = 1; i < lines; ++i) {
            const uint32_t step = plain.linePositions[size_t(i)] - plain.linePositions[size_t(i - 1)];
            // At i = 36, 72 and so on the step crosses into a new page, where the distance is not
            // one slot; those steps are covered by the page walk below.
            if (i % kLinesPerPage) {
                EXPECT_EQ(step, uint32_t(kSlot)) << lines << " lines, line " << i;
            }
        }
        EXPECT_EQ(CountLines(plain.bytes, plain.linePositions.front(), plain.linePositions.back()), lines);
    }
}

TEST(SampleArticleFile, RefusesWhatTheFileCannotHold) {
    QString error;
    ArticleBody longLine = Body(1);
    // With the key and type bytes this makes 8200, one more than a record may hold.
    longLine.lines[0].text = QByteArray(8198, 'x');
    EXPECT_TRUE(samplekit::WriteArticleFile(longLine, &error).bytes.isEmpty());
    EXPECT_TRUE(error.contains("8199"));
    longLine.lines[0].text.chop(1);  // 8199 bytes with the key and the type
    EXPECT_FALSE(samplekit::WriteArticleFile(longLine, &error).bytes.isEmpty());

    // A list of 2048 positions takes 4 + 2048 * 4 = 8196 bytes and one of 2049 would take 8200,
    // past the 8199 of the check above.
    ArticleBody headings = Body(2049);
    for (ArticleLine& line : headings.lines)
        line.type = samplekit::kHeadingLine;
    EXPECT_TRUE(samplekit::WriteArticleFile(headings, &error).bytes.isEmpty());
    EXPECT_TRUE(error.contains("2048"));
    headings.lines.pop_back();
    EXPECT_FALSE(samplekit::WriteArticleFile(headings, &error).bytes.isEmpty());

    ArticleBody link = Body(1);
    link.lines[0].type = samplekit::kLinkLine;
    // Thirteen characters, one more than the 12-byte name field takes.
    link.lines[0].fileName = "ABCDEFGH.A B1";
    EXPECT_TRUE(samplekit::WriteArticleFile(link, &error).bytes.isEmpty());
}

}  // namespace
