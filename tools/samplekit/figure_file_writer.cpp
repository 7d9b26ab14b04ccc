/*
 * Produces the bytes of a figure file, with libtiff doing the Group 4 coding on a file held in
 * memory. FigureFileBytes renders the figure and either returns the whole TIFF from EncodeTiff or
 * puts a header in front of the bare coded strip from EncodeGroup4, which gets it by writing a
 * TIFF and reading its strip back. An empty result means failure throughout.
 */
#include "figure_file_writer.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>

#include "fixed_record.h"

namespace samplekit {

namespace {

constexpr int kPixelsPerByte = 8;
constexpr int kDefaultDpi = 200;

// Text header fields: offset and width of each decimal number.
constexpr int kTextMark = 0;
// The numbers are set flush right in their fields, padded with blanks.
constexpr int kTextRowBytes = 8, kTextRowBytesWidth = 12;
constexpr int kTextRows = 20, kTextRowsWidth = 12;
constexpr int kTextDpi = 40, kTextDpiWidth = 3;
// Numeric header fields, little-endian words.
constexpr int kNumericRowBytes = 12;
constexpr int kNumericRows = 14;
constexpr int kNumericDpi = 20;

// A TIFF file held in memory, for the raster library's client I/O.
struct MemoryFile {
    QByteArray bytes;
    qint64 position = 0;
};

// A read near the end returns what is left, and one at or past the end returns 0, since the clamp
// turns a negative remainder into none.
tmsize_t ReadMemory(thandle_t handle, void* buffer, tmsize_t size) {
    auto* file = static_cast<MemoryFile*>(handle);
    const qint64 count = std::clamp<qint64>(file->bytes.size() - file->position, 0, size);
    std::memcpy(buffer, file->bytes.constData() + file->position, size_t(count));
    file->position += count;
    return tmsize_t(count);
}

// Overwrites in place where bytes exist and grows the file otherwise; a gap left by seeking past
// the end is filled with zeros. Both are needed, as libtiff goes back to patch offsets it wrote
// earlier.
tmsize_t WriteMemory(thandle_t handle, void* buffer, tmsize_t size) {
    auto* file = static_cast<MemoryFile*>(handle);
    if (file->position + size > file->bytes.size()) file->bytes.resize(file->position + size, '\0');
    std::memcpy(file->bytes.data() + file->position, buffer, size_t(size));
    file->position += size;
    return size;
}

// The unsigned offset is made signed first, so a backward move wrapped into it still works. The
// position may pass the end; only a write extends the file.
toff_t SeekMemory(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(handle);
    qint64 base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? file->bytes.size() : 0;
    file->position = base + qint64(offset);
    return toff_t(file->position);
}

// Nothing is released, because the MemoryFile belongs to the caller, who reads its bytes after the
// close.
int CloseMemory(thandle_t) {
    return 0;
}
toff_t SizeMemory(thandle_t handle) {
    return toff_t(static_cast<MemoryFile*>(handle)->bytes.size());
}
// Returning 0 says that the file cannot be mapped, so the library uses the read and seek calls.
int MapMemory(thandle_t, void**, toff_t*) {
    return 0;
}
void UnmapMemory(thandle_t, void*, toff_t) {}

TIFF* OpenMemory(MemoryFile& file, const char* mode) {
    return TIFFClientOpen("figure", mode, &file, ReadMemory, WriteMemory, SeekMemory, CloseMemory, SizeMemory,
                          MapMemory, UnmapMemory);
}

// Hands the condition back so that it can stand in an if; the text completes the sentence, as in
// "failed to code the image".
bool Check(bool ok, const char* what, QString* error) {
    if (!ok && error) *error = QStringLiteral("the raster library failed to %1").arg(QLatin1String(what));
    return ok;
}

QByteArray Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return {};
}

}  // namespace

