// Builds one fixed-length record of a disc file: every field is put at its offset with its width
// and byte order named, the rest of the record stays zero. A field that does not fit its width is
// cut; the source readers check lengths where the cut would matter.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace samplekit {

class FixedRecord {
public:
    explicit FixedRecord(int length) : bytes_(length, '\0') {}

    // Text padded with NUL bytes (padding ' ' pads with blanks instead).
    FixedRecord& text(int offset, int width, QByteArrayView value, char padding = '\0');
    FixedRecord& u8(int offset, uint8_t value);
    FixedRecord& u16le(int offset, uint16_t value);
    FixedRecord& u16be(int offset, uint16_t value);
    FixedRecord& u32le(int offset, uint32_t value);
    // A slot position as records store it: two little-endian words, the high word first.
    FixedRecord& position(int offset, uint32_t slotOffset);

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Appends the four bytes of a stored slot position (high word first, each word little-endian).
void AppendPosition(QByteArray& out, uint32_t slotOffset);
void AppendU16le(QByteArray& out, uint16_t value);
void AppendU32le(QByteArray& out, uint32_t value);

}  // namespace samplekit
