/*
 * Checks how a running program makes itself known to others of the same installation. A
 * RunningProgram announces a name for as long as it lives, and the lookup and raise functions find
 * it through the home that ZOV_HOME selects. The tests play both sides within one process and
 * switch homes to act as another workstation.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include "platform/machine.h"
#include "platform/running_program.h"
#include "test_support.h"

namespace {

using platform::IsFamilyProgramRunning;
using platform::RunningProgram;

class RunningProgramTest : public ::testing::Test {
protected:
    // Also restores the home when an assertion has failed between the two switches.
    void TearDown() override {
        qputenv("ZOV_HOME", testing_support::Home().toUtf8());
        platform::Machine::reload();
    }
    static void SwitchInstallation(const QString& home) {
        qputenv("ZOV_HOME", home.toUtf8());
        platform::Machine::reload();
    }
};

TEST_F(RunningProgramTest, FoundWhileAnnouncedOnThisInstallationOnly) {
    EXPECT_FALSE(IsFamilyProgramRunning("ZOV.EXE"));
    {
        RunningProgram viewer("ZOV.EXE");
        ASSERT_TRUE(viewer.isAnnounced());
        EXPECT_TRUE(IsFamilyProgramRunning("zov.exe"));
        EXPECT_FALSE(IsFamilyProgramRunning("DRAVLIN.EXE"));
        // A second instance does not take the name over.
        EXPECT_FALSE(RunningProgram("ZOV.EXE").isAnnounced());
        // The refused second instance is already destroyed here, and its end must not have
        // withdrawn the first one's announcement.
        EXPECT_TRUE(IsFamilyProgramRunning("ZOV.EXE"));

        // Another workstation of the same user sees nothing of this one.
        SwitchInstallation(testing_support::Home() + QStringLiteral("/other"));
        EXPECT_FALSE(IsFamilyProgramRunning("ZOV.EXE"));
        // Switched back so that the last check looks where the viewer was announced; otherwise it
        // would pass without proving that the announcement ended.
        SwitchInstallation(testing_support::Home());
    }
    EXPECT_FALSE(IsFamilyProgramRunning("ZOV.EXE"));
}

TEST_F(RunningProgramTest, AnEndedInstanceLeavesNothingThatCounts) {
    // What a crashed instance leaves: the socket's file without a listener.
    const QString socket = platform::RunningProgramSocket("ZOV.EXE");
    // An ordinary file under the socket's name stands in for it: the name exists, but nobody
    // answers.
    QFile stale(socket);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_FALSE(IsFamilyProgramRunning("ZOV.EXE"));
    RunningProgram viewer("ZOV.EXE");
    EXPECT_TRUE(viewer.isAnnounced());
    EXPECT_TRUE(IsFamilyProgramRunning("ZOV.EXE"));
}

TEST_F(RunningProgramTest, RaiseReachesTheRunningProgram) {
    RunningProgram viewer("ZOV.EXE");
    QSignalSpy raised(&viewer, &RunningProgram::raiseRequested);
    EXPECT_TRUE(platform::RaiseFamilyProgram("ZOV.EXE"));
    // The request arrives through the event loop, so the signal has to be awaited even within one
    // process.
    EXPECT_TRUE(testing_support::WaitUntil([&] { return raised.count() == 1; }));
    EXPECT_FALSE(platform::RaiseFamilyProgram("DRAVLIN.EXE"));
}

}  // namespace
