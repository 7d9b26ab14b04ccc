/*
 * Decides whether a source file should replace an installed one. CompareForInstall gathers the
 * time and version results of the smaller functions and weighs them, with versions taking
 * precedence over times. The functions share one set of result codes, so a negative value can mean
 * older, no version or missing, and callers must tell these apart.
 */
#include "setup/version_compare.h"

#include <QByteArray>

#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "platform/version_info.h"

namespace setup {
namespace {

int Compare(uint64_t a, uint64_t b) {
    return a > b ? kNewer : (a < b ? kOlder : kSame);
}

}  // namespace

int GetFileModifiedTime(const QString& path, int64_t* seconds) {
    const std::optional<QDateTime> modified = platform::GetFileTime(path);
    if (!modified) return kMissing;
    *seconds = modified->toSecsSinceEpoch();
    return 0;
}

int CompareFileTimes(const QString& path, int64_t seconds) {
    int64_t own = 0;
    if (GetFileModifiedTime(path, &own) != 0) return kMissing;
    return Compare(static_cast<uint64_t>(own), static_cast<uint64_t>(seconds));
}

int GetFileVersionNumbers(const QString& path, uint32_t* mostSignificant, uint32_t* leastSignificant) {
    *mostSignificant = 0;
    *leastSignificant = 0;
    if (!platform::FileExists(path)) return kMissing;
    platform::FileHandle file;
    // From here kOlder stands for "cannot be read", not for a comparison; CompareForInstall relies
    // on it to tell a locked or damaged file from one without a version.
    if (!file.open(path, platform::OF_READ | platform::OF_SHARE_DENY_NONE)) return kOlder;
    const int64_t size = file.size();
    if (size < 0) return kOlder;
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (file.read(bytes.data(), size) != size) return kOlder;
    const std::optional<platform::FileVersionInfo> info = platform::ParseVersionInfo(bytes);
    if (!info) return kNoVersion;
    *mostSignificant = info->fileVersionMs;
    *leastSignificant = info->fileVersionLs;
    return 0;
}

int CompareFileVersion(const QString& path, uint32_t mostSignificant, uint32_t leastSignificant) {
    uint32_t ms = 0;
    uint32_t ls = 0;
    const int read = GetFileVersionNumbers(path, &ms, &ls);
    if (read == kMissing) return kMissing;
    // An unreadable file is folded into kNoVersion, so that -1 from this function can only mean an
    // older version.
    if (read != 0) return kNoVersion;
    // The high half must outweigh the low one: 65540 and 0 become 0x0001000400000000, above any
    // version whose high half is 65539.
    const uint64_t own = uint64_t(ms) << 32 | ls;
    return Compare(own, uint64_t(mostSignificant) << 32 | leastSignificant);
}

int CompareForInstall(const QString& source, const QString& destination) {
    if (!platform::FileExists(source)) return kMissing;
    if (!platform::FileExists(destination)) return kNewer;
    int64_t destinationTime = 0;
    if (GetFileModifiedTime(destination, &destinationTime) != 0) return kNewer;
    const int byTime = CompareFileTimes(source, destinationTime);
    uint32_t ms = 0;
    uint32_t ls = 0;
    const int destinationVersion = GetFileVersionNumbers(destination, &ms, &ls);
    if (destinationVersion == kOlder) return kNewer;  // unreadable: replace it
    // If the destination has no version, ms and ls are 0. The result then only tells whether the
    // source has a version, not which file is newer.
    const int bySource = CompareFileVersion(source, ms, ls);
    const bool destinationHasOne = destinationVersion == 0;
    const bool sourceHasOne = bySource != kNoVersion && bySource != kMissing;
    // Time decides only when neither file has a version. Otherwise the file with a version wins
    // over the one without, whatever their times.
    if (!destinationHasOne && !sourceHasOne) return byTime;
    if (!destinationHasOne) return kNewer;
    if (!sourceHasOne) return kOlder;
    return bySource;
}

}  // namespace setup
