/*
 * Starts small shell scripts from the test drive and checks their arguments, directory, process
 * id, waiting and failure codes. StartProgram answers with one number: up to 32 it is a failure
 * code, above that a handle which the other calls take. A handle is not the process id itself;
 * ProgramHandle and ProgramProcessId convert between the two.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>

#include "drive_fixture.h"
#include "platform/programs.h"

using platform::StartProgram;

namespace {

class Programs : public DriveFixture {
protected:
    // Puts a script on drive C and makes it executable.
    void PutScript(const QString& relativePath, const QByteArray& text) {
        const QString path = cRoot + u'/' + relativePath;
        Put(path, text);
        // Adds the right to execute and keeps the others. A file put without it does not start:
        // PLAIN.TXT below gives 11.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }
};

}  // namespace

TEST_F(Programs, StartsWithArgumentsAsGivenInItsDirectoryAndWaits) {
    PutScript("tools/report.sh",
              "#!/bin/sh\necho $$ > pid.txt\nprintf '%s|' \"$@\" > out.txt\npwd >> out.txt\n");
    QDir().mkpath(cRoot + "/Work");
    const QStringList arguments{"DATAUPDATE", "two words; $HOME", "*"};
    const int64_t id = StartProgram("C:\\TOOLS\\REPORT.SH", arguments, "c:\\work");
    ASSERT_GT(id, 32);
    // The files may be read only after the script has ended, or they could be incomplete.
    EXPECT_TRUE(platform::WaitForProgram(id, 5000));
    EXPECT_FALSE(platform::IsProgramRunning(id));
    // No shell on the way: blanks, dollars and stars arrive untouched.
    const QByteArray out = testing_support::ReadFile(cRoot + "/Work/out.txt");
    // The canonical path is expected because the temporary folder may be reached through a
    // symbolic link, which pwd resolves.
    EXPECT_EQ(out, "DATAUPDATE|two words; $HOME|*|" +
                       QFileInfo(cRoot + "/Work").canonicalFilePath().toUtf8() + "\n");
    // The answer leads back to the process that ran.
    EXPECT_EQ(platform::ProgramProcessId(id),
              testing_support::ReadFile(cRoot + "/Work/pid.txt").trimmed().toLongLong());
}

TEST_F(Programs, SmallProcessIdsAreNoFailures) {
    // Inside a PID namespace a started program can have any id from 1 on.
    for (const int64_t processId :
         {int64_t{1}, int64_t{2}, int64_t{11}, int64_t{32}, int64_t{33}, int64_t{4194304}}) {
        // Even process 1 must get a handle above the failure codes, and the way back must give the
        // same id.
        const int64_t handle = platform::ProgramHandle(processId);
        EXPECT_GT(handle, platform::kLastStartFailure) << processId;
        EXPECT_EQ(platform::ProgramProcessId(handle), processId);
    }
    // Failure codes name no program, whatever runs with such a process id (1 always does).
    for (const int64_t failure : {int64_t{0}, int64_t{1}, int64_t{2}, int64_t{3}, int64_t{11}, int64_t{32}}) {
        EXPECT_FALSE(platform::IsProgramRunning(failure)) << failure;
        // There is nothing to wait for, so the answer is true at once, even with no time allowed.
        EXPECT_TRUE(platform::WaitForProgram(failure, 0)) << failure;
    }
    // Process 1 seen through its handle runs.
    EXPECT_TRUE(platform::IsProgramRunning(platform::ProgramHandle(1)));
}

TEST_F(Programs, WaitTimesOutWhileItRuns) {
    // With exec the sleep takes over the shell's process id, so the signal below ends the sleep
    // itself and leaves no child behind.
    PutScript("slow.sh", "#!/bin/sh\nexec sleep 10\n");
    const int64_t id = StartProgram("C:\\SLOW.SH", {});
    ASSERT_GT(id, 32);
    EXPECT_TRUE(platform::IsProgramRunning(id));
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(platform::WaitForProgram(id, 150));
    // The wait must use up its 150 ms, yet return long before the script's 10 seconds are over.
    EXPECT_GE(elapsed.elapsed(), 150);
    EXPECT_LT(elapsed.elapsed(), 2000);
    // kill needs the real process id, not the handle.
    ASSERT_EQ(kill(static_cast<pid_t>(platform::ProgramProcessId(id)), SIGTERM), 0);
    EXPECT_TRUE(platform::WaitForProgram(id, 5000));
    EXPECT_FALSE(platform::IsProgramRunning(id));
    EXPECT_FALSE(platform::IsProgramRunning(0));
}

TEST_F(Programs, FailuresGiveTheirCodes) {
    Put(cRoot + "/plain.txt", "text");
    PutScript("garbage.exe", "\x7f\x45\x4c\x46 not really");
    QDir().mkpath(cRoot + "/folder");
    PutScript("ok.sh", "#!/bin/sh\n");
    // 2 stands for a missing file in an existing folder; 3 for a missing folder or drive, a path
    // that climbs out of the drive or a missing working directory; 11 for something that exists
    // but cannot be run.
    const struct {
        const char* program;
        const char* directory;
        int64_t expected;
    } cases[] = {
        {"C:\\MISSING.EXE", "", 2},       {"C:\\NOWHERE\\X.EXE", "", 3}, {"Q:\\X.EXE", "", 3},
        {"C:\\..\\..\\bin\\true", "", 3}, {"C:\\PLAIN.TXT", "", 11},     {"C:\\FOLDER", "", 11},
        {"C:\\GARBAGE.EXE", "", 11},      {"C:\\OK.SH", "C:\\NONE", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartProgram(c.program, {}, c.directory), c.expected) << c.program;
    }
}
