/*
 * Tests the translation between DOS paths and host paths on the fixture's C: and D: roots:
 * normalising, lookup without regard to case, the way back, and a current directory kept for each
 * drive. Q: stands for a drive that does not exist. Paths that cannot be translated give an empty
 * string, and changes that cannot be made return false. The functions in the last test work on the
 * text of a path alone and need no drives.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>

#include "drive_fixture.h"
#include "platform/dos_path.h"
#include "test_support.h"

using namespace platform;

class DosPath : public DriveFixture {};

TEST_F(DosPath, FullDosPathNormalises) {
    QDir().mkpath(cRoot + QStringLiteral("/ZOV"));
    // Gives the relative paths below a place to start from. The directory keeps the case typed
    // here, not the one on disk, so X.INI becomes C:\zov\X.INI; only the drive letter is
    // capitalised.
    ASSERT_TRUE(SetCurrentDirectory(QStringLiteral("c:\\zov")));
    // Going up stops at the drive's root: a/../../../b starts in C:\zov, climbs further than there
    // are levels and still gives C:\b. A drive without a backslash means its current directory, so
    // C: gives C:\zov, and d:y starts from the root of D:.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"C:\\A\\B", "C:\\A\\B"},
        {"c:/a/b/", "C:\\a\\b"},
        {"C:\\A\\\\B", "C:\\A\\B"},
        {"C:\\A\\.\\B\\..\\C", "C:\\A\\C"},
        {"C:\\..\\..\\X", "C:\\X"},
        {"C:\\A/../../../X", "C:\\X"},
        {"X.INI", "C:\\zov\\X.INI"},
        {"..\\X", "C:\\X"},
        {"a/../../../b", "C:\\b"},
        {"\\X", "C:\\X"},
        {"/", "C:\\"},
        {"C:", "C:\\zov"},
        {"d:y", "D:\\y"},
        {"D:..", "D:\\"},
        {"Q:\\X", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FullDosPath(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    }
    // A NUL inside would cut the path short in a C call, so the whole path is refused.
    EXPECT_TRUE(FullDosPath(QStringLiteral("C:\\A") + QChar(0) + QStringLiteral("B")).isEmpty());
}

TEST_F(DosPath, RealPathMatchesEachComponentWithoutCase) {
    Put(dRoot + QStringLiteral("/TEXT/A.vyz"));
    EXPECT_EQ(RealPath(QStringLiteral("d:\\Text\\a.VYZ")), dRoot + QStringLiteral("/TEXT/A.vyz"));
    // What does not exist keeps the case given, below the part that does.
    EXPECT_EQ(RealPath(QStringLiteral("D:\\text\\New\\File.Txt")),
              dRoot + QStringLiteral("/TEXT/New/File.Txt"));
    EXPECT_EQ(RealPath(QStringLiteral("d:\\")), dRoot);
    EXPECT_TRUE(RealPath(QStringLiteral("Q:\\A")).isEmpty());

    // The exact-case entry wins; otherwise the first case-blind match in sorted order.
    Put(cRoot + QStringLiteral("/readme"));
    Put(cRoot + QStringLiteral("/ReadMe"));
    Put(cRoot + QStringLiteral("/README"));
    EXPECT_EQ(RealPath(QStringLiteral("C:\\ReadMe")), cRoot + QStringLiteral("/ReadMe"));
    // None of the three matches this spelling exactly. Capitals sort before small letters, so
    // README comes first.
    EXPECT_EQ(RealPath(QStringLiteral("C:\\rEADME")), cRoot + QStringLiteral("/README"));
}

TEST_F(DosPath, RealPathNeverLeavesTheDrive) {
    const QString outside = testing_support::Home() + QStringLiteral("/outside");
    Put(outside + QStringLiteral("/secret"));
    // The dot-dots are used up at the drive's root before the host path is built, so the result
    // lies below cRoot even though nothing exists there.
    EXPECT_EQ(RealPath(QStringLiteral("C:\\..\\..\\etc\\passwd")), cRoot + QStringLiteral("/etc/passwd"));
    EXPECT_EQ(RealPath(QStringLiteral("C:/../outside/secret")), cRoot + QStringLiteral("/outside/secret"));

    // Links that lead out of the drive are not followed, also a dangling one a create would follow.
    ASSERT_EQ(
        ::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(cRoot + "/out").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(outside + "/new").constData(),
                        QFile::encodeName(cRoot + "/dangling").constData()),
              0);
    EXPECT_TRUE(RealPath(QStringLiteral("C:\\OUT")).isEmpty());
    EXPECT_TRUE(RealPath(QStringLiteral("C:\\out\\secret")).isEmpty());
    // The link itself is the reason for refusal, so a name that does not exist beyond it gets no
    // path either.
    EXPECT_TRUE(RealPath(QStringLiteral("C:\\out\\missing")).isEmpty());
    EXPECT_TRUE(RealPath(QStringLiteral("C:\\dangling")).isEmpty());

    // A link that stays inside the drive is fine.
    Put(cRoot + QStringLiteral("/DATA/file"));
    ASSERT_EQ(::symlink("DATA", QFile::encodeName(cRoot + "/inside").constData()), 0);
    // The result names the link and not its target: /inside/file, where the file itself lies in
    // /DATA.
    EXPECT_EQ(RealPath(QStringLiteral("C:\\INSIDE\\FILE")), cRoot + QStringLiteral("/inside/file"));
}

TEST_F(DosPath, DosPathFromRealInsideDrivesOnly) {
    EXPECT_EQ(DosPathFromReal(dRoot + QStringLiteral("/TEXT/A.vyz")), QStringLiteral("D:\\TEXT\\A.vyz"));
    EXPECT_EQ(DosPathFromReal(cRoot), QStringLiteral("C:\\"));
    EXPECT_EQ(DosPathFromReal(cRoot + QStringLiteral("/x/../y")), QStringLiteral("C:\\y"));
    EXPECT_TRUE(DosPathFromReal(cRoot + QStringLiteral("/../machine.ini")).isEmpty());
    // This is a neighbour whose name merely begins with the root's, so comparing prefixes without
    // a separator would let it through.
    EXPECT_TRUE(DosPathFromReal(cRoot + QStringLiteral("x/y")).isEmpty());
    // A backslash is an ordinary character in a host file name but a separator in a DOS path, so
    // such a name has no DOS form.
    EXPECT_TRUE(DosPathFromReal(cRoot + QStringLiteral("/a\\b")).isEmpty());
    EXPECT_TRUE(DosPathFromReal(QStringLiteral("/etc")).isEmpty());
}

TEST_F(DosPath, CurrentDriveAndDirectoryPerDrive) {
    QDir().mkpath(dRoot + QStringLiteral("/TEXT"));
    EXPECT_EQ(CurrentDrive(), QChar(u'C'));
    ASSERT_TRUE(SetCurrentDirectory(QStringLiteral("d:\\text")));
    EXPECT_EQ(CurrentDrive(), QChar(u'D'));
    EXPECT_EQ(CurrentDirectory(), QStringLiteral("D:\\text"));
    EXPECT_EQ(CurrentDirectory(u'c'), QStringLiteral("C:\\"));
    EXPECT_EQ(FullDosPath(QStringLiteral("x")), QStringLiteral("D:\\text\\x"));
    // Changing the drive leaves both directories as they were: x now resolves below C:, while D:x
    // still finds D:\text.
    ASSERT_TRUE(SetCurrentDrive(u'c'));
    EXPECT_EQ(FullDosPath(QStringLiteral("x")), QStringLiteral("C:\\x"));
    EXPECT_EQ(FullDosPath(QStringLiteral("D:x")), QStringLiteral("D:\\text\\x"));

    EXPECT_FALSE(SetCurrentDirectory(QStringLiteral("C:\\MISSING")));
    Put(cRoot + QStringLiteral("/FILE"));
    EXPECT_FALSE(SetCurrentDirectory(QStringLiteral("C:\\FILE")));
    EXPECT_FALSE(SetCurrentDrive(u'Q'));
    EXPECT_TRUE(CurrentDirectory(u'Q').isEmpty());
    // None of the failed calls above has moved the current drive.
    EXPECT_EQ(CurrentDrive(), QChar(u'C'));
}

TEST(DosPathText, FileNameDirectoryAndPlainNames) {
    const struct {
        const char* path;
        const char* name;
        const char* directory;
    } cases[] = {
        {"C:\\A\\B.TXT", "B.TXT", "C:\\A"},
        {"C:\\B.TXT", "B.TXT", "C:\\"},
        {"C:B.TXT", "B.TXT", "C:"},
        {"B.TXT", "B.TXT", ""},
        {"\\B.TXT", "B.TXT", "\\"},
        {"C:\\A\\", "", "C:\\A"},
        {"a/b/c", "c", "a/b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DosFileName(QString::fromLatin1(c.path)), QString::fromLatin1(c.name)) << c.path;
        EXPECT_EQ(DosDirectory(QString::fromLatin1(c.path)), QString::fromLatin1(c.directory)) << c.path;
    }
    // Three dots make an ordinary name; only one or two dots alone refer to directories.
    for (const char* plain : {"A.TXT", "...", "name with blanks", ".hidden"}) {
        EXPECT_TRUE(IsPlainFileName(QString::fromLatin1(plain))) << plain;
    }
    for (const char* bad : {"", ".", "..", "..\\X", "A/B", "C:X", "\\"}) {
        EXPECT_FALSE(IsPlainFileName(QString::fromLatin1(bad))) << bad;
    }
    EXPECT_FALSE(IsPlainFileName(QStringLiteral("A") + QChar(0)));
}
