/*
 * Runs the workstation's installation, data update and removal through CMainFrame on the test
 * drive, and judges them by what they leave behind: files, INI keys and the message boxes shown.
 * SetUp lays out a small host directory and copy list, which the tests then alter. Run posts a
 * procedure's message to a new frame and waits until that frame is gone, so whatever answers a box
 * on the way must be a timer started beforehand. Command line parsing and the removal of empty
 * directories are tested directly, without a running procedure.
 */
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "platform/file_system.h"
#include "platform/messages.h"
#include "platform/string_table.h"
#include "setup/command_line.h"
#include "setup/main_frame.h"
#include "setup/setup_files.h"
#include "setup/setup_progress_dlg.h"
#include "setup/workstation_setup_dlg.h"
#include "setup_fixture.h"
#include "shared/app_paths.h"

using namespace setup;

namespace {

const QString kHost = QStringLiteral("C:\\HOST");
const QString kCopyList = QStringLiteral("C:\\HOST\\COPYLIST.INI");
const QString kShared = QStringLiteral("KALTO.INI");
const QString kHandoff = QStringLiteral("C:\\WINDOWS\\TEMP\\QNZWSPRG.INI");

// The number is the run of digits after HWND=, so 12AB gives 12, and a missing number or a missing
// equals sign gives 0. The name ignores case but must match as a whole, which rules out XHWND. The
// last row holds two words in one argument, so the parser has to split at blanks itself.
TEST(SetupCommandLineTest, Tokens) {
    struct Case {
        QStringList arguments;
        int64_t window;
        bool dataUpdate;
    };
    const Case cases[] = {
        {{"dataupdate", "hwnd=1234"}, 1234, true},
        {{"HWND=0"}, 0, false},
        {{"HWND="}, 0, false},
        {{"HWND"}, 0, false},
        {{"=HWND=5"}, 0, false},
        {{"HWND=12AB", "OTHER"}, 12, false},
        {{"XHWND=7"}, 0, false},
        {{"HWND=7 DATAUPDATE"}, 7, true},
    };
    for (const Case& c : cases) {
        const SetupCommandLine line = ParseCommandLine(c.arguments);
        // The arguments are added to the message because all rows share this line; without them a
        // failure would not tell which row it was.
        EXPECT_EQ(line.callerWindow, c.window) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.dataUpdate, c.dataUpdate) << c.arguments.join(' ').toStdString();
    }
}

