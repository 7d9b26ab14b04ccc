// Bounds-checked reading of bytes that come from outside (discs, snapshots, the serial line).
// Every read names its width and byte order. A read past the end returns 0 (or an empty view),
// leaves the position where it was and marks the reader failed; the mark stays until reset().
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace platform {

class BinaryReader {
public:
    explicit BinaryReader(QByteArrayView data) : data_(data) {}

    bool ok() const { return ok_; }
    void reset() { ok_ = true; }
    qsizetype pos() const { return pos_; }
    qsizetype size() const { return data_.size(); }
    qsizetype remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ >= data_.size(); }

    // Moves to an absolute offset; an offset outside 0..size() fails and keeps the position.
    bool seek(qsizetype offset) {
        if (offset < 0 || offset > data_.size()) return fail();
        pos_ = offset;
        return true;
    }
    bool skip(qsizetype count) { return count >= 0 && count <= remaining() ? (pos_ += count, true) : fail(); }

    uint8_t u8() { return has(1) ? byteAt(pos_++) : 0; }
    uint16_t u16le() { return static_cast<uint16_t>(take(2, false)); }
    uint16_t u16be() { return static_cast<uint16_t>(take(2, true)); }
    int16_t s16le() { return static_cast<int16_t>(u16le()); }
    uint32_t u32le() { return static_cast<uint32_t>(take(4, false)); }
    uint32_t u32be() { return static_cast<uint32_t>(take(4, true)); }
    int32_t s32le() { return static_cast<int32_t>(u32le()); }
    // Record-file longs: two little-endian words, the high word first.
    uint32_t u32HighWordFirst() {
        if (!has(4)) return 0;
        uint32_t high = u16le();
        return (high << 16) | u16le();
    }
    // An unsigned little-endian integer of 1 to 8 bytes.
    uint64_t uintLe(int width) { return width >= 1 && width <= 8 ? take(width, false) : (fail(), 0); }

    // The next count bytes; empty (and failed) when fewer remain.
    QByteArrayView bytes(qsizetype count) {
        if (count < 0 || !has(count)) return {};
        QByteArrayView view = data_.sliced(pos_, count);
        pos_ += count;
        return view;
    }
    // A fixed-width text field, cut at its first NUL.
    QByteArray fixedText(qsizetype width) {
        QByteArrayView field = bytes(width);
        qsizetype end = field.indexOf('\0');
        return (end < 0 ? field : field.first(end)).toByteArray();
    }

    // Peeks without moving: a byte at an absolute offset, 0 and failed when outside.
    uint8_t byteAtOffset(qsizetype offset) {
        return offset >= 0 && offset < data_.size() ? byteAt(offset) : (fail(), 0);
    }

private:
    bool fail() {
        ok_ = false;
        return false;
    }
    bool has(qsizetype count) { return count <= remaining() ? true : fail(); }
    uint8_t byteAt(qsizetype offset) const { return static_cast<uint8_t>(data_[offset]); }
    uint64_t take(int width, bool bigEndian) {
        if (!has(width)) return 0;
        uint64_t value = 0;
        for (int i = 0; i < width; ++i) {
            uint64_t byte = byteAt(pos_ + i);
            value |= bigEndian ? byte << (8 * (width - 1 - i)) : byte << (8 * i);
        }
        pos_ += width;
        return value;
    }

    QByteArrayView data_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

}  // namespace platform
