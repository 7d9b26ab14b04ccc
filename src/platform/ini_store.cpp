/*
 * Reads and rewrites INI files through a process-wide cache of parsed documents. A load compares a
 * fresh stat with the key stored beside the document and parses the file again when they differ. A
 * modification tries the edit on a copy of the loaded document; if that reports a change, it locks
 * the folder, reads the file afresh, runs the edit again and swaps in a new file by rename. The
 * new document is then cached under the caller's path with the new file's key. The mutex guards
 * the cache map alone and is not held during file work.
 */
#include "platform/ini_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <cerrno>
#include <optional>

namespace platform {

namespace {

constexpr qint64 kMaxIniBytes = qint64(64) << 20;  // far beyond any settings file
constexpr qsizetype kMaxCachedFiles = 64;
constexpr int kTempNameAttempts = 16;
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0666;  // the umask still applies
constexpr mode_t kPrivateMode = 0600;  // until the old file's bits are copied

// All five fields must match before a cached document is reused: a file renamed into place has
// another inode even if its size and time agree.
struct FileKey {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t seconds = 0;
    long nanoseconds = 0;
    bool operator==(const FileKey&) const = default;
};

FileKey KeyOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// Size and time are left out, so a file rewritten in place keeps its id while one replaced by
// rename gets a new one.
IniFileId IdOf(const FileKey& key) {
    return {quint64(key.device), quint64(key.inode)};
}

template <typename T>
void Give(std::optional<T>* to, std::optional<T> value) {
    if (to) *to = std::move(value);
}

// Owns fd_ and closes it when the scope ends, early returns included. Copying is off because two
// owners would close the same number twice. A failed open may be passed in as -1.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// A file as read at one moment: its bytes and the identity that they belong to.
struct Snapshot {
    // False means that no file is there, which ModifyIniFile() takes as an empty document to start
    // from; a failed read gives no Snapshot at all.
    bool exists = false;
    FileKey key;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    QByteArray bytes;
};

// Empty when the file exists but cannot be read (or is no regular file, or is absurdly large).
std::optional<Snapshot> ReadSnapshot(const QByteArray& path) {
    // O_NONBLOCK: a FIFO in the file's place must not hang the program.
    Descriptor fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        if (errno == ENOENT) return Snapshot{};
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxIniBytes)
        return std::nullopt;
    Snapshot snapshot{true, KeyOf(info), info.st_mode, info.st_uid, info.st_gid, {}};
    // The size from fstat bounds the read. If the file shrinks meanwhile, read returns 0 and the
    // unfilled tail is cut: 100 bytes expected and 60 read leave 60.
    snapshot.bytes.resize(qsizetype(info.st_size));
    qsizetype filled = 0;
    while (filled < snapshot.bytes.size()) {
        const ssize_t got =
            ::read(fd.get(), snapshot.bytes.data() + filled, size_t(snapshot.bytes.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += got;
    }
    snapshot.bytes.truncate(filled);
    return snapshot;
}

struct CacheEntry {
    FileKey key;
    std::shared_ptr<const IniDocument> document;
};

struct Cache {
    QMutex mutex;
    QHash<QString, CacheEntry> entries;
};

Cache& ProcessCache() {
    static Cache cache;
    return cache;
}

void Remember(const QString& realPath, const FileKey& key, std::shared_ptr<const IniDocument> document) {
    Cache& cache = ProcessCache();
    QMutexLocker lock(&cache.mutex);
    // A new path that finds 64 entries empties the whole map and becomes its only entry; a path
    // already present just has its entry replaced. Documents handed out earlier live on through
    // their shared pointers.
    if (cache.entries.size() >= kMaxCachedFiles && !cache.entries.contains(realPath)) cache.entries.clear();
    cache.entries.insert(realPath, CacheEntry{key, std::move(document)});
}

std::shared_ptr<const IniDocument> EmptyDocument() {
    static const auto empty = std::make_shared<const IniDocument>();
    return empty;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR) continue;
        // A result of 0 counts as failure, since repeating the call might never end.
        if (put <= 0) return false;
        done += put;
    }
    return true;
}

// Writes bytes to a new file in the locked folder and renames it over name; the identity of
// the new file, or nothing (and no temporary file left) on failure.
std::optional<FileKey> ReplaceFile(int folder, const QByteArray& name, const QByteArray& bytes,
                                   const Snapshot& old) {
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < kTempNameAttempts && fd < 0; ++attempt) {
        // For a.ini and the random number 31 this gives .a.ini.1f.tmp. O_EXCL refuses a name
        // already in use, and that failure alone leads to another attempt.
        tempName = '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        fd = ::openat(folder, tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      old.exists ? kPrivateMode : kNewFileMode);
        if (fd < 0 && errno != EEXIST) return std::nullopt;
    }
    if (fd < 0) return std::nullopt;
    bool ok = WriteAll(fd, bytes);
    struct stat written {};
    if (ok && old.exists) {
        // Only root can give the file back to its owner; for anyone else the new file stays theirs.
        if (::fstat(fd, &written) == 0 && (written.st_uid != old.owner || written.st_gid != old.group)) {
            [[maybe_unused]] const int ignored = ::fchown(fd, old.owner, old.group);
        }
        // Must follow fchown, which can clear the set-user-ID and set-group-ID bits.
        ok = ::fchmod(fd, old.mode & kPermissionBits) == 0;
    }
    // Taken after the last write, so size and time are final. The rename keeps inode, size and
    // modification time, so this key matches a later stat of the path.
    ok = ok && ::fstat(fd, &written) == 0;
    // close can report a late write error, so it is checked before the rename. It stands first so
    // that the descriptor is closed even when ok is already false.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::renameat(folder, tempName.constData(), folder, name.constData()) == 0;
    if (!ok) {
        ::unlinkat(folder, tempName.constData(), 0);
        return std::nullopt;
    }
    return KeyOf(written);
}

