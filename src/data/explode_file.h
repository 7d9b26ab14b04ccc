// Expands a compressed article file into a destination file (or compresses one), after checking the
// names and the free space of the destination drive. Nothing is reported here: every failure ends in
// the result's status and the caller reports. The output goes to a temporary file that replaces the
// destination only when the stream was whole, so a damaged or truncated source, a full disc or an
// expansion past the output limit leaves an existing destination as it was and no half file.
#pragma once

#include <QString>
#include <cstdint>

enum ExplodeStatus : uint16_t {
    kExplodeOk = 0,
    kExplodeNoMemory = 1,
    kExplodeDiskSpace = 2,
    kExplodeUserAbort = 3,
    kExplodeBadOutput = 4,  // invalid output file specification
    kExplodeBadDrive = 5,   // invalid drive specification
    kExplodeFailed = 6,     // the stream could not be expanded (or compressed) and written
    kExplodeBadInput = 7,   // invalid input file specification
};

struct ExplodeResult {
    uint16_t status = kExplodeOk;
    uint16_t libraryCode = 0;  // always 0
    uint16_t direction = 0;    // the compress flag that was passed
};

// The largest file an expansion may write: an article file is far smaller, a stream that claims more
// is damaged.
inline constexpr int64_t kExplodeOutputLimit = int64_t{64} << 20;
// At or below this many free bytes the user is asked whether to go on.
inline constexpr int64_t kLowDiskSpaceBytes = 2000000;

// compress false expands; askOverwrite asks before an existing destination is replaced. A scratch
// destination (a working copy) is not flushed to the disc before it replaces the old one.
void ExplodeFile(const QString& source, const QString& destination, bool compress, bool askOverwrite,
                 ExplodeResult* result, int64_t outputLimit = kExplodeOutputLimit, bool scratch = false);

// True when the destination names a usable drive with room (or the user goes on anyway).
bool CheckExplodeDiskSpace(const QString& destination, ExplodeResult* result);
// The question of CheckExplodeDiskSpace for a number of free bytes: true to go on.
bool ConfirmFreeDiskSpace(int64_t freeBytes, ExplodeResult* result);

// True when the whole stream was expanded (or compressed) into the destination.
bool RunExplode(const QString& source, const QString& destination, bool compress, ExplodeResult* result,
                int64_t outputLimit = kExplodeOutputLimit, bool scratch = false);
