/*
 * Translates between DOS paths and real ones and keeps the current drive and a current directory
 * per drive. `FullDosPath` works on the text alone, and `RealPath` takes its result down the real
 * directories, matching names without regard to case. `DosPathFromReal` goes the other way. An
 * empty string is the failure result of these conversions. The current place is shared by the
 * whole process behind one mutex, which is not recursive, so functions that need it must do their
 * calls to each other before locking.
 */
#include "platform/dos_path.h"

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include "platform/machine.h"

namespace platform {
namespace {

constexpr qsizetype kDriveRootLength = 3;  // "C:\"

struct CurrentPlace {
    QMutex mutex;
    // Null until a drive has been set; `CurrentDrive` then falls back on the default.
    QChar drive;
    QHash<QChar, QString> directories;  // full DOS form, per drive letter
};

CurrentPlace& Place() {
    static CurrentPlace place;
    return place;
}

bool IsSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool HasDriveLetter(const QString& path) {
    return path.size() >= 2 && path[1] == u':' && path[0].unicode() < 0x80 && path[0].isLetter();
}

QString RootOf(QChar letter) {
    return QString(letter) + QStringLiteral(":\\");
}

// Without any drives the answer is still C, so callers have to check that the drive exists.
QChar DefaultDrive(const Machine& machine) {
    if (machine.drive(u'C')) return u'C';
    const QList<DriveInfo> drives = machine.drives();
    return drives.isEmpty() ? QChar(u'C') : drives.first().letter;
}

// What lstat says of a real path: whether anything is there, and whether it is a symbolic link.
struct EntryKind {
    bool exists = false;
    bool link = false;
};

EntryKind KindOf(const QString& realPath) {
    struct stat info;
    // `lstat` looks at the link itself, so a link whose target is gone still counts as existing.
    if (::lstat(QFile::encodeName(realPath).constData(), &info) != 0) return {};
    return {true, S_ISLNK(info.st_mode)};
}

struct MatchedEntry {
    QString name;  // empty when none
    bool link = false;
};

// The entry of a real directory that a DOS name stands for: the exact-case entry when there is one,
// else the first case-blind match in sorted order; empty when none.
MatchedEntry MatchEntry(const QString& directory, const QString& name) {
    if (const EntryKind kind = KindOf(directory + u'/' + name); kind.exists) return {name, kind.link};
    QString best;
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString candidate = it.fileName();
        // Taking the smallest name makes the choice independent of the order in which the
        // directory is listed: for "readme", "README" wins over "Readme".
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 && (best.isEmpty() || candidate < best)) {
            best = candidate;
        }
    }
    if (best.isEmpty()) return {};
    return {best, KindOf(directory + u'/' + best).link};
}

// The added slash keeps /data/c2 from counting as inside /data/c. The root "/" needs its own test,
// since adding a slash to it would give "//".
bool IsInside(const QString& path, const QString& root) {
    return path == root || path.startsWith(root + u'/') || root == u'/';
}

}  // namespace

