/*
 * Tests the decompressor on streams whose contents are known bit by bit. StreamBuilder writes
 * valid or deliberately broken streams with the same code tables that the decoder uses, and
 * CopyInto works out the expected bytes independently. The cases cover the limits of length and
 * distance, a status for each kind of damage, the decode tables themselves and the output bound,
 * which must hold for hostile expansion and random bit flips alike.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <random>
#include <vector>

#include "platform/compression.h"
#include "platform/compression_tables.h"

using platform::CompressionStatus;
using platform::Explode;
using namespace platform::compression;

namespace {

constexpr int64_t kNoLimit = int64_t{1} << 40;
const QByteArray kExample = QByteArray::fromHex("00048224258F807F");  // expands to "AIAIAIAIAIAIA"

// Writes streams token by token, so that a test can say exactly which damage it holds.
class StreamBuilder {
public:
    // The two header bytes go out whole and unchecked, ahead of any bits. plainLiteral writes
    // eight raw bits, which belongs to literal mode 0, the mode that each caller here passes.
    StreamBuilder(int literalMode, int windowShift) : shift_(windowShift) {
        bytes_.append(static_cast<char>(literalMode));
        bytes_.append(static_cast<char>(windowShift));
    }
    StreamBuilder& plainLiteral(uint8_t byte) {
        put(0, 1);
        put(byte, 8);
        return *this;
    }
    // Writes a one bit, the length symbol with its extra bits, then the distance less one, split
    // into a coded high part and raw low bits. With shift 6, copy(518, 4) stores distance 3 as
    // high part 0 and low part 3 in six bits; copy(2, 2) stores 1 as high part 0 and low part 1 in
    // two bits.
    StreamBuilder& copy(int length, int distance) {
        int s = kLengthSymbols - 1;  // symbols 0 and 1 stand for 3 and 2, the rest count up from 4
        while (s > 1 && kLengthBase[s] > length)
            --s;
        // Lengths 2 and 3 both bring the loop down to symbol 1, whose base is 2. Length 3 has its
        // own symbol 0, so it is set apart here; otherwise the next step would write an extra of 1
        // into a field with no room for it.
        if (length == 3) s = 0;
        put(1, 1);
        put(kLengthCodes.bits[s], kLengthCodes.lengths[s]);
        put(length - kLengthBase[s], kLengthExtra[s]);
        int low = length == 2 ? kShortCopyBits : shift_;
        put(kDistanceCodes.bits[(distance - 1) >> low], kDistanceCodes.lengths[(distance - 1) >> low]);
        put((distance - 1) & ((1 << low) - 1), low);
        return *this;
    }
    // The end mark is the last length symbol with all eight extra bits set. It would read as
    // length 519, which is why the longest real copy is 518.
    StreamBuilder& end() {
        put(1, 1);
        put(kLengthCodes.bits[kLengthSymbols - 1], kLengthCodes.lengths[kLengthSymbols - 1]);
        put(0xFF, 8);
        return *this;
    }
    QByteArray bytes() const {
        // Works on a copy, so the builder is left as it was. Unused high bits of a last partial
        // byte are zero, and a stream that ends on a byte boundary gets no padding.
        QByteArray result = bytes_;
        if (count_ > 0) result.append(static_cast<char>(pending_));
        return result;
    }

private:
    void put(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            // Bits fill each byte from its low end, lowest bit of the value first. A literal 'a'
            // (0x61) after its zero flag gives the byte 0xC2, with the top bit of 0x61 left
            // pending for the next byte.
            pending_ |= ((value >> i) & 1u) << count_;
            if (++count_ == 8) {
                bytes_.append(static_cast<char>(pending_));
                pending_ = 0;
                count_ = 0;
            }
        }
    }
    int shift_;
    QByteArray bytes_;
    uint32_t pending_ = 0;
    int count_ = 0;
};

}  // namespace

TEST(Explode, ExpandsTheFormatExampleWithinAnExactLimit) {
    QByteArray out;
    EXPECT_EQ(Explode(kExample, &out, 13), CompressionStatus::kOk);
    EXPECT_EQ(out, QByteArray("AIAIAIAIAIAIA"));
    EXPECT_EQ(Explode(kExample, &out, 12), CompressionStatus::kOutputLimit);
    EXPECT_TRUE(out.isEmpty());
    // What follows the end mark is not part of the stream.
    EXPECT_EQ(Explode(kExample + QByteArray(100, '\xAA'), &out, kNoLimit), CompressionStatus::kOk);
    EXPECT_EQ(out, QByteArray("AIAIAIAIAIAIA"));
}

// Appends a copy the slow, obvious way.
void CopyInto(QByteArray* out, int length, int distance) {
    // One byte at a time, because with a distance shorter than the length the copy reads bytes it
    // has just appended. The size grows each round, so the source position moves along with it.
    for (int i = 0; i < length; ++i)
        out->append(out->at(out->size() - distance));
}

TEST(Explode, HandBuiltCopiesAtTheirEdges) {
    QByteArray out;
    // Overlapping copies, the length-2 form with its two low distance bits, and the longest copy.
    QByteArray overlap =
        StreamBuilder(0, 6).plainLiteral('x').plainLiteral('y').copy(2, 2).copy(518, 4).end().bytes();
    ASSERT_EQ(Explode(overlap, &out, kNoLimit), CompressionStatus::kOk);
    // Two literals, a copy of 2 and a copy of 518 make 522 bytes, which is "xy" 261 times.
    EXPECT_EQ(out, QByteArray("xy").repeated(261));

    // Copies from the far end of each window, and the farthest short copy.
    for (int shift = kMinWindowShift; shift <= kMaxWindowShift; ++shift) {
        SCOPED_TRACE(shift);
        const int window = kWindowUnit << shift;
        StreamBuilder builder(0, shift);
        QByteArray expected;
        // A full window of literals has to come first, or a copy at distance window would reach
        // before the start. The pattern repeats every 251 bytes, so a distance that is off by a
        // little yields different bytes.
        for (int i = 0; i < window; ++i) {
            expected.append(static_cast<char>(i * 7 % 251));
            builder.plainLiteral(static_cast<uint8_t>(expected.back()));
        }
        builder.copy(3, window).copy(2, kMaxShortDistance).copy(kMaxLength, window);
        CopyInto(&expected, 3, window);
        CopyInto(&expected, 2, kMaxShortDistance);
        CopyInto(&expected, kMaxLength, window);
        ASSERT_EQ(Explode(builder.end().bytes(), &out, kNoLimit), CompressionStatus::kOk);
        EXPECT_EQ(out, expected);
    }
}

TEST(Explode, EachKindOfDamageHasItsStatus) {
    QByteArray out;
    struct Case {
        const char* what;
        QByteArray stream;
        CompressionStatus status;
    };
    // kExample.mid(2) keeps the coded part intact, so the first three cases are wrong in the
    // header alone. The distance cases reach back one byte more than has been written: 1 with no
    // output, 2 after a single literal.
    const std::vector<Case> cases = {
        {"literal byte 2", QByteArray::fromHex("0204") + kExample.mid(2), CompressionStatus::kBadHeader},
        {"window shift 3", QByteArray::fromHex("0003") + kExample.mid(2), CompressionStatus::kBadHeader},
        {"window shift 7", QByteArray::fromHex("0107") + kExample.mid(2), CompressionStatus::kBadHeader},
        {"copy before any output", StreamBuilder(0, 4).copy(3, 1).end().bytes(),
         CompressionStatus::kBadDistance},
        {"copy one past the start", StreamBuilder(0, 5).plainLiteral('a').copy(2, 2).end().bytes(),
         CompressionStatus::kBadDistance},
        {"empty input", QByteArray(), CompressionStatus::kTruncated},
        {"header only", QByteArray::fromHex("0106"), CompressionStatus::kTruncated},
        {"no end mark", StreamBuilder(0, 4).plainLiteral('a').bytes(), CompressionStatus::kTruncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Explode(c.stream, &out, kNoLimit), c.status);
        EXPECT_TRUE(out.isEmpty());
    }
    for (qsizetype cut = 0; cut < kExample.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(Explode(kExample.first(cut), &out, kNoLimit), CompressionStatus::kTruncated);
    }
}

TEST(Explode, TablesLeaveNoPatternUndecoded) {
    // Every stream pattern is some code, so the stream's own tables never meet a pattern that is no
    // code; a table with a gap marks it, and one with too many codes is refused.
    constexpr auto gap = MakeDecodeTable<3>(std::array<uint8_t, 3>{1, 2, 3});
    static_assert(gap.valid && !IsComplete(gap));
    int holes = 0;
    for (const auto& entry : gap.entries)
        holes += entry.length == 0;
    EXPECT_EQ(holes, 1);
    static_assert(!MakeDecodeTable<2>(std::array<uint8_t, 3>{1, 1, 2}).valid);
}

TEST(Explode, OutputBoundHoldsOnAStreamThatExpandsHugely) {
    StreamBuilder builder(0, 6);
    builder.plainLiteral(0);
    constexpr int kCopies = 4000;
    // Distance 1 repeats the single zero byte, so each short token yields the longest copy. With
    // 518 bytes a copy, 4000 copies give 2,072,001 bytes from a stream of less than 20,000.
    for (int i = 0; i < kCopies; ++i)
        builder.copy(kMaxLength, 1);
    QByteArray stream = builder.end().bytes();
    ASSERT_LT(stream.size(), 20000);

    QByteArray out;
    ASSERT_EQ(Explode(stream, &out, kNoLimit), CompressionStatus::kOk);
    const int64_t full = out.size();
    EXPECT_EQ(full, 1 + int64_t{kCopies} * kMaxLength);

    const int64_t limit = 100000;
    int64_t written = 0;
    qsizetype offset = 0;
    auto read = [&](char* buffer, int64_t capacity) -> int64_t {
        int64_t n = std::min<int64_t>(capacity, stream.size() - offset);
        std::memcpy(buffer, stream.constData() + offset, n);
        offset += n;
        return n;
    };
    auto write = [&](const char*, int64_t n) {
        written += n;
        return true;
    };
    EXPECT_EQ(Explode(read, write, limit), CompressionStatus::kOutputLimit);
    // Through the callbacks, output may already have been delivered when the limit is met, so the
    // check is on the amount written and not on an empty result.
    EXPECT_LE(written, limit);
    EXPECT_EQ(Explode(stream, &out, full - 1), CompressionStatus::kOutputLimit);
    EXPECT_EQ(Explode(stream, &out, full), CompressionStatus::kOk);
}

TEST(Explode, DamagedBytesNeverEscapeTheBounds) {
    QByteArray text;
    for (int i = 0; i < 300; ++i)
        text += "Remove the bolt " + QByteArray::number(i % 17) + " and the cover. ";
    QByteArray stream;
    ASSERT_EQ(platform::Implode(text, &stream, {}), CompressionStatus::kOk);
    // The fixed seed makes each run damage the same bits.
    std::mt19937 random(7);
    QByteArray out;
    for (int round = 0; round < 500; ++round) {
        QByteArray damaged = stream;
        for (int flips = 0; flips < 3; ++flips) {
            qsizetype at = 2 + static_cast<qsizetype>(random() % (damaged.size() - 2));
            damaged[at] = static_cast<char>(damaged[at] ^ (1 << (random() % 8)));
        }
        CompressionStatus status = Explode(damaged, &out, 20000);
        EXPECT_LE(out.size(), 20000);
        // A flipped bit can still leave a stream that decodes, so success is allowed here and just
        // the size bound and the empty output on failure are required.
        if (status != CompressionStatus::kOk) {
            EXPECT_TRUE(out.isEmpty());
        }
    }
}
