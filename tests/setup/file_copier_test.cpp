/*
 * Tests the rule that decides whether a file should be installed, then the copier and the deleter
 * that work through whole lists. The copier compares, asks or retries through message boxes, and
 * records what is installed in a package list file. Message boxes are scripted: answers are queued
 * beforehand and the texts shown are checked afterwards. The deleter tests cover its handling of
 * failures and the repainting of its progress box.
 */
#include "setup/file_copier.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>

#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "platform/version_info.h"
#include "setup/setup_progress_dlg.h"
#include "setup/version_compare.h"
#include "setup_fixture.h"

using namespace setup;

namespace {

class FileCopierTest : public SetupFixture {
protected:
    static QByteArray Program(uint16_t major, uint16_t minor) {
        return QByteArray("MZ program ") + platform::MakeVersionResource(major, minor, 0, 0);
    }
    // More days mean an older file. The function returns nothing because ASSERT needs a void
    // function.
    static void Age(const QString& path, int days) {
        ASSERT_TRUE(platform::SetFileTime(path, QDateTime::currentDateTime().addDays(-days)));
    }
};

// Calls back whenever the widget paints.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void()> painted) : painted_(std::move(painted)) {
        widget->installEventFilter(this);
    }

protected:
    // Runs before the widget handles the event. Returning false lets the painting go on as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_();
        return false;
    }

private:
    std::function<void()> painted_;
};

const QString kHost = QStringLiteral("C:\\HOST");
const QString kStation = QStringLiteral("C:\\WS");
const QString kPackList = QStringLiteral("C:\\WS\\PACKLIST.INI");

