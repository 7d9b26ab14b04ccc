/*
 * Writes snapshots into a temporary directory, reads them back, and checks the fields as well as
 * the exact size of the file. The same layout is then damaged at known offsets to show that a bad
 * file yields an error code and no record. The save tests compare the file's bytes before and
 * after, because a failed save must leave the earlier snapshot as it was. The samples come from
 * one generator with predictable readings. The last test builds a real-time buffer in memory and
 * touches no file.
 */
#include "scantool/scan_tool_codes.h"
#include "scantool/scan_tool_snapshot.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace scantool;

namespace {

// Sensor s of frame f reads f * 10 + s, so with up to ten sensors a reading tells which cell of
// its frame it came from: frame -2, sensor 1 gives -19. The frames are appended from first to
// last, and kind keeps its default.
ScanToolSnapshot sampleSnapshot(int first, int last, int sensors) {
    ScanToolSnapshot snapshot;
    snapshot.firstFrame = int16_t(first);
    snapshot.lastFrame = int16_t(last);
    snapshot.title = "COLD START";
    snapshot.number = 3;
    snapshot.headerText = "1994 4.3L";
    snapshot.vinText = "1G1JC1249R7000001";
    for (int s = 0; s < sensors; ++s)
        snapshot.sensorNames.append("SENSOR " + QByteArray::number(s));
    for (int f = first; f <= last; ++f) {
        SensorFrame frame(static_cast<size_t>(sensors));
        for (int s = 0; s < sensors; ++s)
            ParseSensorValue(QByteArray::number(f * 10 + s) + " RPM", frame[size_t(s)]);
        snapshot.frames.push_back(frame);
    }
    return snapshot;
}

// A text takes two bytes of length, its characters and one more byte, so "COLD START" with 10
// characters takes 13.
qsizetype countedSize(const QByteArray& text) {
    return 2 + text.size() + 1;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT returns from this helper alone, not from the calling test. The QFile destructor
// closes the file, which flushes the bytes before the test reads them.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class SnapshotFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(name); }
};

}  // namespace

TEST_F(SnapshotFileTest, RoundTripKeepsFieldsAndNegativeFrames) {
    ScanToolSnapshot snapshot = sampleSnapshot(-2, 2, 3);
    ASSERT_EQ(WriteSnapshotFile(path("a.snp"), snapshot), kOk);

    // Three bytes of magic, four 16-bit fields (kind, first frame, last frame, sensor count), a
    // 16-bit number after the title, and 23 bytes for each reading. That is 3 + 8 + 13 + 2 + 12 +
    // 20 + 345 = 403, and three sensor names of 11 bytes each bring the file to 436.
    qsizetype expected = 3 + 8 + countedSize(snapshot.title) + 2 + countedSize(snapshot.headerText) +
                         countedSize(snapshot.vinText) + 5 * 3 * 23;
    for (const QByteArray& name : snapshot.sensorNames)
        expected += countedSize(name);
    EXPECT_EQ(QFileInfo(path("a.snp")).size(), expected);

    std::unique_ptr<ScanToolSnapshot> read;
    ASSERT_EQ(ReadSnapshotFile(path("a.snp"), read), kOk);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, 100);
    EXPECT_EQ(read->firstFrame, -2);
    EXPECT_EQ(read->lastFrame, 2);
    EXPECT_EQ(read->title, snapshot.title);
    EXPECT_EQ(read->number, 3);
    EXPECT_EQ(read->headerText, snapshot.headerText);
    EXPECT_EQ(read->vinText, snapshot.vinText);
    EXPECT_EQ(read->sensorNames, snapshot.sensorNames);
    EXPECT_EQ(read->frames, snapshot.frames);
    EXPECT_EQ(read->frame(-2)[1].integer(), -19);
}

TEST_F(SnapshotFileTest, DamagedFilesAreRefusedWithoutARecord) {
    ASSERT_EQ(WriteSnapshotFile(path("good.snp"), sampleSnapshot(-2, 2, 3)), kOk);
    QByteArray good = readAll(path("good.snp"));
    // This is offset 5: the first frame is at 5, the last frame at 7, the sensor count at 9 and
    // the title length at 11.
    const qsizetype countsAt = 3 + 2;  // first, last, sensor count follow the magic and kind

    // Patches a copy, low byte first as in the file, so each case starts from the undamaged bytes.
    auto withU16 = [&](qsizetype offset, uint16_t value) {
        QByteArray bytes = good;
        bytes[offset] = char(value & 0xff);
        bytes[offset + 1] = char(value >> 8);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        int code;
    };
    // Each count is made larger than the 436 bytes can back. A first frame of -32768 with a last
    // frame of 2 claims 32771 frames, and a last frame of -5 lies before the first, -2. The cut of
    // 30 bytes removes more than one whole 23-byte reading.
    const Case cases[] = {
        {"wrong magic", "ZAX" + good.mid(3), kNotSnapshotFile},
        {"only part of the magic", good.left(2), kSnapshotFileShort},
        {"empty", QByteArray(), kSnapshotFileShort},
        {"cut in a frame", good.left(good.size() - 30), kSnapshotFileShort},
        {"cut in the header", good.left(countsAt + 3), kSnapshotFileShort},
        {"sensor count beyond the file", withU16(countsAt + 4, 0xffff), kSnapshotFileShort},
        {"frame range beyond the file", withU16(countsAt, uint16_t(int16_t(-32768))), kSnapshotFileShort},
        {"last frame before the first", withU16(countsAt + 2, uint16_t(int16_t(-5))), kSnapshotFileShort},
        {"title length beyond the file", withU16(countsAt + 6, 0xfff0), kSnapshotFileShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path("bad.snp"), c.bytes);
        // Starts out holding a record, so the check below proves that the reader clears the
        // pointer on failure and does not merely leave it alone.
        std::unique_ptr<ScanToolSnapshot> read = std::make_unique<ScanToolSnapshot>();
        EXPECT_EQ(ReadSnapshotFile(path("bad.snp"), read), c.code);
        EXPECT_FALSE(read);
    }
    std::unique_ptr<ScanToolSnapshot> read;
    EXPECT_EQ(ReadSnapshotFile(path("missing.snp"), read), kSnapshotOpenFailed);
}

