// Copying one file for an install, and the copy status that says how it failed.
//
// The copy is written under a temporary name beside the destination and renamed over it only when
// the whole file, its date and time and its permission bits are in place: a copy that fails half-way
// (a short write counts as a failure) leaves the installed file whole and no temporary file behind.
// A copied program stays executable.
#pragma once

#include <QString>
#include <cstdint>

namespace setup {

// Copy status flags: 0 is success.
enum CopyStatus : uint32_t {
    kCopyOk = 0,
    VIF_WRITEPROT = 0x0040,
    VIF_OUTOFSPACE = 0x0100,
    VIF_ACCESSVIOLATION = 0x0200,
    VIF_CANNOTCREATE = 0x0800,
    VIF_CANNOTDELETE = 0x1000,
    VIF_CANNOTRENAME = 0x2000,
    VIF_OUTOFMEMORY = 0x8000,
    VIF_CANNOTREADSRC = 0x10000,
    VIF_CANNOTREADDST = 0x20000,
    // The user chose to keep the installed file; not an error.
    kCopySkipped = 1u << 28,
};

inline constexpr int kCopyBufferSize = 16536;
inline constexpr int kCopyBufferMinimum = 2048;

// The message id of the first flag set (clearing it); 22909 and a cleared status when none of the
// known flags is set. Callers report ids until the status is 0.
uint32_t CopyStatusMessageId(uint32_t& status);

// Copies source to destination keeping the source's DOS date and time; returns the copy status.
// A read-only destination is not replaced (VIF_WRITEPROT).
uint32_t CopyFileKeepTime(const QString& source, const QString& destination);

// True when the file exists and cannot be opened for exclusive use.
bool IsFileInUse(const QString& path);

}  // namespace setup
