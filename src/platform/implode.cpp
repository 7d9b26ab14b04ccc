// Implode: lazy matching over hash chains of three-byte prefixes, plus a table of the last place of
// each byte pair for the short copies of length 2. A copy is taken only when its bits cost less than
// the literals it replaces.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/compression.h"
#include "platform/compression_arrays.h"
#include "platform/compression_tables.h"

namespace platform {

namespace {

using namespace compression;

constexpr int64_t kBufferSize = 128 * 1024;
// The two bytes beyond kMaxLength serve insert(): after a copy of kMaxLength bytes from pos, the
// last position in it hashes bytes up to pos + kMaxLength + 1, and these must be loaded by then.
constexpr int64_t kLookahead = kMaxLength + 2;  // a match at this byte and the next
constexpr int kHashBits = 15;
constexpr int kChainSlots = 2 * kMaxWindow;  // more than the window, so a live chain link is never reused
constexpr int kMaxChain = 128;
constexpr int kPairSlots = 1 << 16;
constexpr int kFlushBytes = 64 * 1024;
// Above this length a copy beats the literals whatever the distance: 30 bits at most against 5 each.
constexpr int kAlwaysWorthLength = 7;
// The end mark is the last length symbol with this number in its extra bits, so it is written like
// a length of kEndLength.
constexpr int kEndExtra = kEndLength - kLengthBase[kLengthSymbols - 1];

// Turns the base and extra-bit tables round at compile time, so that a length finds its symbol
// with one lookup. A symbol with base 10 and 1 extra bit would fill entries 10 and 11. The bound
// check keeps a range that reaches past kEndLength inside the array.
constexpr std::array<uint8_t, kEndLength + 1> MakeLengthSymbols() {
    std::array<uint8_t, kEndLength + 1> symbols{};
    for (int s = 0; s < kLengthSymbols; ++s)
        for (int e = 0; e < (1 << kLengthExtra[s]); ++e)
            if (kLengthBase[s] + e <= kEndLength) symbols[kLengthBase[s] + e] = static_cast<uint8_t>(s);
    return symbols;
}
constexpr auto kLengthSymbolOf = MakeLengthSymbols();

// Packs codes low bit first. Fewer than 8 bits wait in pending_ between calls: on an empty writer,
// put(1, 1) and then put(2, 2) leave 1 | 2 << 1 = 5 with 3 bits waiting.
class BitWriter {
public:
    explicit BitWriter(const StreamWrite& write) : write_(write) { bytes_.reserve(kFlushBytes + 8); }

    // The value must have no bits at or above `count`: nothing masks them off, and they would mix
    // into the codes that follow.
    void put(uint32_t value, int count) {
        pending_ |= uint64_t{value} << pendingCount_;
        pendingCount_ += count;
        while (pendingCount_ >= 8) {
            bytes_.push_back(static_cast<char>(pending_ & 0xFF));
            pending_ >>= 8;
            pendingCount_ -= 8;
        }
        if (bytes_.size() >= static_cast<size_t>(kFlushBytes)) flush();
    }
    void putByte(uint8_t byte) { put(byte, 8); }
    // Pads the last byte with zero bits and hands everything over; false when a write failed.
    bool finish() {
        if (pendingCount_ > 0) put(0, 8 - pendingCount_);
        flush();
        return ok_;
    }
    bool ok() const { return ok_; }

private:
    void flush() {
        // After a failed write the callback is not called again; further bytes are dropped and ok_
        // stays false.
        if (ok_ && !bytes_.empty()) ok_ = write_(bytes_.data(), static_cast<int64_t>(bytes_.size()));
        bytes_.clear();
    }

    const StreamWrite& write_;
    std::vector<char> bytes_;
    uint64_t pending_ = 0;
    int pendingCount_ = 0;
    bool ok_ = true;
};

// A length of 0 means no match. The distance counts back from the current byte, so 1 is the byte
// just before it.
struct Match {
    int length = 0;
    int64_t distance = 0;
};

// Positions count from the start of the stream, not of the buffer, so the tables stay right when
// fillFor() moves the data. One object codes one stream.
class Imploder {
public:
    Imploder(const StreamRead& read, const StreamWrite& write, const ImplodeOptions& options, int shift)
        : read_(read),
          out_(write),
          coded_(options.literals == LiteralMode::kCoded),
          shift_(shift),
          window_(options.window),
          buffer_(kBufferSize),
          head_(size_t{1} << kHashBits, -1),
          chain_(kChainSlots, -1),
          lastPair_(kPairSlots, -1) {}

