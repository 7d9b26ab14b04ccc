// The record manager's calls on disc files: the Get operations as the vehicle database and the
// article document use them, positions, statuses, and refused writes.
#include <QByteArray>
#include <random>

#include "record_test_support.h"

using namespace record_test;
using namespace platform;

namespace {

// Vehicle-like records: year, make, group (2, big-endian), model (2, big-endian), flags, index (2).
QByteArray Vehicle(uint8_t year, uint8_t make, uint16_t group, uint16_t model, uint16_t index) {
    QByteArray r;
    // Group and model go high byte first because the keys compare them as plain bytes: 10 is 00 0A
    // and sorts before 20, 00 14. The index is stored low byte first and belongs to no key.
    for (int b : {int(year), int(make), group >> 8, group & 0xFF, model >> 8, model & 0xFF, 0x80,
                  index & 0xFF, index >> 8}) {
        r.append(char(b));
    }
    return r;
}

// Builds a value for key 0, which skips the group: KeyOf(90, 1, 10) is 5A 01 00 0A.
QByteArray KeyOf(uint8_t year, uint8_t make, uint16_t model) {
    return QByteArray(1, char(year)) + char(make) + char(model >> 8) + char(model & 0xFF);
}

// Writes five records to a new file on drive C and opens it read-only before each test. The
// records are added out of key order, so a walk by key can be told from a walk by place in the
// file.
class DiscRecordsTest : public RecordDriveTest {
protected:
    void SetUp() override {
        RecordDriveTest::SetUp();
        // Key 0: year, make, model, with duplicates; key 1: year, make, group, model.
        samplekit::RecordFileWriter writer(Layout(
            9, {Key({Segment(0, 2, kKeyDuplicates), Segment(4, 2, kKeyDuplicates)}), Key({Segment(0, 6)})}));
        for (const QByteArray& record : records)
            ASSERT_TRUE(writer.add(record));
        put(QStringLiteral("vehicle.dat"), writer.bytes());
        positions = writer.positions();
        ASSERT_EQ(btr.open(QStringLiteral("C:\\VEHICLE.DAT"), kOpenReadOnly), kStatusOk);
    }

