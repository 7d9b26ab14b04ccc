/*
 * Checks the DOS view of the host's files: wildcard matching, listing, attributes, times in DOS
 * words, and operations on directories and names. Apart from the wildcard table, the tests prepare
 * real files below the fixture's C folder and then reach them through DOS paths, often in another
 * case. Results are compared both through the same functions and directly on the host with stat or
 * the real path.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "drive_fixture.h"
#include "platform/file_system.h"

using namespace platform;

class FileSystem : public DriveFixture {
protected:
    // Keeps the order of the entries, so comparing the names also checks the sorting.
    static QStringList Names(const QList<DirEntry>& entries) {
        QStringList names;
        for (const DirEntry& entry : entries)
            names << entry.name;
        return names;
    }
};

TEST(DosWildcard, MatchesLikeDos) {
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.*", "README", true},
        {"*.*", "a.b.c", true},
        {"*", ".hidden", true},
        {"*.VY?", "a.vyz", true},
        {"*.VY?", "a.vy", false},
        {"*.VY?", "a.vyzz", false},
        {"A?C", "abc", true},
        {"A?C", "ac", false},
        {"A*.*", "ABC", true},
        {"*.TXT", "notes.txt", true},
        {"*.TXT", "notes.txt.bak", false},
        {"*.", "README", true},
        {"*.", "READ.ME", false},
        {"DATA*", "data01.idx", true},
        {"*a*b", "xaxxb", true},
        {"*a*b", "xaxxbc", false},
        {"", "", true},
        {"", "x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesDosWildcard(QString::fromLatin1(c.pattern), QString::fromLatin1(c.name)), c.matches)
            << c.pattern << " " << c.name;
    }
}

TEST_F(FileSystem, FindFilesFiltersByAttributeAndSortsWithoutCase) {
    for (const char* name : {"c.txt", "a.vyz", "B.VYZ", "readme", ".hidden"}) {
        Put(cRoot + QStringLiteral("/DATA/") + QString::fromLatin1(name), "12345");
    }
    QDir().mkpath(cRoot + QStringLiteral("/DATA/Sub"));
    // With kAttrNormal the hidden file and the folder Sub are left out. Asking for more
    // attributes, as below, adds such entries to the normal ones and doesn't replace them.
    EXPECT_EQ(Names(FindFiles(QStringLiteral("c:\\data\\*.*"), kAttrNormal)),
              QStringList({"a.vyz", "B.VYZ", "c.txt", "readme"}));
    const QList<DirEntry> all = FindFiles(QStringLiteral("C:\\Data\\*.*"), kAttrDirectory | kAttrHidden);
    EXPECT_EQ(Names(all), QStringList({".hidden", "a.vyz", "B.VYZ", "c.txt", "readme", "Sub"}));
    // The leading dot is what makes the file hidden.
    EXPECT_EQ(all[0].attributes, unsigned(kAttrArchive | kAttrHidden));
    EXPECT_EQ(all[1].size, 5);
    EXPECT_EQ(all[5].attributes, unsigned(kAttrDirectory));
    EXPECT_TRUE(all[1].modified.isValid());

    ASSERT_TRUE(SetCurrentDirectory(QStringLiteral("C:\\DATA")));
    // A pattern without a path is looked up in the current directory.
    EXPECT_EQ(Names(FindFiles(QStringLiteral("*.vy?"), kAttrNormal)), QStringList({"a.vyz", "B.VYZ"}));
    // A path ending in a backslash has no name part to match, so nothing is found even though the
    // folder exists.
    EXPECT_TRUE(FindFiles(QStringLiteral("C:\\DATA\\"), kAttrDirectory).isEmpty());
    EXPECT_TRUE(FindFiles(QStringLiteral("C:\\MISSING\\*.*"), kAttrDirectory).isEmpty());

    // An entry that leads out of the drive is not listed.
    ASSERT_EQ(::symlink("/etc/hostname", QFile::encodeName(cRoot + "/DATA/out.txt").constData()), 0);
    // This link stays inside the drive and is listed like a plain file, which shows that the first
    // one is left out for its target and not for being a link.
    ASSERT_EQ(::symlink("c.txt", QFile::encodeName(cRoot + "/DATA/in.txt").constData()), 0);
    EXPECT_EQ(Names(FindFiles(QStringLiteral("C:\\DATA\\*.TXT"), kAttrNormal)),
              QStringList({"c.txt", "in.txt"}));
}

TEST_F(FileSystem, AttributesFollowWriteBitsKindAndDot) {
    Put(cRoot + QStringLiteral("/DATA/FILE.TXT"), "abc");
    const QString file = QStringLiteral("c:\\data\\file.txt");
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_TRUE(DirectoryExists(QStringLiteral("C:\\DATA")));
    EXPECT_EQ(FileSize(file), 3);
    EXPECT_FALSE(FileSize(QStringLiteral("C:\\DATA")).has_value());
    EXPECT_EQ(GetFileAttributes(file), unsigned(kAttrArchive));
    ASSERT_EQ(::chmod(QFile::encodeName(cRoot + "/DATA").constData(), 0555), 0);
    // A folder without write bits is still reported as a plain directory, not as read-only.
    EXPECT_EQ(GetFileAttributes(QStringLiteral("C:\\DATA")), unsigned(kAttrDirectory));
    // The folder needs its write bits back, because on the host deleting a file inside it takes
    // write access to the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(cRoot + "/DATA").constData(), 0755), 0);
    EXPECT_FALSE(GetFileAttributes(QStringLiteral("C:\\NONE")).has_value());

    ASSERT_TRUE(SetFileAttributes(file, kAttrReadOnly | kAttrHidden));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(cRoot + "/DATA/FILE.TXT").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0222, 0u);
    // Hidden was asked for as well but doesn't come back: it follows the dot in the name, which
    // setting attributes doesn't change.
    EXPECT_EQ(GetFileAttributes(file), unsigned(kAttrArchive | kAttrReadOnly));
    EXPECT_FALSE(DeleteFile(file));  // read-only
    ASSERT_TRUE(SetFileAttributes(file, kAttrNormal));
    EXPECT_EQ(GetFileAttributes(file), unsigned(kAttrArchive));
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(FileExists(file));
    EXPECT_FALSE(DeleteFile(file));
}

TEST_F(FileSystem, TimesInLocalTimeAndDosWords) {
    Put(cRoot + QStringLiteral("/T.DAT"));
    const QString path = QStringLiteral("C:\\T.DAT");
    // 14 March 1997, 13:45:30
    const uint16_t date = ((1997 - 1980) << 9) | (3 << 5) | 14;
    const uint16_t time = (13 << 11) | (45 << 5) | (30 / 2);
    ASSERT_TRUE(SetDosFileTime(path, date, time));
    EXPECT_EQ(GetFileTime(path), QDateTime(QDate(1997, 3, 14), QTime(13, 45, 30)));
    EXPECT_EQ(GetDosFileTime(path), std::pair(date, time));
    EXPECT_FALSE(SetDosFileTime(path, (17 << 9) | (13 << 5) | 1, 0));  // month 13
    // Hour 24 fits the five bits of the word but is no time of day, so it is refused like month
    // 13.
    EXPECT_FALSE(SetDosFileTime(path, date, 24 << 11));

    ASSERT_TRUE(SetFileTime(path, QDateTime(QDate(1975, 6, 1), QTime(8, 0, 1))));
    // DOS dates begin in 1980, so a time in 1975 comes out as the first moment they can hold: year
    // 0, month 1, day 1, with a time word of 0.
    EXPECT_EQ(GetDosFileTime(path), std::pair(uint16_t((1 << 5) | 1), uint16_t(0)));
    EXPECT_FALSE(GetDosFileTime(QStringLiteral("C:\\NONE")).has_value());
    EXPECT_FALSE(SetFileTime(QStringLiteral("C:\\NONE"), QDateTime::currentDateTime()));
}

TEST_F(FileSystem, DirectoryOperations) {
    EXPECT_TRUE(MakeDirectory(QStringLiteral("C:\\NEW")));
    EXPECT_FALSE(MakeDirectory(QStringLiteral("c:\\new")));
    EXPECT_FALSE(MakeDirectory(QStringLiteral("C:\\A\\B")));  // one level only
    Put(cRoot + QStringLiteral("/NEW/x"));
    // The folder still holds x, and a folder has to be empty before it can be removed.
    EXPECT_FALSE(RemoveDirectory(QStringLiteral("C:\\NEW")));
    EXPECT_FALSE(RemoveDirectory(QStringLiteral("C:\\")));

    Put(cRoot + QStringLiteral("/NEW/y"), "new");
    // The target exists already and is replaced: x now holds "new". The paths match the real names
    // y and x without regard to case.
    EXPECT_TRUE(RenameFile(QStringLiteral("C:\\new\\Y"), QStringLiteral("C:\\NEW\\X")));
    EXPECT_EQ(testing_support::ReadFile(cRoot + QStringLiteral("/NEW/x")), "new");
    EXPECT_FALSE(RenameFile(QStringLiteral("C:\\NEW\\X"), QStringLiteral("C:\\")));
    EXPECT_FALSE(RenameFile(QStringLiteral("C:\\NEW\\NONE"), QStringLiteral("C:\\Z")));
    // Renaming also works from one drive to another. It takes the last file out of the folder,
    // which is why RemoveDirectory succeeds below.
    EXPECT_TRUE(RenameFile(QStringLiteral("C:\\NEW\\X"), QStringLiteral("D:\\Moved")));
    EXPECT_TRUE(QFile::exists(dRoot + QStringLiteral("/Moved")));
    EXPECT_TRUE(RemoveDirectory(QStringLiteral("C:\\NEW")));
    EXPECT_FALSE(DirectoryExists(QStringLiteral("C:\\NEW")));

    // The drive letter is what counts: the rest of the path doesn't exist. A drive that isn't
    // there gives -1, which can't be mistaken for a full disk.
    EXPECT_GT(FreeDiskSpace(QStringLiteral("C:\\ANY\\PATH")), 0);
    EXPECT_EQ(FreeDiskSpace(QStringLiteral("Q:\\")), -1);
}