    // Looks one byte ahead before taking a copy. With 3 bytes matched here and 5 at the next byte,
    // both worthwhile, it writes this byte as a literal and keeps the longer match for the next
    // round, where the same test is made again.
    CompressionStatus run() {
        out_.putByte(coded_ ? 1 : 0);
        out_.putByte(static_cast<uint8_t>(shift_));
        int64_t pos = 0;
        Match next;
        bool haveNext = false;
        while (true) {
            if (!fillFor(pos)) return CompressionStatus::kReadFailed;
            if (pos >= end_) break;
            // The search has to come before insert(pos), or the position would find itself at
            // distance 0.
            Match match = haveNext ? next : find(pos);
            haveNext = false;
            // Must precede the search at pos + 1, so that a run of one repeated byte can be copied
            // from distance 1.
            insert(pos);
            if (!worthwhile(match, pos)) {
                literal(pos++);
                continue;
            }
            if (match.length < kMaxLength && pos + 1 < end_) {
                if (!fillFor(pos + 1)) return CompressionStatus::kReadFailed;
                Match later = find(pos + 1);
                if (later.length > match.length && worthwhile(later, pos + 1)) {
                    literal(pos++);
                    next = later;
                    haveNext = true;
                    continue;
                }
            }
            copy(match);
            // The positions inside the copy go into the tables too, so that later matches can
            // start there; pos itself is in them already.
            for (int64_t p = pos + 1; p < pos + match.length; ++p)
                insert(p);
            pos += match.length;
            // Literals do not test for a failed write, so one shows here after the next copy, or
            // in finish().
            if (!out_.ok()) return CompressionStatus::kWriteFailed;
        }
        out_.put(1, 1);
        out_.put(kLengthCodes.bits[kLengthSymbols - 1], kLengthCodes.lengths[kLengthSymbols - 1]);
        out_.put(kEndExtra, kLengthExtra[kLengthSymbols - 1]);
        return out_.finish() ? CompressionStatus::kOk : CompressionStatus::kWriteFailed;
    }

private:
    uint8_t at(int64_t pos) const { return buffer_[pos - base_]; }
    const uint8_t* ptr(int64_t pos) const { return buffer_.data() + (pos - base_); }

    // Keeps a window of history behind `pos` (and the byte before) and a full lookahead after it, reading as
    // needed.
    bool fillFor(int64_t pos) {
        if (inputDone_ || end_ - pos >= kLookahead) return true;
        int64_t keepFrom = std::max(base_, pos - kMaxWindow - 1);
        // Pointers from ptr() go stale here; take them after fillFor(), not before.
        std::memmove(buffer_.data(), ptr(keepFrom), end_ - keepFrom);
        base_ = keepFrom;
        // A read may give fewer bytes than asked for, so it is repeated until the buffer is full.
        // A count of 0 ends the input; a negative count or one above `room` is a failure.
        while (end_ - base_ < kBufferSize) {
            int64_t room = kBufferSize - (end_ - base_);
            int64_t got = read_(reinterpret_cast<char*>(buffer_.data() + (end_ - base_)), room);
            if (got < 0 || got > room) return false;
            if (got == 0) {
                inputDone_ = true;
                break;
            }
            end_ += got;
        }
        return true;
    }

    // Needs three loaded bytes. Different triples can share a slot, so find() still compares the
    // bytes.
    size_t hash(int64_t pos) const {
        const uint8_t* p = ptr(pos);
        uint32_t key = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
        return (key * 2654435761u) >> (32 - kHashBits);
    }
    // The two bytes are the index itself (0x41, 0x42 gives 0x4142), so unlike hash() this has no
    // collisions.
    size_t pair(int64_t pos) const { return size_t{at(pos)} << 8 | at(pos + 1); }

    // Call once for a position, in rising order. A second call would link the position to itself,
    // and find() would spend its steps there.
    void insert(int64_t pos) {
        if (pos + 2 < end_) {
            size_t h = hash(pos);
            chain_[pos % kChainSlots] = head_[h];
            head_[h] = pos;
        }
        if (pos + 1 < end_) lastPair_[pair(pos)] = pos;
    }

