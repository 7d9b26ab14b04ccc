// The fixed tables of imploded streams and the codes built from them at compile time; shared by
// explode and implode, not meant for other callers. Codes are canonical: handed out counting up from
// 0, shorter first, equal lengths in symbol order. In the stream a code stands highest bit first with
// every bit inverted; since bits are read lowest first, `StreamCodes::bits` holds that sequence with
// its first bit lowest, ready to be written or matched against the next stream bits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::compression {

constexpr int kHeaderSize = 2;
constexpr int kMinWindowShift = 4;  // the window holds 64 << shift bytes
constexpr int kMaxWindowShift = 6;
constexpr int kWindowUnit = 64;
constexpr int kMaxWindow = kWindowUnit << kMaxWindowShift;
constexpr int kMinLength = 2;
constexpr int kMaxLength = 518;
constexpr int kEndLength = 519;
constexpr int kShortCopyBits = 2;  // distance bits after the code when the length is 2
constexpr int kPlainLiteralBits = 8;
constexpr int kMaxShortDistance = kWindowUnit << kShortCopyBits;

constexpr int kLiteralSymbols = 256;
constexpr int kLengthSymbols = 16;
constexpr int kDistanceSymbols = 64;

// clang-format off
constexpr std::array<uint8_t, kLiteralSymbols> kLiteralLengths = {
    11, 12, 12, 12, 12, 12, 12, 12, 12,  8,  7, 12, 12,  7, 12, 12,  // 00
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,  // 10
     4, 10,  8, 12, 10, 12, 10,  8,  7,  7,  8,  9,  7,  6,  7,  8,  // 20
     7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8, 12, 11,  7,  9, 11,  // 30
    12,  6,  7,  6,  6,  5,  7,  8,  8,  6, 11,  9,  6,  7,  6,  6,  // 40
     7, 11,  6,  6,  6,  7,  9,  8,  9,  9, 11,  8, 11,  9, 12,  8,  // 50
    12,  5,  6,  6,  6,  5,  6,  6,  6,  5, 11,  7,  5,  6,  5,  5,  // 60
     6, 10,  5,  5,  5,  5,  8,  7,  8,  8, 10, 11, 11, 12, 12, 12,  // 70
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // 80
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // 90
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // A0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // B0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // C0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // D0
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,  // E0
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // F0
};
// clang-format on

constexpr std::array<uint8_t, kLengthSymbols> kLengthLengths = {2, 3, 3, 3, 4, 4, 4, 5,
                                                                5, 5, 5, 6, 6, 6, 7, 7};
constexpr std::array<uint16_t, kLengthSymbols> kLengthBase = {3,  2,  4,  5,  6,  7,  8,   9,
                                                              10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array<uint8_t, kLengthSymbols> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// clang-format off
constexpr std::array<uint8_t, kDistanceSymbols> kDistanceLengths = {
     2,  4,  4,  5,  5,  5,  5,  6,  6,  6,  6,  6,  6,  6,  6,  6,  // 00
     6,  6,  6,  6,  6,  6,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  // 10
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  // 20
     8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  // 30
};
// clang-format on

constexpr int kMaxCodeLength = 16;

template <size_t N>
struct StreamCodes {
    std::array<uint16_t, N> bits{};
    std::array<uint8_t, N> lengths{};
    bool valid = false;  // false when the lengths ask for more codes than fit
};

// Symbol and code length for every pattern of `Width` stream bits; length 0 where no code matches.
template <int Width>
struct DecodeTable {
    struct Entry {
        uint8_t symbol = 0;
        uint8_t length = 0;
    };
    static constexpr int kWidth = Width;
    static constexpr uint32_t kMask = (1u << Width) - 1;
    std::array<Entry, size_t{1} << Width> entries{};
    bool valid = false;
};

template <size_t N>
constexpr StreamCodes<N> MakeStreamCodes(const std::array<uint8_t, N>& lengths) {
    StreamCodes<N> codes;
    std::array<int, kMaxCodeLength + 1> count{};
    for (uint8_t length : lengths) {
        if (length > kMaxCodeLength) return codes;
        ++count[length];
    }
    count[0] = 0;
    int left = 1;
    std::array<uint32_t, kMaxCodeLength + 1> next{};
    uint32_t code = 0;
    for (int length = 1; length <= kMaxCodeLength; ++length) {
        left = left * 2 - count[length];
        if (left < 0) return codes;
        code = (code + count[length - 1]) << 1;
        next[length] = code;
    }
    for (size_t symbol = 0; symbol < N; ++symbol) {
        int length = lengths[symbol];
        codes.lengths[symbol] = static_cast<uint8_t>(length);
        if (length == 0) continue;
        uint32_t inverted = ~next[length]++ & ((1u << length) - 1);
        uint32_t reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((inverted >> (length - 1 - i)) & 1u) << i;
        codes.bits[symbol] = static_cast<uint16_t>(reversed);
    }
    codes.valid = true;
    return codes;
}

template <int Width, size_t N>
constexpr DecodeTable<Width> MakeDecodeTable(const std::array<uint8_t, N>& lengths) {
    DecodeTable<Width> table;
    StreamCodes<N> codes = MakeStreamCodes(lengths);
    if (!codes.valid) return table;
    for (size_t symbol = 0; symbol < N; ++symbol) {
        int length = codes.lengths[symbol];
        if (length == 0 || length > Width) return table;
        for (uint32_t high = 0; high < (1u << (Width - length)); ++high)
            table.entries[codes.bits[symbol] | (high << length)] = {static_cast<uint8_t>(symbol),
                                                                    static_cast<uint8_t>(length)};
    }
    table.valid = true;
    return table;
}

template <int Width>
constexpr bool IsComplete(const DecodeTable<Width>& table) {
    if (!table.valid) return false;
    for (const auto& entry : table.entries)
        if (entry.length == 0) return false;
    return true;
}

inline constexpr auto kLiteralCodes = MakeStreamCodes(kLiteralLengths);
inline constexpr auto kLengthCodes = MakeStreamCodes(kLengthLengths);
inline constexpr auto kDistanceCodes = MakeStreamCodes(kDistanceLengths);

inline constexpr auto kLiteralDecode = MakeDecodeTable<13>(kLiteralLengths);
inline constexpr auto kLengthDecode = MakeDecodeTable<7>(kLengthLengths);
inline constexpr auto kDistanceDecode = MakeDecodeTable<8>(kDistanceLengths);

// A mistyped length shows here: each table must be a complete prefix code.
static_assert(IsComplete(kLiteralDecode) && IsComplete(kLengthDecode) && IsComplete(kDistanceDecode));

}  // namespace platform::compression
