/*
 * Tests the layer that loads INI files through a cache and changes them on disk. Set runs an edit
 * through ModifyIniFile and Get reads through LoadIniDocument, so the tests see what a caller
 * sees, while raw POSIX calls play the part of other programs. They cover writers in separate
 * processes, files and folders that may not be written, outside changes the cache must notice, and
 * permissions and links that must outlast a write.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "platform/ini_store.h"
#include "test_support.h"

using platform::IniDocument;
using platform::LoadIniDocument;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

constexpr int kWritesPerProcess = 300;

// Passes on the result of setValue, which is false when the value is already there, so callers
// expecting true must give a new value.
bool Set(const QString& file, const QString& section, const QString& key, const QString& value) {
    return platform::ModifyIniFile(
        file, [&](IniDocument& document) { return document.setValue(section, key, value); });
}

// Relies on LoadIniDocument giving a document even when the file does not exist; the lookup then
// finds nothing.
std::optional<QString> Get(const QString& file, const QString& section, const QString& key) {
    return LoadIniDocument(file)->value(section, key);
}

// lstat looks at a link itself rather than its target, which the link test needs. A failed call
// gives 0, a mode with no file type.
mode_t Mode(const QString& file) {
    struct stat info {};
    return ::lstat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_mode : 0;
}

bool Chmod(const QString& file, mode_t mode) {
    return ::chmod(QFile::encodeName(file).constData(), mode) == 0;
}

class IniStore : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        platform::FlushIniCache();
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Everything in the folder, hidden temporary files included.
    std::string entries(const QString& sub = ".") const {
        // Hidden and System are asked for so that leftover temporary files or broken links show up
        // in the comparisons.
        const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        return QDir(path(sub)).entryList(filter, QDir::Name).join(' ').toStdString();
    }

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(IniStore, ConcurrentWritersOfOneFileLoseNothing) {
    const QString file = path("SHARED.INI");
    ASSERT_TRUE(WriteFile(file, "; shared by two writers\r\n[Keep]\r\nx=1\r\n"));
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (const char* prefix : {"A", "B"}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child must leave through _exit: returning would run the rest of the test, and the
        // removal of the shared folder, a second time.
        if (pid == 0) {
            ::close(start[1]);
            char go;
            // The read blocks until every write end of the pipe is closed. Each child closes its
            // own copy and the parent closes the last one after both forks, so the writers
            // overlap.
            [[maybe_unused]] const ssize_t ignored = ::read(start[0], &go, 1);  // both begin together
            bool ok = true;
            for (int i = 0; i < kWritesPerProcess; ++i) {
                // Set stands before ok, so one failure is remembered without skipping the
                // remaining writes.
                ok = Set(file, "Shared", prefix + QString::number(i), QString::number(i * 7)) && ok;
            }
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // WIFEXITED is checked first because the exit status means nothing if a signal ended the
        // child.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const auto document = LoadIniDocument(file);
    // Two writers with 300 keys each make 600. If one saved over a document read before the
    // other's change, keys would be missing.
    EXPECT_EQ(document->keys("Shared").size(), 2 * kWritesPerProcess);
    QStringList lost;
    for (int i = 0; i < kWritesPerProcess; ++i) {
        for (const QString& key : {"A" + QString::number(i), "B" + QString::number(i)}) {
            if (document->value("Shared", key) != QString::number(i * 7)) lost.append(key);
        }
    }
    // Comparing the joined names makes a failure print which keys were lost.
    EXPECT_EQ(lost.join(' ').toStdString(), "");
    EXPECT_EQ(document->value("Keep", "x"), "1");
    EXPECT_TRUE(ReadFile(file).startsWith("; shared by two writers\r\n"));
    // No lock or temporary file may stay beside the INI file.
    EXPECT_EQ(entries(), "SHARED.INI");
}

TEST_F(IniStore, ReadOnlyFileOrFolderIsNeverWritten) {
    const QByteArray bytes = "[S]\r\nk=old\r\n";
    const QString readOnly = path("RO.INI");
    ASSERT_TRUE(WriteFile(readOnly, bytes));
    // Replacing a file by rename needs write permission on the folder only, so the file's own
    // read-only mode has to be respected separately.
    ASSERT_TRUE(Chmod(readOnly, 0444));
    EXPECT_FALSE(Set(readOnly, "S", "k", "new"));
    EXPECT_FALSE(platform::ModifyIniFile(readOnly, [](IniDocument& d) { return d.removeSection("S"); }));
    EXPECT_EQ(ReadFile(readOnly), bytes);
    EXPECT_EQ(Get(readOnly, "S", "k"), "old");

    const QString locked = path("locked");
    ASSERT_TRUE(WriteFile(locked + "/A.INI", bytes));
    // Mode 0555 still allows listing and reading, but no file can be created or replaced in the
    // folder.
    ASSERT_TRUE(Chmod(locked, 0555));
    EXPECT_FALSE(Set(locked + "/A.INI", "S", "k", "new"));
    EXPECT_FALSE(Set(locked + "/NEW.INI", "S", "k", "new"));
    EXPECT_EQ(entries("locked"), "A.INI");
    EXPECT_EQ(ReadFile(locked + "/A.INI"), bytes);
    // Write permission has to come back, or QTemporaryDir could not delete the contents.
    ASSERT_TRUE(Chmod(locked, 0755));

    // A missing folder is not created, and a folder bearing the file's name is refused.
    EXPECT_FALSE(Set(path("missing/B.INI"), "S", "k", "v"));
    ASSERT_TRUE(QDir(path(".")).mkdir("FOLDER.INI"));
    EXPECT_FALSE(Set(path("FOLDER.INI"), "S", "k", "v"));
    // The sort is case-sensitive, so locked comes after the upper-case names.
    EXPECT_EQ(entries(), "FOLDER.INI RO.INI locked");
}

TEST_F(IniStore, ChangesByOthersAreSeenAtTheNextRead) {
    const QString file = path("OTHER.INI");
    ASSERT_TRUE(WriteFile(file, "[S]\r\nk=one\r\n"));
    EXPECT_EQ(Get(file, "S", "k"), "one");
    const auto cached = LoadIniDocument(file);
    // Compares the returned handles, not the contents: equal means the same parsed document was
    // handed out.
    EXPECT_EQ(LoadIniDocument(file), cached);  // an unchanged file is not parsed again

    // Rewritten in place with the same size; only the time stamp tells.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    ASSERT_TRUE(WriteFile(file, "[S]\r\nk=two\r\n"));
    timespec later[2] = {before.st_atim, before.st_mtim};
    // One nanosecond is enough to differ. The remainder keeps the field in its legal range, so
    // 999999999 becomes 0.
    later[1].tv_nsec = (later[1].tv_nsec + 1) % 1000000000;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), later, 0), 0);
    EXPECT_EQ(Get(file, "S", "k"), "two");

    // Replaced by another file of the same size and time stamp: a new inode.
    const QString other = path("OTHER.NEW");
    ASSERT_TRUE(WriteFile(other, "[S]\r\nk=six\r\n"));
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), later, 0), 0);
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
    EXPECT_EQ(Get(file, "S", "k"), "six");

    ASSERT_TRUE(QFile::remove(file));
    // Once the file is gone, the cached document must not answer for it.
    EXPECT_EQ(Get(file, "S", "k"), std::nullopt);
}

TEST_F(IniStore, WritesKeepPermissionsAndLinks) {
    const QString file = path("MODE.INI");
    ASSERT_TRUE(WriteFile(file, "[S]\r\nk=1\r\n"));
    ASSERT_TRUE(Chmod(file, 0640));
    EXPECT_TRUE(Set(file, "S", "k", "2"));
    // The mask 07777 drops the file type bits and leaves the permissions. A file replaced by a new
    // one would lose 0640 unless it was carried over.
    EXPECT_EQ(Mode(file) & 07777, 0640u);

    // umask can be read only by setting it, so it is set to 0 and put back at once. With a mask of
    // 022, a new file should get 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_TRUE(Set(path("FRESH.INI"), "S", "k", "1"));
    EXPECT_EQ(Mode(path("FRESH.INI")) & 07777, 0666u & ~mask);

    ASSERT_EQ(::symlink("MODE.INI", QFile::encodeName(path("LINK.INI")).constData()), 0);
    EXPECT_TRUE(Set(path("LINK.INI"), "S", "k", "3"));
    // The link must still be a link, and the new value must be in its target; a rename over the
    // link's own name would break both.
    EXPECT_TRUE(S_ISLNK(Mode(path("LINK.INI"))));
    EXPECT_EQ(Get(file, "S", "k"), "3");
    EXPECT_EQ(entries(), "FRESH.INI LINK.INI MODE.INI");
}
