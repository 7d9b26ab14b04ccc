// Version resources. A program or library file carries a fixed version block (found by its signature
// 0xFEEF04BD) and a "FileVersion" text; our own programs embed one (ZOV_EMBED_VERSION_BLOCK).
// The block is taken only where the "VS_VERSION_INFO" key stands before the signature, in 16-bit
// characters or in the older 8-bit form; every offset and length read from the file is bounded.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <future>
#include <optional>

#include "platform/version_block.h"

namespace platform {

struct FileVersionInfo {
    uint32_t fileVersionMs = 0;  // major << 16 | minor
    uint32_t fileVersionLs = 0;  // build << 16 | revision
    uint32_t productVersionMs = 0;
    uint32_t productVersionLs = 0;
    QString fileVersionText;  // the "FileVersion" string, empty when absent
};

// Reads the version resource from the bytes of a file; nothing when it has no fixed block.
std::optional<FileVersionInfo> ParseVersionInfo(const QByteArray& fileBytes);
// The same for a file by DOS path.
std::optional<FileVersionInfo> ReadVersionInfo(const QString& dosPath);
// The version resource of the running program's own file (read once).
std::optional<FileVersionInfo> OwnVersionInfo();
// Reads the program's own version resource on a worker thread, so that OwnVersionInfo finds it read
// (or waits for it); the future ends with the read.
std::future<void> ReadOwnVersionInfoAhead();

// The bytes of a version resource for the given numbers, as ParseVersionInfo reads it back.
// Its FileVersion text is "major.minor.build.revision".
QByteArray MakeVersionResource(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision);

}  // namespace platform
