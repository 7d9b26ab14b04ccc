// Explode: table-driven decoding over a 64-bit bit buffer. The hot state lives in locals of one
// function so that byte stores into the window do not force it back to memory.
#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "platform/compression.h"
#include "platform/compression_arrays.h"
#include "platform/compression_tables.h"

namespace platform {

namespace {

using namespace compression;

constexpr int64_t kInputChunk = 64 * 1024;
constexpr int kWordBytes = 8;
// Output collects here behind the last window of history and goes to the writer in large pieces.
constexpr int64_t kFlushChunk = 64 * 1024;
constexpr int64_t kHistory = kMaxWindow;
constexpr int64_t kOutputBuffer = kHistory + kFlushChunk + kMaxLength;
// The bits one token can take: flag, length code and extra bits, distance code and low bits.
constexpr int kTokenBits = 1 + 7 + 8 + 8 + kMaxWindowShift;
static_assert(kTokenBits <= 56, "one refill must cover a whole token");

constexpr uint64_t LowBits(uint64_t value, int count) {
    return value & ((uint64_t{1} << count) - 1);
}

// Input bytes with a little slack so that a whole word can always be loaded.
struct InputBuffer {
    // Only bytes the reader filled are ever read, so the buffer is not cleared first.
    explicit InputBuffer(const StreamRead& reader)
        : read(reader), data(std::make_unique_for_overwrite<uint8_t[]>(kInputChunk + kWordBytes)) {}

    // Moves what is left to the front and reads more; false when the reader fails.
    bool fetch() {
        if (atEnd) return true;
        size_t left = end - pos;
        std::memmove(data.get(), data.get() + pos, left);
        pos = 0;
        end = left;
        while (end < static_cast<size_t>(kInputChunk) && !atEnd) {
            int64_t room = kInputChunk - static_cast<int64_t>(end);
            int64_t got = read(reinterpret_cast<char*>(data.get() + end), room);
            if (got < 0 || got > room) return false;
            if (got == 0) atEnd = true;
            end += got;
        }
        return true;
    }