class SetupProceduresTest : public SetupFixture {
protected:
    void SetUp() override {
        // Must come first, since it empties the drive and the profile cache and would wipe out
        // everything set up below. The library file in turn has to be in the host directory before
        // it is loaded from there.
        SetupFixture::SetUp();
        InstallProductLibrary();
        Ini("C:\\HOST\\ZOV.INI", "Product", "InstallKind", "1");
        SetProductLibrary(platform::ResourceLibrary::Load("C:\\HOST\\RVKRES.DLL"));
        SetHostDirectory(kHost);
        ASSERT_TRUE(Write("C:\\HOST\\GAUGE.VBX", "gauge"));
        ASSERT_TRUE(Write("C:\\HOST\\CTL3D.DLL", "3d"));
        ASSERT_TRUE(Write("C:\\HOST\\BTI.INI", "[Btrieve]\r\n"));
        // Lets a test write the hand-off file before any frame exists, as those that set a Return
        // value in advance do.
        ASSERT_TRUE(platform::MakeDirectory("C:\\WINDOWS\\TEMP"));
        Ini("C:\\HOST\\HOST.INI", "Version", "Package", "2.00.001");
        Ini("C:\\HOST\\HOST.INI", "Version", "VYD", "0007");
        ASSERT_TRUE(Write("C:\\HOST\\ZOV.EXE", "viewer"));
        ASSERT_TRUE(Write("C:\\HOST\\DATA.IDX", "data"));
        ASSERT_TRUE(Write("C:\\HOST\\INDEXES\\VEH.IDX", "index"));
        // ZOV.EXE has no Data key and DATA.IDX has one, so a data update must pass over the first
        // and copy the second.
        Ini(kCopyList, "Minimum Program Files", "NumberOfFiles", "2");
        Ini(kCopyList, "Minimum Program Files", "File1", "ZOV.EXE");
        Ini(kCopyList, "Minimum Program Files", "File2", "DATA.IDX");
        Ini(kCopyList, "Minimum Program Files", "File2Data", "TRUE");
        Ini(kCopyList, "Maximum Index Files", "NumberOfFiles", "1");
        // Listed by its bare name although it lies in C:\HOST\INDEXES and is installed under
        // INDEXES: for this section the directory is not part of the entry.
        Ini(kCopyList, "Maximum Index Files", "File1", "VEH.IDX");
        Ini(kCopyList, "Maximum Index Files", "File1Data", "TRUE");
    }
    void TearDown() override {
        // The library is set outside the test object and would otherwise still be in force when
        // the next test starts.
        SetProductLibrary(nullptr);
        SetupFixture::TearDown();
    }
    static SetupCommandLine Line(bool dataUpdate) { return SetupCommandLine{1234, dataUpdate}; }
    // Fills in the Workstation Setup box once it is up and presses Continue.
    static void AnswerWorkstationSetup(std::function<void(CWorkstationSetupDlg*)> fill) {
        // The ticks are delivered by the event loop that runs while the box is open, so this must
        // be called before Run. The timer holds its own copy of fill, as it fires after this
        // function has returned; whatever fill refers to must live until Run is done.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, fill] {
            auto* dialog = qobject_cast<CWorkstationSetupDlg*>(QApplication::activeModalWidget());
            // No box yet, or a modal window of another type: the next tick looks again.
            if (!dialog) return;
            // Deletion is deferred because the timer's own slot is still running. One answer is
            // enough, so the timer goes once the box has been found.
            poll->deleteLater();
            fill(dialog);
            dialog->accept();
        });
        poll->start(10);
    }
    // Posts the procedure's message and runs until the frame has gone; it must end by itself.
    static void Run(QPointer<CMainFrame>& frame, unsigned message) {
        // The message is only queued here; the wait below runs the event loop that delivers it.
        // The QPointer turns null when the frame is deleted, which marks the end of the procedure
        // and leaves the variable ready for another frame.
        platform::PostMessage(frame, message);
        EXPECT_TRUE(testing_support::WaitUntil([&] { return frame.isNull(); }));
    }
};

TEST_F(SetupProceduresTest, DataUpdateWithoutWorkstationDirectoryStopsWith25317) {
    // A completed data update writes 1 here, so a 0 that is still there afterwards shows that the
    // stop was not reported as a success.
    Ini(kHandoff, "STATUS", "Return", "0");
    QPointer<CMainFrame> frame = new CMainFrame(Line(true), kHost);
    Run(frame, kMsgInstallWorkstation);
    // ASSERT rather than EXPECT, because the next statement reads the first element and an empty
    // list would have none.
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].contains("Unable to retrieve the Workstation Directory"))
        << Shown()[0].toStdString();
    // Nothing was copied to a path made from an empty directory.
    EXPECT_FALSE(platform::FileExists("C:\\DATA.IDX"));
    EXPECT_FALSE(platform::FileExists("C:\\INDEXES"));
    EXPECT_EQ(platform::GetProfileString(kHandoff, "STATUS", "Return"), "0");
}

TEST_F(SetupProceduresTest, RemovalWithoutWorkstationDirectoryStopsWith25317) {
    ASSERT_TRUE(Write("C:\\HOST\\Wspklist.ini", "[Workstation Files]\r\nNumberOfFiles=1\r\nFile1=*.*\r\n"));
    ASSERT_TRUE(Write("C:\\KEEP.TXT", "k"));
    // A lone backslash has to count as no directory. Taken as the root of the drive, it would let
    // File1=*.* reach KEEP.TXT.
    Ini(kShared, "Paths", "WorkstationDirectory", "\\");
    QPointer<CMainFrame> frame = new CMainFrame(Line(false), kHost);
    Run(frame, kMsgRemoveWorkstation);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].contains("Unable to retrieve the Workstation Directory"));
    EXPECT_TRUE(platform::FileExists("C:\\KEEP.TXT"));
}

