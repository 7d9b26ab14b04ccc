// Figure files in their three variants converted into VYGRAPH.TMP and decoded by the raster
// library, in both bit orders; the files that are refused; the figure paths and kinds.
#include <tiffio.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <cstring>

#include "documents/figure/figure_file.h"
#include "documents/figure/figure_graphic.h"
#include "figure_file_writer.h"
#include "figure_fixture.h"
#include "figure_source.h"

namespace {

// The width of 208 pixels is 26 whole bytes a row, which matters because the text and numeric
// headers give the width in bytes and LsbFirstTiff copies whole bytes only.
constexpr char kDrawing[] = R"(name T1.VY4
size 208 120
dpi 300
rect 10 10 180 100 3
circle 100 60 30 2
fill 20 20 16 16
text 40 90 18 SAMPLE 1
line 0 119 199 0 1
)";

// The variant is set after parsing and changes only the file's wrapping, so every variant can be
// compared with one rendered raster.
samplekit::Figure Drawing(samplekit::FigureVariant variant) {
    QString error;
    auto figure = samplekit::ParseFigureSource(kDrawing, &error);
    EXPECT_TRUE(figure) << error.toStdString();
    figure->variant = variant;
    return *figure;
}

// A whole TIFF of the raster with its Group 4 code least significant bit first.
QByteArray LsbFirstTiff(const QImage& mono, const QString& realPath) {
    // The "l" forces little-endian byte order on any machine, so the file starts with "II", the
    // mark by which the test below knows a TIFF.
    TIFF* tiff = TIFFOpen(QFile::encodeName(realPath).constData(), "wl");
    EXPECT_NE(tiff, nullptr);
    if (!tiff) return {};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(mono.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(mono.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    // Only the encoded data is turned round: the rows handed over stay most significant bit first,
    // as in a Format_Mono image, and libtiff reverses the bits of the code it writes.
    TIFFSetField(tiff, TIFFTAG_FILLORDER, FILLORDER_LSB2MSB);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(mono.height()));
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0F);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0F);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    // Takes a width that is a multiple of 8; the division would drop the pixels of a last partial
    // byte. The copy leaves out the padding of the QImage scan line and gives libtiff a buffer it
    // may write to.
    QByteArray row(mono.width() / 8, '\0');
    for (int y = 0; y < mono.height(); ++y) {
        std::memcpy(row.data(), mono.constScanLine(y), size_t(row.size()));
        TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0);
    }
    // Closing writes out the pending strip and the directory, so the file can be read back only
    // after this.
    TIFFClose(tiff);
    return testing_support::ReadFile(realPath);
}

// Numbers are decimal text, left-aligned in a header of blanks. Each replace swaps as many bytes
// as it puts in, so the header keeps its size and the later offsets stay right. Values are taken
// as text so that a test can pass "-4" or "0".
QByteArray TextHeader(const QByteArray& rowBytes, const QByteArray& rows, const QByteArray& dpi) {
    QByteArray header(kFigureTextHeaderSize, ' ');
    header[0] = 'E';
    header.replace(8, rowBytes.size(), rowBytes);
    header.replace(20, rows.size(), rows);
    header.replace(40, dpi.size(), dpi);
    return header;
}

// Numbers are 16-bit, low byte first: 300 (0x012C) is stored as 2C 01. The row width is in bytes,
// as in the text header, so 25 means 200 pixels.
QByteArray NumericHeader(uint16_t rowBytes, uint16_t rows, uint16_t dpi, char first = 'N') {
    QByteArray header(kFigureNumericHeaderSize, '\0');
    header[0] = first;
    header[1] = first;
    auto put = [&](int offset, uint16_t value) {
        header[offset] = char(value & 0xFF);
        header[offset + 1] = char(value >> 8);
    };
    put(12, rowBytes);
    put(14, rows);
    put(20, dpi);
    return header;
}

}  // namespace