TEST_F(FileCopierTest, VersionRule) {
    struct Case {
        const char* name;
        QByteArray source;
        int sourceAge;
        QByteArray destination;  // empty: no destination
        int destinationAge;
        int expected;
    };
    const QByteArray plain("no version here");
    // Ages are in days, so 1 is newer than 9. Versions decide whenever either side has one: 1.0
    // loses to 1.1 although its file is eight days newer, and a file without a version loses to
    // one that has it. Times count only when neither side has a version.
    const Case cases[] = {
        {"destination missing", Program(1, 0), 1, {}, 0, kNewer},
        {"newer version", Program(2, 0), 9, Program(1, 9), 1, kNewer},
        {"older version, newer time", Program(1, 0), 1, Program(1, 1), 9, kOlder},
        {"same version", Program(1, 4), 1, Program(1, 4), 9, kSame},
        {"destination without version", Program(1, 0), 9, plain, 1, kNewer},
        {"source without version", plain, 1, Program(1, 0), 9, kOlder},
        {"neither: newer time", plain, 1, plain, 9, kNewer},
        {"neither: older time", plain, 9, plain, 1, kOlder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = "C:\\HOST\\A.DLL";
        const QString destination = "C:\\WS\\A.DLL";
        // Removes what the previous case installed, so that an empty destination really means a
        // missing one.
        platform::DeleteFile(destination);
        ASSERT_TRUE(Write(source, c.source));
        Age(source, c.sourceAge);
        if (!c.destination.isEmpty()) {
            ASSERT_TRUE(Write(destination, c.destination));
            Age(destination, c.destinationAge);
        }
        EXPECT_EQ(CompareForInstall(source, destination), c.expected);
    }
    EXPECT_EQ(CompareForInstall("C:\\HOST\\NONE.DLL", "C:\\WS\\A.DLL"), kMissing);
    // The last case left a file without a version in this place. The first number packs major 1
    // into the high and minor 4 into the low 16 bits, that is 0x10004.
    EXPECT_EQ(CompareFileVersion("C:\\WS\\A.DLL", 1u << 16 | 4, 0), kNoVersion);
}

TEST_F(FileCopierTest, CopiesByKindIntoSubDirectoriesAndRecordsThem) {
    ASSERT_TRUE(Write("C:\\HOST\\ZOV.EXE", Program(1, 4)));
    ASSERT_TRUE(Write("C:\\HOST\\HELP\\ZOV.HLP", "help"));
    ASSERT_TRUE(Write("C:\\HOST\\COMMON.DLL", Program(1, 0)));
    ASSERT_TRUE(Write("C:\\HOST\\FONTS\\VYT.FON", "font"));
    CFileCopier copier(true, nullptr, PackageListRecorder(kPackList));
    const QList<CopyEntry> entries = {{"ZOV.EXE", kKindProgram, false},
                                      {"HELP\\ZOV.HLP", kKindProgram, false},
                                      {"COMMON.DLL", kKindShared, true},
                                      {"FONTS\\VYT.FON", kKindWindows, false}};
    // The kind picks the target: program files go below the given directory and keep their HELP
    // part, the shared one goes to WINDOWS\SYSTEM, and the font keeps its FONTS part below
    // WINDOWS.
    ASSERT_TRUE(copier.CopyFileList("Copying Executables", entries, kHost, "C:\\WS\\DEEP\\ER", true));
    EXPECT_EQ(Read("C:\\WS\\DEEP\\ER\\HELP\\ZOV.HLP"), "help");
    EXPECT_TRUE(platform::FileExists("C:\\WS\\DEEP\\ER\\ZOV.EXE"));
    EXPECT_TRUE(platform::FileExists("C:\\WINDOWS\\SYSTEM\\COMMON.DLL"));
    EXPECT_EQ(Read("C:\\WINDOWS\\FONTS\\VYT.FON"), "font");
    EXPECT_EQ(copier.dialog()->windowTitle(), "Copying Executables");
    EXPECT_EQ(copier.dialog()->Percent(), 100);
    // Of the four files, COMMON.DLL is counted in the shared section, which leaves three here.
    EXPECT_EQ(platform::GetProfileInt(kPackList, "Maximum Application Files", "NumberOfFiles", 0), 3);
    EXPECT_EQ(platform::GetProfileString(kPackList, "Maximum Shared Files", "File1"),
              "C:\\WINDOWS\\SYSTEM\\COMMON.DLL");
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(FileCopierTest, KeepingANewerInstalledFileStillRecordsIt) {
    ASSERT_TRUE(Write("C:\\HOST\\A.DLL", Program(1, 0)));
    ASSERT_TRUE(Write("C:\\WS\\A.DLL", Program(2, 0)));
    ASSERT_TRUE(Write("C:\\HOST\\ZOV.INI", "new"));
    ASSERT_TRUE(Write("C:\\WS\\ZOV.INI", "old"));
    // Makes the new INI file older by time than the installed one, so a comparison would have led
    // to a question.
    Age("C:\\HOST\\ZOV.INI", 9);
    // Yes answers "Skip this file?", so version 2.0 stays in place of the offered 1.0.
    platform::MessageBoxScript::answer(platform::IDYES);
    CFileCopier copier(false, nullptr, PackageListRecorder(kPackList));
    ASSERT_TRUE(copier.CopyFileList("Copying Files",
                                    {{"A.DLL", kKindProgram, false}, {"ZOV.INI", kKindProgram, false}}, kHost,
                                    kStation, false));
    EXPECT_EQ(Read("C:\\WS\\A.DLL"), Program(2, 0));
    // An INI file is never compared: the older one replaces the installed one without a question.
    EXPECT_EQ(Read("C:\\WS\\ZOV.INI"), "new");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0],
              "The version of A.DLL being installed is older than the one already on your system.  "
              "Skip this file?");
    // The skipped A.DLL counts too: the list names the files that belong to the package, not just
    // those copied in this run.
    EXPECT_EQ(platform::GetProfileInt(kPackList, "Application Files", "NumberOfFiles", 0), 2);
}