    const StreamRead& read;
    std::unique_ptr<uint8_t[]> data;
    size_t pos = 0;
    size_t end = 0;
    bool atEnd = false;
};

uint64_t LoadWord(const uint8_t* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

}  // namespace

CompressionStatus Explode(const StreamRead& read, const StreamWrite& write, int64_t outputLimit) {
    InputBuffer in(read);
    uint64_t bits = 0;  // next stream bits, first bit lowest; `count` of them are real
    int count = 0;

    // Tops the bit buffer up to at least 56 bits, fewer only at the end of the input.
    auto refill = [&]() -> bool {
        if (in.end - in.pos < static_cast<size_t>(kWordBytes)) {
            if (!in.fetch()) return false;
            while (count <= 56 && in.pos < in.end) {
                bits |= uint64_t{in.data[in.pos++]} << count;
                count += 8;
            }
            return true;
        }
        bits |= LoadWord(in.data.get() + in.pos) << count;
        in.pos += (63 - count) >> 3;
        count |= 56;
        return true;
    };

    if (!refill()) return CompressionStatus::kReadFailed;
    if (count < kHeaderSize * 8) return CompressionStatus::kTruncated;
    const int literalHeader = static_cast<int>(bits & 0xFF);
    const int windowShift = static_cast<int>((bits >> 8) & 0xFF);
    if (literalHeader > static_cast<int>(LiteralMode::kCoded) || windowShift < kMinWindowShift ||
        windowShift > kMaxWindowShift)
        return CompressionStatus::kBadHeader;
    const bool codedLiterals = literalHeader == static_cast<int>(LiteralMode::kCoded);
    bits >>= kHeaderSize * 8;
    count -= kHeaderSize * 8;

    // A copy never reaches before the first byte produced, so the window is not cleared first.
    const std::unique_ptr<uint8_t[]> window = std::make_unique_for_overwrite<uint8_t[]>(kOutputBuffer);
    uint8_t* const out = window.get();
    int64_t outPos = 0;    // next byte in `window`
    int64_t flushed = 0;   // bytes of `window` already written
    int64_t produced = 0;  // bytes expanded so far

    auto flush = [&]() -> bool {
        if (outPos > flushed && !write(reinterpret_cast<const char*>(out + flushed), outPos - flushed))
            return false;
        flushed = outPos;
        return true;
    };

    for (;;) {
        if (outPos >= kHistory + kFlushChunk) {
            if (!flush()) return CompressionStatus::kWriteFailed;
            std::memmove(out, out + outPos - kHistory, kHistory);
            outPos = flushed = kHistory;
        }
        if (count < kTokenBits && !refill()) return CompressionStatus::kReadFailed;

        int used = 1;
        if ((bits & 1) == 0) {
            unsigned literal;
            if (codedLiterals) {
                auto entry = kLiteralDecode.entries[(bits >> 1) & kLiteralDecode.kMask];
                if (entry.length == 0)
                    return count - used < kLiteralDecode.kWidth ? CompressionStatus::kTruncated
                                                                : CompressionStatus::kBadCode;
                literal = entry.symbol;
                used += entry.length;
            } else {
                literal = static_cast<unsigned>((bits >> 1) & 0xFF);
                used += kPlainLiteralBits;
            }
            if (used > count) return CompressionStatus::kTruncated;
            if (produced >= outputLimit) return CompressionStatus::kOutputLimit;
            bits >>= used;
            count -= used;
            out[outPos++] = static_cast<uint8_t>(literal);
            ++produced;
            continue;
        }

        auto lengthEntry = kLengthDecode.entries[(bits >> used) & kLengthDecode.kMask];
        if (lengthEntry.length == 0)
            return count - used < kLengthDecode.kWidth ? CompressionStatus::kTruncated
                                                       : CompressionStatus::kBadCode;
        used += lengthEntry.length;
        const int extra = kLengthExtra[lengthEntry.symbol];
        const int length = kLengthBase[lengthEntry.symbol] + static_cast<int>(LowBits(bits >> used, extra));
        used += extra;
        if (used > count) return CompressionStatus::kTruncated;
        if (length == kEndLength) break;

        auto distanceEntry = kDistanceDecode.entries[(bits >> used) & kDistanceDecode.kMask];
        if (distanceEntry.length == 0)
            return count - used < kDistanceDecode.kWidth ? CompressionStatus::kTruncated
                                                         : CompressionStatus::kBadCode;
        used += distanceEntry.length;
        const int lowCount = length == kMinLength ? kShortCopyBits : windowShift;
        const int64_t distance = (int64_t{distanceEntry.symbol} << lowCount) +
                                 static_cast<int64_t>(LowBits(bits >> used, lowCount)) + 1;
        used += lowCount;
        if (used > count) return CompressionStatus::kTruncated;
        if (distance > produced) return CompressionStatus::kBadDistance;
        if (length > outputLimit - produced) return CompressionStatus::kOutputLimit;
        bits >>= used;
        count -= used;

        uint8_t* dst = out + outPos;
        const uint8_t* src = dst - distance;
        if (distance >= length) {
            std::memcpy(dst, src, length);
        } else {
            for (int i = 0; i < length; ++i)
                dst[i] = src[i];
        }
        outPos += length;
        produced += length;
    }
    return flush() ? CompressionStatus::kOk : CompressionStatus::kWriteFailed;
}

CompressionStatus Explode(QByteArrayView input, QByteArray* output, int64_t outputLimit) {
    return compression::CodeArray(input, output, [&](const StreamRead& read, const StreamWrite& write) {
        return Explode(read, write, outputLimit);
    });
}

const char* CompressionStatusText(CompressionStatus status) {
    switch (status) {
        case CompressionStatus::kOk:
            return "success";
        case CompressionStatus::kBadHeader:
            return "damaged stream: header byte out of range";
        case CompressionStatus::kBadDistance:
            return "damaged stream: copy reaches before the start of the data";
        case CompressionStatus::kTruncated:
            return "damaged stream: input ends before the end mark";
        case CompressionStatus::kBadCode:
            return "damaged stream: bit pattern that is no code";
        case CompressionStatus::kOutputLimit:
            return "expanded data exceeds the size limit";
        case CompressionStatus::kReadFailed:
            return "reading the input failed";
        case CompressionStatus::kWriteFailed:
            return "writing the output failed";
        case CompressionStatus::kBadOptions:
            return "unsupported window size";
    }
    return "unknown status";
}

}  // namespace platform