TEST_F(SetupProceduresTest, DataUpdateCopiesTheDataEntriesAndWritesTheConfiguration) {
    // Stored with a trailing backslash, yet the index directory written below must have a single
    // separator: C:\WS\INDEXES.
    Ini(kShared, "Paths", "WorkstationDirectory", "C:\\WS\\");
    // Even with Minimum at FALSE the section Minimum Program Files is used: DATA.IDX is listed
    // there.
    Ini(kShared, "Setup", "Minimum", "FALSE");
    QPointer<CMainFrame> frame = new CMainFrame(Line(true), kHost);
    Run(frame, kMsgInstallWorkstation);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('\n').toStdString();
    EXPECT_EQ(Read("C:\\WS\\DATA.IDX"), "data");
    EXPECT_FALSE(platform::FileExists("C:\\WS\\ZOV.EXE"));
    EXPECT_EQ(Read("C:\\WS\\INDEXES\\VEH.IDX"), "index");
    // A data update keeps no package list, and so must not start one where there was none.
    EXPECT_FALSE(platform::FileExists("C:\\WS\\PACKLIST.INI"));
    EXPECT_EQ(platform::GetProfileString(kShared, "Paths", "IndexDirectory"), "C:\\WS\\INDEXES");
    EXPECT_EQ(platform::GetProfileString(kShared, "VYD", "SequenceNumber"), "0007");
    EXPECT_EQ(platform::GetProfileString("ZOVSETUP.INI", "Varokin", "VersionNumber"), "2.00.001");
    EXPECT_EQ(platform::GetProfileString(kHandoff, "STATUS", "Return"), "1");
    // Looks at the keys and not at the value, to tell a key that was never written from an empty
    // one.
    EXPECT_FALSE(platform::GetProfileKeys(kHandoff, "Parameters").contains("Type"));
}

