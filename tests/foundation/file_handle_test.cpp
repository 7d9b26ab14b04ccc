/*
 * Checks FileHandle against the sharing and locking rules of DOS opens, both within this process
 * and against a child process that opens or locks the same file. The fixture puts a file of 16
 * known bytes on drive C, and tests tell from its size and content whether a refused call changed
 * it. For conflicts, a Holder child keeps its open or lock until release, while Run performs one
 * operation and reports by exit code. Other tests cover access modes, refused paths, seeking,
 * truncating and moving a handle.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <cerrno>

#include "child_process.h"
#include "drive_fixture.h"
#include "platform/file_handle.h"

using namespace platform;

namespace {

const QString kPath = QStringLiteral("C:\\DATA\\USAGE.FLE");

// The child receives its open flags as a command line argument, so they travel as decimal text.
QString Flags(unsigned flags) {
    return QString::number(flags);
}

}  // namespace

class FileHandleTest : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        // Offsets and sizes in the tests rest on these 16 bytes: byte n holds the hexadecimal
        // digit n.
        Put(cRoot + QStringLiteral("/DATA/USAGE.FLE"), "0123456789abcdef");
    }
};

TEST_F(FileHandleTest, ShareModesHoldBetweenProcesses) {
    // An open must suit both sides: the new access has to be allowed by the holder's share mode,
    // and the holder's access by the new share mode. A holder that writes and denies nothing still
    // keeps out a reader that asks to deny writing.
    const struct {
        unsigned held;
        unsigned asked;
        bool opens;
    } cases[] = {
        {OF_READ | OF_SHARE_EXCLUSIVE, OF_READ | OF_SHARE_DENY_NONE, false},
        {OF_READ | OF_SHARE_EXCLUSIVE, OF_READ | OF_SHARE_COMPAT, false},
        {OF_READ | OF_SHARE_DENY_WRITE, OF_READ | OF_SHARE_DENY_NONE, true},
        {OF_READ | OF_SHARE_DENY_WRITE, OF_READ | OF_SHARE_DENY_WRITE, true},
        {OF_READ | OF_SHARE_DENY_WRITE, OF_WRITE | OF_SHARE_DENY_NONE, false},
        {OF_READ | OF_SHARE_DENY_WRITE, OF_READWRITE | OF_SHARE_COMPAT, false},
        {OF_READWRITE | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_DENY_NONE, true},
        {OF_READWRITE | OF_SHARE_COMPAT, OF_READWRITE | OF_SHARE_COMPAT, true},
        {OF_READWRITE | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_DENY_WRITE, false},
        {OF_READWRITE | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_EXCLUSIVE, false},
        {OF_READ | OF_SHARE_DENY_READ, OF_READ | OF_SHARE_DENY_NONE, false},
        {OF_READ | OF_SHARE_DENY_READ, OF_WRITE | OF_SHARE_DENY_NONE, true},
        {OF_WRITE | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_DENY_READ, true},
        {OF_WRITE | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_DENY_WRITE, false},
    };
    for (const auto& c : cases) {
        child_process::Holder holder;
        // The child has to hold the file before this process asks, or the result would depend on
        // which of them came first.
        ASSERT_TRUE(holder.start({QStringLiteral("open"), Flags(c.held), kPath})) << c.held;
        FileHandle handle;
        EXPECT_EQ(handle.open(kPath, c.asked), c.opens) << std::hex << c.held << " then " << c.asked;
        if (!c.opens) {
            EXPECT_EQ(handle.lastError(), EBUSY);
        }
        // The result isn't checked, because close returns false when the open before it was
        // refused.
        handle.close();
        holder.release();
        // Closing lets everyone in again.
        EXPECT_TRUE(handle.open(kPath, OF_READWRITE | OF_SHARE_EXCLUSIVE)) << c.held;
    }
}

TEST_F(FileHandleTest, ExclusiveOpenKeepsOtherProcessesOutUntilClosed) {
    FileHandle held;
    ASSERT_TRUE(held.open(kPath, OF_READWRITE | OF_SHARE_EXCLUSIVE));
    // The child exits with 1 when its open is refused and with 0 when it succeeds, as the same
    // call after the close shows.
    EXPECT_EQ(child_process::Run({QStringLiteral("open"), Flags(OF_READ | OF_SHARE_DENY_NONE), kPath}), 1);
    // Creating would truncate: it must be refused before it does.
    FileHandle creator;
    EXPECT_FALSE(creator.create(kPath));
    // Still 16 bytes, so the refused create didn't cut the file.
    EXPECT_EQ(QFile(cRoot + QStringLiteral("/DATA/USAGE.FLE")).size(), 16);
    ASSERT_TRUE(held.close());
    EXPECT_EQ(child_process::Run({QStringLiteral("open"), Flags(OF_READ | OF_SHARE_DENY_NONE), kPath}), 0);
}

TEST_F(FileHandleTest, ByteLockHeldInOneProcessRefusesTheRangeInAnother) {
    const unsigned shared = OF_READWRITE | OF_SHARE_DENY_NONE;
    const unsigned reader = OF_READ | OF_SHARE_DENY_NONE;
    // Both sides also try a handle opened for reading, since byte locks must work and conflict
    // there just as on a writable one.
    for (const unsigned heldBy : {shared, reader}) {
        for (const unsigned askedBy : {shared, reader}) {
            child_process::Holder holder;
            ASSERT_TRUE(holder.start(
                {QStringLiteral("lock"), QStringLiteral("13"), QStringLiteral("1"), Flags(heldBy), kPath}));
            FileHandle handle;
            ASSERT_TRUE(handle.open(kPath, askedBy));
            EXPECT_FALSE(handle.lockRegion(13, 1)) << heldBy << " " << askedBy;
            // The range 10 to 14 contains the held byte 13, so it is refused as a whole. Bytes 12
            // and 14 beside it stay free, and the range from 14 may run past the 16 bytes of the
            // file.
            EXPECT_FALSE(handle.lockRegion(10, 5));
            EXPECT_TRUE(handle.lockRegion(12, 1));
            EXPECT_TRUE(handle.lockRegion(14, 100));
            holder.release();
            EXPECT_TRUE(handle.lockRegion(13, 1));
        }
    }
    // And the other way round: a lock of ours refuses the child.
    FileHandle handle;
    ASSERT_TRUE(handle.open(kPath, shared));
    ASSERT_TRUE(handle.lockRegion(20, 1));
    EXPECT_EQ(child_process::Run(
                  {QStringLiteral("lock"), QStringLiteral("20"), QStringLiteral("1"), Flags(shared), kPath}),
              1);
    ASSERT_TRUE(handle.unlockRegion(20, 1));
    EXPECT_EQ(child_process::Run(
                  {QStringLiteral("lock"), QStringLiteral("20"), QStringLiteral("1"), Flags(shared), kPath}),
              0);
}

TEST_F(FileHandleTest, LocksOfOneHandleDoNotOverlapAndUnlockExactly) {
    FileHandle handle;
    ASSERT_TRUE(handle.open(kPath, OF_READWRITE | OF_SHARE_DENY_NONE));
    ASSERT_TRUE(handle.lockRegion(10, 2));
    // Overlapping ranges would merge and one unlock would free both.
    EXPECT_FALSE(handle.lockRegion(11, 1));
    // The lock covers bytes 10 and 11. Unlocking byte 10 alone doesn't match a held range and is
    // refused; the lock stays whole until the same start and length are given.
    EXPECT_FALSE(handle.unlockRegion(10, 1));
    EXPECT_FALSE(handle.lockRegion(0, 0));
    EXPECT_FALSE(handle.lockRegion(-1, 2));
    EXPECT_TRUE(handle.unlockRegion(10, 2));
    EXPECT_FALSE(handle.unlockRegion(10, 2));
    // Byte 11 was refused while the first lock stood and is free now, so the unlock released the
    // whole range.
    EXPECT_TRUE(handle.lockRegion(11, 1));
}

TEST_F(FileHandleTest, ReadOnlyFileIsNeverOpenedForWriting) {
    const QString real = cRoot + QStringLiteral("/DATA/USAGE.FLE");
    // Mode 0444 takes the write bits from everyone, the owner included.
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0444), 0);
    FileHandle handle;
    EXPECT_FALSE(handle.open(kPath, OF_WRITE));
    EXPECT_EQ(handle.lastError(), EACCES);
    EXPECT_FALSE(handle.open(kPath, OF_READWRITE | OF_SHARE_DENY_NONE));
    EXPECT_FALSE(handle.create(kPath));
    EXPECT_EQ(QFile(real).size(), 16);
    ASSERT_TRUE(handle.open(kPath, OF_READ));
    // The handle itself is open, but for reading, so the write reports -1.
    EXPECT_EQ(handle.write("x", 1), -1);
}

TEST_F(FileHandleTest, OpenRefusesWhatIsNoPlainFile) {
    FileHandle handle;
    EXPECT_FALSE(handle.open(QStringLiteral("C:\\DATA\\MISSING"), OF_READ));
    EXPECT_EQ(handle.lastError(), ENOENT);
    EXPECT_FALSE(handle.open(QStringLiteral("C:\\DATA"), OF_READ));
    // The fixture's machine.ini names drives C and D, so Q leads nowhere.
    EXPECT_FALSE(handle.open(QStringLiteral("Q:\\X"), OF_READ));
    EXPECT_FALSE(handle.create(QStringLiteral("C:\\NOFOLDER\\NEW")));
    // These two flag values are refused although the file is there and opened with other flags
    // elsewhere.
    EXPECT_FALSE(handle.open(kPath, 0x03));
    EXPECT_FALSE(handle.open(kPath, 0x50));
    // A FIFO would block the open forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(cRoot + QStringLiteral("/DATA/pipe")).constData(), 0666), 0);
    // The path is written in upper case and the pipe's real name in lower case; DOS paths match
    // without regard to case.
    EXPECT_FALSE(handle.open(QStringLiteral("C:\\DATA\\PIPE"), OF_READ));
    EXPECT_FALSE(handle.isOpen());
}

TEST_F(FileHandleTest, ReadsWritesAndSeeksByAccessMode) {
    FileHandle handle;
    // Access decides what a handle may do: opened for writing, it refuses to read. The steps turn
    // "0123456789abcdef" into "0123XY6789abcdef" and the cut to 8 leaves "0123XY67", which the
    // last line checks.
    ASSERT_TRUE(handle.open(QStringLiteral("c:\\data\\usage.fle"), OF_WRITE));
    char buffer[32] = {};
    EXPECT_EQ(handle.read(buffer, 4), -1);
    EXPECT_EQ(handle.seek(4, kSeekSet), 4);
    EXPECT_EQ(handle.write("XY", 2), 2);
    EXPECT_EQ(handle.seek(-2, kSeekEnd), 14);
    // From position 14, going back 20 would end at -6, before the start of the file, so the seek
    // fails.
    EXPECT_EQ(handle.seek(-20, kSeekCurrent), -1);
    EXPECT_TRUE(handle.truncate(8));
    EXPECT_EQ(handle.size(), 8);
    ASSERT_TRUE(handle.close());
    EXPECT_FALSE(handle.close());

    ASSERT_TRUE(handle.create(QStringLiteral("C:\\DATA\\New.Dat")));
    EXPECT_EQ(handle.size(), 0);
    // Moving hands the open file over: the old handle reports closed and the new one goes on at
    // the same file.
    FileHandle moved = std::move(handle);
    EXPECT_FALSE(handle.isOpen());
    EXPECT_EQ(moved.write("hello", 5), 5);
    EXPECT_EQ(moved.seek(0, kSeekSet), 0);
    // The buffer has room for 32 bytes but the file holds 5, so a short read at the end is no
    // error.
    EXPECT_EQ(moved.read(buffer, sizeof buffer), 5);
    EXPECT_EQ(QByteArray(buffer, 5), "hello");
    // A new file keeps the letters of its name as the caller wrote them.
    EXPECT_TRUE(QFile::exists(cRoot + QStringLiteral("/DATA/New.Dat")));
    EXPECT_EQ(testing_support::ReadFile(cRoot + QStringLiteral("/DATA/USAGE.FLE")), "0123XY67");
}

TEST_F(FileHandleTest, ShortWriteIsAFailure) {
    // The case runs in a child process and is judged by its exit code, where 0 means that it went
    // as expected.
    EXPECT_EQ(child_process::Run({QStringLiteral("short-write"), QStringLiteral("1000"),
                                  QStringLiteral("C:\\DATA\\FULL.DAT")}),
              0);
}
