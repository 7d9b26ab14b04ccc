// INI files by real path: the cache behind the profile calls and their locked writes.
//
// LoadIniDocument() costs one stat when the file has not changed since it was last parsed (same
// device, inode, size and modification time to the nanosecond). A missing or unreadable file reads
// as an empty document. The cache belongs to the process and is safe to use from several threads.
//
// ModifyIniFile() takes an exclusive flock() on the file's folder, which serialises the writers of
// every file in that folder across processes, parses the file as it is now, applies the edit and,
// when the edit changed something, writes a temporary file in the same folder and renames it over
// the file, keeping its permission bits. It fails, leaving the file as it was and no temporary file
// behind, when the file has no write permission bit (even for root), the folder has none or
// cannot be written, or the file exists but cannot be read.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ini_document.h"

namespace platform {

// Which file a path led to, so that a caller can tell when it has been replaced.
struct IniFileId {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const IniFileId&) const = default;
};

// id, when given, receives the file's identity, or nothing when the file is missing or unreadable.
std::shared_ptr<const IniDocument> LoadIniDocument(const QString& realPath,
                                                   std::optional<IniFileId>* id = nullptr);

// edit returns true when it changed the document; it may be called more than once (first on the
// cached document, to skip the lock when nothing would change). An edit that changes nothing
// succeeds without touching the file. written, when given, receives the identity of the file as the
// call leaves it (nothing when there is none).
bool ModifyIniFile(const QString& realPath, const std::function<bool(IniDocument&)>& edit,
                   std::optional<IniFileId>* written = nullptr);

void FlushIniCache();

}  // namespace platform