// A data update that stops, by a failed copy half-way through its list or by Cancel, leaves every
// installed file whole, the hand-off's Return and the workstation's sequence numbers as they were:
// the next start of the viewer runs the update again.
TEST_F(SetupProceduresTest, AFailedOrCancelledUpdateLeavesTheWorkstationAsItWas) {
    Ini(kShared, "Paths", "WorkstationDirectory", "C:\\WS");
    Ini(kShared, "Setup", "Minimum", "FALSE");
    Ini(kShared, "VYD", "SequenceNumber", "0006");
    // Neither the 1 of a finished update nor an empty value, so any write to it would show. The
    // sequence number 0006 serves the same way against the host's 0007.
    Ini(kHandoff, "STATUS", "Return", "2");
    Ini(kCopyList, "Minimum Program Files", "NumberOfFiles", "3");
    Ini(kCopyList, "Minimum Program Files", "File1", "A.IDX");
    Ini(kCopyList, "Minimum Program Files", "File1Data", "TRUE");
    Ini(kCopyList, "Minimum Program Files", "File3", "DATA.IDX");
    Ini(kCopyList, "Minimum Program Files", "File3Data", "TRUE");
    // Blanks the entry made by SetUp, whose File2Data is still TRUE. The reader has to skip the
    // empty name and go on to File3, so the copying order is A.IDX, then DATA.IDX.
    Ini(kCopyList, "Minimum Program Files", "File2", "");
    ASSERT_TRUE(Write("C:\\HOST\\A.IDX", "new a"));
    ASSERT_TRUE(Write("C:\\WS\\A.IDX", "old a"));
    ASSERT_TRUE(Write("C:\\WS\\DATA.IDX", "old data"));
    ASSERT_TRUE(Write("C:\\WS\\INDEXES\\VEH.IDX", "old index"));
    // The installed files are older than the host's, so that they are replaced without a question.
    for (const char* installed : {"C:\\WS\\A.IDX", "C:\\WS\\DATA.IDX", "C:\\WS\\INDEXES\\VEH.IDX"}) {
        QFile file(Real(QString::fromLatin1(installed)));
        // Qt sets a file time only on an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }
    // A.IDX is left out, because the first run does replace it before it fails.
    const auto unchanged = [] {
        EXPECT_EQ(Read("C:\\WS\\DATA.IDX"), "old data");
        EXPECT_EQ(Read("C:\\WS\\INDEXES\\VEH.IDX"), "old index");
        EXPECT_EQ(platform::GetProfileString(kHandoff, "STATUS", "Return"), "2");
        EXPECT_EQ(platform::GetProfileString(kShared, "VYD", "SequenceNumber"), "0006");
    };

    // The second file cannot be replaced: the first is in, the second and the index files stay.
    ASSERT_TRUE(platform::SetFileAttributes("C:\\WS\\DATA.IDX", platform::kAttrReadOnly));
    QPointer<CMainFrame> frame = new CMainFrame(Line(true), kHost);
    Run(frame, kMsgInstallWorkstation);
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown()[0].contains("write protected")) << Shown().join(u'\n').toStdString();
    EXPECT_EQ(Read("C:\\WS\\A.IDX"), "new a");
    unchanged();

    // Cancel in the progress box before the first file: nothing more is copied, nothing is said.
    ASSERT_TRUE(platform::SetFileAttributes("C:\\WS\\DATA.IDX", 0));
    // Gives the host's file a third content. If A.IDX still reads "new a" afterwards, the
    // cancelled run did not copy it.
    ASSERT_TRUE(Write("C:\\HOST\\A.IDX", "newer a"));
    // Starts the record of boxes afresh; otherwise the first run's message would still be in
    // Shown().
    platform::MessageBoxScript::begin();
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<CSetupCopyProgressDlg*>(window);
            // The box may exist before it is on screen, so a hidden one is left for a later tick.
            if (!progress || !progress->isVisible()) continue;
            poll->deleteLater();
            progress->reject();
        }
    });
    // An interval of 0 fires on each pass of the event loop, which gets the Cancel in ahead of the
    // first file.
    poll->start(0);
    frame = new CMainFrame(Line(true), kHost);
    Run(frame, kMsgInstallWorkstation);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('\n').toStdString();
    EXPECT_EQ(Read("C:\\WS\\A.IDX"), "new a");
    unchanged();
}

// The package list names the installed ZOV.EXE, so a setup that cleared away the old installation
// before looking for the copy list would lose that file and have nothing to put in its place.
TEST_F(SetupProceduresTest, MissingCopyListStopsBeforeOldFilesAreDeleted) {
    ASSERT_TRUE(platform::DeleteFile(kCopyList));
    ASSERT_TRUE(platform::MakeDirectory("C:\\WS"));
    Ini("C:\\WS\\PACKLIST.INI", "Maximum Application Files", "NumberOfFiles", "1");
    Ini("C:\\WS\\PACKLIST.INI", "Maximum Application Files", "File1", "C:\\WS\\ZOV.EXE");
    ASSERT_TRUE(Write("C:\\WS\\ZOV.EXE", "installed"));
    Ini(kShared, "Paths", "WorkstationDirectory", "C:\\WS");
    QPointer<CMainFrame> frame = new CMainFrame(Line(false), kHost);
    AnswerWorkstationSetup([](CWorkstationSetupDlg* dialog) { dialog->SelectStandard(); });
    Run(frame, kMsgInstallWorkstation);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].contains("The copy list file is missing.")) << Shown()[0].toStdString();
    EXPECT_EQ(Read("C:\\WS\\ZOV.EXE"), "installed");
    EXPECT_TRUE(platform::FileExists("C:\\WS\\PACKLIST.INI"));
}

