#include "platform/version_info.h"

#include <sys/mman.h>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstring>

#include "platform/binary_reader.h"
#include "platform/dos_path.h"

namespace platform {

namespace {

constexpr qsizetype kFixedBlockSize = 52;
constexpr std::string_view kRootKey = "VS_VERSION_INFO";
constexpr std::string_view kFileVersionKey = "FileVersion";

// A key as it stands in the file, with its terminating NUL.
QByteArray KeyBytes(std::string_view key, bool wide) {
    QByteArray bytes;
    for (char c : key) {
        bytes += c;
        if (wide) bytes += '\0';
    }
    bytes += wide ? QByteArray(2, '\0') : QByteArray(1, '\0');
    return bytes;
}

// Where a version block lies in the file: its first byte, its end (bounded by the file) and the form.
struct Block {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype fixed = 0;  // the signature
    bool wide = true;
};

qsizetype Align4(qsizetype start, qsizetype at) {
    return start + ((at - start + 3) & ~qsizetype(3));
}

// The header, then the key, then padding to 32 bits: the signature is this far after the block's start.
qsizetype FixedOffset(bool wide) {
    const qsizetype header = wide ? 6 : 4;
    return Align4(0, header + KeyBytes(kRootKey, wide).size());
}

std::optional<Block> FindBlock(const QByteArray& bytes) {
    BinaryReader reader(bytes);
    QByteArray signature(4, '\0');
    for (int i = 0; i < 4; ++i)
        signature[i] = static_cast<char>((kVersionSignature >> (8 * i)) & 0xFF);
    // A program file runs to megabytes and is read at every start: the C library's byte search, which
    // looks at many bytes at once, finds each place of the signature's last byte (a rare one in
    // programs), and only there are the three before it compared.
    const auto next = [&](qsizetype from) -> qsizetype {
        const char* const begin = bytes.constData();
        const char* const end = begin + bytes.size();
        const char last = signature.back();
        for (const char* at = begin + from + (signature.size() - 1); at < end; ++at) {
            at = static_cast<const char*>(::memchr(at, last, static_cast<size_t>(end - at)));
            if (!at) return -1;
            const char* const first = at - (signature.size() - 1);
            if (::memcmp(first, signature.constData(), static_cast<size_t>(signature.size())) == 0)
                return qsizetype(first - begin);
        }
        return -1;
    };
    for (qsizetype pos = next(0); pos >= 0; pos = next(pos + 1)) {
        if (pos + kFixedBlockSize > bytes.size()) break;
        for (bool wide : {true, false}) {
            const qsizetype start = pos - FixedOffset(wide);
            const QByteArray key = KeyBytes(kRootKey, wide);
            const qsizetype keyAt = start + (wide ? 6 : 4);
            if (start < 0 || QByteArrayView(bytes).sliced(keyAt, key.size()) != key) continue;
            reader.seek(start);
            const qsizetype length = reader.u16le();
            return Block{start, std::min(start + length, bytes.size()), pos, wide};
        }
    }
    return std::nullopt;
}

// The FileVersion value of the string tables after the fixed block; empty when there is none.
QString FindFileVersionText(const QByteArray& bytes, const Block& block) {
    const QByteArray key = KeyBytes(kFileVersionKey, block.wide);
    const qsizetype header = block.wide ? 6 : 4;
    const qsizetype from = block.fixed + kFixedBlockSize;
    if (from >= block.end) return {};
    const QByteArrayView area = QByteArrayView(bytes).sliced(0, block.end);
    for (qsizetype at = area.indexOf(key, from); at >= 0; at = area.indexOf(key, at + 1)) {
        const qsizetype stringStart = at - header;
        if (block.wide && (at - block.start) % 2 != 0) continue;
        BinaryReader reader(area);
        reader.seek(stringStart);
        const qsizetype stringEnd = std::min(stringStart + qsizetype(reader.u16le()), block.end);
        reader.seek(std::min(Align4(block.start, at + key.size()), area.size()));
        QString text;
        while (reader.pos() < stringEnd) {
            const uint16_t c = block.wide ? reader.u16le() : reader.u8();
            if (!reader.ok() || c == 0) break;
            text += block.wide ? QChar(c) : QChar::fromLatin1(static_cast<char>(c));
        }
        return text;
    }
    return {};
}

}  // namespace

std::optional<FileVersionInfo> ParseVersionInfo(const QByteArray& fileBytes) {
    const std::optional<Block> block = FindBlock(fileBytes);
    if (!block) return std::nullopt;
    BinaryReader reader(fileBytes);
    reader.seek(block->fixed + 8);  // past the signature and the structure version
    FileVersionInfo info;
    info.fileVersionMs = reader.u32le();
    info.fileVersionLs = reader.u32le();
    info.productVersionMs = reader.u32le();
    info.productVersionLs = reader.u32le();
    info.fileVersionText = FindFileVersionText(fileBytes, *block);
    return info;
}

namespace {

std::optional<FileVersionInfo> ReadRealFile(const QString& real) {
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Programs can be large: look at the mapped file rather than a copy, its pages mapped in one go
    // (taken one fault at a time they cost more than the search).
    const qint64 size = file.size();
    void* mapped = size > 0 && file.handle() >= 0 ? ::mmap(nullptr, static_cast<size_t>(size), PROT_READ,
                                                           MAP_PRIVATE | MAP_POPULATE, file.handle(), 0)
                                                  : MAP_FAILED;
    if (mapped != MAP_FAILED) {
        auto info = ParseVersionInfo(QByteArray::fromRawData(static_cast<const char*>(mapped), size));
        ::munmap(mapped, static_cast<size_t>(size));
        return info;
    }
    return ParseVersionInfo(file.readAll());
}

}  // namespace

std::optional<FileVersionInfo> ReadVersionInfo(const QString& dosPath) {
    const QString real = RealPath(dosPath);
    if (real.isEmpty()) return std::nullopt;
    return ReadRealFile(real);
}

namespace {

// Read once, from whichever thread asks first; the path is taken on the thread of the application.
const std::optional<FileVersionInfo>& OwnVersionInfoOf(const QString& programPath) {
    static const std::optional<FileVersionInfo> own = ReadRealFile(programPath);
    return own;
}

}  // namespace

std::optional<FileVersionInfo> OwnVersionInfo() {
    return OwnVersionInfoOf(QCoreApplication::applicationFilePath());
}

std::future<void> ReadOwnVersionInfoAhead() {
    return std::async(std::launch::async,
                      [path = QCoreApplication::applicationFilePath()] { OwnVersionInfoOf(path); });
}

QByteArray MakeVersionResource(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision) {
    const version_block::Bytes bytes = version_block::Build(major, minor, build, revision);
    const size_t length = bytes[0] | size_t(bytes[1]) << 8;
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(length));
}

}  // namespace platform
