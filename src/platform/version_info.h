// Version resources. A program or library file carries a fixed version block (found by its signature
// 0xFEEF04BD) and a "FileVersion" text; our own programs embed one (ZOV_EMBED_VERSION_BLOCK).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

constexpr uint32_t kVersionSignature = 0xFEEF04BD;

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

// The bytes of a version resource for the given numbers, as ParseVersionInfo reads it back.
QByteArray MakeVersionResource(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision);

}  // namespace platform