class FigureFileTest : public FigureFixture {
protected:
    // Extracts C:\FIG\<name> after writing it; the result and the loaded image.
    int extract(const QByteArray& file, QImage* image = nullptr, FigureSize* size = nullptr) {
        put(QStringLiteral("FIG/F.VY4"), file);
        platform::RasterHandle handle = 0;
        // kFigureExtracted tells only that the file was converted and handed to the raster
        // library. Whether it decoded has to be asked of the handle, hence the null image for a
        // handle that is not valid.
        const int result = ExtractFigureGraphic(library, QStringLiteral("C:\\FIG\\F.VY4"), &handle, size);
        if (image) {
            *image = library.ImageIsValid(handle) ? imageOf(handle) : QImage();
        }
        // Kept for the caller, who inspects the image further and deletes it; the next call
        // overwrites the handle.
        lastHandle = handle;
        return result;
    }
    // The decoded raster, drawn 1:1 by the library itself.
    QImage imageOf(platform::RasterHandle handle) {
        uint32_t width = 0, height = 0;
        uint16_t bits = 0;
        library.ImageDimensionsGet(handle, &width, &height, &bits);
        const QRect display(0, 0, int(width), int(height));
        uint16_t zoom = 0;
        library.DisplayFitMethod(handle, &display, &zoom, 1);
        QImage shown(int(width), int(height), QImage::Format_Grayscale8);
        // Grey is neither ink nor paper, so a pixel that the library left undrawn or blended fails
        // the check in the loop below.
        shown.fill(Qt::gray);
        QPainter painter(&shown);
        EXPECT_EQ(library.DisplayImage(handle, painter), 0);
        painter.end();
        QImage mono(shown.size(), QImage::Format_Mono);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const int grey = qGray(shown.pixel(x, y));
                EXPECT_TRUE(grey == 0 || grey == 255) << x << "," << y;
                // Black becomes index 1, the ink index that SamePixels compares; the colour table
                // plays no part.
                mono.setPixel(x, y, grey == 0 ? 1 : 0);
            }
        return mono;
    }
    QByteArray temp() const { return testing_support::ReadFile(real(QStringLiteral("WS/VYGRAPH.TMP"))); }

    platform::RasterHandle lastHandle = 0;
};

// Each file takes the whole path: conversion, decoding, drawing and comparison with the rendered
// source. The size and resolution are checked too, since they come from the header and not from
// the pixels.
TEST_F(FigureFileTest, EveryVariantDecodesToTheEncodedPixelsInBothBitOrders) {
    const QImage drawing = samplekit::RenderFigure(Drawing(samplekit::FigureVariant::kTiff));
    QString error;
    const struct {
        const char* what;
        QByteArray file;
        int fillOrder;
    } cases[] = {
        {"text header", samplekit::FigureFileBytes(Drawing(samplekit::FigureVariant::kTextHeader), &error),
         1},
        {"numeric header",
         samplekit::FigureFileBytes(Drawing(samplekit::FigureVariant::kNumericHeader), &error), 2},
        {"TIFF", samplekit::FigureFileBytes(Drawing(samplekit::FigureVariant::kTiff), &error), 1},
        {"TIFF, least significant bit first", LsbFirstTiff(drawing, real(QStringLiteral("lsb.tif"))), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.file.isEmpty()) << error.toStdString();
        QImage decoded;
        FigureSize size;
        ASSERT_EQ(extract(c.file, &decoded, &size), kFigureExtracted);
        EXPECT_TRUE(SamePixels(decoded, drawing));
        EXPECT_EQ(size.width, 208);
        EXPECT_EQ(size.height, 120);
        float horizontal = 0, vertical = 0;
        EXPECT_EQ(GetFigureSizeFromImage(library, &horizontal, &vertical, lastHandle), 0);
        EXPECT_NEAR(horizontal, 300, 0.5);
        EXPECT_NEAR(vertical, 300, 0.5);
        // The TIFF variant is copied byte for byte; the others get the fixed header.
        if (c.file.startsWith("II")) {
            EXPECT_EQ(temp(), c.file);
        } else {
            // Outside the TIFF branch the expected fill order also tells the source header apart:
            // 1 is the text header of 128 bytes, 2 the numeric one of 512. That header is taken
            // off and the TIFF header put in its place, with the code bytes unchanged in number.
            EXPECT_EQ(temp().size(), kFigureTiffHeaderSize + c.file.size() - (c.fillOrder == 1 ? 128 : 512));
            // A TIFF directory entry holds tag, type and count in its first eight bytes, so its
            // value starts at + 8.
            EXPECT_EQ(uint8_t(temp()[110 + 8]), c.fillOrder);  // the FillOrder entry's value
        }
        EXPECT_EQ(library.ErrorCheck(), 0);
        library.ImageDelete(lastHandle);
    }
}