TEST_F(FileCopierTest, MissingSourceAndAbortFailTheList) {
    CFileCopier copier(false, nullptr, PackageListRecorder(kPackList));
    // The list fails on a missing source after one message, with no question to answer.
    EXPECT_FALSE(
        copier.CopyFileList("Copying Files", {{"GONE.EXE", kKindProgram, false}}, kHost, kStation, false));
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].contains("Could not read file.")) << Shown()[0].toStdString();
    EXPECT_TRUE(Shown()[0].contains("Copying From: GONE.EXE To: C:\\WS"));

    ASSERT_TRUE(Write("C:\\HOST\\B.EXE", "b"));
    ASSERT_TRUE(Write("C:\\WS\\B.EXE", "held"));
    platform::FileHandle holder;
    ASSERT_TRUE(holder.open("C:\\WS\\B.EXE", platform::OF_READ | platform::OF_SHARE_EXCLUSIVE));
    // Starts a new script, which also drops the message from the first half of the test. The two
    // messages expected below are therefore the first try and the retry.
    platform::MessageBoxScript::begin();
    platform::MessageBoxScript::answer(platform::IDRETRY);
    platform::MessageBoxScript::answer(platform::IDABORT);
    EXPECT_FALSE(
        copier.CopyFileList("Copying Files", {{"B.EXE", kKindProgram, false}}, kHost, kStation, false));
    EXPECT_EQ(Shown(), QStringList({"B.EXE is in use.", "B.EXE is in use."}));
    // Neither failed file may be recorded, since the records would otherwise name files that were
    // not installed.
    EXPECT_EQ(platform::GetProfileInt(kPackList, "Application Files", "NumberOfFiles", 0), 0);
}

TEST_F(FileCopierTest, CancelStopsBeforeTheNextFileWithoutAMessage) {
    ASSERT_TRUE(Write("C:\\HOST\\A.EXE", "a"));
    CFileCopier copier(true, nullptr, {});
    // The press waits in the queue until the copier looks at the box before its first file.
    QTimer::singleShot(0, copier.dialog(), [&copier] { copier.dialog()->reject(); });
    EXPECT_FALSE(
        copier.CopyFileList("Copying Files", {{"A.EXE", kKindProgram, false}}, kHost, kStation, false));
    EXPECT_FALSE(platform::FileExists("C:\\WS\\A.EXE"));
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(FileCopierTest, DeleterReportsEachFailureAndGoesOn) {
    ASSERT_TRUE(Write("C:\\WS\\A.TXT", "a"));
    ASSERT_TRUE(Write("C:\\WS\\SUB\\B.TXT", "b"));
    ASSERT_TRUE(Write("C:\\WS\\C.TXT", "c"));
    ASSERT_TRUE(platform::SetFileAttributes("C:\\WS\\C.TXT", platform::kAttrReadOnly));
    // Of the four names only the directory counts as a failure. The read-only C.TXT after it is
    // deleted all the same, and the missing file draws no message, so exactly one box appears
    // while the result is false.
    CFileDeleter deleter(true, nullptr);
    // A directory cannot be deleted as a file.
    EXPECT_FALSE(deleter.DeleteFileList(
        "Deleting Files", {"C:\\WS\\A.TXT", "C:\\WS\\SUB", "C:\\WS\\C.TXT", "C:\\WS\\MISSING.TXT"}));
    EXPECT_FALSE(platform::FileExists("C:\\WS\\A.TXT"));
    EXPECT_FALSE(platform::FileExists("C:\\WS\\C.TXT"));
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].contains("Unable to delete a file.")) << Shown()[0].toStdString();
}

// The deleter takes no input while it works, but its box shows each file as it goes.
TEST_F(FileCopierTest, DeleterBoxIsPaintedWithEachFile) {
    ASSERT_TRUE(Write("C:\\WS\\A.TXT", "a"));
    ASSERT_TRUE(Write("C:\\WS\\B.TXT", "b"));
    CFileDeleter deleter(true, nullptr);
    QLabel* file = nullptr;
    // The box is already visible once the deleter is built, so its label can be found and watched
    // before any file is deleted.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<CDeleteProgressDlg*>(window); box && box->isVisible())
            file = box->findChild<QLabel*>("sourceText");
    }
    ASSERT_NE(file, nullptr);
    QStringList painted;
    // The list is declared before the watch that fills it, and so outlives it.
    PaintWatch watch(file, [&painted, file] { painted.append(file->text()); });
    EXPECT_TRUE(deleter.DeleteFileList("Deleting Files", {"C:\\WS\\A.TXT", "C:\\WS\\B.TXT"}));
    // Looks for each name rather than for an exact list, because the label may be painted more
    // often than once per file.
    EXPECT_TRUE(painted.contains("C:\\WS\\A.TXT")) << painted.join(u',').toStdString();
    EXPECT_TRUE(painted.contains("C:\\WS\\B.TXT")) << painted.join(u',').toStdString();
}

}  // namespace
