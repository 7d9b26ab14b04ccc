// A flat index file of the vehicle data directory, opened for reading and read at offsets that the
// data gives. Each failure has its own code (open, seek, read): an offset before the start is a
// seek failure, a record that the file does not hold whole is a read failure, found before any
// memory is taken for it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/file_handle.h"

struct IndexFileCodes {
    int open;
    int seek;
    int read;
};

class IndexFile {
public:
    IndexFile(const QString& name, IndexFileCodes codes);

    // 0, or the open code.
    int openResult() const { return openResult_; }
    // Reads length bytes at offset into out: 0, the seek code or the read code.
    int readAt(int64_t offset, int64_t length, QByteArray& out);

private:
    platform::FileHandle file_;
    IndexFileCodes codes_;
    int openResult_ = 0;
};

// Reads one record of a file in one step (open, seek, read, close).
int ReadIndexRecord(const QString& name, IndexFileCodes codes, int64_t offset, int64_t length,
                    QByteArray& out);
