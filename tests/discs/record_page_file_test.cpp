// The page-format reader on files from the sample writer: read back exactly, in key order, and
// damaged structure refused with a clean status.
#include <QByteArray>
#include <functional>
#include <random>
#include <vector>

#include "platform/record_key_order.h"
#include "platform/record_page_file.h"
#include "platform/record_page_format.h"
#include "record_test_support.h"

using platform::KeyOrder;
using platform::RecordPageFile;
using namespace record_test;
namespace pf = platform::page_format;

namespace {

std::unique_ptr<RecordPageFile> Read(const QByteArray& bytes, int16_t expected = platform::kStatusOk) {
    int16_t status = -1;
    auto file = RecordPageFile::FromBytes(bytes, &status);
    EXPECT_EQ(status, expected);
    EXPECT_EQ(file != nullptr, expected == platform::kStatusOk);
    return file;
}

// The records' data in the order of a key.
std::vector<QByteArray> InOrder(const RecordPageFile& file, int key) {
    KeyOrder order;
    EXPECT_EQ(KeyOrder::Build(file, key, &order), platform::kStatusOk);
    std::vector<QByteArray> result;
    for (int rank = 0; rank < order.size(); ++rank)
        result.push_back(file.records()[size_t(order.recordAt(rank))].data);
    return result;
}

QByteArray Word(uint16_t value) {
    return QByteArray(1, char(value & 0xFF)) + char(value >> 8);
}

// Fixed records of 10 bytes: a little-endian number (key 0, unique, unsigned), six bytes of text
// (key 1, duplicates) whose first byte is the number's parity.
QByteArray FixedRecord(uint16_t number, char group) {
    return Word(number) + Word(0) + QByteArray(1, group) + QByteArray(5, 'x');
}

samplekit::RecordFileWriter FixedWriter(int count) {
    samplekit::RecordFileWriter writer(Layout(10, {Key({Segment(0, 4, 0, platform::kKeyTypeUnsigned)}),
                                                   Key({Segment(4, 6, platform::kKeyDuplicates)})}));
    // Numbers out of order, so that key order differs from file order.
    for (int i = 0; i < count; ++i)
        writer.add(FixedRecord(uint16_t((i * 37) % count), char('a' + i % 3)));
    return writer;
}

// Variable records: an 8-byte fixed part with a 2-byte key, and tails from none to several pages.
samplekit::RecordFileWriter VariableWriter(std::vector<QByteArray>* added) {
    samplekit::RecordFileWriter writer(Layout(8, {Key({Segment(0, 2, platform::kKeyDuplicates)})}, true));
    std::mt19937 random(7);
    for (int length : {0, 1, 495, 496, 497, 1500, 8191, 3, 990, 60000}) {
        QByteArray record = "k" + QByteArray(1, char('0' + added->size() % 4)) + "fixed.";
        for (int i = 0; i < length; ++i)
            record.append(char(random()));
        EXPECT_TRUE(writer.add(record));
        added->push_back(record);
    }
    return writer;
}

TEST(RecordPageFile, FixedRecordsReadBackInFileAndKeyOrder) {
    samplekit::RecordFileWriter writer = FixedWriter(100);  // 28 slotAt a page: four data pages
    auto file = Read(writer.bytes());
    ASSERT_TRUE(file);
    ASSERT_EQ(file->records().size(), 100u);
    std::vector<uint32_t> positions = writer.positions();
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(file->records()[size_t(i)].data, FixedRecord(uint16_t((i * 37) % 100), char('a' + i % 3)));
        EXPECT_EQ(file->records()[size_t(i)].position, positions[size_t(i)]);
        EXPECT_EQ(file->indexOfPosition(positions[size_t(i)]), i);
    }
    std::vector<QByteArray> byNumber = InOrder(*file, 0);
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(byNumber[size_t(n)].left(2), Word(uint16_t(n)));
    // Duplicates of key 1 keep the order they were added in.
    std::vector<QByteArray> byGroup = InOrder(*file, 1);
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(byGroup[size_t(i)], FixedRecord(uint16_t((i * 3 * 37) % 100), 'a'));
    EXPECT_EQ(file->distinctValues(0), 100u);
    EXPECT_EQ(file->distinctValues(1), 3u);
}

