// Files and directories by DOS path: existence, attributes, times, directory searches and
// the directory operations. Every function takes DOS paths (see dos_path.h).
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// DOS attribute bits.
enum FileAttribute : unsigned {
    kAttrNormal = 0x00,
    kAttrReadOnly = 0x01,
    kAttrHidden = 0x02,
    kAttrSystem = 0x04,
    kAttrVolume = 0x08,
    kAttrDirectory = 0x10,
    kAttrArchive = 0x20,
};

struct DirEntry {
    QString name;  // as stored on disc
    unsigned attributes = 0;
    qint64 size = 0;
    QDateTime modified;  // local time
};

// Entries of a directory that match a DOS wildcard ("C:\DATA\*.*", "*.VY?"), in name order
// (case-blind). Plain files always match; directories, hidden and system entries only when their
// bit is in the mask (as a DOS find-first). "." and ".." are never listed.
QList<DirEntry> FindFiles(const QString& dosPattern, unsigned attributeMask);

// True when a DOS wildcard pattern matches a name (case-blind, '*' and '?').
bool MatchesDosWildcard(const QString& pattern, const QString& name);

bool FileExists(const QString& dosPath);  // a file or a directory
bool DirectoryExists(const QString& dosPath);
std::optional<qint64> FileSize(const QString& dosPath);

// Read-only comes from a file's write permission bits (never set for a directory); directory and
// archive (every file) from the kind; hidden from a leading dot.
std::optional<unsigned> GetFileAttributes(const QString& dosPath);
// Sets or clears read-only (the other bits have no counterpart and are ignored).
bool SetFileAttributes(const QString& dosPath, unsigned attributes);
// Gives a file the permission bits of another, so that a copied program stays executable; the
// owner may always read and write the copy.
bool CopyFilePermissions(const QString& fromDosPath, const QString& toDosPath);

// Modification time, local time.
std::optional<QDateTime> GetFileTime(const QString& dosPath);
bool SetFileTime(const QString& dosPath, const QDateTime& modified);
// The same as packed DOS date and time words.
std::optional<std::pair<uint16_t, uint16_t>> GetDosFileTime(const QString& dosPath);
bool SetDosFileTime(const QString& dosPath, uint16_t dosDate, uint16_t dosTime);

bool MakeDirectory(const QString& dosPath);    // one level; false when it exists or cannot be made
bool RemoveDirectory(const QString& dosPath);  // an empty directory
bool DeleteFile(const QString& dosPath);
bool RenameFile(const QString& fromDosPath, const QString& toDosPath);  // replaces an existing target
// Free bytes on the drive of a path; -1 when unknown.
qint64 FreeDiskSpace(const QString& dosPath);

}  // namespace platform