// With C:\GAMES\SAVE as the current directory, "..\A.DAT" becomes C:\GAMES\A.DAT. A path such as
// "D:X" starts from the current directory of D, not from that of the current drive.
QString FullDosPath(const QString& dosPath) {
    if (dosPath.isEmpty() || dosPath.contains(QChar(0))) return {};
    const Machine& machine = Machine::current();
    QChar letter;
    QString rest;
    if (HasDriveLetter(dosPath)) {
        letter = dosPath[0].toUpper();
        rest = dosPath.mid(2);
    } else {
        letter = CurrentDrive();
        rest = dosPath;
    }
    if (!machine.drive(letter)) return {};

    QStringList parts;
    if (rest.isEmpty() || !IsSeparator(rest[0])) {
        parts = CurrentDirectory(letter).mid(kDriveRootLength).split(u'\\', Qt::SkipEmptyParts);
    }
    rest.replace(u'/', u'\\');
    for (const QString& part : rest.split(u'\\', Qt::SkipEmptyParts)) {
        if (part == u'.') continue;
        if (part == QStringLiteral("..")) {
            // At the root ".." has nothing to remove and is ignored, so the result cannot climb
            // out of the drive.
            if (!parts.isEmpty()) parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return RootOf(letter) + parts.join(u'\\');
}

QString RealPath(const QString& dosPath) {
    const QString full = FullDosPath(dosPath);
    if (full.isEmpty()) return {};
    const std::optional<DriveInfo> drive = Machine::current().drive(full[0]);
    if (!drive) return {};

    QString path = drive->root;
    QString existing = path;  // the deepest prefix found on disc
    bool found = true;
    bool linked = false;  // a symbolic link on the way
    for (const QString& part : full.mid(kDriveRootLength).split(u'\\', Qt::SkipEmptyParts)) {
        // Once a part is missing, the rest is added as it was spelled, without looking at the
        // disc. This gives a usable path for a file that is yet to be created.
        const MatchedEntry entry = found ? MatchEntry(path, part) : MatchedEntry{};
        found = !entry.name.isEmpty();
        linked = linked || entry.link;
        path += u'/' + (found ? entry.name : part);
        if (found) existing = path;
    }
    // Without a link below the root, the path lies inside the drive as it was built.
    if (linked) {
        // A symbolic link may lead anywhere; what it resolves to must still lie inside the drive.
        const QString resolved = QFileInfo(existing).canonicalFilePath();
        // The root is resolved as well, since it may itself be reached through a link.
        const QString root = QFileInfo(drive->root).canonicalFilePath();
        if (resolved.isEmpty() || root.isEmpty() || !IsInside(resolved, root)) return {};
    }
    return path;
}

QString DosPathFromReal(const QString& realPath) {
    if (realPath.isEmpty()) return {};
    const QString path = QDir::cleanPath(QFileInfo(realPath).absoluteFilePath());
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QList<DriveInfo> drives = Machine::current().drives();
    auto match = [&](const QString& candidate, bool canonicalRoots) -> QString {
        const DriveInfo* best = nullptr;
        QString bestRoot;
        for (const DriveInfo& drive : drives) {
            const QString root = canonicalRoots ? QFileInfo(drive.root).canonicalFilePath() : drive.root;
            // The longest root wins when one drive lies within another: with roots /data and
            // /data/cd, the file /data/cd/A.TXT belongs to the second.
            if (root.isEmpty() || !IsInside(candidate, root) || root.size() <= bestRoot.size()) continue;
            best = &drive;
            bestRoot = root;
        }
        if (!best) return {};
        QString rest = candidate.mid(bestRoot.size());
        if (rest.contains(u'\\')) return {};  // a real name with a backslash has no DOS form
        rest.replace(u'/', u'\\');
        if (rest.startsWith(u'\\')) rest.remove(0, 1);
        return RootOf(best->letter) + rest;
    };
    QString dos = match(path, false);
    // The second try resolves links on both sides, for a path that reaches a drive by another
    // route than its root is written.
    if (dos.isEmpty() && !canonical.isEmpty()) dos = match(canonical, true);
    return dos;
}

QChar CurrentDrive() {
    const Machine& machine = Machine::current();
    QMutexLocker lock(&Place().mutex);
    // The remembered drive is checked each time against the current machine; when it is missing
    // the default is returned, but the remembered one is kept.
    if (!Place().drive.isNull() && machine.drive(Place().drive)) return Place().drive;
    return DefaultDrive(machine);
}

// The directories are left as they are, so coming back to a drive finds its old directory again.
bool SetCurrentDrive(QChar letter) {
    const QChar upper = letter.toUpper();
    if (!Machine::current().drive(upper)) return false;
    QMutexLocker lock(&Place().mutex);
    Place().drive = upper;
    return true;
}

QString CurrentDirectory(QChar drive) {
    // `CurrentDrive` takes the lock itself and must be called before it is taken here.
    const QChar letter = drive.isNull() ? CurrentDrive() : drive.toUpper();
    if (!Machine::current().drive(letter)) return {};
    QMutexLocker lock(&Place().mutex);
    return Place().directories.value(letter, RootOf(letter));
}

// Unlike the DOS command for changing directory, this also makes the drive of the path the current
// one. The path is kept in its DOS form, with the caller's spelling of the names.
bool SetCurrentDirectory(const QString& dosPath) {
    const QString full = FullDosPath(dosPath);
    if (full.isEmpty() || !QFileInfo(RealPath(full)).isDir()) return false;
    QMutexLocker lock(&Place().mutex);
    Place().drive = full[0];
    Place().directories.insert(full[0], full);
    return true;
}

// A path that ends in a separator has an empty file name, and "C:B.TXT" gives "B.TXT".
QString DosFileName(const QString& dosPath) {
    for (qsizetype i = dosPath.size() - 1; i >= 0; --i) {
        if (IsSeparator(dosPath[i])) return dosPath.mid(i + 1);
    }
    return HasDriveLetter(dosPath) ? dosPath.mid(2) : dosPath;
}

QString DosDirectory(const QString& dosPath) {
    qsizetype last = -1;
    for (qsizetype i = dosPath.size() - 1; i >= 0 && last < 0; --i) {
        if (IsSeparator(dosPath[i])) last = i;
    }
    if (last < 0) return HasDriveLetter(dosPath) ? dosPath.left(2) : QString();
    // At a root the separator stays: C:\B.TXT gives "C:\", because "C:" alone would mean the
    // current directory of that drive. C:\A\B.TXT gives "C:\A".
    const bool atRoot = last == 0 || (last == 2 && HasDriveLetter(dosPath));
    return dosPath.left(atRoot ? last + 1 : last);
}

// A name that passes adds exactly one part when it is joined to a directory: it cannot name a
// drive, go down a level or go up one.
bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name == u'.' || name == QStringLiteral("..")) return false;
    for (QChar c : name) {
        if (IsSeparator(c) || c == u':' || c.isNull()) return false;
    }
    return true;
}

}  // namespace platform
