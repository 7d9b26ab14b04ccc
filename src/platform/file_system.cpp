/*
 * Carries out DOS-style file operations through POSIX calls. A DOS path is turned into a host path
 * by RealPath, and an empty result counts as failure. Queries and the checks before a change go
 * through StatOf, whose result AttributesOf and ModifiedOf translate into DOS terms; FindFiles
 * uses the same two helpers, so a listing and a single query agree. Nothing is cached between
 * calls, and failure comes back as false, nullopt, an empty list or -1.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/dos_path.h"
#include "platform/machine.h"

namespace platform {
namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr int kDosEpochYear = 1980;
constexpr int kDosLastYear = 2107;

QByteArray Encoded(const QString& realPath) {
    return QFile::encodeName(realPath);
}

// The status of what a DOS path names (links followed); nullopt when it does not exist.
std::optional<struct stat> StatOf(const QString& dosPath) {
    const QString real = RealPath(dosPath);
    struct stat info;
    if (real.isEmpty() || ::stat(Encoded(real).constData(), &info) != 0) return std::nullopt;
    return info;
}

// The name is passed separately because stat data holds none, and hidden depends on it alone. A
// file ".cfg" with mode 0444 gives archive, read-only and hidden: 0x20 | 0x01 | 0x02 = 0x23. One
// write bit for owner, group or others is enough to keep read-only off.
unsigned AttributesOf(const struct stat& info, const QString& name) {
    // A folder without write bits (a disc's) is still a plain folder to directory searches.
    if (S_ISDIR(info.st_mode)) return name.startsWith(u'.') ? kAttrDirectory | kAttrHidden : kAttrDirectory;
    unsigned attributes = kAttrArchive;
    if ((info.st_mode & kWriteBits) == 0) attributes |= kAttrReadOnly;
    if (name.startsWith(u'.')) attributes |= kAttrHidden;
    return attributes;
}

// Nanoseconds are cut to whole milliseconds, the resolution of QDateTime.
QDateTime ModifiedOf(const struct stat& info) {
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 +
                                          info.st_mtim.tv_nsec / 1000000);
}

// Relies on the full form of a path, in which only a root such as "C:\" has three characters; a
// relative path must go through FullDosPath first.
bool IsDriveRoot(const QString& fullDosPath) {
    return fullDosPath.size() == 3;
}

// Pattern "*AB" on "AAB": the star first takes nothing, "A" matches, then "B" fails against the
// second "A"; the star now takes one character and "AB" matches the rest. Only the last star needs
// retrying, since an earlier one taking more could not open up a match that the later one misses.
bool MatchFrom(const QString& pattern, qsizetype p, const QString& name, qsizetype n) {
    // Iterative glob: remember the last '*' and retry it one character further on a mismatch.
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so whatever pattern remains may only be stars, which match nothing.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

}  // namespace

bool MatchesDosWildcard(const QString& pattern, const QString& name) {
    if (MatchFrom(pattern, 0, name, 0)) return true;
    // "X.*" also takes names without an extension ("*.*" is every name); "X." takes only those.
    if (pattern.endsWith(QStringLiteral(".*"))) return MatchFrom(pattern.chopped(2), 0, name, 0);
    // Without the test for a dot in the name, "*." would shrink to "*" and take "A.TXT" too.
    if (pattern.endsWith(u'.') && !name.contains(u'.')) return MatchFrom(pattern.chopped(1), 0, name, 0);
    return false;
}

QList<DirEntry> FindFiles(const QString& dosPattern, unsigned attributeMask) {
    // A path ending in a separator names a directory and no pattern, so nothing matches.
    if (dosPattern.endsWith(u'\\') || dosPattern.endsWith(u'/')) return {};
    const QString full = FullDosPath(dosPattern);
    const QString pattern = DosFileName(full);
    if (full.isEmpty() || pattern.isEmpty()) return {};
    const QString directory = RealPath(DosDirectory(full));
    if (directory.isEmpty()) return {};
    const std::optional<DriveInfo> drive = Machine::current().drive(full[0]);
    // Canonical, because it is compared below with canonical link targets.
    const QString driveRoot = QFileInfo(drive->root).canonicalFilePath();

    QList<DirEntry> entries;
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        // A backslash is legal in a host name but separates folders in a DOS path, so such an
        // entry could not be named by one.
        if (name.contains(u'\\') || !MatchesDosWildcard(pattern, name)) continue;
        struct stat info;
        const QString real = directory + u'/' + name;
        // stat follows links, so a link is listed with its target's kind, size and time, and a
        // dangling one is skipped.
        if (::stat(Encoded(real).constData(), &info) != 0) continue;
        if (!S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode)) continue;
        if (QFileInfo(real).isSymLink()) {
            const QString target = QFileInfo(real).canonicalFilePath();
            // A link is listed only when it leads to the drive's root or below it. The added slash
            // keeps a root "/d/c" from accepting "/d/c2/file".
            if (target != driveRoot && !target.startsWith(driveRoot + u'/')) continue;
        }
        const unsigned attributes = AttributesOf(info, name);
        if ((attributes & kAttrDirectory) && !(attributeMask & kAttrDirectory)) continue;
        if ((attributes & kAttrHidden) && !(attributeMask & kAttrHidden)) continue;
        entries.append(
            {name, attributes, S_ISREG(info.st_mode) ? qint64(info.st_size) : 0, ModifiedOf(info)});
    }
    // The iterator promises no useful order. Names equal but for case, such as "a.txt" and
    // "A.TXT", are ordered by exact comparison, so the result is the same on every call.
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
        const int blind = a.name.compare(b.name, Qt::CaseInsensitive);
        return blind != 0 ? blind < 0 : a.name < b.name;
    });
    return entries;
}

bool FileExists(const QString& dosPath) {
    return StatOf(dosPath).has_value();
}

bool DirectoryExists(const QString& dosPath) {
    const auto info = StatOf(dosPath);
    return info && S_ISDIR(info->st_mode);
}

std::optional<qint64> FileSize(const QString& dosPath) {
    const auto info = StatOf(dosPath);
    if (!info || !S_ISREG(info->st_mode)) return std::nullopt;
    return qint64(info->st_size);
}

std::optional<unsigned> GetFileAttributes(const QString& dosPath) {
    const auto info = StatOf(dosPath);
    if (!info) return std::nullopt;
    return AttributesOf(*info, DosFileName(FullDosPath(dosPath)));
}

bool SetFileAttributes(const QString& dosPath, unsigned attributes) {
    const auto info = StatOf(dosPath);
    if (!info) return false;
    if (S_ISDIR(info->st_mode)) return true;  // a folder's write bit means something else here
    // Keeps the set-id and sticky bits along with the permissions, as chmod replaces them all.
    mode_t mode = info->st_mode & 07777;
    // Setting read-only removes write permission for everyone, while clearing it gives it back to
    // the owner only: 0664 becomes 0444, then 0644.
    mode = (attributes & kAttrReadOnly) ? (mode & ~kWriteBits) : (mode | S_IWUSR);
    return ::chmod(Encoded(RealPath(dosPath)).constData(), mode) == 0;
}

bool CopyFilePermissions(const QString& fromDosPath, const QString& toDosPath) {
    const std::optional<struct stat> from = StatOf(fromDosPath);
    const QString to = RealPath(toDosPath);
    // Leaves out the set-id and sticky bits, so a copy never gains them. A source of 0555 gives a
    // copy of 0755.
    constexpr mode_t kPermissionBits = 0777;
    // The copy belongs to whoever made it: readable and writable by its owner whatever the source was.
    return from && !to.isEmpty() &&
           ::chmod(Encoded(to).constData(), (from->st_mode & kPermissionBits) | S_IRUSR | S_IWUSR) == 0;
}

std::optional<QDateTime> GetFileTime(const QString& dosPath) {
    const auto info = StatOf(dosPath);
    if (!info) return std::nullopt;
    return ModifiedOf(*info);
}

bool SetFileTime(const QString& dosPath, const QDateTime& modified) {
    const QString real = RealPath(dosPath);
    if (real.isEmpty() || !modified.isValid()) return false;
    const qint64 ms = modified.toMSecsSinceEpoch();
    struct timespec times[2];
    times[0].tv_sec = 0;
    // Leaves the access time as it is; only the modification time is set.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(ms / 1000);
    times[1].tv_nsec = long(ms % 1000) * 1000000;
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder, which
    // utimensat rejects. For -1 ms, 0 s and -1000000 ns become -1 s and 999000000 ns.
    if (times[1].tv_nsec < 0) {
        times[1].tv_sec -= 1;
        times[1].tv_nsec += 1000000000;
    }
    return ::utimensat(AT_FDCWD, Encoded(real).constData(), times, 0) == 0;
}

std::optional<std::pair<uint16_t, uint16_t>> GetDosFileTime(const QString& dosPath) {
    const std::optional<QDateTime> modified = GetFileTime(dosPath);
    if (!modified) return std::nullopt;
    // DOS time stamps cover 1980 to 2107 in two-second steps; clamp what lies outside.
    QDateTime local = modified->toLocalTime();
    const QDateTime first(QDate(kDosEpochYear, 1, 1), QTime(0, 0));
    const QDateTime last(QDate(kDosLastYear, 12, 31), QTime(23, 59, 58));
    // Must come before the packing: a year before 1980 would give a negative offset and spoil the
    // date word.
    local = std::clamp(local, first, last);
    const QDate date = local.date();
    const QTime time = local.time();
    // Seven bits of year, four of month, five of day: 15 March 2024 is 44 << 9 | 3 << 5 | 15 =
    // 22639. Below, 13:45:31 is 13 << 11 | 45 << 5 | 15 = 28079, the odd second being lost.
    const auto dosDate = uint16_t(((date.year() - kDosEpochYear) << 9) | (date.month() << 5) | date.day());
    const auto dosTime = uint16_t((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
    return std::pair{dosDate, dosTime};
}

bool SetDosFileTime(const QString& dosPath, uint16_t dosDate, uint16_t dosTime) {
    const QDate date(kDosEpochYear + (dosDate >> 9), (dosDate >> 5) & 0x0f, dosDate & 0x1f);
    const QTime time(dosTime >> 11, (dosTime >> 5) & 0x3f, (dosTime & 0x1f) * 2);
    // The packed fields can hold impossible values, such as month 0, day 0 or a seconds field of
    // 30 (60 seconds); these are refused and the file keeps its time.
    if (!date.isValid() || !time.isValid()) return false;
    return SetFileTime(dosPath, QDateTime(date, time));
}

bool MakeDirectory(const QString& dosPath) {
    const QString real = RealPath(dosPath);
    return !real.isEmpty() && ::mkdir(Encoded(real).constData(), 0777) == 0;
}

bool RemoveDirectory(const QString& dosPath) {
    const QString full = FullDosPath(dosPath);
    if (full.isEmpty() || IsDriveRoot(full)) return false;
    const QString real = RealPath(full);
    return !real.isEmpty() && ::rmdir(Encoded(real).constData()) == 0;
}

bool DeleteFile(const QString& dosPath) {
    const auto info = StatOf(dosPath);
    // unlink asks for write permission on the folder, not on the file, so read-only has to be
    // tested here.
    if (!info || S_ISDIR(info->st_mode) || (info->st_mode & kWriteBits) == 0) return false;
    return ::unlink(Encoded(RealPath(dosPath)).constData()) == 0;
}

bool RenameFile(const QString& fromDosPath, const QString& toDosPath) {
    const auto from = StatOf(fromDosPath);
    const QString to = RealPath(toDosPath);
    if (!from || to.isEmpty() || IsDriveRoot(FullDosPath(fromDosPath))) return false;
    struct stat target;
    // rename would silently replace an existing file, even a read-only one, so the target is
    // examined first. A failing stat is taken to mean that there is no target.
    if (::stat(Encoded(to).constData(), &target) == 0 &&
        (S_ISDIR(target.st_mode) || (target.st_mode & kWriteBits) == 0)) {
        return false;  // neither a folder nor a read-only file is replaced
    }
    return ::rename(Encoded(RealPath(fromDosPath)).constData(), Encoded(to).constData()) == 0;
}

qint64 FreeDiskSpace(const QString& dosPath) {
    const QString full = FullDosPath(dosPath);
    if (full.isEmpty()) return -1;
    const QString root = RealPath(full.left(3));
    struct statvfs info;
    if (root.isEmpty() || ::statvfs(Encoded(root).constData(), &info) != 0) return -1;
    // Counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096 bytes
    // give 4096000.
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

}  // namespace platform
