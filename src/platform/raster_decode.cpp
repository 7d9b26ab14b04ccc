/*
 * Decodes a TIFF held in memory into a QImage without touching a file. DecodeTiff opens libtiff
 * over callbacks that read from a Source, checks the tags and dimensions, and only then lets
 * ReadMono or ReadColour fill the image. The same Source carries flags that the error and warning
 * handlers set, because libtiff can report success for rows it had to patch up. Both row readers
 * look at those flags and turn them into a raster error code through ReadFailure. The Source and
 * the bytes it points to must outlive the TIFF handle.
 */
#include "platform/raster_decode.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {

namespace {

// Also serves IsTiffMagic as the smallest length in bytes, which is the size of a TIFF header.
constexpr int kPixelsPerByte = 8;
constexpr double kCentimetresPerInch = 2.54;
// Largest single allocation that libtiff may make while reading a figure.
constexpr tmsize_t kMaxTiffAllocation = tmsize_t(64) << 20;

// The bytes being decoded and what libtiff said about them.
struct Source {
    // Borrowed from the caller of DecodeTiff; nothing here copies or frees it.
    const QByteArray* bytes = nullptr;
    // May lie beyond the end after a seek; ReadSource then delivers 0 bytes.
    qint64 position = 0;
    // The flags are only ever set, so one report during the decoding is enough to fail the image.
    bool prematureEnd = false;
    bool errors = false;
    bool readingRows = false;
};

// Clamps the count to what is left: with 100 bytes, position 90 and a request for 20, it copies 10
// and returns 10. A short count is how libtiff learns that the data ended.
tmsize_t ReadSource(thandle_t handle, void* buffer, tmsize_t size) {
    auto* source = static_cast<Source*>(handle);
    const qint64 count = std::clamp<qint64>(source->bytes->size() - source->position, 0, size);
    if (count > 0) std::memcpy(buffer, source->bytes->constData() + source->position, size_t(count));
    source->position += count;
    return tmsize_t(count);
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t) {
    return 0;
}

toff_t SeekSource(thandle_t handle, toff_t offset, int whence) {
    auto* source = static_cast<Source*>(handle);
    const qint64 base = whence == SEEK_CUR   ? source->position
                        : whence == SEEK_END ? source->bytes->size()
                                             : 0;
    // toff_t is unsigned, so a backward seek arrives as a huge number; the cast to qint64 makes it
    // negative again. Targets past the end are accepted, those before the start are refused
    // without moving the position.
    const qint64 target = base + qint64(offset);
    if (target < 0) return toff_t(-1);
    source->position = target;
    return toff_t(target);
}

// Nothing to release, since the bytes belong to the caller; 0 reports success.
int CloseSource(thandle_t) {
    return 0;
}
toff_t SourceSize(thandle_t handle) {
    return toff_t(static_cast<Source*>(handle)->bytes->size());
}
// 0 says that no mapping is available, which leaves libtiff with ReadSource.
int MapNothing(thandle_t, void**, toff_t*) {
    return 0;
}
void UnmapNothing(thandle_t, void*, toff_t) {}

// Keeps only the fact that an error occurred. The answer 1 tells libtiff that the message is
// handled, so its global handler stays silent.
int OnError(TIFF*, void* user, const char*, const char*, va_list) {
    static_cast<Source*>(user)->errors = true;
    return 1;
}

int OnWarning(TIFF*, void* user, const char*, const char* format, va_list) {
    // Damaged code is decoded with warnings only (a premature end, rows of the wrong length); a
    // warning while the rows are read counts as damage, one while the tags are read does not.
    auto* source = static_cast<Source*>(user);
    if (!source->readingRows) return 1;
    // The test looks at the unexpanded format string, so it depends on libtiff's wording and not
    // on the arguments.
    if (format && std::strstr(format, "Premature EOF"))
        source->prematureEnd = true;
    else
        source->errors = true;
    return 1;
}

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffCloser>;

DecodedRaster Failed(RasterError error) {
    DecodedRaster result;
    result.error = error;
    return result;
}

bool IsTiffMagic(const QByteArray& bytes) {
    return bytes.size() >= kPixelsPerByte && (bytes.startsWith("II") || bytes.startsWith("MM"));
}

// Gives dots per inch, or 0 when the tag is absent or not above zero; the negated comparison also
// catches NaN. A value of 100 per centimetre becomes 254. A file without a unit is read as inches.
double Resolution(TIFF* tiff, ttag_t tag) {
    float value = 0;
    if (!TIFFGetField(tiff, tag, &value) || !(value > 0)) return 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    return unit == RESUNIT_CENTIMETER ? double(value) * kCentimetresPerInch : double(value);
}

// A premature end is tested first, so it wins when both flags are set. Only Group 4 data has
// separate codes for a premature end and a bad code.
RasterError ReadFailure(const Source& source, uint16_t compression) {
    const bool group4 = compression == COMPRESSION_CCITTFAX4;
    if (source.prematureEnd) return group4 ? kRasterGroup4Eof : kRasterReadFailed;
    return group4 ? kRasterGroup4BadCode : kRasterReadFailed;
}

// Rows of a 1-bit image; ink becomes index 1 in every photometric interpretation.
RasterError ReadMono(TIFF* tiff, Source& source, uint16_t compression, QImage& image) {
    uint16_t photometric = PHOTOMETRIC_MINISWHITE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    // With MINISBLACK a 0 bit is black, so each byte is flipped to make ink 1: 0x0F becomes 0xF0.
    // MINISWHITE rows already have ink as 1.
    const bool invert = photometric == PHOTOMETRIC_MINISBLACK;
    const tmsize_t rowBytes = TIFFScanlineSize(tiff);
    // Rounds up to whole bytes: a width of 10 needs 2. The check below keeps the memcpy from
    // reading past the row buffer, which has libtiff's scanline size.
    const qsizetype imageRowBytes = (image.width() + kPixelsPerByte - 1) / kPixelsPerByte;
    if (rowBytes < imageRowBytes) return kRasterBadTiffTag;
    QByteArray row(rowBytes, '\0');
    for (int y = 0; y < image.height(); ++y) {
        if (TIFFReadScanline(tiff, row.data(), uint32_t(y), 0) != 1 || source.prematureEnd || source.errors)
            return ReadFailure(source, compression);
        uchar* line = image.scanLine(y);
        std::memcpy(line, row.constData(), size_t(imageRowBytes));
        if (invert)
            for (qsizetype i = 0; i < imageRowBytes; ++i)
                line[i] = uchar(~line[i]);
    }
    return kRasterOk;
}

// Lets libtiff convert whatever the file holds to RGBA, using a second full-size pixel buffer. The
// stop-on-error argument is 0, so the flags must be checked as well as the return value.
RasterError ReadColour(TIFF* tiff, Source& source, uint16_t compression, QImage& image) {
    std::vector<uint32_t> pixels;
    pixels.resize(size_t(image.width()) * size_t(image.height()));
    if (!TIFFReadRGBAImageOriented(tiff, uint32_t(image.width()), uint32_t(image.height()), pixels.data(),
                                   ORIENTATION_TOPLEFT, 0) ||
        source.prematureEnd || source.errors)
        return ReadFailure(source, compression);
    for (int y = 0; y < image.height(); ++y) {
        // libtiff packs its channels in a different order from QRgb, so each pixel is taken apart
        // and repacked instead of copied.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uint32_t* from = pixels.data() + size_t(y) * size_t(image.width());
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba(int(TIFFGetR(from[x])), int(TIFFGetG(from[x])), int(TIFFGetB(from[x])),
                            int(TIFFGetA(from[x])));
    }
    return kRasterOk;
}

}  // namespace

