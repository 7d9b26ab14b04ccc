/*
 * Decodes a bitmap held in memory into a 32-bit `QImage`. `ReadHeader` settles all sizes and
 * offsets against the length of the data before a picture is allocated, and the later steps rely
 * on its checks. `ReadTable` then collects the palette with the colour swaps already applied, so
 * `PixelOf` needs just a lookup. `ReadDibFile` merely loads the bytes.
 */
#include "platform/dib_file.h"

#include <QFile>
#include <QList>

#include "platform/binary_reader.h"
#include "platform/dos_path.h"

namespace platform {

namespace {

constexpr uint16_t kSignature = 0x4D42;  // "BM"
constexpr qsizetype kFileHeaderBytes = 14;
constexpr uint32_t kMinInfoHeaderBytes = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;  // 32-bit pictures with the standard masks say this
constexpr int kTableEntryBytes = 4;

struct Header {
    qsizetype bitsOffset = 0;
    qsizetype tableOffset = 0;
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    int tableEntries = 0;
    qsizetype stride = 0;
};

// After a false result `h` may be partly filled and must not be used.
bool ReadHeader(BinaryReader& in, Header& h) {
    if (in.u16le() != kSignature) return false;
    in.skip(4 + 2 + 2);  // file size and two reserved words: the data's own size counts
    const uint32_t bitsOffset = in.u32le();
    const uint32_t infoBytes = in.u32le();
    const int32_t width = in.s32le();
    const int32_t height = in.s32le();
    const uint16_t planes = in.u16le();
    const uint16_t bitCount = in.u16le();
    const uint32_t compression = in.u32le();
    in.skip(4 + 4 + 4);  // image size, resolution
    const uint32_t coloursUsed = in.u32le();
    if (!in.ok() || infoBytes < kMinInfoHeaderBytes || planes != 1) return false;
    // The limits also keep the negation of `height` below from overflowing and the later size
    // products small.
    if (width <= 0 || width > kMaxDibSide || height == 0 || height < -kMaxDibSide || height > kMaxDibSide)
        return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) return false;
    if (compression != kUncompressed && !(compression == kBitFields && bitCount == 32)) return false;
    h.width = width;
    h.height = height < 0 ? -height : height;
    h.topDown = height < 0;
    h.bitCount = bitCount;
    if (bitCount <= 8) {
        // A count of 0 or one too large means the full table: at 4 bits, 10 gives 10 entries,
        // while 0 and 200 both give 16.
        const int full = 1 << bitCount;
        h.tableEntries = coloursUsed > 0 && coloursUsed < uint32_t(full) ? int(coloursUsed) : full;
    }
    h.tableOffset = kFileHeaderBytes + qsizetype(infoBytes);
    if (compression == kBitFields) h.tableOffset += 3 * 4;  // the three masks follow the header
    h.bitsOffset = qsizetype(bitsOffset);
    // Rows are padded to a multiple of 4 bytes: 10 pixels of 24 bits take 30 bytes and a stride of
    // 32.
    h.stride = (qsizetype(width) * bitCount + 31) / 32 * 4;
    const qsizetype tableEnd = h.tableOffset + qsizetype(h.tableEntries) * kTableEntryBytes;
    // The offset is compared with the size first, so the subtraction cannot go negative.
    return tableEnd <= in.size() && h.bitsOffset >= tableEnd && h.bitsOffset <= in.size() &&
           h.stride * h.height <= in.size() - h.bitsOffset;
}

QList<QRgb> ReadTable(BinaryReader& in, const Header& h, const QList<DibColourSwap>& swaps) {
    QList<QRgb> table;
    in.seek(h.tableOffset);
    for (int i = 0; i < h.tableEntries; ++i) {
        const uint8_t blue = in.u8();
        const uint8_t green = in.u8();
        const uint8_t red = in.u8();
        in.u8();
        QRgb colour = qRgb(red, green, blue);
        for (const DibColourSwap& swap : swaps) {
            // `qRgb` sets full alpha, so the alpha of `swap.from` plays no part in the match.
            if (qRgb(qRed(swap.from), qGreen(swap.from), qBlue(swap.from)) == colour) {
                colour = swap.to | 0xFF000000u;
                // The first match wins and its result is not swapped again, so swaps do not chain.
                break;
            }
        }
        table << colour;
    }
    return table;
}

QRgb PixelOf(QByteArrayView row, int x, const Header& h, const QList<QRgb>& table) {
    // Plain char may be signed; without the cast 0xFF could become index -1.
    auto byte = [&row](qsizetype i) { return static_cast<uint8_t>(row[i]); };
    int index = 0;
    switch (h.bitCount) {
        case 1:
            // The leftmost pixel is the top bit: x = 10 is byte 1, shifted by 5.
            index = (byte(x / 8) >> (7 - x % 8)) & 1;
            break;
        case 4:
            index = (byte(x / 2) >> (x % 2 == 0 ? 4 : 0)) & 0xF;
            break;
        case 8:
            index = byte(x);
            break;
        case 24:
            return qRgb(byte(3 * x + 2), byte(3 * x + 1), byte(3 * x));
        default:
            return qRgb(byte(4 * x + 2), byte(4 * x + 1), byte(4 * x));
    }
    return index < table.size() ? table[index] : qRgb(0, 0, 0);
}

}  // namespace

QImage ReadDibImage(QByteArrayView bytes, const QList<DibColourSwap>& swaps) {
    BinaryReader in(bytes);
    Header h;
    if (!ReadHeader(in, h)) return {};
    const QList<QRgb> table = ReadTable(in, h, swaps);
    if (!in.ok()) return {};
    QImage image(h.width, h.height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < h.height; ++y) {
        in.seek(h.bitsOffset + qsizetype(y) * h.stride);
        const QByteArrayView row = in.bytes(h.stride);
        if (!in.ok()) return {};
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(h.topDown ? y : h.height - 1 - y));
        for (int x = 0; x < h.width; ++x)
            line[x] = PixelOf(row, x, h, table);
    }
    return image;
}

QImage ReadDibFile(const QString& dosPath, const QList<DibColourSwap>& swaps) {
    QFile file(RealPath(dosPath));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    if (file.size() > kMaxDibFileBytes) return {};
    // The read is capped as well, in case the file grows after the size check.
    return ReadDibImage(file.read(kMaxDibFileBytes), swaps);
}

}  // namespace platform