// DELLIST.INI's old program files go when the host's major version number exceeds the installed
// version, read as a number up to its second dot.
TEST_F(SetupProceduresTest, OldProgramFilesGoOnlyForANewerMajorVersion) {
    struct Case {
        const char* installed;  // nullptr: never installed
        const char* host;
        bool deleted;
    };
    // Worked through: 3.10.005 counts as 3.10, and the host's 4 is greater, so the file goes. For
    // 3.10 and 3.50.001 the host's major number is just 3, which is not. A missing or empty
    // version counts as 0, so host 1 deletes, but .5, with major number 0, does not.
    const Case cases[] = {
        {"3.10.005", "4.00", true}, {"3.10", "3.50.001", false}, {nullptr, "1.00", true}, {"", "1", true},
        {nullptr, ".5", false},     {"4", "4.10", false},        {"3.9", "4", true},
    };
    Ini("C:\\HOST\\DELLIST.INI", "Program Files", "NumberOfFiles", "1");
    Ini("C:\\HOST\\DELLIST.INI", "Program Files", "File1", "OLD\\OLD.EXE");
    for (const Case& c : cases) {
        const std::string label = std::string(c.installed ? c.installed : "(none)") + " -> " + c.host;
        Ini(kShared, "Paths", "WorkstationDirectory", "C:\\WS");
        if (c.installed) {
            Ini("ZOVSETUP.INI", "Varokin", "VersionNumber", c.installed);
        } else {
            // An earlier row has stored a version, and the null case needs the key to be absent
            // altogether.
            platform::DeleteProfileKey("ZOVSETUP.INI", "Varokin", "VersionNumber");
        }
        Ini("C:\\HOST\\HOST.INI", "Version", "Package", c.host);
        // Written again for each row, since the run before may have deleted it.
        ASSERT_TRUE(Write("C:\\WS\\OLD\\OLD.EXE", "old"));
        platform::MessageBoxScript::begin();
        QPointer<CMainFrame> frame = new CMainFrame(Line(false), kHost);
        // Changes nothing in the box, so Continue accepts the directory and the kind of
        // installation it came up with.
        AnswerWorkstationSetup([](CWorkstationSetupDlg*) {});
        Run(frame, kMsgInstallWorkstation);
        EXPECT_TRUE(Shown().isEmpty()) << label << ": " << Shown().join('\n').toStdString();
        EXPECT_EQ(platform::FileExists("C:\\WS\\OLD\\OLD.EXE"), !c.deleted) << label;
        // Shows that the installation went through to its end in the rows that keep the old file
        // as well.
        EXPECT_EQ(platform::GetProfileString(kHandoff, "STATUS", "Return"), "2") << label;
    }
}

