// Where the PROM index files of the current data source lie, and how their file faults are
// reported. The directory is the shared INI's [Paths] IndexDirectory (one trailing backslash
// removed) joined with the current data source's PROM index path by one backslash, read afresh on
// every call.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/file_handle.h"

namespace prom_files {

// The DOS path of a file of the PROM index directory.
QString PathOf(const QString& fileName);

// File-exception causes of the error texts.
enum FileCause : uint32_t {
    kCauseUnspecified = 1,
    kCauseNotFound = 2,
    kCauseBadPath = 3,
    kCauseTooManyFiles = 4,
    kCauseAccessDenied = 5,
    kCauseBadHandle = 6,
    kCauseSeek = 25,
    kCauseRead = 30,
    kCauseEndOfFile = 38,  // the file ends inside a record
};

// The cause of an errno.
uint32_t CauseOfError(int error);
// Reports a file exception (source 4) with the path as the message.
void ReportFileFault(uint32_t cause, const QString& path);

// A read-only flat file of fixed records, read whole or not at all.
class FlatFile {
public:
    // False, with the cause, when the file cannot be opened.
    bool open(const QString& path, uint32_t* cause);
    void close();
    bool isOpen() const { return handle_.isOpen(); }
    const QString& path() const { return path_; }
    // Whole records of that length in the file (0 when it cannot be measured).
    int64_t recordCount(int64_t recordLength, uint32_t* cause);
    // Reads length bytes at offset: false, with the cause, on a failed seek, a failed read or a
    // file that ends before the record does.
    bool readAt(int64_t offset, int64_t length, QByteArray& out, uint32_t* cause);

private:
    platform::FileHandle handle_;
    QString path_;
};

}  // namespace prom_files
