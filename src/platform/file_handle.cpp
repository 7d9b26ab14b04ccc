#include "platform/file_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <limits>

#include "platform/dos_path.h"

namespace platform {
namespace {

constexpr unsigned kAccessMask = 0x03;
constexpr unsigned kShareMask = 0x70;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Share modes are shared locks on four marker bytes far beyond any data. Each open marks what it
// does and what it denies, then looks for another open's marker that conflicts with it.
constexpr off_t kMarkerBase = std::numeric_limits<off_t>::max() - 16;
constexpr int kMarkerCount = 4;
enum Marker : int { kOpenForRead, kOpenForWrite, kDeniesRead, kDeniesWrite };
// Byte-range locks stay below the markers.
constexpr int64_t kLockLimit = kMarkerBase;

bool SetLock(int fd, short type, off_t start, off_t length) {
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// True when another open file description holds any lock on the range (ours never conflict).
bool HeldElsewhere(int fd, off_t start, off_t length) {
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    if (::fcntl(fd, F_OFD_GETLK, &lock) != 0) return true;
    return lock.l_type != F_UNLCK;
}

bool Reads(unsigned access) {
    return access == OF_READ || access == OF_READWRITE;
}
bool Writes(unsigned access) {
    return access == OF_WRITE || access == OF_READWRITE;
}

// Opens a regular file; FIFOs and devices are refused without blocking on them.
int OpenRegular(const QString& dosPath, int flags, int* error) {
    const QString real = RealPath(dosPath);
    if (real.isEmpty()) {
        *error = ENOENT;
        return -1;
    }
    const int fd =
        ::open(QFile::encodeName(real).constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    struct stat info;
    int problem = 0;
    if (::fstat(fd, &info) != 0) {
        problem = errno;
    } else if (S_ISDIR(info.st_mode)) {
        problem = EISDIR;
    } else if (!S_ISREG(info.st_mode)) {
        problem = EACCES;
    } else if ((flags & O_ACCMODE) != O_RDONLY && (info.st_mode & kWriteBits) == 0) {
        problem = EACCES;  // root may write anything; a read-only file still stays unwritten
    } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        problem = errno;
    }
    if (problem != 0) {
        ::close(fd);
        *error = problem;
        return -1;
    }
    return fd;
}

}  // namespace

FileHandle::~FileHandle() {
    close();
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      lastError_(other.lastError_),
      access_(other.access_),
      locks_(std::move(other.locks_)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        lastError_ = other.lastError_;
        access_ = other.access_;
        locks_ = std::move(other.locks_);
    }
    return *this;
}

bool FileHandle::fail(int error) {
    lastError_ = error;
    return false;
}

bool FileHandle::open(const QString& dosPath, unsigned flags) {
    close();
    const unsigned access = flags & kAccessMask;
    const unsigned share = flags & kShareMask;
    if (access > OF_READWRITE || share > OF_SHARE_DENY_NONE || (flags & ~(kAccessMask | kShareMask))) {
        return fail(EINVAL);
    }
    // Write-only opens read too, because the share markers are shared locks, which need read access.
    int error = 0;
    const int fd = OpenRegular(dosPath, access == OF_READ ? O_RDONLY : O_RDWR, &error);
    if (fd < 0) return fail(error);
    fd_ = fd;
    access_ = access;
    if (!takeShareLocks(flags)) {
        ::close(fd_);
        fd_ = -1;
        return fail(EBUSY);
    }
    return true;
}

bool FileHandle::create(const QString& dosPath) {
    close();
    int error = 0;
    const int fd = OpenRegular(dosPath, O_RDWR | O_CREAT, &error);
    if (fd < 0) return fail(error);
    fd_ = fd;
    access_ = OF_READWRITE;
    // Truncate only once no other open's share mode forbids it.
    if (!takeShareLocks(OF_READWRITE | OF_SHARE_COMPAT)) {
        ::close(fd_);
        fd_ = -1;
        return fail(EBUSY);
    }
    if (::ftruncate(fd_, 0) != 0) {
        const int truncateError = errno;
        close();
        return fail(truncateError);
    }
    return true;
}

bool FileHandle::takeShareLocks(unsigned flags) {
    const unsigned access = flags & kAccessMask;
    const unsigned share = flags & kShareMask;
    const bool deniesRead = share == OF_SHARE_EXCLUSIVE || share == OF_SHARE_DENY_READ;
    const bool deniesWrite = share == OF_SHARE_EXCLUSIVE || share == OF_SHARE_DENY_WRITE;
    const bool mine[kMarkerCount] = {Reads(access), Writes(access), deniesRead, deniesWrite};
    for (int marker = 0; marker < kMarkerCount; ++marker) {
        if (mine[marker] && !SetLock(fd_, F_RDLCK, kMarkerBase + marker, 1)) {
            SetLock(fd_, F_UNLCK, kMarkerBase, kMarkerCount);
            return false;
        }
    }
    // Each of my markers conflicts with one marker of any other open.
    const Marker opposite[kMarkerCount] = {kDeniesRead, kDeniesWrite, kOpenForRead, kOpenForWrite};
    for (int marker = 0; marker < kMarkerCount; ++marker) {
        if (mine[marker] && HeldElsewhere(fd_, kMarkerBase + opposite[marker], 1)) {
            // Two racing openers may then both fail, but never both succeed.
            SetLock(fd_, F_UNLCK, kMarkerBase, kMarkerCount);
            return false;
        }
    }
    return true;
}

bool FileHandle::close() {
    if (fd_ < 0) return fail(EBADF);
    const int fd = std::exchange(fd_, -1);
    locks_.clear();
    // The descriptor is gone even when close reports an error, so it is never closed twice.
    return ::close(fd) == 0 || fail(errno);
}

int64_t FileHandle::read(void* buffer, int64_t count) {
    if (fd_ < 0 || !Reads(access_)) {
        fail(EBADF);
        return -1;
    }
    if (count < 0 || (count > 0 && !buffer)) {
        fail(EINVAL);
        return -1;
    }
    int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, size_t(count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fail(errno);
            return -1;
        }
        if (n == 0) break;
        done += n;
    }
    return done;
}

int64_t FileHandle::write(const void* data, int64_t count) {
    if (fd_ < 0 || !Writes(access_)) {
        fail(EBADF);
        return -1;
    }
    if (count < 0 || (count > 0 && !data)) {
        fail(EINVAL);
        return -1;
    }
    int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, static_cast<const char*>(data) + done, size_t(count - done));
        if (n < 0 && errno == EINTR) continue;
        // A write that stores nothing more is a shortfall, whatever the reason.
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
            return -1;
        }
        done += n;
    }
    return done;
}

