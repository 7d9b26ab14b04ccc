// Imploded streams (the compressed article files): two header bytes, then tokens of literals and
// copies coded with three fixed prefix codes. Explode expands, implode compresses.
//
// Both run over caller-supplied read and write callbacks, so neither file needs to be held whole;
// the byte-array forms are conveniences over them. The callbacks belong to the caller and are only
// called during the call. A stream is untrusted: every fault ends in a status other than kOk, the
// output never grows past the caller's limit, and nothing is read or written after the fault.
// What was written before a fault stays written; the byte-array forms leave the output empty.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <functional>

namespace platform {

// Reads up to `capacity` bytes into `buffer`: the count read, 0 at the end, -1 on failure.
using StreamRead = std::function<int64_t(char* buffer, int64_t capacity)>;
// Takes all `count` bytes; false on failure.
using StreamWrite = std::function<bool(const char* data, int64_t count)>;

enum class CompressionStatus {
    kOk = 0,
    kBadHeader,    // a header byte out of range
    kBadDistance,  // a copy reaching before the first output byte
    kTruncated,    // the input ends before the end mark
    kBadCode,      // a bit pattern that is no code of its table
    kOutputLimit,  // the expanded data would pass the caller's limit
    kReadFailed,   // the read callback reported a failure
    kWriteFailed,  // the write callback reported a failure
    kBadOptions,   // implode asked for a window that does not exist
};

// A short English description, for tools and logs.
const char* CompressionStatusText(CompressionStatus status);

enum class LiteralMode : uint8_t { kPlain = 0, kCoded = 1 };

constexpr int kImplodeWindowSmall = 1024;
constexpr int kImplodeWindowMedium = 2048;
constexpr int kImplodeWindowLarge = 4096;

struct ImplodeOptions {
    LiteralMode literals = LiteralMode::kCoded;
    int window = kImplodeWindowLarge;  // 1024, 2048 or 4096
};

// Expands one stream; at most `outputLimit` bytes are written. Bytes after the end mark are ignored.
CompressionStatus Explode(const StreamRead& read, const StreamWrite& write, int64_t outputLimit);
CompressionStatus Explode(QByteArrayView input, QByteArray* output, int64_t outputLimit);

// Compresses everything `read` gives into one stream with its end mark.
CompressionStatus Implode(const StreamRead& read, const StreamWrite& write, const ImplodeOptions& options);
CompressionStatus Implode(QByteArrayView input, QByteArray* output, const ImplodeOptions& options);

}  // namespace platform