// A link is followed, so that the file it leads to is replaced and the link stays.
QString WriteTarget(const QString& realPath) {
    const QFileInfo info(realPath);
    if (!info.isSymLink()) return realPath;
    // The canonical path is empty when the link leads to nothing; the link's own target then says
    // where the file is to be created.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

}  // namespace

std::shared_ptr<const IniDocument> LoadIniDocument(const QString& realPath, std::optional<IniFileId>* id) {
    Give(id, {});
    if (realPath.isEmpty()) return EmptyDocument();
    const QByteArray native = QFile::encodeName(realPath);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return EmptyDocument();
    {
        // The lock ends with this block, before the file is read. Two threads may therefore parse
        // the same file at once, and the later Remember() wins.
        Cache& cache = ProcessCache();
        QMutexLocker lock(&cache.mutex);
        const auto it = cache.entries.constFind(realPath);
        if (it != cache.entries.cend() && it->key == KeyOf(info)) {
            Give(id, std::optional(IdOf(it->key)));
            return it->document;
        }
    }
    const std::optional<Snapshot> snapshot = ReadSnapshot(native);
    if (!snapshot || !snapshot->exists) return EmptyDocument();
    auto document = std::make_shared<const IniDocument>(IniDocument::parse(snapshot->bytes));
    // Stored with the key from the opened file, not from the stat above, because the file may have
    // been replaced between the two.
    Remember(realPath, snapshot->key, document);
    Give(id, std::optional(IdOf(snapshot->key)));
    return document;
}

bool ModifyIniFile(const QString& realPath, const std::function<bool(IniDocument&)>& edit,
                   std::optional<IniFileId>* written) {
    Give(written, {});
    if (realPath.isEmpty()) return false;
    // A copy, because the cached document is shared and edit may change what it is given. When
    // nothing changes, written already holds the id from this load.
    IniDocument probe = *LoadIniDocument(realPath, written);
    if (!edit(probe)) return true;
    // From here on a failure must leave written empty, so the id from the trial run is dropped.
    Give(written, {});

    const QString target = WriteTarget(realPath);
    // /home/u/x.ini splits into /home/u and x.ini, and /x.ini into / and x.ini. A target without a
    // slash is refused.
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0) return false;
    const QByteArray folderPath = QFile::encodeName(slash == 0 ? QStringLiteral("/") : target.left(slash));
    const QByteArray name = QFile::encodeName(target.mid(slash + 1));
    Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat folderInfo {};
    if (!folder.valid() || name.isEmpty() || ::fstat(folder.get(), &folderInfo) != 0 ||
        (folderInfo.st_mode & kAnyWriteBit) == 0)
        return false;
    // Where the file system has no flock (some network mounts) the write goes ahead unlocked:
    // the rename still keeps every reader's view whole.
    while (::flock(folder.get(), LOCK_EX) != 0 && errno == EINTR) {
    }

    // Read under the lock and past the cache, since another process may have written after the
    // trial run. The lock lasts until folder is closed on return.
    const std::optional<Snapshot> current = ReadSnapshot(folderPath + '/' + name);
    if (!current) return false;
    IniDocument document = IniDocument::parse(current->bytes);
    if (!edit(document)) {
        if (current->exists) Give(written, std::optional(IdOf(current->key)));
        return true;
    }
    // Tested after the edit, so that an edit without effect succeeds even on a read-only file.
    if (current->exists && (current->mode & kAnyWriteBit) == 0) return false;
    const std::optional<FileKey> key = ReplaceFile(folder.get(), name, document.bytes(), *current);
    if (!key) return false;
    Remember(realPath, *key, std::make_shared<const IniDocument>(std::move(document)));
    Give(written, std::optional(IdOf(*key)));
    return true;
}

void FlushIniCache() {
    Cache& cache = ProcessCache();
    QMutexLocker lock(&cache.mutex);
    cache.entries.clear();
}

}  // namespace platform