TEST_F(SetupProceduresTest, StandardInstallThenRemoval) {
    // The stored directory is the host's own, which cannot serve as a workstation; the box is
    // expected to offer C:\HOST\STATION instead.
    Ini(kShared, "Paths", "WorkstationDirectory", "C:\\HOST\\");
    Ini(kCopyList, "Maximum Program Files", "NumberOfFiles", "1");
    Ini(kCopyList, "Maximum Program Files", "File1", "HELP\\ZOV.HLP");
    Ini(kCopyList, "Maximum Program Files", "Shared", "FALSE");
    // Marks ZOV.EXE as not shared, so the removal may delete it. DATA.IDX gets no such key and its
    // section no Shared key, so it counts as shared.
    Ini(kCopyList, "Minimum Program Files", "ShareFile1", "FALSE");
    ASSERT_TRUE(Write("C:\\HOST\\HELP\\ZOV.HLP", "help"));
    QString offered;
    QPointer<CMainFrame> frame = new CMainFrame(Line(false), kHost);
    AnswerWorkstationSetup([&offered](CWorkstationSetupDlg* dialog) {
        // Read before SetPathText replaces it. The variable is captured by reference, which works
        // because it outlives Run.
        offered = dialog->findChild<QLineEdit*>()->text();
        dialog->SetPathText("C:\\STATIONS\\WS1");
        dialog->SelectStandard();
    });
    Run(frame, kMsgInstallWorkstation);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('\n').toStdString();
    EXPECT_EQ(offered, "C:\\HOST\\STATION");
    EXPECT_EQ(Read("C:\\STATIONS\\WS1\\HELP\\ZOV.HLP"), "help");
    EXPECT_EQ(Read("C:\\STATIONS\\WS1\\INDEXES\\VEH.IDX"), "index");
    EXPECT_EQ(platform::GetProfileString(kShared, "Paths", "WorkstationDirectory"), "C:\\STATIONS\\WS1");
    // This entry ends in a backslash, while WorkstationDirectory above is stored without one.
    EXPECT_EQ(platform::GetProfileString("DIZIZIRU.INI", "Varokin for Windows", "ProgramPath"),
              "C:\\STATIONS\\WS1\\");
    EXPECT_EQ(platform::GetProfileString(kHandoff, "Parameters", "Type"), "ADD");
    EXPECT_EQ(platform::GetProfileString(kHandoff, "Item1", "ProgramPath"), "C:\\STATIONS\\WS1\\ZOV.EXE");
    EXPECT_EQ(platform::GetProfileString(kHandoff, "STATUS", "Return"), "2");

    // A file that the copy list does not know, recorded as shared after the installation: the
    // removal must leave it alone on the word of the package list.
    ASSERT_TRUE(Write("C:\\STATIONS\\WS1\\SHARED.DLL", "shared"));
    ASSERT_TRUE(
        RecordInstalledFile("C:\\STATIONS\\WS1\\PACKLIST.INI", "C:\\STATIONS\\WS1\\SHARED.DLL", true, false));
    // The removal is given no workstation path; it has to find the directory through the INI files
    // the installation wrote.
    frame = new CMainFrame(Line(false), kHost);
    Run(frame, kMsgRemoveWorkstation);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('\n').toStdString();
    EXPECT_FALSE(platform::FileExists("C:\\STATIONS\\WS1\\ZOV.EXE"));
    // Shared files, by the section's default, stay.
    EXPECT_EQ(Read("C:\\STATIONS\\WS1\\DATA.IDX"), "data");
    // The help file was its sole content and not shared, so once that is deleted the directory is
    // empty and goes too.
    EXPECT_FALSE(platform::FileExists("C:\\STATIONS\\WS1\\HELP"));
    EXPECT_FALSE(platform::FileExists("C:\\STATIONS\\WS1\\PACKLIST.INI"));
    EXPECT_EQ(Read("C:\\STATIONS\\WS1\\SHARED.DLL"), "shared");
    EXPECT_EQ(platform::GetProfileString(kHandoff, "Parameters", "Type"), "DELETE");
    EXPECT_EQ(platform::GetProfileString(kHandoff, "Parameters", "NumberOfItems"), "1");
    EXPECT_EQ(platform::GetProfileString(kHandoff, "STATUS", "Return"), "3");
}

TEST_F(SetupProceduresTest, EmptyDirectoriesAreRemovedUpToBelowTheDriveRoot) {
    ASSERT_TRUE(platform::MakeDirectory("C:\\A"));
    ASSERT_TRUE(platform::MakeDirectory("C:\\A\\B"));
    ASSERT_TRUE(platform::MakeDirectory("C:\\A\\B\\C"));
    QStringList directories;
    CMainFrame::InsertDirectoryByLength(directories, "C:\\A\\B");
    CMainFrame::InsertDirectoryByLength(directories, "C:\\A\\B\\C");
    CMainFrame::InsertDirectoryByLength(directories, "C:\\A\\B");
    CMainFrame::InsertDirectoryByLength(directories, "C:");
    // Longest path first, so a subdirectory is removed before its parent, which would not be empty
    // otherwise. The repeated C:\A\B is dropped, and the bare drive is not taken in at all.
    EXPECT_EQ(directories, QStringList({"C:\\A\\B\\C", "C:\\A\\B"}));
    CMainFrame::RemoveEmptyDirectories(directories);
    // C:\A was never put in the list. It goes because the removal climbs from each directory to
    // its parents and stops below the root.
    EXPECT_FALSE(platform::FileExists("C:\\A"));
    EXPECT_TRUE(platform::DirectoryExists("C:\\"));
    EXPECT_TRUE(platform::DirectoryExists("C:\\WINDOWS"));
}

}  // namespace