DecodedRaster DecodeTiff(const QByteArray& bytes) {
    if (!IsTiffMagic(bytes)) return Failed(kRasterUnknownFormat);
    Source source;
    source.bytes = &bytes;
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                         TIFFOpenOptionsFree);
    if (!options) return Failed(kRasterAllocFailed);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnError, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnWarning, &source);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxTiffAllocation);
    // "m": no memory mapping; the bytes are read through the callbacks above.
    TiffPtr tiff(TIFFClientOpenExt("raster", "rm", &source, ReadSource, WriteNothing, SeekSource, CloseSource,
                                   SourceSize, MapNothing, UnmapNothing, options.get()));
    if (!tiff) return Failed(kRasterBadTiffTag);

    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height))
        return Failed(kRasterTiffFieldMissing);
    uint16_t bits = 1, samples = 1, compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_COMPRESSION, &compression);
    if (!TIFFIsCODECConfigured(compression)) return Failed(kRasterTiffCompression);

    // Only one bit with one sample takes the mono path; a 1-bit file with three samples goes
    // through ReadColour.
    const bool mono = bits == 1 && samples == 1;
    const qint64 bytesNeeded = mono ? qint64((width + kPixelsPerByte - 1) / kPixelsPerByte) * height
                                    : qint64(width) * height * qint64(sizeof(QRgb));
    // Must come before the QImage is made and the sides are cast to int. The byte limit can bite
    // where the sides pass: 65536 by 65536 mono needs 512 MiB and is refused, while 8192 by 8192
    // colour needs exactly 256 MiB and is accepted.
    if (width == 0 || height == 0 || width > kMaxRasterSide || height > kMaxRasterSide ||
        bytesNeeded > kMaxRasterBytes)
        return Failed(kRasterBadDimensions);

    DecodedRaster result;
    result.image = QImage(int(width), int(height), mono ? QImage::Format_Mono : QImage::Format_ARGB32);
    if (result.image.isNull()) return Failed(kRasterAllocFailed);
    if (mono) result.image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // From here on OnWarning counts warnings as damage, so this has to follow the tag checks and
    // precede the row readers.
    source.readingRows = true;
    const RasterError error = mono ? ReadMono(tiff.get(), source, compression, result.image)
                                   : ReadColour(tiff.get(), source, compression, result.image);
    // Failed builds a fresh result, so a partly filled image never reaches the caller.
    if (error != kRasterOk) return Failed(error);
    result.dpiX = Resolution(tiff.get(), TIFFTAG_XRESOLUTION);
    result.dpiY = Resolution(tiff.get(), TIFFTAG_YRESOLUTION);
    return result;
}

}  // namespace platform