TEST(RecordPageFile, VariableTailsOverSeveralFragmentPagesReadBackExactly) {
    std::vector<QByteArray> added;
    samplekit::RecordFileWriter writer = VariableWriter(&added);
    auto file = Read(writer.bytes());
    ASSERT_TRUE(file);
    ASSERT_EQ(file->records().size(), added.size());
    for (size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(file->records()[i].data, added[i]) << "record " << i;
    std::vector<QByteArray> ordered = InOrder(*file, 0);
    std::vector<QByteArray> expected;
    for (char group : {'0', '1', '2', '3'}) {
        for (const QByteArray& record : added) {
            if (record[1] == group) expected.push_back(record);
        }
    }
    EXPECT_EQ(ordered, expected);
}

TEST(RecordPageFile, ArticleShapedFileKeepsTheSlotRulesTheDocumentCountsOn) {
    // One duplicates key of one byte and a fixed part of 2: slotAt of 14 bytes, 36 a page.
    samplekit::RecordFileWriter writer(Layout(2, {Key({Segment(0, 1, platform::kKeyDuplicates)})}, true));
    for (int line = 0; line < 40; ++line)
        writer.add(QByteArray("\0", 1) + char(line) + "text");
    writer.add(QByteArray("\0", 1) + QByteArray(8198, 'L'));  // the longest line record
    ASSERT_EQ(writer.slotLength(), 14);
    QByteArray bytes = writer.bytes();
    std::vector<uint32_t> positions = writer.positions();
    EXPECT_EQ(positions[35] - positions[0], 490u);
    // The next link of a page's last slot (first slot + 500) names the next page's first line.
    platform::BinaryReader reader(bytes);
    reader.seek(positions[0] + 500);
    EXPECT_EQ(reader.u32HighWordFirst(), positions[36]);
    auto file = Read(bytes);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->records().back().data.size(), 8199);
    EXPECT_EQ(InOrder(*file, 0).front(), QByteArray("\0", 1) + char(0) + "text");
}

TEST(RecordPageFile, SegmentTypesAndCollatingSequenceOrderKeys) {
    // Key 0: a case-blind text through the collating table; key 1: a signed 16-bit integer
    // descending; key 2: a zero-ended string whose bytes after the NUL are junk.
    platform::RecordLayout layout =
        Layout(12, {Key({Segment(0, 4, platform::kKeyAlternateCollating)}),
                    Key({Segment(4, 2, platform::kKeyDescending, platform::kKeyTypeInteger)}),
                    Key({Segment(6, 6, platform::kKeyDuplicates, platform::kKeyTypeZeroString)})});
    platform::CollatingTable table;
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = uint8_t(i >= 'a' && i <= 'z' ? i - 32 : i);
    layout.collating = table;
    layout.collatingName = "UPPER";
    samplekit::RecordFileWriter writer(layout);
    writer.add(QByteArray("bbbb") + Word(uint16_t(-5)) + QByteArray("ab\0zzz", 6));
    writer.add(QByteArray("AAAA") + Word(7) + QByteArray("ab\0qqq", 6));
    writer.add(QByteArray("Cccc") + Word(0) + QByteArray("a\0\0\0\0\0", 6));
    auto file = Read(writer.bytes());
    ASSERT_TRUE(file);
    auto firstBytes = [&](int key) {
        QByteArray result;
        for (const QByteArray& record : InOrder(*file, key))
            result.append(record[0]);
        return result;
    };
    EXPECT_EQ(firstBytes(0), "AbC");
    EXPECT_EQ(firstBytes(1), "ACb");  // 7, 0, -5
    EXPECT_EQ(firstBytes(2), "CbA");  // "a", then "ab" twice in the order added
}

TEST(RecordPageFile, RefusesOtherFormatsAndRefusedOptions) {
    QByteArray good = FixedWriter(5).bytes();
    QByteArray later = good;
    later.replace(0, 2, "FC");
    QByteArray compressed = good;
    compressed[pf::kFileFlags] = char(platform::kFileCompression);
    std::mt19937 random(1);
    QByteArray garbage(4096, '\0');
    for (char& c : garbage)
        c = char(random());
    for (const QByteArray& bytes : {later, compressed, garbage, QByteArray(), QByteArray(100, '\0')}) {
        Read(bytes, platform::kStatusNotRecordFile);
    }
}

// Damage to a good file, each of which must end in status 2.
struct Damage {
    const char* what;
    std::function<void(QByteArray&, const std::vector<uint32_t>&)> apply;
};

void PutLong(QByteArray& bytes, qsizetype at, uint32_t value) {
    bytes[at] = char(value >> 16);
    bytes[at + 1] = char(value >> 24);
    bytes[at + 2] = char(value);
    bytes[at + 3] = char(value >> 8);
}

