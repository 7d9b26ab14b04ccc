// The steps of UPDATE.EXE on a small installation of their own: the new files go in whole or not at
// all, the version lands in both places or in neither, names from the disc cannot lead out of the
// program directory, and the run waits for the announced viewer. And the sample update disc's
// viewer: the build's program with its version raised.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/running_program.h"
#include "platform/version_info.h"
#include "test_support.h"
#include "update_disc.h"
#include "update_run.h"

namespace {

using namespace update;

// These two names tell UpdateRun which installation to update. The fixture's Write and Read calls
// spell the same names out as literals, so a change here has to be made there too.
const QString kSetupIni = QStringLiteral("ZOVSETUP.INI");
const QString kSection = QStringLiteral("Varokin");

// Each test gets a fresh installation under home/c and a disc under home/disc. Tests run the
// update over them and compare the result through Installed, Read and Temporaries.
class UpdateProgramTest : public testing::Test {
protected:
    // Also called in the middle of a test to start over, so it removes both trees first and relies
    // on nothing left from before.
    void SetUp() override {
        home = testing_support::Home();
        QDir(home + QStringLiteral("/c")).removeRecursively();
        // Drive C becomes the folder c under home, so C:\ZOV in the INI files and the path in
        // program are the same directory.
        ASSERT_TRUE(testing_support::WriteFile(home + QStringLiteral("/machine.ini"), "[Drives]\r\nC=c\r\n"));
        // The new drive table and an empty profile cache have to be in place before the first
        // Write, or values and paths of the previous test could still answer for files that are
        // gone.
        platform::Machine::reload();
        platform::FlushProfileCache();
        program = home + QStringLiteral("/c/ZOV");
        disc = home + QStringLiteral("/disc/UPDATE");
        QDir(home + QStringLiteral("/disc")).removeRecursively();
        QDir().mkpath(program);
        QDir().mkpath(home + QStringLiteral("/c/WINDOWS"));
        QDir().mkpath(disc);
        // The INI files point to one another: the setup INI gives the program directory and the
        // workstation INI, that one gives the host directory, and HOST.INI there holds the second
        // copy of the version.
        Write("ZOVSETUP.INI", "Varokin", "ProgramPath", "C:\\ZOV\\");
        Write("ZOVSETUP.INI", "Varokin", "VersionNumber", "1.0.0");
        Write("ZOVSETUP.INI", "Varokin", "WorkstationFile", "KALTO.INI");
        Write("KALTO.INI", "Paths", "HostDirectory", "C:\\ZOV");
        Write("C:\\ZOV\\HOST.INI", "Version", "Package", "1.0.0");
        // The installed names differ in case from those on the disc: zov.exe against ZOV.EXE,
        // RVKRES.DLL against rvkres.dll. NEWHELP.HLP is not installed, so the list covers both
        // replaced and added files.
        ASSERT_TRUE(testing_support::WriteFile(program + QStringLiteral("/zov.exe"), OldViewer()));
        ASSERT_TRUE(testing_support::WriteFile(program + QStringLiteral("/RVKRES.DLL"), "old library"));
        ASSERT_TRUE(testing_support::WriteFile(disc + QStringLiteral("/ZOV.EXE"), NewViewer()));
        ASSERT_TRUE(testing_support::WriteFile(disc + QStringLiteral("/rvkres.dll"), "new library"));
        ASSERT_TRUE(testing_support::WriteFile(disc + QStringLiteral("/NEWHELP.HLP"), "new help"));
        List(
            "[Update]\r\nProgram=ZOV.EXE\r\n[Program Files]\r\nNumberOfFiles=3\r\nFile1=ZOV.EXE\r\n"
            "File2=RVKRES.DLL\r\nFile3=NEWHELP.HLP\r\n");
    }
    // One test makes HOST.INI read-only. Restoring the permission here works even when that test
    // stops at a failed assertion.
    void TearDown() override {
        QFile(program + QStringLiteral("/HOST.INI")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    // A failed ASSERT leaves only this helper: the test is marked as failed, but the caller goes
    // on with its next line.
    static void Write(const char* file, const char* section, const char* key, const char* value) {
        ASSERT_TRUE(platform::WriteProfileString(QString::fromLatin1(file), QString::fromLatin1(section),
                                                 QString::fromLatin1(key), QString::fromLatin1(value)))
            << file << " " << key;
    }
    // The cache is dropped first so that the value comes from the file as the update left it.
    static QString Read(const char* file, const char* section, const char* key) {
        platform::FlushProfileCache();
        return platform::GetProfileString(QString::fromLatin1(file), QString::fromLatin1(section),
                                          QString::fromLatin1(key));
    }
    // Replaces the whole UPDATE.INI, so a test can swap the list without building the disc again.
    void List(const QByteArray& text) const {
        ASSERT_TRUE(testing_support::WriteFile(disc + QStringLiteral("/UPDATE.INI"), text));
    }
    // The viewers are a few bytes of text with a version resource behind them. UPDATE.INI states
    // no version, so the 1.1.0 expected after an update comes from the resource in NewViewer.
    static QByteArray OldViewer() { return "old program " + platform::MakeVersionResource(1, 0, 0, 0); }
    static QByteArray NewViewer() { return "new program " + platform::MakeVersionResource(1, 1, 0, 0); }

    // The name is used as it stands on a file system that tells case apart, so it must be spelled
    // as installed: zov.exe, not ZOV.EXE.
    QByteArray Installed(const char* name) const {
        return testing_support::ReadFile(program + u'/' + QLatin1String(name));
    }
    // Matches the working names of unfinished copies; directories count as well as files.
    QStringList Temporaries() const {
        return QDir(program).entryList({QStringLiteral("*.upd-*")}, QDir::Files | QDir::Dirs);
    }
    // The old installation, whole.
    void ExpectUnchanged() const {
        EXPECT_EQ(Installed("zov.exe"), OldViewer());
        EXPECT_EQ(Installed("RVKRES.DLL"), "old library");
        EXPECT_FALSE(QFile::exists(program + QStringLiteral("/NEWHELP.HLP")));
        // Both places are checked because the version must never be raised in only one of them.
        EXPECT_EQ(Read("ZOVSETUP.INI", "Varokin", "VersionNumber"), "1.0.0");
        EXPECT_EQ(Read("C:\\ZOV\\HOST.INI", "Version", "Package"), "1.0.0");
        EXPECT_TRUE(Temporaries().isEmpty()) << Temporaries().join(u' ').toStdString();
    }

    // Runs the update to its end; the message it ends with.
    QString RunToTheEnd(bool* succeeded) {
        UpdateRun run(disc, kSetupIni, kSection);
        // Connected before Start, so that a run that ends within Start is still recorded.
        QSignalSpy finished(&run, &UpdateRun::finished);
        run.Start();
        // On a timeout the message is empty and *succeeded keeps the caller's value. Callers
        // therefore preset the opposite of what they expect, or check the message too.
        if (!testing_support::WaitUntil([&finished] { return !finished.isEmpty(); })) return {};
        *succeeded = finished[0][0].toBool();
        return finished[0][1].toString();
    }

    QString home;
    // The real path of C:\ZOV.
    QString program;
    // The UPDATE directory of the disc, not the disc's root; this is what UpdateRun is given.
    QString disc;
};

TEST_F(UpdateProgramTest, InstallsTheListedFilesAndRecordsTheVersion) {
    bool succeeded = false;
    const QString message = RunToTheEnd(&succeeded);
    EXPECT_TRUE(succeeded) << message.toStdString();
    EXPECT_EQ(message, "The software has been updated to version 1.1.0.\nZOV is started again.");
    // Replaced under the names the installation already had.
    EXPECT_EQ(Installed("zov.exe"), NewViewer());
    EXPECT_EQ(Installed("RVKRES.DLL"), "new library");
    EXPECT_EQ(Installed("NEWHELP.HLP"), "new help");
    // A copy under the disc's spelling would leave two viewers side by side, with zov.exe still
    // the old one.
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("/ZOV.EXE")));
    EXPECT_EQ(Read("ZOVSETUP.INI", "Varokin", "VersionNumber"), "1.1.0");
    EXPECT_EQ(Read("C:\\ZOV\\HOST.INI", "Version", "Package"), "1.1.0");
    EXPECT_TRUE(Temporaries().isEmpty());
}

// The three failures strike at different stages: before anything is replaced, between two
// replacements, and after the files when the version is recorded.
TEST_F(UpdateProgramTest, AFailureLeavesTheOldInstallationWhole) {
    // A file missing from the disc: nothing is replaced.
    ASSERT_TRUE(QFile::remove(disc + QStringLiteral("/NEWHELP.HLP")));
    bool succeeded = true;
    EXPECT_TRUE(RunToTheEnd(&succeeded).startsWith("The update disc does not hold NEWHELP.HLP."));
    EXPECT_FALSE(succeeded);
    ExpectUnchanged();

    // A target that cannot be replaced after another one was: the first goes back.
    ASSERT_TRUE(testing_support::WriteFile(disc + QStringLiteral("/NEWHELP.HLP"), "new help"));
    // A directory with a file in it takes the target's name, so no file can be moved over it.
    // NEWHELP.HLP is File3, which puts the viewer and the library before it.
    ASSERT_TRUE(testing_support::WriteFile(program + QStringLiteral("/NEWHELP.HLP/inside"), "in the way"));
    EXPECT_TRUE(RunToTheEnd(&succeeded).contains("NEWHELP.HLP cannot be replaced."));
    EXPECT_FALSE(succeeded);
    // ExpectUnchanged does not fit here, because it demands that nothing named NEWHELP.HLP exists
    // and the blocking directory is still there.
    EXPECT_EQ(Installed("zov.exe"), OldViewer());
    EXPECT_EQ(Installed("RVKRES.DLL"), "old library");
    EXPECT_TRUE(Temporaries().isEmpty()) << Temporaries().join(u' ').toStdString();
    QDir(program + QStringLiteral("/NEWHELP.HLP")).removeRecursively();

    // The version cannot be recorded in HOST.INI: the files go back and the setup INI keeps its version.
    ASSERT_TRUE(QFile(program + QStringLiteral("/HOST.INI")).setPermissions(QFile::ReadOwner));
    EXPECT_TRUE(RunToTheEnd(&succeeded).contains("cannot be written into C:\\ZOV\\HOST.INI"));
    EXPECT_FALSE(succeeded);
    ExpectUnchanged();
}

// The first two lists have a bad file name, the last two a bad or absent Program entry. In the
// first, File1 alone would be acceptable, so an unchanged installation shows that the list is
// refused as a whole.
TEST_F(UpdateProgramTest, NamesThatLeadElsewhereAreRefused) {
    const struct {
        const char* list;
        // Part of the expected message, so that a list refused for another reason does not pass.
        const char* reason;
    } cases[] = {
        {"[Update]\r\nProgram=ZOV.EXE\r\n[Program "
         "Files]\r\nNumberOfFiles=2\r\nFile1=ZOV.EXE\r\nFile2=..\\ZOV.INI\r\n",
         "outside the program directory: ..\\ZOV.INI"},
        {"[Update]\r\nProgram=ZOV.EXE\r\n[Program Files]\r\nNumberOfFiles=1\r\nFile1=/etc/ZOV.EXE\r\n",
         "outside the program directory"},
        {"[Update]\r\nProgram=..\\ZOV.EXE\r\n[Program Files]\r\nNumberOfFiles=1\r\nFile1=ZOV.EXE\r\n",
         "does not name its program"},
        {"[Program Files]\r\nNumberOfFiles=1\r\nFile1=ZOV.EXE\r\n", "does not name its program"},
    };
    for (const auto& c : cases) {
        // No new SetUp is needed between rounds: a refused list changes nothing, as
        // ExpectUnchanged confirms each time.
        List(c.list);
        bool succeeded = true;
        const QString message = RunToTheEnd(&succeeded);
        EXPECT_FALSE(succeeded) << c.list;
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        ExpectUnchanged();
    }
    // The installation is named by a plain setup INI name and a section that gives a program directory.
    const std::pair<QString, QString> installations[] = {
        {QStringLiteral("..\\ZOVSETUP.INI"), kSection},
        {QStringLiteral("C:\\WINDOWS\\ZOVSETUP.INI"), kSection},
        {kSetupIni, QString()},
        {kSetupIni, QStringLiteral("Other")}};
    // FindInstallation is called directly, without a run. SetUp fills only the section Varokin, so
    // Other exists as a name but gives no program directory.
    for (const auto& [ini, section] : installations) {
        QString error;
        EXPECT_FALSE(FindInstallation(ini, section, &error)) << ini.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(UpdateProgramTest, WaitsUntilTheViewerHasClosed) {
    // This object stands for the open viewer: the wait lasts as long as it lives.
    auto viewer = std::make_unique<platform::RunningProgram>(QStringLiteral("ZOV.EXE"));
    ASSERT_TRUE(viewer->isAnnounced());
    UpdateRun run(disc, kSetupIni, kSection);
    QSignalSpy finished(&run, &UpdateRun::finished);
    QSignalSpy progress(&run, &UpdateRun::progress);
    run.Start();
    // Checked before the event loop has run, so Start itself has to report the wait.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress[0][0].toString(), "Waiting for ZOV to close...");
    // Connected and waiting: the event loop runs and nothing is copied.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(run.isWaiting());
    EXPECT_TRUE(finished.isEmpty());
    // Stays empty until a run has succeeded, so a caller cannot start the viewer too early.
    EXPECT_TRUE(run.ProgramToStart().isEmpty());
    ExpectUnchanged();

    // Ends the announcement, which is what the run is waiting for; the installation then proceeds
    // while WaitUntil runs the event loop.
    viewer.reset();
    ASSERT_TRUE(testing_support::WaitUntil([&finished] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished[0][0].toBool());
    EXPECT_EQ(Installed("zov.exe"), NewViewer());
    // The path is in DOS form with the list's spelling, although the file on disk is still
    // zov.exe.
    EXPECT_EQ(run.ProgramToStart(), "C:\\ZOV\\ZOV.EXE");

    // Given up while waiting: nothing changes and nothing is started.
    SetUp();
    // Announced before Start; without it the run would not wait and there would be nothing to
    // cancel.
    viewer = std::make_unique<platform::RunningProgram>(QStringLiteral("ZOV.EXE"));
    UpdateRun cancelled(disc, kSetupIni, kSection);
    QSignalSpy ended(&cancelled, &UpdateRun::finished);
    cancelled.Start();
    ASSERT_TRUE(cancelled.isWaiting());
    cancelled.Cancel();
    // Cancel reports the end before it returns, exactly once; no event loop runs in between.
    ASSERT_EQ(ended.size(), 1);
    EXPECT_FALSE(ended[0][0].toBool());
    EXPECT_TRUE(cancelled.ProgramToStart().isEmpty());
    ExpectUnchanged();
}

TEST(UpdateDiscViewer, TheVersionResourceIsRaisedByOneMinorStep) {
    const QByteArray block = platform::MakeVersionResource(1, 4, 2, 0);
    // The embedded block fills a fixed array; the rest of it is zeros.
    QByteArray embedded = block;
    embedded.append(QByteArray(int(platform::version_block::kCapacity) - block.size(), '\0'));
    QString raised;
    QString error;
    const auto program = samplekit::WithRaisedVersion("head" + embedded + "tail", &raised, &error);
    ASSERT_TRUE(program) << error.toStdString();
    EXPECT_EQ(raised, "1.5");
    // The bytes around the resource must come through untouched.
    EXPECT_TRUE(program->startsWith("head") && program->endsWith("tail"));
    const auto info = platform::ParseVersionInfo(*program);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->fileVersionText, "1.5.0.0");

    // Without a block there is nothing to raise, and with two it would be unclear which one
    // counts; both are refused.
    EXPECT_FALSE(samplekit::WithRaisedVersion("no resource", &raised, &error));
    EXPECT_FALSE(samplekit::WithRaisedVersion(embedded + embedded, &raised, &error));
    // The build's own viewer carries exactly one.
    const QByteArray viewer = testing_support::ReadFile(QStringLiteral(ZOV_BIN_DIR "/ZOV"));
    // Tells a viewer that could not be read from one that lacks its version resource.
    ASSERT_FALSE(viewer.isEmpty());
    ASSERT_TRUE(samplekit::WithRaisedVersion(viewer, &raised, &error)) << error.toStdString();
}

}  // namespace