    Match find(int64_t pos) const {
        Match best;
        const int available = static_cast<int>(std::min<int64_t>(kMaxLength, end_ - pos));
        if (available < kMinLength) return best;
        const uint8_t* here = ptr(pos);
        if (available > kMinLength) {
            int64_t candidate = head_[hash(pos)];
            // Links lead from newer to older positions, so the first candidate beyond the window
            // ends the search, and among equal lengths the nearest is kept.
            for (int steps = 0; steps < kMaxChain && candidate >= 0 && pos - candidate <= window_; ++steps) {
                const uint8_t* there = ptr(candidate);
                // A longer match must also agree at this index, so one comparison rejects most
                // candidates that cannot win.
                if (there[best.length] == here[best.length]) {
                    int length = 0;
                    // The two ranges may overlap: in a run of one byte, a match at distance 1 can
                    // be far longer than 1.
                    while (length < available && there[length] == here[length])
                        ++length;
                    if (length > best.length && length > kMinLength) {
                        best = {length, pos - candidate};
                        if (length == available) break;
                    }
                }
                candidate = chain_[candidate % kChainSlots];
            }
        }
        if (best.length == 0) {
            // Holds the latest place of the pair, hence the nearest; if that is too far for a
            // short copy, no older one would do.
            int64_t candidate = lastPair_[pair(pos)];
            if (candidate >= 0 && pos - candidate <= kMaxShortDistance) best = {kMinLength, pos - candidate};
        }
        return best;
    }

    int literalBits(uint8_t byte) const {
        return 1 + (coded_ ? kLiteralCodes.lengths[byte] : kPlainLiteralBits);
    }
    // Must count the same fields that copy() writes, or worthwhile() decides on wrong costs.
    int copyBits(const Match& match) const {
        int s = kLengthSymbolOf[match.length];
        int low = match.length == kMinLength ? kShortCopyBits : shift_;
        int d = static_cast<int>((match.distance - 1) >> low);
        return 1 + kLengthCodes.lengths[s] + kLengthExtra[s] + kDistanceCodes.lengths[d] + low;
    }
    bool worthwhile(const Match& match, int64_t pos) const {
        if (match.length < kMinLength) return false;
        if (match.length >= kAlwaysWorthLength) return true;
        int literals = 0;
        for (int i = 0; i < match.length; ++i)
            literals += literalBits(at(pos + i));
        // On a tie the literals win.
        return copyBits(match) < literals;
    }

    void literal(int64_t pos) {
        uint8_t byte = at(pos);
        out_.put(0, 1);
        if (coded_)
            out_.put(kLiteralCodes.bits[byte], kLiteralCodes.lengths[byte]);
        else
            out_.putByte(byte);
    }
    void copy(const Match& match) {
        int s = kLengthSymbolOf[match.length];
        out_.put(1, 1);
        out_.put(kLengthCodes.bits[s], kLengthCodes.lengths[s]);
        out_.put(match.length - kLengthBase[s], kLengthExtra[s]);
        int low = match.length == kMinLength ? kShortCopyBits : shift_;
        uint32_t d = static_cast<uint32_t>((match.distance - 1) >> low);
        out_.put(kDistanceCodes.bits[d], kDistanceCodes.lengths[d]);
        // With `low` at 6, distance 200 is stored as 199: code 199 >> 6 = 3, then the low bits 199
        // & 63 = 7.
        out_.put(static_cast<uint32_t>((match.distance - 1) & ((1 << low) - 1)), low);
    }

    const StreamRead& read_;
    BitWriter out_;
    const bool coded_;
    const int shift_;
    const int64_t window_;
    std::vector<uint8_t> buffer_;
    int64_t base_ = 0;  // stream position of buffer_[0]
    int64_t end_ = 0;   // stream position just after the last byte read
    bool inputDone_ = false;
    std::vector<int64_t> head_;
    std::vector<int64_t> chain_;
    std::vector<int64_t> lastPair_;
};

}  // namespace

// The window must be kWindowUnit doubled a whole number of times within the shift range; another
// size is refused before anything is read or written.
CompressionStatus Implode(const StreamRead& read, const StreamWrite& write, const ImplodeOptions& options) {
    int shift = kMinWindowShift;
    while (shift <= kMaxWindowShift && (kWindowUnit << shift) != options.window)
        ++shift;
    if (shift > kMaxWindowShift) return CompressionStatus::kBadOptions;
    if (options.literals != LiteralMode::kPlain && options.literals != LiteralMode::kCoded)
        return CompressionStatus::kBadOptions;
    return Imploder(read, write, options, shift).run();
}

CompressionStatus Implode(QByteArrayView input, QByteArray* output, const ImplodeOptions& options) {
    return compression::CodeArray(input, output, [&](const StreamRead& read, const StreamWrite& write) {
        return Implode(read, write, options);
    });
}

}  // namespace platform