// Covers the sample sources as they stand, each with its own variant and resolution. A dpi of 0 in
// a source means that the default resolution is expected.
TEST_F(FigureFileTest, EverySampleDiscFigureShowsItsDrawing) {
    const QDir sources(QStringLiteral(ZOV_SAMPLES_DIR "/figures"));
    const QStringList names = sources.entryList({QStringLiteral("*.fig")}, QDir::Files);
    ASSERT_GE(names.size(), 3);
    QSet<int> variants;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        const auto figure =
            samplekit::ParseFigureSource(testing_support::ReadFile(sources.filePath(name)), &error);
        ASSERT_TRUE(figure) << error.toStdString();
        variants.insert(int(figure->variant));
        QImage decoded;
        ASSERT_EQ(extract(samplekit::FigureFileBytes(*figure, &error), &decoded), kFigureExtracted);
        EXPECT_TRUE(SamePixels(decoded, samplekit::RenderFigure(*figure)));
        float horizontal = 0, vertical = 0;
        GetFigureSizeFromImage(library, &horizontal, &vertical, lastHandle);
        EXPECT_NEAR(horizontal, figure->dpi == 0 ? kFigureDefaultDpi : figure->dpi, 0.5);
        library.ImageDelete(lastHandle);
    }
    // All three variants have to occur among the samples, or one of them would go untested here.
    EXPECT_EQ(variants.size(), 3);
    EXPECT_EQ(library.ErrorCheck(), 0);
}

// An independent reader checks the header that the conversion writes. The undecodable data does
// not matter to it, as tiffinfo prints the directory without decoding the strip. A missing tool
// fails the test and does not skip it.
TEST_F(FigureFileTest, TiffInfoReadsTheTemporaryFile) {
    const QString tiffinfo = QStandardPaths::findExecutable(QStringLiteral("tiffinfo"));
    ASSERT_FALSE(tiffinfo.isEmpty());
    // A text header of 200 bytes a row, 1650 rows and no resolution; the data is not a valid code.
    const QByteArray data(3000, char(0x55));
    // 200 bytes a row give the 1600 pixels expected below, and the resolution of 0 becomes 200.
    // The conversion succeeds although the code is bad; only the raster library notices.
    EXPECT_EQ(extract(TextHeader("200", "1650", "0") + data), kFigureExtracted);
    EXPECT_EQ(library.ImageIsValid(lastHandle), 0);
    EXPECT_GE(library.ErrorCheck(), 1);
    library.ErrorClear();
    // The current directory is C:\, so a file here would mean that the temporary name had been
    // used without the workstation directory.
    EXPECT_FALSE(QFileInfo::exists(real(QStringLiteral("VYGRAPH.TMP"))));

    QProcess info;
    info.start(tiffinfo, {QStringLiteral("-s"), real(QStringLiteral("WS/VYGRAPH.TMP"))});
    ASSERT_TRUE(info.waitForFinished(10000));
    const QString out = QString::fromLatin1(info.readAllStandardOutput());
    // The strip line gives offset and length: the code starts at byte 210 and is the 3000 bytes of
    // data, all in one strip of 1650 rows.
    for (const char* field :
         {"Image Width: 1600 Image Length: 1650", "Resolution: 200, 200 pixels/inch", "Bits/Sample: 1",
          "Compression Scheme: CCITT Group 4", "Photometric Interpretation: min-is-white",
          "FillOrder: msb-to-lsb", "Samples/Pixel: 1", "Rows/Strip: 1650", "Thresholding: bilevel art scan",
          "Subfile Type: (0 = 0x0)", "1 Strips:", "0: [     210,     3000]"})
        EXPECT_TRUE(out.contains(QLatin1String(field))) << field << "\n" << out.toStdString();

    // The numeric header's data is least significant bit first.
    EXPECT_EQ(extract(NumericHeader(25, 120, 0) + data), kFigureExtracted);
    info.start(tiffinfo, {real(QStringLiteral("WS/VYGRAPH.TMP"))});
    ASSERT_TRUE(info.waitForFinished(10000));
    EXPECT_TRUE(
        QString::fromLatin1(info.readAllStandardOutput()).contains(QLatin1String("FillOrder: lsb-to-msb")));
    library.ErrorClear();
}

