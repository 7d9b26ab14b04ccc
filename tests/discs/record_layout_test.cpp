// Sort keys: each segment type orders as its values do, and the null rules leave records out.
#include <QByteArray>

#include "platform/record_file_spec.h"
#include "record_test_support.h"

using namespace record_test;
using namespace platform;

namespace {

// Values of any type become byte strings that a plain byte comparison puts in order, so sign, byte
// order and direction must all be worked into the sort key.
TEST(RecordLayout, SortKeysOrderValuesByTheirSegmentType) {
    struct Case {
        const char* what;
        KeySegment segment;
        QByteArray lower, higher;
    };
    // The hex values are stored low byte first: ffff is -1 and 0100 is 1, ff00 is 255 and 0001 is
    // 256. For auto-increment fdff is -3, which counts as 3 and so follows 2. In the
    // length-prefixed pair only "b" and "b\x01" count; if the "zz" behind the first were compared,
    // the order would turn round.
    const Case cases[] = {
        {"signed 16-bit", Segment(0, 2, 0, kKeyTypeInteger), QByteArray::fromHex("ffff"),
         QByteArray::fromHex("0100")},
        {"signed 32-bit", Segment(0, 4, 0, kKeyTypeInteger), QByteArray::fromHex("00000080"),
         QByteArray::fromHex("ffffff7f")},
        {"one-byte integer counts as unsigned", Segment(0, 1, 0, kKeyTypeInteger), QByteArray::fromHex("7f"),
         QByteArray::fromHex("80")},
        {"unsigned little-endian", Segment(0, 2, 0, kKeyTypeUnsigned), QByteArray::fromHex("ff00"),
         QByteArray::fromHex("0001")},
        {"binary flag without a type", Segment(0, 6, kKeyBinary), QByteArray::fromHex("ffffffffff00"),
         QByteArray::fromHex("000000000001")},
        {"auto-increment by magnitude", Segment(0, 2, 0, kKeyTypeAutoIncrement), QByteArray::fromHex("0200"),
         QByteArray::fromHex("fdff")},
        {"length-prefixed text ignores what follows", Segment(0, 4, 0, kKeyTypeLengthString),
         "\x01"
         "bzz",
         "\x02"
         "b\x01"
         "a"},
        {"plain bytes are unsigned", Segment(0, 1), "\x7f", "\x80"},
        {"descending reverses", Segment(0, 1, kKeyDescending), "b", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordKey key = Key({c.segment});
        QByteArray low = SortKeyOfValue(key, c.lower, nullptr), high = SortKeyOfValue(key, c.higher, nullptr);
        // The sort key keeps the segment's length, even where part of the value is ignored.
        ASSERT_EQ(low.size(), c.segment.length);
        EXPECT_LT(CompareBytes(low, high), 0);
    }
    // The bytes after the NUL differ, x against y, but must not reach the sort key.
    EXPECT_EQ(SortKeyOfValue(Key({Segment(0, 4, 0, kKeyTypeZeroString)}), QByteArray("ab\0x", 4), nullptr),
              SortKeyOfValue(Key({Segment(0, 4, 0, kKeyTypeZeroString)}), QByteArray("ab\0y", 4), nullptr));
    EXPECT_FALSE(IsOrderable(Key({Segment(0, 4, 0, 2)})));  // float
}

TEST(RecordLayout, NullRulesLeaveRecordsOutOfAKey) {
    // A segment is null when all its bytes are the null value, here a blank. With kKeyNullAll a
    // record is left out only if both segments are null, so "  ab" stays in the key. With
    // kKeyNullAny one null segment is enough, so the same record drops out, while "a ab" stays
    // because "a " is not wholly blank.
    KeySegment first = Segment(0, 2, kKeyNullAll), second = Segment(2, 2, kKeyNullAll);
    first.nullValue = second.nullValue = ' ';
    RecordKey all = Key({first, second});
    EXPECT_FALSE(RecordInKey(all, "    "));
    EXPECT_TRUE(RecordInKey(all, "  ab"));
    first.flags = second.flags = kKeyNullAny;
    RecordKey any = Key({first, second});
    EXPECT_FALSE(RecordInKey(any, "  ab"));
    EXPECT_TRUE(RecordInKey(any, "a ab"));
}

TEST(RecordLayout, CreateSpecificationsAreChecked) {
    const QByteArray good = AnnotationSpec();
    // Works on a copy and overwrites bytes without changing the length, so each case differs from
    // the good specification only in the bytes it names.
    auto with = [&](int at, QByteArray bytes) { return QByteArray(good).replace(at, bytes.size(), bytes); };
    const std::pair<QByteArray, int16_t> cases[] = {
        {good, kStatusOk},
        {good.left(20), kStatusDataBufferTooShort},
        {with(2, QByteArray::fromHex("0003")), kStatusPageSizeError},
        {with(4, QByteArray::fromHex("0000")), kStatusNumberOfKeys},
        {with(16, QByteArray::fromHex("1600")), kStatusInvalidKeyPosition},  // 22 + 12 > 32
        {with(0, QByteArray::fromHex("0200")), kStatusInvalidRecordLength},
        {with(18, QByteArray::fromHex("0000")), kStatusInvalidKeyLength},
        {with(20, QByteArray::fromHex("0201")).replace(26, 1, "\x05"), kStatusInvalidKeyNumber},  // decimal
    };
    for (const auto& [spec, status] : cases) {
        RecordLayout layout;
        EXPECT_EQ(ParseFileSpec(spec, &layout), status) << spec.toHex().constData();
    }
    RecordLayout layout;
    ASSERT_EQ(ParseFileSpec(good, &layout), kStatusOk);
    // Writing the parsed layout back gives the same bytes, so parsing loses nothing that the
    // specification holds.
    EXPECT_EQ(FileSpecOf(layout, 0, {}), good);
}

}  // namespace
