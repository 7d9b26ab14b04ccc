/*
 * Wraps a file handle in two modes, fixed at opening, and adds helpers for time texts, DOS paths
 * and trimming. Block mode reads and writes raw bytes at the current position. Text mode reads one
 * line per call as a NUL-terminated string and always appends when writing. Reads and writes share
 * one file position, so a text write leaves it at the end and a seek is needed before reading on.
 */
#include "shared/dos_file.h"

#include <QByteArray>
#include <cstring>
#include <ctime>

#include "platform/file_system.h"

namespace {
constexpr size_t kTimeTextSize = 128;
}  // namespace

CDosFile::~CDosFile() {
    if (handle_.isOpen()) handle_.close();
}

bool CDosFile::Open(const QString& dosPath, unsigned openFlags, bool createIfMissing, bool blockMode) {
    blockMode_ = blockMode;
    if (handle_.open(dosPath, openFlags)) return true;
    // Only a missing file is created: one that exists but cannot be opened now keeps its contents.
    if (!createIfMissing || platform::FileExists(dosPath)) return false;
    platform::FileHandle created;
    if (!created.create(dosPath)) return false;
    // The creating handle is closed before the file is opened again, so that the handle kept has
    // the caller's flags.
    created.close();
    return handle_.open(dosPath, openFlags);
}

bool CDosFile::Close() {
    return handle_.close();
}

bool CDosFile::Read(char* buffer, uint16_t size, bool* atEnd) {
    bool endSeen = false;
    // With a null atEnd the flag goes to a local, so the code below can set it without checks.
    bool* const end = atEnd ? atEnd : &endSeen;
    *end = false;
    if (size > 0 && !buffer) return false;
    if (blockMode_) {
        const int64_t count = handle_.read(buffer, size);
        if (count < 0) return false;
        *end = count < size;
        return true;
    }

    // The end is found by seeking there, so the old position has to be restored before the read.
    const int64_t position = handle_.seek(0, platform::kSeekCurrent);
    if (position < 0) return false;
    const int64_t fileEnd = handle_.seek(0, platform::kSeekEnd);
    if (fileEnd < 0 || handle_.seek(position, platform::kSeekSet) < 0) return false;
    if (position >= fileEnd) {
        if (size > 0) buffer[0] = '\0';
        *end = true;
        return true;
    }
    if (size == 0) return true;  // no room even for the terminating NUL

    const int64_t count = handle_.read(buffer, size - 1);
    if (count < 0) return false;
    // With "ab\ncd" and size 10, the first call reads all 5 bytes, returns "ab\n", clears the end
    // flag and seeks back to 3. The second returns "cd" with the flag set, so a caller has to use
    // the buffer before acting on the flag. A line longer than size - 1 arrives in pieces.
    if (count < size - 1) *end = true;
    buffer[count] = '\0';
    const void* lineFeed = std::memchr(buffer, '\n', size_t(count));
    if (lineFeed) {
        const int64_t index = static_cast<const char*>(lineFeed) - buffer;
        buffer[index + 1] = '\0';
        *end = false;
        return handle_.seek(position + index + 1, platform::kSeekSet) >= 0;
    }
    const int64_t next = *end ? fileEnd : position + count;
    return handle_.seek(next, platform::kSeekSet) >= 0;
}

bool CDosFile::Write(const char* data, uint16_t count) {
    if (blockMode_) {
        if (count > 0 && !data) return false;
        return handle_.write(data, count) == count;
    }
    // The count is not used in text mode: the data must end in a NUL, and everything before it is
    // written.
    if (!data) return false;
    if (handle_.seek(0, platform::kSeekEnd) < 0) return false;
    const auto length = int64_t(std::strlen(data));
    return handle_.write(data, length) == length;
}

bool CDosFile::Seek(int32_t offset, int origin) {
    return handle_.seek(offset, origin) >= 0;
}

bool CDosFile::Truncate(int64_t length) {
    return handle_.truncate(length);
}

QString FormatTime(const char* format, int64_t time) {
    if (!format) return {};
    const auto seconds = time_t(time);
    // A time that does not survive the conversion to time_t gives an empty text, not a wrong date.
    if (int64_t(seconds) != time) return {};
    struct tm local;
    if (!localtime_r(&seconds, &local)) return {};
    char text[kTimeTextSize];
    // strftime returns 0 when the result does not fit, and the buffer is then undefined; building
    // the string from the length gives an empty text.
    const size_t length = std::strftime(text, sizeof text, format, &local);
    return QString::fromLocal8Bit(text, qsizetype(length));
}

void AppendPathComponent(QString& directory, const QString& name) {
    const qsizetype length = directory.size();
    // "C" and "C:" both become "C:\", while an empty directory gets no separator. The separator is
    // added even when the name is empty.
    if (length == 1 && directory[0] != u'\\') {
        directory += QStringLiteral(":\\");
    } else if (length == 2 && directory[1] == u':') {
        directory += u'\\';
    } else if (length > 0 && !directory.endsWith(u'\\')) {
        directory += u'\\';
    }
    if (name.isEmpty()) return;
    directory += name.startsWith(u'\\') ? name.mid(1) : name;
}

void TrimTrailingChar(QString& text, QChar character) {
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == character)
        --length;
    text.truncate(length);
}

void TrimTrailingChars(QString& text, const QString& characters) {
    qsizetype length = text.size();
    while (length > 0 && characters.contains(text[length - 1]))
        --length;
    text.truncate(length);
}

void TrimTrailingChar(char* text, char character) {
    if (!text) return;
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == character)
        --length;
    text[length] = '\0';
}

void TrimTrailingChars(char* text, const char* characters) {
    if (!text || !characters) return;
    size_t length = std::strlen(text);
    // strchr would also match a NUL, but the length from strlen keeps the terminator out of the
    // test.
    while (length > 0 && std::strchr(characters, text[length - 1]))
        --length;
    text[length] = '\0';
}
