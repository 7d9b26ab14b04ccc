/*
 * Works out from a figure file's leading bytes which format it has, reads size and resolution from
 * fixed places in its header, and builds a TIFF header for image data that has none.
 * ReadFigureLayout runs first and does the checking; FigureTiffHeader then writes the layout's
 * values without testing them again. The offsets among the constants depend on each other and on
 * the order of the writes there.
 */
#include "documents/figure/figure_file.h"

#include "platform/binary_reader.h"
#include "platform/raster_decode.h"

namespace {

constexpr int kPixelsPerByte = 8;
constexpr int kTiffMinimumSize = 8;

// Text header: decimal fields at these offsets and widths.
constexpr int kTextRowBytes = 8, kTextRowBytesWidth = 12;
constexpr int kTextRows = 20, kTextRowsWidth = 12;
constexpr int kTextDpi = 40, kTextDpiWidth = 3;
// Numeric header: little-endian words.
constexpr int kNumericRowBytes = 12;
constexpr int kNumericRows = 14;
constexpr int kNumericDpi = 20;

// TIFF header layout.
constexpr uint16_t kTiffMagic = 42;
// The 8 bytes of file header and two 8-byte resolution fractions come first: 8 + 2 * 8 = 24.
constexpr uint32_t kDirectoryOffset = 24;
// Must equal the number of PutEntry calls below. It also fixes the header's size: 24 + 2 for the
// count + 15 * 12 + 4 for the closing offset = 210, which is kFigureTiffHeaderSize.
constexpr uint16_t kEntryCount = 15;
constexpr uint32_t kXResolutionOffset = 8;
constexpr uint32_t kYResolutionOffset = 16;
constexpr uint16_t kTypeShort = 3, kTypeLong = 4, kTypeRational = 5;
constexpr uint32_t kGroup4 = 4;
constexpr uint32_t kWhiteIsZero = 0;
constexpr uint32_t kInch = 2;

// A decimal field: leading blanks or tabs, a sign, digits up to the first other character, kept to
// 16 bits with its sign as the old header reader did.
int16_t TextField(QByteArrayView header, int offset, int width) {
    // The caller has checked the header's size; sliced needs the whole field to lie inside it.
    const QByteArrayView field = header.sliced(offset, width);
    qsizetype i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
    // Unsigned arithmetic wraps at 65536 instead of overflowing: "65537" gives 1, and "40000"
    // comes back as -25536. A field without digits gives 0.
    uint16_t value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = uint16_t(value * 10 + (field[i] - '0'));
    return int16_t(negative ? uint16_t(-value) : value);
}

void PutLe(QByteArray& bytes, uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

void PutEntry(QByteArray& bytes, uint16_t tag, uint16_t type, uint32_t value) {
    PutLe(bytes, tag, 2);
    PutLe(bytes, type, 2);
    // One value per entry. A short also goes out four bytes wide: 4 becomes 04 00 00 00, and a
    // little-endian reader finds it in the first two. A rational's value is the offset of its
    // fraction.
    PutLe(bytes, 1, 4);
    PutLe(bytes, value, 4);
}

// At one bit per pixel, 1728 pixels by 2200 rows is 216 * 2200 = 475200 bytes. The sides are
// tested before the product, which is formed in 64 bits.
bool PossibleSize(qint64 width, qint64 rows) {
    return width > 0 && rows > 0 && width <= platform::kMaxRasterSide && rows <= platform::kMaxRasterSide &&
           width / kPixelsPerByte * rows <= platform::kMaxRasterBytes;
}

}  // namespace

FigureVariant FigureVariantOf(QByteArrayView start) {
    if (start.size() >= 2 && start[0] == 'I' && start[1] == 'I') return FigureVariant::kTiff;
    if (!start.isEmpty() && start[0] == 'E') return FigureVariant::kTextHeader;
    return FigureVariant::kNumericHeader;
}

std::optional<FigureLayout> ReadFigureLayout(QByteArrayView start, qint64 fileLength) {
    if (fileLength > kMaxFigureFileBytes) return std::nullopt;
    FigureLayout layout;
    layout.variant = FigureVariantOf(start);
    if (layout.variant == FigureVariant::kTiff) {
        if (fileLength < kTiffMinimumSize || start.size() < kTiffMinimumSize) return std::nullopt;
        layout.dataLength = fileLength;
        return layout;
    }
    if (layout.variant == FigureVariant::kTextHeader) {
        if (start.size() < kFigureTextHeaderSize) return std::nullopt;
        layout.dataOffset = kFigureTextHeaderSize;
        // The width is formed in 16 bits, as the header's row widths up to 4095 bytes allow.
        layout.width = int16_t(TextField(start, kTextRowBytes, kTextRowBytesWidth) * kPixelsPerByte);
        layout.rows = TextField(start, kTextRows, kTextRowsWidth);
        layout.dpi = TextField(start, kTextDpi, kTextDpiWidth);
        layout.fillOrder = 1;
    } else {
        if (start.size() < kFigureNumericHeaderSize) return std::nullopt;
        platform::BinaryReader header(start);
        layout.dataOffset = kFigureNumericHeaderSize;
        header.seek(kNumericRowBytes);
        layout.width = int32_t(header.u16le()) * kPixelsPerByte;
        header.seek(kNumericRows);
        layout.rows = header.u16le();
        header.seek(kNumericDpi);
        layout.dpi = header.u16le();
        layout.fillOrder = 2;
        if (!header.ok()) return std::nullopt;
    }
    // A missing (or nonsensical negative) resolution is the default one.
    if (layout.dpi <= 0) layout.dpi = kFigureDefaultDpi;
    layout.dataLength = fileLength - layout.dataOffset;
    // A text-header file of exactly 128 bytes leaves no data and is refused. So is a text row
    // width of 4096 bytes: its 32768 pixels become -32768 in 16 bits.
    if (layout.dataLength <= 0 || !PossibleSize(layout.width, layout.rows)) return std::nullopt;
    return layout;
}

QByteArray FigureTiffHeader(const FigureLayout& layout) {
    QByteArray bytes;
    bytes.reserve(kFigureTiffHeaderSize);
    bytes.append("II");
    PutLe(bytes, kTiffMagic, 2);
    PutLe(bytes, kDirectoryOffset, 4);
    PutLe(bytes, uint32_t(layout.dpi), 4);
    PutLe(bytes, 1, 4);
    PutLe(bytes, uint32_t(layout.dpi), 4);
    PutLe(bytes, 1, 4);
    PutLe(bytes, kEntryCount, 2);
    // Directory entries must stand in ascending tag order, so a new one goes in at its number's
    // place.
    PutEntry(bytes, 254, kTypeLong, 0);  // NewSubfileType
    PutEntry(bytes, 256, kTypeLong, uint32_t(layout.width));
    PutEntry(bytes, 257, kTypeLong, uint32_t(layout.rows));
    PutEntry(bytes, 258, kTypeShort, 1);  // BitsPerSample
    PutEntry(bytes, 259, kTypeShort, kGroup4);
    PutEntry(bytes, 262, kTypeShort, kWhiteIsZero);
    PutEntry(bytes, 263, kTypeShort, 1);  // Threshholding
    PutEntry(bytes, 266, kTypeShort, uint32_t(layout.fillOrder));
    // The image data is expected directly behind this header, at byte 210.
    PutEntry(bytes, 273, kTypeLong, kFigureTiffHeaderSize);  // StripOffsets
    PutEntry(bytes, 277, kTypeShort, 1);                     // SamplesPerPixel
    PutEntry(bytes, 278, kTypeLong, uint32_t(layout.rows));  // one strip
    PutEntry(bytes, 279, kTypeLong, uint32_t(layout.dataLength));
    PutEntry(bytes, 282, kTypeRational, kXResolutionOffset);
    PutEntry(bytes, 283, kTypeRational, kYResolutionOffset);
    PutEntry(bytes, 296, kTypeShort, kInch);
    PutLe(bytes, 0, 4);  // no further directory
    return bytes;
}
