/*
 * Builds the paths of PROM index files and reads fixed-length records from them. FlatFile does not
 * report faults itself: it hands back a cause code, which a caller can pass to ReportFileFault()
 * together with path(). The cause is written only on failure, so it means nothing after a
 * successful call.
 */
#include "screens/prom/prom_files.h"

#include <cerrno>

#include "data/disc_lib.h"
#include "data/product_list.h"
#include "platform/ini_file.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace prom_files {

namespace {

constexpr int kIndexDirectoryLength = 255;

}  // namespace

QString PathOf(const QString& fileName) {
    QString directory = platform::GetProfileString(GetSharedIniPath(), QStringLiteral("Paths"),
                                                   QStringLiteral("IndexDirectory"), QString())
                            .left(kIndexDirectoryLength);
    // The joins below add their own backslash: "C:\IDX\" and "VYD\PROM" give "C:\IDX\VYD\PROM\"
    // plus the file name. If one of the two parts is empty, the other is used alone.
    if (directory.endsWith(QLatin1Char('\\'))) directory.chop(1);
    // The data sources name their PROM folder relative to the index directory ("VYD\PROM"); the
    // two are joined with one backslash, as the index files' own folder is.
    const QString promPath = DiscLibGetPromIndexPath(GetDiscLibrary()).value_or(QString());
    if (directory.isEmpty()) {
        directory = promPath;
    } else if (!promPath.isEmpty()) {
        AppendPathComponent(directory, promPath);
    }
    return directory + QLatin1Char('\\') + fileName;
}

uint32_t CauseOfError(int error) {
    switch (error) {
        case ENOENT:
            return kCauseNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
            return kCauseBadPath;
        case EMFILE:
        case ENFILE:
            return kCauseTooManyFiles;
        case EACCES:
        case EPERM:
            return kCauseAccessDenied;
        case EBADF:
            return kCauseBadHandle;
        default:
            return kCauseUnspecified;
    }
}

void ReportFileFault(uint32_t cause, const QString& path) {
    ReportError(cause, kSourceFileException, path, ZOV_HERE);
}

bool FlatFile::open(const QString& path, uint32_t* cause) {
    // Lets one object be used for several files in turn. path_ is set before the attempt, so
    // path() names the file even when opening fails.
    close();
    path_ = path;
    if (handle_.open(path, platform::OF_READ | platform::OF_SHARE_DENY_NONE)) return true;
    // A path that leaves its drive, or a drive that is not mapped, is a path fault.
    *cause = handle_.lastError() != 0 ? CauseOfError(handle_.lastError()) : kCauseBadPath;
    return false;
}

void FlatFile::close() {
    handle_.close();
}

int64_t FlatFile::recordCount(int64_t recordLength, uint32_t* cause) {
    const int64_t size = handle_.size();
    if (size < 0) {
        *cause = kCauseSeek;
        return 0;
    }
    // Integer division leaves out an incomplete last record: 1050 bytes at 100 per record count as
    // 10. recordLength must not be 0. An empty file also gives 0, but without setting the cause.
    return size / recordLength;
}

bool FlatFile::readAt(int64_t offset, int64_t length, QByteArray& out, uint32_t* cause) {
    // A seek that ends anywhere but at the requested offset counts as failed.
    if (offset < 0 || handle_.seek(offset, platform::kSeekSet) != offset) {
        *cause = kCauseSeek;
        return false;
    }
    // The data are read into a local buffer and handed over only when complete, so out keeps its
    // old content on every failure.
    QByteArray buffer(qsizetype(length), '\0');
    const int64_t read = handle_.read(buffer.data(), length);
    if (read < 0) {
        *cause = kCauseRead;
        return false;
    }
    // Fewer bytes than asked for means that the file ends inside the record; 60 of 100 bytes are
    // refused, not returned in part.
    if (read != length) {
        *cause = kCauseEndOfFile;
        return false;
    }
    out = buffer;
    return true;
}

}  // namespace prom_files
