/*
 * Tests the copying of a single file over an installed one, together with the status flags it
 * returns. The new contents go to a temporary name beside the destination, the destination name
 * plus ".~cp", which must be gone afterwards. In the failure tests the installed file must still
 * hold its old contents, even when writing stops half-way. Paths are DOS-style, and the fixture
 * maps them to real ones where Qt needs to touch the file itself.
 */
#include "setup/copy_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <csignal>

#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "setup_fixture.h"

using namespace setup;

namespace {

class CopyFileTest : public SetupFixture {};

const QString kSource = QStringLiteral("C:\\HOST\\PROGRAM.EXE");
const QString kDestination = QStringLiteral("C:\\WS\\PROGRAM.EXE");

TEST_F(CopyFileTest, CopyKeepsTimeAndExecutableBit) {
    ASSERT_TRUE(Write(kSource, QByteArray(40000, 'p')));
    ASSERT_TRUE(QFile::setPermissions(Real(kSource), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Thirty days back, so a copy that merely got the current time would fail the comparison
    // below.
    const QDateTime old = QDateTime::currentDateTime().addDays(-30);
    ASSERT_TRUE(platform::SetFileTime(kSource, old));
    ASSERT_TRUE(Write(kDestination, "old"));

    EXPECT_EQ(CopyFileKeepTime(kSource, kDestination), kCopyOk);
    EXPECT_EQ(Read(kDestination), QByteArray(40000, 'p'));
    EXPECT_EQ(platform::GetDosFileTime(kDestination), platform::GetDosFileTime(kSource));
    EXPECT_TRUE(QFileInfo(Real(kDestination)).isExecutable());
    EXPECT_FALSE(platform::FileExists(kDestination + ".~cp"));
}

TEST_F(CopyFileTest, FailuresLeaveTheInstalledFileWhole) {
    ASSERT_TRUE(Write(kDestination, "installed"));
    EXPECT_EQ(CopyFileKeepTime("C:\\HOST\\MISSING.EXE", kDestination), VIF_CANNOTREADSRC);
    EXPECT_EQ(Read(kDestination), "installed");

    ASSERT_TRUE(Write(kSource, "new"));
    // The read-only attribute on the destination is honoured, not cleared, and has a flag of its
    // own.
    ASSERT_TRUE(platform::SetFileAttributes(kDestination, platform::kAttrReadOnly));
    EXPECT_EQ(CopyFileKeepTime(kSource, kDestination), VIF_WRITEPROT);
    EXPECT_EQ(Read(kDestination), "installed");
}

// A child process whose files cannot grow past a limit: its writes stop half-way through the copy.
TEST_F(CopyFileTest, ACopyThatFailsHalfWayLeavesTheInstalledFileWhole) {
    const QByteArray installed(1000, 'i');
    ASSERT_TRUE(Write(kSource, QByteArray(200000, 'n')));
    ASSERT_TRUE(Write(kDestination, installed));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        // The 200000-byte source cannot fit in 50000 bytes. With the signal ignored, the write
        // returns an error instead of ending the child.
        const rlimit limit{50000, 50000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The flag is compared inside the child because an exit status keeps just 8 bits and would
        // cut off a higher flag. A failed write to the destination comes back as
        // VIF_CANNOTREADDST.
        _exit(CopyFileKeepTime(kSource, kDestination) == VIF_CANNOTREADDST ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read(kDestination), installed);
    EXPECT_FALSE(platform::FileExists(kDestination + ".~cp"));
}

TEST_F(CopyFileTest, StatusMessagesInOrderOneFlagAtATime) {
    uint32_t status = VIF_CANNOTREADDST | VIF_WRITEPROT | VIF_CANNOTRENAME | VIF_OUTOFMEMORY;
    QList<uint32_t> ids;
    // Each call takes the status by reference and clears the flag it reports, which is what ends
    // this loop. The order of the ids is fixed by the function, not by the order of the flags
    // above.
    while (status != 0)
        ids.append(CopyStatusMessageId(status));
    EXPECT_EQ(ids, QList<uint32_t>({25307, 25311, 22914, 22929}));
    uint32_t unknown = 0x4;
    EXPECT_EQ(CopyStatusMessageId(unknown), 22909u);
    // An unknown bit gets the general message and is cleared as well, so a loop like the one above
    // still ends.
    EXPECT_EQ(unknown, 0u);
}

TEST_F(CopyFileTest, InUseMeansHeldExclusivelyElsewhere) {
    ASSERT_TRUE(Write(kDestination, "x"));
    EXPECT_FALSE(IsFileInUse(kDestination));
    EXPECT_FALSE(IsFileInUse("C:\\WS\\NONE.EXE"));
    platform::FileHandle holder;
    // The holder has to stay open until the check below; closing it would release the exclusive
    // hold.
    ASSERT_TRUE(holder.open(kDestination, platform::OF_READ | platform::OF_SHARE_EXCLUSIVE));
    EXPECT_TRUE(IsFileInUse(kDestination));
}

}  // namespace
