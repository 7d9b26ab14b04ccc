/*
 * Copies one file through a temporary neighbour and turns the resulting status flags into message
 * ids. CopyFileKeepTime checks both ends, lets CopyInto fill and stamp the temporary file, and
 * then renames it over the destination. A failure in either of these last two steps deletes the
 * temporary file before the status is returned.
 */
#include "setup/copy_file.h"

#include <array>
#include <new>
#include <vector>

#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "setup/setup_errors.h"

namespace setup {
namespace {

struct FlagMessage {
    uint32_t flag;
    uint32_t id;
};
// The order here is the order in which several flags of one status are reported.
constexpr std::array kFlagMessages = {
    FlagMessage{VIF_WRITEPROT, kMsgWriteProtected},
    FlagMessage{VIF_OUTOFSPACE, kMsgOutOfSpace},
    FlagMessage{VIF_ACCESSVIOLATION, kMsgAccessViolation},
    FlagMessage{VIF_CANNOTCREATE, kMsgCannotCreateTemp},
    FlagMessage{VIF_CANNOTDELETE, kMsgCannotDelete},
    FlagMessage{VIF_CANNOTRENAME, kMsgCannotRename},
    FlagMessage{VIF_OUTOFMEMORY, kMsgNoMemory},
    FlagMessage{VIF_CANNOTREADSRC, kMsgCannotReadFile},
    FlagMessage{VIF_CANNOTREADDST, kMsgCannotReadFile},
};

bool OpenShared(platform::FileHandle& file, const QString& path) {
    return file.open(path, platform::OF_READ | platform::OF_SHARE_DENY_NONE) ||
           file.open(path, platform::OF_READ | platform::OF_SHARE_COMPAT);
}

// The largest buffer that can be had, halving from the full size; empty below the minimum.
std::vector<char> CopyBuffer() {
    // The sizes tried are 16536, 8268, 4134 and 2067; the next half, 1033, is below the minimum.
    for (int size = kCopyBufferSize; size >= kCopyBufferMinimum; size /= 2) {
        try {
            return std::vector<char>(static_cast<size_t>(size));
        } catch (const std::bad_alloc&) {
        }
    }
    return {};
}

// Takes the source already open and closes it itself once the data is written.
uint32_t CopyInto(platform::FileHandle& source, const QString& sourcePath, const QString& temporary) {
    std::vector<char> buffer = CopyBuffer();
    if (buffer.empty()) return VIF_OUTOFMEMORY;
    platform::FileHandle target;
    if (!target.create(temporary)) return VIF_CANNOTCREATE;
    const int64_t size = static_cast<int64_t>(buffer.size());
    while (true) {
        const int64_t got = source.read(buffer.data(), size);
        if (got < 0) return VIF_CANNOTREADSRC;
        if (got > 0 && target.write(buffer.data(), got) != got) return VIF_CANNOTREADDST;
        // A read shorter than the buffer marks the end of the file. A file that fills the last
        // buffer exactly takes one more round, which reads 0 bytes and writes nothing.
        if (got < size) break;
    }
    // The target is closed before its time is set, because later writing would change the time
    // again.
    if (!target.flush() || !target.close()) return VIF_CANNOTREADDST;
    source.close();
    platform::FileHandle again;
    if (!OpenShared(again, sourcePath)) return VIF_CANNOTREADSRC;
    const auto stamp = platform::GetDosFileTime(sourcePath);
    again.close();
    if (!stamp) return VIF_CANNOTREADSRC;
    if (!platform::SetDosFileTime(temporary, stamp->first, stamp->second) ||
        !platform::CopyFilePermissions(sourcePath, temporary))
        return VIF_CANNOTREADDST;
    return kCopyOk;
}

}  // namespace

// With status 0x0840 the first call returns the write-protected id and leaves 0x0800, and the
// second returns the cannot-create id and leaves 0. Unknown bits are dropped together, so a
// caller's loop ends.
uint32_t CopyStatusMessageId(uint32_t& status) {
    for (const FlagMessage& entry : kFlagMessages) {
        if (status & entry.flag) {
            status &= ~entry.flag;
            return entry.id;
        }
    }
    status = 0;
    return kMsgCopyFailed;
}

uint32_t CopyFileKeepTime(const QString& source, const QString& destination) {
    platform::FileHandle input;
    // Opened before the destination is examined, so an unreadable source is the failure reported
    // when both ends have a problem.
    if (!OpenShared(input, source)) return VIF_CANNOTREADSRC;
    const std::optional<unsigned> existing = platform::GetFileAttributes(destination);
    if (existing && (*existing & platform::kAttrReadOnly)) return VIF_WRITEPROT;
    if (existing && (*existing & platform::kAttrDirectory)) return VIF_CANNOTCREATE;
    // Staying in the destination's directory keeps the final step a plain rename.
    const QString temporary = destination + QStringLiteral(".~cp");
    const uint32_t status = CopyInto(input, source, temporary);
    if (status != kCopyOk) {
        platform::DeleteFile(temporary);
        return status;
    }
    if (!platform::RenameFile(temporary, destination)) {
        platform::DeleteFile(temporary);
        return VIF_CANNOTRENAME;
    }
    return kCopyOk;
}

// A missing file or a directory counts as not in use; for an existing file, any failure of the
// exclusive open counts as in use.
bool IsFileInUse(const QString& path) {
    if (!platform::FileExists(path) || platform::DirectoryExists(path)) return false;
    platform::FileHandle file;
    return !file.open(path, platform::OF_READ | platform::OF_SHARE_EXCLUSIVE);
}

}  // namespace setup