// These files fail on their header or length alone, so no temporary file is written and the raster
// library sees nothing: its error list is still empty at the end.
TEST_F(FigureFileTest, ImpossibleFilesAreRefusedBeforeAnythingIsMade) {
    const QByteArray data(64, char(0x55));
    // Row widths are bytes, so the limit is met after multiplying by 8: 4096 gives 32768 pixels,
    // one more than a signed 16-bit number holds. The "MM" file has 42 bytes and fails as shorter
    // than the numeric header.
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"shorter than the text header", TextHeader("25", "120", "200").left(100)},
        {"text header without data", TextHeader("25", "120", "200")},
        {"no rows", TextHeader("25", "0", "200") + data},
        {"no row width", TextHeader("0", "120", "200") + data},
        {"negative rows", TextHeader("25", "-4", "200") + data},
        {"row width beyond 16 bits of pixels", TextHeader("4096", "120", "200") + data},
        {"shorter than the numeric header", NumericHeader(25, 120, 200).left(300)},
        {"numeric header without data", NumericHeader(25, 120, 200)},
        {"numeric rows 0", NumericHeader(25, 0, 200) + data},
        {"wider than any figure", NumericHeader(65535, 10, 200) + data},
        {"big-endian TIFF read as a numeric header", "MM" + QByteArray(40, '\0')},
        {"shorter than a TIFF header", "II*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed for each case, so that a file found afterwards can only come from that case.
        QFile::remove(real(QStringLiteral("WS/VYGRAPH.TMP")));
        // Starts at 7 so that the 0 below proves the size was reset and not just left alone.
        FigureSize size{7, 7};
        EXPECT_EQ(extract(c.file, nullptr, &size), kFigureCorrupted);
        EXPECT_EQ(lastHandle, 0u);
        EXPECT_EQ(size.width, 0);
        EXPECT_FALSE(QFileInfo::exists(real(QStringLiteral("WS/VYGRAPH.TMP"))));
    }
    EXPECT_EQ(library.ErrorCheck(), 0);
}

TEST_F(FigureFileTest, DamagedCodeGivesNoImageAndARasterError) {
    QString error;
    const QByteArray file =
        samplekit::FigureFileBytes(Drawing(samplekit::FigureVariant::kTextHeader), &error);
    // One file has its code cut off after 40 bytes, the other has only zero bits in its place.
    // Their headers are intact, so both are converted and fail only while decoding.
    for (const QByteArray& damaged : {file.left(kFigureTextHeaderSize + 40),
                                      file.left(kFigureTextHeaderSize) + QByteArray(200, char(0))}) {
        EXPECT_EQ(extract(damaged), kFigureExtracted);
        EXPECT_EQ(library.ImageIsValid(lastHandle), 0);
        ASSERT_EQ(library.ErrorCheck(), 1);
        int16_t code = 0;
        library.ErrorGet(0, &code);
        EXPECT_TRUE(code == platform::kRasterGroup4Eof || code == platform::kRasterGroup4BadCode) << code;
        // Errors add up in the library until cleared; without this the second file would find two
        // where one is expected.
        library.ErrorClear();
    }
}

// A TIFF is copied without the row width check that the other two variants get, so the width of
// 1048576 pixels reaches the library, which gives no handle and records one error.
TEST_F(FigureFileTest, ATiffOfImpossibleSizeIsRefusedByTheLibrary) {
    FigureLayout huge;
    huge.width = 1 << 20;
    huge.rows = 16;
    huge.dpi = 200;
    huge.dataLength = 64;
    EXPECT_EQ(extract(FigureTiffHeader(huge) + QByteArray(64, '\0')), kFigureExtracted);
    EXPECT_EQ(lastHandle, 0u);
    ASSERT_EQ(library.ErrorCheck(), 1);
    int16_t code = 0;
    library.ErrorGet(0, &code);
    EXPECT_EQ(code, platform::kRasterBadDimensions);
    library.ErrorClear();
}

