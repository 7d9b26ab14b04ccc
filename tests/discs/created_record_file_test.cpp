// Files the program creates (the annotation file), through the record manager: Create, the
// writes, key order, positions, read-only opens, and two processes writing at once.
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>

#include "record_test_support.h"

using namespace record_test;
using namespace platform;

namespace {

// Set only for the child that the last test starts; the value has the form path|stem, for example
// C:\ANNOT.DAT|CHILD.
constexpr char kChildVariable[] = "ZOV_RECORD_FILE_CHILD";
constexpr int kInsertsEach = 150;

// An annotation record: stem (8, blank-padded), line (32-bit), type, sound name, checksum,
// reserved, then the note text.
QByteArray Note(const QByteArray& stem, uint32_t line, const QByteArray& text = "note") {
    // The third argument cuts longer stems, so the field is 8 bytes whatever comes in: "ABC" gets
    // five blanks.
    QByteArray record = stem.leftJustified(8, ' ', true);
    // The line number goes in low byte first: 300 (0x012C) becomes 2C 01 00 00, which matters
    // because keys compare byte by byte.
    for (int shift : {0, 8, 16, 24})
        record.append(char(line >> shift));
    // The fixed part adds up to 8 + 4 + 1 + 12 + 2 + 5 = 32 bytes, so the text starts at offset
    // 32. Stem and line, the first 12 bytes, are what the tests use as the key.
    record.append(char(1));
    record.append(QByteArray(12, ' '));
    record.append("\x12\x34", 2);
    record.append(QByteArray(5, ' '));
    return record + text;
}

// Works through a Btr of its own, so a file the fixture already has open keeps its handle and its
// position. The path needs its zero byte inside the array's size, hence the explicit append.
int16_t Create(const QString& dosPath, int8_t mode) {
    Btr creator;
    QByteArray spec = AnnotationSpec();
    QByteArray path = dosPath.toLatin1() + '\0';
    return creator.call(kOpCreate, spec, path, mode);
}

// Passes local copies because call may write into its buffers, as kOpGetPosition does below; the
// caller's record stays unchanged.
int16_t Insert(Btr& btr, const QByteArray& record) {
    QByteArray data = record, key;
    return btr.call(kOpInsert, data, key);
}

// The child of the two-process test: inserts its share of notes, each in its own call.
[[maybe_unused]] const bool kChild = [] {
    // This runs while globals are initialised, before main, so a child process inserts its records
    // and exits without starting any test. In a normal run the variable is unset and the
    // initialiser just yields false.
    const QByteArray action = qgetenv(kChildVariable);
    if (action.isEmpty()) return false;
    const QList<QByteArray> parts = action.split('|');
    Btr btr;
    // The exit code tells the parent what failed: 1 for the open, 2 for an insert, 0 for none. A
    // failed open also skips the loop.
    int code = btr.open(QString::fromLatin1(parts.value(0))) == kStatusOk ? 0 : 1;
    for (int i = 0; code == 0 && i < kInsertsEach; ++i) {
        if (Insert(btr, Note(parts.value(1), uint32_t(i))) != kStatusOk) code = 2;
    }
    // Closed explicitly, since _exit ends the process without running destructors or exit
    // handlers.
    btr.close();
    ::_exit(code);
}();

class CreatedFileTest : public RecordDriveTest {
protected:
    void SetUp() override {
        RecordDriveTest::SetUp();
        // The no-overwrite mode also proves that no such file was left behind. The open then
        // spells the name in capitals, so lookup must ignore case.
        ASSERT_EQ(Create(QStringLiteral("C:\\annot.dat"), kCreateNoOverwrite), kStatusOk);
        ASSERT_EQ(btr.open(QStringLiteral("C:\\ANNOT.DAT")), kStatusOk);
    }
    Btr btr;
};

TEST_F(CreatedFileTest, CreateKeepsAnExistingFileAndReplacesOnlyItsOwnKind) {
    ASSERT_EQ(Insert(btr, Note("ABC", 1)), kStatusOk);
    EXPECT_EQ(Create(QStringLiteral("C:\\ANNOT.DAT"), kCreateNoOverwrite), kStatusFileExists);
    // The refused create must leave the record readable through the handle that was already open.
    EXPECT_EQ(btr.get(kOpGetFirst, {}), kStatusOk);
    Btr other;
    // Mode 0 permits replacement, even while btr still holds the file open; a new handle then
    // finds it empty.
    EXPECT_EQ(Create(QStringLiteral("C:\\annot.dat"), 0), kStatusOk);
    ASSERT_EQ(other.open(QStringLiteral("C:\\annot.dat")), kStatusOk);
    EXPECT_EQ(other.get(kOpGetFirst, {}), kStatusEndOfFile);
    // A plain text file is not a record file, so even mode 0 must refuse it and leave its contents
    // alone.
    put(QStringLiteral("user.txt"), "somebody's text");
    EXPECT_EQ(Create(QStringLiteral("C:\\USER.TXT"), 0), kStatusAccessDenied);
    EXPECT_EQ(testing_support::ReadFile(cRoot + QStringLiteral("/user.txt")), "somebody's text");
    EXPECT_EQ(Create(QStringLiteral("C:\\NO\\SUCH\\DIR.DAT"), kCreateNoOverwrite), kStatusCreateIoError);
    // The path is code page 1252.
    Btr creator;
    // The literal is split because the B and E after \xDC would otherwise be read as more hex
    // digits. The length 13 covers 11 path characters, the written zero and the literal's own
    // terminator.
    QByteArray spec = AnnotationSpec(), path(
                                            "C:\\\xDC"
                                            "BER.DAT\0",
                                            13);
    EXPECT_EQ(creator.call(kOpCreate, spec, path, kCreateNoOverwrite), kStatusOk);
    // The full listing also shows that the refused creates left no stray files and that the
    // replaced file kept its lower-case name.
    EXPECT_EQ(QDir(cRoot).entryList(QDir::Files | QDir::Hidden),
              QStringList({"annot.dat", "user.txt", QString::fromUtf8("\u00DCBER.DAT")}));
}

TEST_F(CreatedFileTest, InsertUpdateDeleteAndGetsInKeyOrder) {
    // Inserted out of key order on purpose, so that the ordered walk below cannot succeed by
    // following insertion order.
    for (auto [stem, line] : {std::pair{"XYZ", 7}, {"ABC", 300}, {"ABC", 2}, {"ABCDEFGH", 1}}) {
        ASSERT_EQ(Insert(btr, Note(stem, uint32_t(line), "text of " + QByteArray(stem))), kStatusOk);
    }
    // Different text does not help: stem and line alone decide whether a key is a duplicate.
    EXPECT_EQ(Insert(btr, Note("ABC", 2, "again")), kStatusDuplicateKey);
    // 31 bytes is one less than the fixed part of a record.
    EXPECT_EQ(Insert(btr, Note("ABC", 9).left(31)), kStatusDataBufferTooShort);

    QByteArray key = Note("ABC", 300).left(12);
    ASSERT_EQ(btr.get(kOpGetEqual, key), kStatusOk);
    EXPECT_EQ(btr.data, Note("ABC", 300, "text of ABC"));
    // The update applies to the record that the preceding get made current, so no key is passed.
    // The record grows from 43 to 1232 bytes and must still be found by its key.
    QByteArray changed = Note("ABC", 300, QByteArray(1200, 'n')), none;
    ASSERT_EQ(btr.call(kOpUpdate, changed, none), kStatusOk);
    ASSERT_EQ(btr.get(kOpGetEqual, key), kStatusOk);
    EXPECT_EQ(btr.data.size(), 1232);

    // Key order is byte order of stem, then line: line 2 before line 300 (little-endian bytes
    // 0x2C 0x01 sort after 0x02), "ABC     " before "ABCDEFGH".
    QList<QByteArray> order;
    for (int16_t s = btr.get(kOpGetFirst, {}); s == kStatusOk; s = btr.get(kOpGetNext, {})) {
        order.append(btr.data.left(12));
    }
    EXPECT_EQ(order, QList<QByteArray>({Note("ABC", 2).left(12), Note("ABC", 300).left(12),
                                        Note("ABCDEFGH", 1).left(12), Note("XYZ", 7).left(12)}));

    ASSERT_EQ(btr.get(kOpGetEqual, key), kStatusOk);
    QByteArray position(4, '\0');
    // The address is taken before the delete so that it can be tried again once it is stale.
    ASSERT_EQ(btr.call(kOpGetPosition, position, none), kStatusOk);
    ASSERT_EQ(btr.call(kOpDelete, none, none), kStatusOk);
    EXPECT_EQ(btr.call(kOpDelete, none, none), kStatusInvalidPositioning);
    // The deleted record's place still leads on to the next one.
    ASSERT_EQ(btr.get(kOpGetNext, {}), kStatusOk);
    EXPECT_EQ(btr.data.left(8), "ABCDEFGH");
    EXPECT_EQ(btr.get(kOpGetEqual, key), kStatusKeyNotFound);
    // The address goes in as the first four bytes of the buffer in which a record would come back.
    QByteArray direct = position + QByteArray(100, '\0');
    EXPECT_EQ(btr.call(kOpGetDirect, direct, none), kStatusInvalidRecordAddress);

    QByteArray stat(100, '\0');
    // Three of the four inserted records are left at this point.
    ASSERT_EQ(btr.call(kOpStat, stat, none), kStatusOk);
    EXPECT_EQ(stat.left(10), QByteArray::fromHex("20000004010003000000"));
}

TEST_F(CreatedFileTest, PositionsStayWithTheirRecords) {
    ASSERT_EQ(Insert(btr, Note("MMM", 5)), kStatusOk);
    QByteArray position(4, '\0'), none;
    // Relies on the insert having made the new record current; no get comes in between.
    ASSERT_EQ(btr.call(kOpGetPosition, position, none), kStatusOk);
    // All twenty keys sort before MMM, so its place in key order shifts while its address must
    // stay valid.
    for (uint32_t line = 0; line < 20; ++line)
        ASSERT_EQ(Insert(btr, Note("AAA", line)), kStatusOk);
    ASSERT_EQ(btr.get(kOpGetFirst, {}), kStatusOk);
    ASSERT_EQ(btr.call(kOpDelete, none, none), kStatusOk);
    // The buffer of 64 bytes is larger than the 36-byte record, and the call must shrink it to the
    // record for the comparison to hold.
    QByteArray direct = position + QByteArray(60, '\0');
    ASSERT_EQ(btr.call(kOpGetDirect, direct, none), kStatusOk);
    EXPECT_EQ(direct, Note("MMM", 5));
    // Stepping follows storage order, not key order: by key nothing comes after MMM, but AAA 1 was
    // stored later.
    ASSERT_EQ(btr.get(kOpStepNext, {}), kStatusOk);  // the first AAA is gone
    EXPECT_EQ(btr.data, Note("AAA", 1));
}

TEST_F(CreatedFileTest, ReadOnlyOpenRefusesWrites) {
    ASSERT_EQ(Insert(btr, Note("ABC", 1)), kStatusOk);
    Btr reader;
    ASSERT_EQ(reader.open(QStringLiteral("C:\\annot.dat"), kOpenReadOnly), kStatusOk);
    EXPECT_EQ(Insert(reader, Note("ABC", 2)), kStatusAccessDenied);
    // A current record is needed first, so that the delete is refused for the open mode and not
    // for lack of a position.
    ASSERT_EQ(reader.get(kOpGetEqual, Note("ABC", 1).left(12)), kStatusOk);
    QByteArray none;
    EXPECT_EQ(reader.call(kOpDelete, none, none), kStatusAccessDenied);
    EXPECT_EQ(btr.get(kOpGetEqual, Note("ABC", 1).left(12)), kStatusOk);
}

TEST_F(CreatedFileTest, TwoProcessesInsertingAtOnceKeepEveryRecord) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("C:\\ANNOT.DAT|CHILD"));
    child.setProcessEnvironment(environment);
    // Starts this same test program again; the variable in its environment diverts it into the
    // kChild initialiser.
    child.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(child.waitForStarted(10000));
    // Inserts without waiting for the child, so the two can overlap. The different stems rule out
    // duplicate keys.
    for (int i = 0; i < kInsertsEach; ++i)
        ASSERT_EQ(Insert(btr, Note("PARENT", uint32_t(i))), kStatusOk);
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0);

    int parent = 0, fromChild = 0;
    // Reads through the handle opened before the child wrote, so it must also pick up the other
    // process's 150 records.
    for (int16_t s = btr.get(kOpGetFirst, {}); s == kStatusOk; s = btr.get(kOpGetNext, {})) {
        (btr.data.startsWith("CHILD") ? fromChild : parent)++;
    }
    EXPECT_EQ(parent, kInsertsEach);
    EXPECT_EQ(fromChild, kInsertsEach);
}

}  // namespace