int64_t FileHandle::seek(int64_t offset, int origin) {
    if (fd_ < 0) {
        fail(EBADF);
        return -1;
    }
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (origin < kSeekSet || origin > kSeekEnd) {
        fail(EINVAL);
        return -1;
    }
    const off_t position = ::lseek(fd_, off_t(offset), kWhence[origin]);
    if (position < 0) {
        fail(errno);
        return -1;
    }
    return position;
}

int64_t FileHandle::size() const {
    struct stat info;
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return -1;
    return info.st_size;
}

bool FileHandle::truncate(int64_t length) {
    if (fd_ < 0 || !Writes(access_)) return fail(EBADF);
    if (length < 0) return fail(EINVAL);
    return ::ftruncate(fd_, off_t(length)) == 0 || fail(errno);
}

bool FileHandle::flush() {
    if (fd_ < 0) return fail(EBADF);
    return ::fsync(fd_) == 0 || fail(errno);
}

bool FileHandle::lockRegion(int64_t offset, int64_t length) {
    if (fd_ < 0) return fail(EBADF);
    if (offset < 0 || length <= 0 || length > kLockLimit - offset) return fail(EINVAL);
    for (const auto& [start, size] : locks_) {
        if (offset < start + size && start < offset + length) return fail(EACCES);
    }
    if (Writes(access_)) {
        if (!SetLock(fd_, F_WRLCK, offset, length)) return fail(errno == EAGAIN ? EACCES : errno);
    } else {
        // A read-only descriptor cannot hold an exclusive lock: hold a shared one and make sure
        // nobody else holds any.
        if (!SetLock(fd_, F_RDLCK, offset, length)) return fail(errno == EAGAIN ? EACCES : errno);
        if (HeldElsewhere(fd_, offset, length)) {
            SetLock(fd_, F_UNLCK, offset, length);
            return fail(EACCES);
        }
    }
    locks_.emplace_back(offset, length);
    return true;
}

bool FileHandle::unlockRegion(int64_t offset, int64_t length) {
    if (fd_ < 0) return fail(EBADF);
    for (auto it = locks_.begin(); it != locks_.end(); ++it) {
        if (it->first != offset || it->second != length) continue;
        if (!SetLock(fd_, F_UNLCK, offset, length)) return fail(errno);
        locks_.erase(it);
        return true;
    }
    return fail(EINVAL);
}

}  // namespace platform
