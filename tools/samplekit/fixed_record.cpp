/*
 * Stores numbers and text as bytes, either at an offset of a record or at the end of a byte array.
 * Shifts and masks fix the byte order whatever the host's is. The setters return the record so
 * that calls can be chained, and the four-byte forms are built from the 16-bit ones.
 */
#include "fixed_record.h"

#include <algorithm>

namespace samplekit {

// With width 5, "AB" gives A, B and three padding characters; a longer value loses its end.
FixedRecord& FixedRecord::text(int offset, int width, QByteArrayView value, char padding) {
    const int used = int(std::min<qsizetype>(width, value.size()));
    for (int i = 0; i < width; ++i)
        bytes_[offset + i] = i < used ? value[i] : padding;
    return *this;
}

FixedRecord& FixedRecord::u8(int offset, uint8_t value) {
    bytes_[offset] = char(value);
    return *this;
}

FixedRecord& FixedRecord::u16le(int offset, uint16_t value) {
    bytes_[offset] = char(value & 0xFF);
    bytes_[offset + 1] = char(value >> 8);
    return *this;
}

FixedRecord& FixedRecord::u16be(int offset, uint16_t value) {
    bytes_[offset] = char(value >> 8);
    bytes_[offset + 1] = char(value & 0xFF);
    return *this;
}

FixedRecord& FixedRecord::u32le(int offset, uint32_t value) {
    u16le(offset, uint16_t(value & 0xFFFF));
    return u16le(offset + 2, uint16_t(value >> 16));
}

// 0x00012345 is stored as 01 00 45 23, where u32le would give 45 23 01 00.
FixedRecord& FixedRecord::position(int offset, uint32_t slotOffset) {
    u16le(offset, uint16_t(slotOffset >> 16));
    return u16le(offset + 2, uint16_t(slotOffset & 0xFFFF));
}

void AppendU16le(QByteArray& out, uint16_t value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void AppendU32le(QByteArray& out, uint32_t value) {
    AppendU16le(out, uint16_t(value & 0xFFFF));
    AppendU16le(out, uint16_t(value >> 16));
}

void AppendPosition(QByteArray& out, uint32_t slotOffset) {
    AppendU16le(out, uint16_t(slotOffset >> 16));
    AppendU16le(out, uint16_t(slotOffset & 0xFFFF));
}

}  // namespace samplekit
