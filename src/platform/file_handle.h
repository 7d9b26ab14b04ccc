// Low-level file handles with DOS open and share modes and byte-range locks. Share modes and locks
// are real between processes (open-file-description locks), so two programs, or two workstations on
// one host folder, see each other's opens. A handle is move-only and closes itself.
#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// Open flags, as the DOS open call takes them: one access mode or-ed with one share mode.
enum OpenFlags : unsigned {
    OF_READ = 0x00,
    OF_WRITE = 0x01,
    OF_READWRITE = 0x02,
    OF_SHARE_COMPAT = 0x00,
    OF_SHARE_EXCLUSIVE = 0x10,
    OF_SHARE_DENY_WRITE = 0x20,
    OF_SHARE_DENY_READ = 0x30,
    OF_SHARE_DENY_NONE = 0x40,
};

enum SeekOrigin : int { kSeekSet = 0, kSeekCurrent = 1, kSeekEnd = 2 };

class FileHandle {
public:
    FileHandle() = default;
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Opens an existing file. Fails when it is missing, when access is denied (a read-only file is
    // never opened for writing, even by root) or when another open's share mode conflicts.
    bool open(const QString& dosPath, unsigned flags);
    // Creates the file empty (or truncates it) and opens it for reading and writing, compatible sharing.
    bool create(const QString& dosPath);
    bool close();
    bool isOpen() const { return fd_ >= 0; }

    // Bytes read or written; -1 on failure. A write that stores fewer bytes than asked is a failure.
    int64_t read(void* buffer, int64_t count);
    int64_t write(const void* data, int64_t count);
    // The new position, or -1.
    int64_t seek(int64_t offset, int origin);
    int64_t size() const;
    bool truncate(int64_t length);
    bool flush();

    // Exclusive lock on a byte range, held until unlocked or closed; fails at once when held elsewhere
    // or when it overlaps a range this handle holds. Unlocking names a locked range exactly.
    bool lockRegion(int64_t offset, int64_t length);
    bool unlockRegion(int64_t offset, int64_t length);

    // errno of the last failure.
    int lastError() const { return lastError_; }

private:
    bool takeShareLocks(unsigned flags);
    bool fail(int error);
    int fd_ = -1;
    int lastError_ = 0;
    unsigned access_ = OF_READ;
    std::vector<std::pair<int64_t, int64_t>> locks_;  // regions this handle holds: offset, length
};

}  // namespace platform