TEST_F(FigureFileTest, MissingFigureFallsBackToTheStandIn) {
    // Starts at 5 to show that a failed call sets the handle to 0. The null size shows that
    // callers may leave it out.
    platform::RasterHandle handle = 5;
    EXPECT_EQ(ExtractFigureGraphic(library, QStringLiteral("C:\\FIG\\NONE.VY4"), &handle, nullptr),
              kFigureFileNotFound);
    EXPECT_EQ(handle, 0u);
    QString error;
    put(QStringLiteral("HOST/0.vy4"),
        samplekit::FigureFileBytes(Drawing(samplekit::FigureVariant::kNumericHeader), &error));
    FigureSize size;
    EXPECT_EQ(ExtractFigureGraphic(library, QStringLiteral("C:\\FIG\\NONE.VY4"), &handle, &size),
              kFigureExtracted);
    EXPECT_EQ(library.ImageIsValid(handle), 1);
    EXPECT_EQ(size.width, 208);
}

// Moving the workstation directory has to move the temporary file with it, leaving nothing in the
// earlier directory or in the current one.
TEST_F(FigureFileTest, TheTemporaryFileBelongsToTheWorkstation) {
    QString error;
    const QByteArray file = samplekit::FigureFileBytes(Drawing(samplekit::FigureVariant::kTiff), &error);
    QDir().mkpath(real(QStringLiteral("WS2")));
    SetWorkstationDirectory(QStringLiteral("C:\\WS2"));
    EXPECT_EQ(extract(file), kFigureExtracted);
    EXPECT_EQ(testing_support::ReadFile(real(QStringLiteral("WS2/VYGRAPH.TMP"))), file);
    EXPECT_FALSE(QFileInfo::exists(real(QStringLiteral("WS/VYGRAPH.TMP"))));
    EXPECT_FALSE(QFileInfo::exists(real(QStringLiteral("VYGRAPH.TMP"))));
    // A workstation directory that cannot take the file is reported as such.
    SetWorkstationDirectory(QStringLiteral("C:\\GONE"));
    // The directory was never created, and the extraction does not create it.
    EXPECT_EQ(extract(file), kFigureTempNotMade);
}

TEST(FigurePath, NamesStayInTheFigureRoot) {
    // The folders are the last two characters of the stem, last one first: HB4101 goes to 1\0. A
    // stem of one character gives one folder, and a name without an extension gets .VY4. Names
    // with a separator, a drive colon, only dots or an empty stem give an empty path, which
    // callers must take as a refusal.
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"A123", "D:\\FIGS\\3\\2\\A123.VY4"},
        {"X.VY4", "D:\\FIGS\\X\\X.VY4"},
        {"HB4101.VY4", "D:\\FIGS\\1\\0\\HB4101.VY4"},
        {"..\\..\\A.VY4", ""},
        {"..", ""},
        {".VY4", ""},
        {"C:A.VY4", ""},
        {"A/B.VY4", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildFigurePath(QStringLiteral("D:\\FIGS"), QString::fromLatin1(c.name)),
                  QString::fromLatin1(c.path))
            << c.name;
}

TEST(FigurePath, KindFollowsTheExtension) {
    // The match is case-sensitive and accepts more letters after DWG, so A.DWGX is a vector figure
    // but A.dwg is a raster. Any other extension counts as raster; only a name without one has no
    // kind.
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"A123", kFigureNoKind},   {"A.VY4", kFigureRaster}, {"A.DWG", kFigureVector},
                 {"A.DWGX", kFigureVector}, {"A.dwg", kFigureRaster}, {"A.B.DWG", kFigureVector},
                 {"A.DW", kFigureRaster}};
    for (const auto& c : cases)
        EXPECT_EQ(GetFigureKind(QString::fromLatin1(c.name)), c.kind) << c.name;
}