QByteArray EncodeTiff(const QImage& mono, int dpi, QString* error) {
    // Rows are copied as whole bytes, hence the multiple of 8.
    if (mono.format() != QImage::Format_Mono || mono.width() % kPixelsPerByte != 0 || mono.height() < 1)
        return Fail(error, QStringLiteral("a figure needs a 1-bit raster whose width is a multiple of 8"));
    // This setting is global to the library and silences warnings for the whole process.
    TIFFSetWarningHandler(nullptr);
    MemoryFile file;
    // The "l" fixes little-endian byte order, whatever the machine.
    TIFF* tiff = OpenMemory(file, "wl");
    if (!Check(tiff != nullptr, "open a TIFF in memory", error)) return {};
    // Only the TIFF tags replace a dpi of 0; the two headers in FigureFileBytes take the number as
    // given.
    const float resolution = float(dpi > 0 ? dpi : kDefaultDpi);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(mono.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(mono.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    // Zero is white, matching the raster, so no bits need inverting.
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tiff, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    // One strip holds the whole image. EncodeGroup4 depends on this, as it reads strip 0 alone.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(mono.height()));
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, resolution);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, resolution);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    QByteArray row(mono.width() / kPixelsPerByte, '\0');
    bool ok = true;
    for (int y = 0; ok && y < mono.height(); ++y) {
        // Leaves out the padding of the raster line, so a width of 24 copies 3 of its 4 bytes, and
        // gives the library a buffer it may write to.
        std::memcpy(row.data(), mono.constScanLine(y), size_t(row.size()));
        ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
    }
    // Writing the directory here makes its result testable, because TIFFClose returns none.
    ok = ok && TIFFWriteDirectory(tiff) == 1;
    // Must run on failure too, and before the bytes are returned, while the MemoryFile still
    // exists.
    TIFFClose(tiff);
    if (!Check(ok, "code the image", error)) return {};
    return file.bytes;
}

QByteArray EncodeGroup4(const QImage& mono, QString* error) {
    MemoryFile file;
    // The resolution does not matter here, since the tags are left behind and only the strip is
    // kept.
    file.bytes = EncodeTiff(mono, kDefaultDpi, error);
    if (file.bytes.isEmpty()) return {};
    TIFF* tiff = OpenMemory(file, "r");
    if (!Check(tiff != nullptr, "read back the coded image", error)) return {};
    const tmsize_t size = TIFFRawStripSize(tiff, 0);
    QByteArray coded;
    if (size > 0) {
        coded.resize(size);
        // A short read is treated as a failure, so a truncated image is not passed on.
        if (TIFFReadRawStrip(tiff, 0, coded.data(), size) != size) coded.clear();
    }
    TIFFClose(tiff);
    if (!Check(!coded.isEmpty(), "read back the coded image", error)) return {};
    return coded;
}

QByteArray FigureFileBytes(const Figure& figure, QString* error) {
    // Checked before rendering, as a page without area would give a null image.
    if (figure.width <= 0 || figure.height <= 0 || figure.width % kPixelsPerByte != 0)
        return Fail(error, QStringLiteral("figure %1: the width must be a positive multiple of 8")
                               .arg(QString::fromLatin1(figure.name)));
    const QImage raster = RenderFigure(figure);
    if (figure.variant == FigureVariant::kTiff) return EncodeTiff(raster, figure.dpi, error);
    QByteArray coded = EncodeGroup4(raster, error);
    if (coded.isEmpty()) return {};
    const int rowBytes = figure.width / kPixelsPerByte;
    if (figure.variant == FigureVariant::kTextHeader) {
        FixedRecord header(kTextHeaderSize);
        // Blanks the whole header first; the fields must follow, or they would be wiped.
        header.text(0, kTextHeaderSize, "", ' ');
        header.text(kTextMark, 1, "E");
        // A width of 1600 pixels gives 200 bytes a row, written as nine blanks and "200".
        header.text(kTextRowBytes, kTextRowBytesWidth,
                    QByteArray::number(rowBytes).rightJustified(kTextRowBytesWidth, ' '));
        header.text(kTextRows, kTextRowsWidth,
                    QByteArray::number(figure.height).rightJustified(kTextRowsWidth, ' '));
        header.text(kTextDpi, kTextDpiWidth,
                    QByteArray::number(figure.dpi).rightJustified(kTextDpiWidth, ' '));
        return header.bytes() + coded;
    }
    // This variant stores the first pixel in the lowest bit, so each coded byte is mirrored, 0x80
    // becoming 0x01. It is done before the header is joined on, which must stay unmirrored.
    TIFFReverseBits(reinterpret_cast<uint8_t*>(coded.data()), coded.size());
    FixedRecord header(kNumericHeaderSize);
    // These fields hold 16 bits, so row bytes, height and dpi must not exceed 65535.
    header.u16le(kNumericRowBytes, uint16_t(rowBytes));
    header.u16le(kNumericRows, uint16_t(figure.height));
    header.u16le(kNumericDpi, uint16_t(figure.dpi));
    return header.bytes() + coded;
}

}  // namespace samplekit
