// The install-or-skip rule: whether a file being installed is newer than the one in place, by its
// version resource, or by modification time when neither has one. Plain functions on DOS paths.
#pragma once

#include <QString>
#include <cstdint>

namespace setup {

// Results shared by the functions below.
enum CompareResult : int {
    kNewer = 1,
    kSame = 0,
    kOlder = -1,
    kNoVersion = -2,
    kMissing = -3,
};

// The file's modification time in seconds: 0, or kMissing.
int GetFileModifiedTime(const QString& path, int64_t* seconds);
// The file's time against a time: kNewer, kSame, kOlder or kMissing.
int CompareFileTimes(const QString& path, int64_t seconds);
// The file-version numbers of its version resource: 0; -1 when the file cannot be read; kNoVersion
// (both numbers 0) without a version resource; kMissing.
int GetFileVersionNumbers(const QString& path, uint32_t* mostSignificant, uint32_t* leastSignificant);
// The file's version against the given numbers (unsigned, most significant first); kNoVersion when its
// numbers cannot be read.
int CompareFileVersion(const QString& path, uint32_t mostSignificant, uint32_t leastSignificant);
// kNewer when the source is newer or the destination missing, kSame, kOlder, kMissing for a missing
// source. A destination whose time or version cannot be read counts as older than the source.
int CompareForInstall(const QString& source, const QString& destination);

}  // namespace setup