    // Both keys give the order 1, 3, 2, 0, 4 by index. Records 1 and 3 are duplicates in key 0,
    // and only the group, 0 against 32001, tells them apart in key 1.
    const std::vector<QByteArray> records = {Vehicle(91, 1, 0, 10, 4), Vehicle(90, 1, 0, 10, 1),
                                             Vehicle(90, 2, 0, 20, 2), Vehicle(90, 1, 32001, 10, 0),
                                             Vehicle(91, 3, 0, 30, 5)};
    std::vector<uint32_t> positions;
    Btr btr;
};

TEST_F(DiscRecordsTest, GetOperationsWalkTheKeyOrder) {
    // No record has this key; it lies below all of them, so the search lands on the first in key
    // order.
    EXPECT_EQ(btr.get(kOpGetGreaterOrEqual, KeyOf(0, 0, 0)), kStatusOk);
    EXPECT_EQ(btr.data, records[1]);
    EXPECT_EQ(btr.key.left(4), KeyOf(90, 1, 10));
    EXPECT_EQ(btr.get(kOpGetNext, {}), kStatusOk);  // the duplicate, in the order added
    EXPECT_EQ(btr.data, records[3]);
    EXPECT_EQ(btr.get(kOpGetGreater, KeyOf(90, 255, 0xFFFF)), kStatusOk);  // skips to the next year
    EXPECT_EQ(btr.data, records[0]);
    EXPECT_EQ(btr.get(kOpGetPrevious, {}), kStatusOk);
    EXPECT_EQ(btr.data, records[2]);
    EXPECT_EQ(btr.get(kOpGetEqual, KeyOf(91, 3, 30)), kStatusOk);
    EXPECT_EQ(btr.data, records[4]);
    EXPECT_EQ(btr.get(kOpGetNext, {}), kStatusEndOfFile);
    EXPECT_EQ(btr.get(kOpGetEqual, KeyOf(91, 3, 31)), kStatusKeyNotFound);
    EXPECT_EQ(btr.get(kOpGetGreater, KeyOf(91, 3, 30)), kStatusEndOfFile);
    EXPECT_EQ(btr.get(kOpGetLess, KeyOf(90, 2, 20)), kStatusOk);  // the last of the duplicates
    EXPECT_EQ(btr.data, records[3]);
    EXPECT_EQ(btr.get(kOpGetLessOrEqual, KeyOf(90, 2, 20)), kStatusOk);
    EXPECT_EQ(btr.data, records[2]);
    EXPECT_EQ(btr.get(kOpGetLess, KeyOf(90, 1, 10)), kStatusEndOfFile);
    EXPECT_EQ(btr.get(kOpGetLast, {}, 1), kStatusOk);
    EXPECT_EQ(btr.data, records[4]);
    EXPECT_EQ(btr.key.left(6), records[4].left(6));
    EXPECT_EQ(btr.get(kOpGetFirst, {}, 1), kStatusOk);
    EXPECT_EQ(btr.data, records[1]);
    // The failed step back leaves the position on the first record, which is why the Next that
    // follows gives the second.
    EXPECT_EQ(btr.get(kOpGetPrevious, {}, 1), kStatusEndOfFile);
    EXPECT_EQ(btr.get(kOpGetNext, {}, 1), kStatusOk);  // group 32001 sorts after group 0
    EXPECT_EQ(btr.data, records[3]);
}

TEST_F(DiscRecordsTest, KeyOnlyGetsLeaveTheDataBufferAlone) {
    // Model 0 does not exist, so the search moves up to model 20. The nine 0x55 filler bytes show
    // that no record data was written, although the key buffer was.
    EXPECT_EQ(btr.get(kOpGetGreaterOrEqual + kOpKeyOnlyBias, KeyOf(90, 2, 0), 0, 9), kStatusOk);
    EXPECT_EQ(btr.data, QByteArray(9, '\x55'));
    EXPECT_EQ(btr.key.left(4), KeyOf(90, 2, 20));
    EXPECT_EQ(btr.get(kOpGetGreater + kOpKeyOnlyBias, KeyOf(90, 2, 0xFFFF), 0, 9), kStatusOk);
    EXPECT_EQ(btr.key.left(4), KeyOf(91, 1, 10));
    EXPECT_EQ(btr.get(kOpGetGreater + kOpKeyOnlyBias, KeyOf(91, 3, 30), 0, 9), kStatusEndOfFile);
}

TEST_F(DiscRecordsTest, ShortDataBufferIsFilledAsFarAsItGoes) {
    // A buffer of 4 bytes for a 9-byte record gets the first 4 bytes and an error status, but the
    // key comes back whole.
    EXPECT_EQ(btr.get(kOpGetEqual, KeyOf(90, 2, 20), 0, 4), kStatusDataBufferTooShort);
    EXPECT_EQ(btr.data, records[2].left(4));
    EXPECT_EQ(btr.key.left(4), KeyOf(90, 2, 20));
    // The record was reached all the same.
    EXPECT_EQ(btr.get(kOpGetNext, {}), kStatusOk);
    EXPECT_EQ(btr.data, records[0]);
}

TEST_F(DiscRecordsTest, PositionsAreSlotOffsetsForDirectReadsAndSteps) {
    ASSERT_EQ(btr.get(kOpGetEqual, KeyOf(90, 2, 20)), kStatusOk);
    QByteArray position(4, '\0'), none;
    ASSERT_EQ(btr.call(kOpGetPosition, position, none), kStatusOk);
    // High word first, as article files store positions.
    uint32_t expected = positions[2];
    // Each 16-bit word is stored low byte first, with the high word in front: 0x12345678 would
    // become 34 12 78 56.
    QByteArray expectedBytes;
    for (int shift : {16, 24, 0, 8})
        expectedBytes.append(char(expected >> shift));
    EXPECT_EQ(position, expectedBytes);
    // Steps follow the order in the file, not a key. After record 2 comes record 3 here, where
    // Next on key 0 would give record 0.
    EXPECT_EQ(btr.get(kOpStepNext, {}), kStatusOk);
    EXPECT_EQ(btr.data, records[3]);
    EXPECT_EQ(btr.get(kOpStepPrevious, {}), kStatusOk);
    EXPECT_EQ(btr.data, records[2]);
    EXPECT_EQ(btr.get(kOpStepLast, {}), kStatusOk);
    EXPECT_EQ(btr.get(kOpStepNext, {}), kStatusEndOfFile);

    // The position goes in through the first four bytes of the data buffer, and the record comes
    // back over it. The 16 extra bytes make room for the 9-byte record. Key number 1 decides which
    // key value is returned.
    QByteArray direct = position + QByteArray(16, '\0');
    QByteArray key;
    EXPECT_EQ(btr.call(kOpGetDirect, direct, key, 1), kStatusOk);
    EXPECT_EQ(direct, records[2]);
    EXPECT_EQ(key.left(6), records[2].left(6));
    direct = position + QByteArray(16, '\0');
    // Byte 2 is the low byte of the low word, so adding one moves the offset by one. No slot
    // begins there, and the read is refused instead of returning shifted data.
    direct[2] = char(direct[2] + 1);  // one byte into the slot
    EXPECT_EQ(btr.call(kOpGetDirect, direct, key), kStatusInvalidRecordAddress);
}

TEST_F(DiscRecordsTest, EveryWriteToADiscFileIsRefused) {
    Btr writable;
    ASSERT_EQ(writable.open(QStringLiteral("C:\\vehicle.dat")), kStatusOk);
    // Gives the block a current record, so that the update and the delete are refused for access
    // and not for a missing position.
    ASSERT_EQ(writable.get(kOpGetFirst, {}), kStatusOk);
    for (uint16_t op : {kOpInsert, kOpUpdate}) {
        QByteArray record = records[0], key;
        EXPECT_EQ(writable.call(op, record, key), kStatusAccessDenied);
    }
    QByteArray none, key;
    EXPECT_EQ(writable.call(kOpDelete, none, key), kStatusAccessDenied);
    QByteArray spec = AnnotationSpec();
    QByteArray path = "C:\\VEHICLE.DAT";
    // For a create call the path travels in the key buffer and ends with a zero byte.
    path.append('\0');
    Btr creator;
    EXPECT_EQ(creator.call(kOpCreate, spec, path, 0), kStatusAccessDenied);
    // The file still has its four pages of 512 bytes, so the refused create did not replace or
    // empty it.
    EXPECT_EQ(testing_support::ReadFile(cRoot + QStringLiteral("/vehicle.dat")).size(), 512 * 4);
}

TEST_F(DiscRecordsTest, StaleOrGarbagePositionBlocksAndBadCallsGiveStatuses) {
    Btr garbage;
    std::mt19937 random(3);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    for (uint8_t& byte : garbage.block)
        byte = uint8_t(random());
    EXPECT_EQ(garbage.get(kOpGetFirst, {}), kStatusFileNotOpen);
    Btr copy;
    // A byte-for-byte copy of an open block. Closing the original must end the copy as well, even
    // though its own bytes have not changed.
    std::memcpy(copy.block, btr.block, sizeof btr.block);
    EXPECT_EQ(btr.close(), kStatusOk);
    EXPECT_EQ(copy.get(kOpGetFirst, {}), kStatusFileNotOpen);
    EXPECT_EQ(btr.close(), kStatusFileNotOpen);
    // A new open in the same table place does not revive the old block.
    Btr again;
    ASSERT_EQ(again.open(QStringLiteral("C:\\VEHICLE.DAT")), kStatusOk);
    EXPECT_EQ(copy.get(kOpGetFirst, {}), kStatusFileNotOpen);
    // The file has keys 0 and 1 only. This failed Get sets no position, so the Next after it is
    // still refused; a successful Get between them would change that status.
    EXPECT_EQ(again.get(kOpGetFirst, {}, 2), kStatusInvalidKeyNumber);
    EXPECT_EQ(again.get(kOpGetNext, {}), kStatusInvalidPositioning);
    EXPECT_EQ(again.get(99, {}), kStatusInvalidOperation);
    QByteArray stat(64, '\0'), key;
    ASSERT_EQ(again.call(kOpStat, stat, key), kStatusOk);
    EXPECT_EQ(stat.left(6), QByteArray::fromHex("090000020200"));  // record length, page size, keys
    // The record count is 5 with its low word first, unlike a position, which starts with its high
    // word.
    EXPECT_EQ(stat.mid(6, 4), QByteArray::fromHex("05000000"));
}

TEST_F(DiscRecordsTest, OpenTellsFilesApartAndRefusesWhatItCannotRead) {
    QByteArray later = testing_support::ReadFile(cRoot + QStringLiteral("/vehicle.dat"));
    later.replace(0, 2, "FC");
    QByteArray damaged = testing_support::ReadFile(cRoot + QStringLiteral("/vehicle.dat"));
    // The count is stored high word first, so its lowest byte is at +2. The header now claims nine
    // live records where there are five, which is reported as an I/O error and not as a foreign
    // file.
    damaged[0x1A + 2] = char(9);  // live count
    put(QStringLiteral("later.dat"), later);
    put(QStringLiteral("damaged.dat"), damaged);
    put(QStringLiteral("text.dat"), "just some text that is no record file");
    put(QStringLiteral("empty.dat"), "");
    const std::pair<const char*, int16_t> cases[] = {
        {"C:\\MISSING.DAT", kStatusFileNotFound}, {"Q:\\VEHICLE.DAT", kStatusFileNotFound},
        {"C:\\LATER.DAT", kStatusNotRecordFile},  {"C:\\TEXT.DAT", kStatusNotRecordFile},
        {"C:\\EMPTY.DAT", kStatusNotRecordFile},  {"C:\\DAMAGED.DAT", kStatusIoError},
    };
    for (auto [path, status] : cases) {
        Btr file;
        EXPECT_EQ(file.open(QString::fromLatin1(path)), status) << path;
        // A failed open must leave the block unusable, whatever the reason was.
        EXPECT_EQ(file.get(kOpGetFirst, {}), kStatusFileNotOpen) << path;
    }
}

TEST_F(DiscRecordsTest, AFileChangedSinceItWasReadIsReadAgain) {
    ASSERT_EQ(btr.get(kOpGetFirst, {}), kStatusOk);
    samplekit::RecordFileWriter writer(Layout(
        9, {Key({Segment(0, 2, kKeyDuplicates), Segment(4, 2, kKeyDuplicates)}), Key({Segment(0, 6)})}));
    for (int i = 0; i < 40; ++i)
        writer.add(Vehicle(80, uint8_t(i), 0, 1, 1));
    // Replaces the file under the same name while btr still has it open. The new open must see
    // these 40 records and not what was read before: the last key is then make 39 of year 80.
    put(QStringLiteral("vehicle.dat"), writer.bytes());
    Btr reopened;
    ASSERT_EQ(reopened.open(QStringLiteral("C:\\VEHICLE.DAT"), kOpenReadOnly), kStatusOk);
    ASSERT_EQ(reopened.get(kOpGetLast, {}), kStatusOk);
    EXPECT_EQ(reopened.data, Vehicle(80, 39, 0, 1, 1));
    // The block opened before keeps the file as it read it.
    ASSERT_EQ(btr.get(kOpGetLast, {}), kStatusOk);
    EXPECT_EQ(btr.data, records[4]);
}

TEST(RecordManager, VersionReportsSixFifteen) {
    uint8_t block[kPositionBlockSize] = {};
    uint8_t data[8] = {};
    uint16_t length = sizeof data;
    // The length is passed in as the buffer's size and comes back as the bytes used, here 8 and
    // then 5.
    ASSERT_EQ(BtrCall(kOpVersion, block, data, &length, nullptr, 0, 0, nullptr), kStatusOk);
    EXPECT_EQ(length, 5);
    // The answer starts with two words, low byte first: 6 and then 15.
    EXPECT_EQ(data[0] | data[1] << 8, 6);
    EXPECT_EQ(data[2] | data[3] << 8, 15);
    // One byte less than the five needed is refused.
    length = 4;
    EXPECT_EQ(BtrCall(kOpVersion, block, data, &length, nullptr, 0, 0, nullptr), kStatusDataBufferTooShort);
}

}  // namespace