// The first fragment of a record's tail: its page and the offset of its table entry.
std::pair<qsizetype, qsizetype> FirstFragment(const QByteArray& bytes, uint32_t slot) {
    qsizetype pointer = slot + 8;
    uint32_t page =
        uint8_t(bytes[pointer]) << 16 | uint8_t(bytes[pointer + 2]) << 8 | uint8_t(bytes[pointer + 1]);
    int fragment = uint8_t(bytes[pointer + 3]);
    qsizetype base = qsizetype(page) * 512;
    return {base, base + 512 - 2 * (fragment + 1)};
}

TEST(RecordPageFile, DamagedStructureGivesACleanStatus) {
    std::vector<QByteArray> added;
    samplekit::RecordFileWriter writer = VariableWriter(&added);
    const QByteArray good = writer.bytes();
    const std::vector<uint32_t> slotAt = writer.positions();
    const std::vector<Damage> damages = {
        {"deleted list that loops",
         [](QByteArray& b, auto& s) {
             PutLong(b, pf::kFirstDeleted, s[1]);
             PutLong(b, s[1], s[1]);
         }},
        {"deleted slot outside the slotAt",
         [](QByteArray& b, auto& s) { PutLong(b, pf::kFirstDeleted, s[1] + 3); }},
        {"live count one too high",
         [](QByteArray& b, auto&) { b[pf::kLiveRecords + 2] = char(b[pf::kLiveRecords + 2] + 1); }},
        {"page count beyond the file", [](QByteArray& b, auto&) { PutLong(b, pf::kPageCount, 100000); }},
        {"filling page beyond the file", [](QByteArray& b, auto&) { PutLong(b, pf::kFillingPage, 5000); }},
        {"free page list that loops",
         [](QByteArray& b, auto&) {
             PutLong(b, pf::kFirstFreePage, 1);
             PutLong(b, 512 + pf::kFreePageNext, 1);
         }},
        {"tail pointer to a page beyond the file", [](QByteArray& b, auto& s) { b[s[2] + 8] = char(0x7F); }},
        {"tail pointer to a data page",
         [](QByteArray& b, auto& s) {
             b[s[2] + 8] = 0;
             b[s[2] + 9] = char(s[0] / 512);
             b[s[2] + 10] = 0;
         }},
        {"fragment index beyond the page's count", [](QByteArray& b, auto& s) { b[s[2] + 11] = char(200); }},
        {"fragment chain that loops",
         [](QByteArray& b, auto& s) {
             // Record 5 (1500 bytes of tail) starts with a continued fragment: point it at itself.
             auto [base, entry] = FirstFragment(b, s[5]);
             uint16_t start = uint16_t(uint8_t(b[entry]) | uint8_t(b[entry + 1]) << 8);
             ASSERT_TRUE(start & 0x8000);
             b.replace(base + (start & 0x7FFF), 4, b.mid(s[5] + 8, 4));
         }},
        {"fragment end before its start",
         [](QByteArray& b, auto& s) {
             auto [base, entry] = FirstFragment(b, s[2]);
             b[entry - 2] = 0;
             b[entry - 1] = 0;
         }},
        {"key segment beyond the fixed part",
         [](QByteArray& b, auto&) { b[pf::kFirstKeyEntry + pf::kEntryLength] = 9; }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        QByteArray bytes = good;
        damage.apply(bytes, slotAt);
        Read(bytes, platform::kStatusIoError);
    }
}

TEST(RecordPageFile, BrokenDuplicateChainsAreRefusedWhenTheKeyIsOrdered) {
    samplekit::RecordFileWriter writer = FixedWriter(9);
    const std::vector<uint32_t> slotAt = writer.positions();
    // Key 1's links follow the 10 fixed bytes; records 0, 3 and 6 share the value "a".
    for (auto [what, at, value] : {std::tuple{"loop back to the head", slotAt[6] + 14, slotAt[0]},
                                   std::tuple{"next link into nowhere", slotAt[3] + 14, slotAt[3] + 1}}) {
        SCOPED_TRACE(what);
        QByteArray bytes = writer.bytes();
        PutLong(bytes, at, value);
        auto file = Read(bytes);
        ASSERT_TRUE(file);
        KeyOrder order;
        EXPECT_EQ(KeyOrder::Build(*file, 1, &order), platform::kStatusIoError);
        EXPECT_EQ(KeyOrder::Build(*file, 0, &order), platform::kStatusOk);
    }
}

}  // namespace
