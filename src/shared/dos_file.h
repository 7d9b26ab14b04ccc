// CDosFile: a small file object with a block mode and a text-line mode, over the platform's
// DOS file handles. No operation reports an error itself; each returns FALSE and the caller
// decides what to report. Also the time formatting, the path join and two trimming helpers.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/file_handle.h"

class CDosFile {
public:
    CDosFile() = default;
    ~CDosFile();
    CDosFile(const CDosFile&) = delete;
    CDosFile& operator=(const CDosFile&) = delete;

    // Opens with the OF_ access and share flags; with create, a missing file is created empty first.
    bool Open(const QString& dosPath, unsigned openFlags, bool createIfMissing, bool blockMode);
    bool Close();
    bool IsOpen() const { return handle_.isOpen(); }

    // Block mode: up to size bytes, atEnd when fewer came. Text mode: one line (with its CR LF) of at
    // most size - 1 bytes, NUL-terminated in the buffer.
    bool Read(char* buffer, uint16_t size, bool* atEnd);
    // Block mode: count bytes at the position; a short write is a failure. Text mode: the
    // NUL-terminated text is appended at the end of the file (count is not used).
    bool Write(const char* data, uint16_t count);
    bool Seek(int32_t offset, int origin);
    // Cuts the file to the length (the position stays where it was).
    bool Truncate(int64_t length);

private:
    platform::FileHandle handle_;
    bool blockMode_ = false;
};

// The time (seconds since 1970) in local time, formatted by strftime into 128 bytes; empty when it
// cannot be converted or does not fit.
QString FormatTime(const char* format, int64_t time);

// Joins a name to a directory with exactly one backslash; a bare drive letter gets ":\". One leading
// backslash of the name is dropped.
void AppendPathComponent(QString& directory, const QString& name);

// Remove every trailing occurrence of a character, or of any character of a set.
void TrimTrailingChar(QString& text, QChar character);
void TrimTrailingChars(QString& text, const QString& characters);
void TrimTrailingChar(char* text, char character);
void TrimTrailingChars(char* text, const char* characters);