TEST_F(SnapshotFileTest, SavingOverALongerFileLeavesOnlyTheNewSnapshot) {
    // 41 frames of 8 sensors, far longer than the 2 frames of one sensor saved next. Leftover
    // bytes at the end would show up in the comparison with again.snp, which is written to a new
    // name.
    ASSERT_EQ(WriteSnapshotFile(path("s.snp"), sampleSnapshot(-20, 20, 8)), kOk);
    ScanToolSnapshot small = sampleSnapshot(0, 1, 1);
    ASSERT_EQ(WriteSnapshotFile(path("s.snp"), small), kOk);
    std::unique_ptr<ScanToolSnapshot> read;
    ASSERT_EQ(ReadSnapshotFile(path("s.snp"), read), kOk);
    EXPECT_EQ(read->frames, small.frames);
    QByteArray bytes = readAll(path("s.snp"));
    EXPECT_EQ(bytes.size(), QFileInfo(path("s.snp")).size());
    ASSERT_EQ(WriteSnapshotFile(path("again.snp"), small), kOk);
    EXPECT_EQ(bytes, readAll(path("again.snp")));
}

TEST_F(SnapshotFileTest, FailedSaveLeavesTheOldFileWhole) {
    ASSERT_EQ(WriteSnapshotFile(path("keep.snp"), sampleSnapshot(0, 1, 2)), kOk);
    QByteArray before = readAll(path("keep.snp"));

    // The child may write only a few bytes per file, so the save fails in the middle of its frames.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills a process that passes its file size limit. Ignored, it lets
        // the write fail with an error that the save code can report.
        signal(SIGXFSZ, SIG_IGN);
        // The 101 frames of 8 sensors need 101 * 8 * 23 = 18584 bytes, well past 1000. The limit
        // is set after the fork and so does not touch the test process.
        rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit skips destructors and exit handlers, so the child does not remove the temporary
        // directory that the parent still uses. The exit status carries 8 bits, so the comparison
        // below needs a code from 0 to 255.
        _exit(WriteSnapshotFile(path("keep.snp"), sampleSnapshot(-50, 50, 8)));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kSnapshotWriteFailed);
    EXPECT_EQ(readAll(path("keep.snp")), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.snp"});  // no temporary left

    // A title that cannot be counted in 16 bits is refused before the file is touched.
    ScanToolSnapshot longTitle = sampleSnapshot(0, 0, 1);
    longTitle.title = QByteArray(70000, 'T');
    EXPECT_EQ(WriteSnapshotFile(path("keep.snp"), longTitle), kSnapshotWriteFailed);
    EXPECT_EQ(readAll(path("keep.snp")), before);
}

TEST(RealTimeBufferTest, FiftyClearedIntegerFrames) {
    QList<QByteArray> names;
    for (int i = 0; i < 8; ++i)
        names.append("S" + QByteArray::number(i));
    std::unique_ptr<ScanToolSnapshot> buffer;
    ASSERT_EQ(CreateRealTimeBuffer(names, 50, buffer), kOk);
    EXPECT_EQ(buffer->kind, 100);
    EXPECT_EQ(buffer->firstFrame, 0);
    EXPECT_EQ(buffer->lastFrame, 49);
    EXPECT_EQ(buffer->sensorNames, names);
    EXPECT_TRUE(buffer->title.isNull());
    ASSERT_EQ(buffer->frameCount(), 50);
    for (const SensorFrame& frame : buffer->frames) {
        ASSERT_EQ(frame.size(), 8u);
        for (const SensorValue& value : frame) {
            EXPECT_EQ(value.type(), SensorValueType::Integer);
            EXPECT_EQ(value.integer(), 0);
        }
    }
    // A request for zero frames is refused, and the buffer from the first call is released rather
    // than kept.
    EXPECT_EQ(CreateRealTimeBuffer(names, 0, buffer), kOutOfMemory);
    EXPECT_FALSE(buffer);
}
