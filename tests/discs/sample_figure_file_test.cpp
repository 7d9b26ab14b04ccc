// Figure files of the sample builder in their three variants, decoded again by the raster library
// as the viewer converts them (a TIFF header in front of the header variants' image data).
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QFile>
#include <cstring>

#include "figure_file_writer.h"
#include "figure_source.h"
#include "platform/binary_reader.h"
#include "test_support.h"

namespace {

using samplekit::Figure;
using samplekit::FigureVariant;

constexpr char kSource[] = R"(name T1.VY4
size 200 120
dpi 300
rect 10 10 180 100 3
circle 100 60 30 2
fill 20 20 16 16
text 40 90 18 SAMPLE 1
line 0 119 199 0 1
)";

QByteArray Le(uint32_t value, int width) {
    QByteArray bytes;
    for (int i = 0; i < width; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

// The TIFF that the viewer makes of a header variant: a fixed header, then the image data.
QByteArray ViewerTiff(int width, int rows, int dpi, int fillOrder, const QByteArray& data) {
    const struct {
        uint16_t tag, type;
        uint32_t value;
    } entries[] = {{254, 4, 0},
                   {256, 4, uint32_t(width)},
                   {257, 4, uint32_t(rows)},
                   {258, 3, 1},
                   {259, 3, 4},
                   {262, 3, 0},
                   {263, 3, 1},
                   {266, 3, uint32_t(fillOrder)},
                   {273, 4, 210},
                   {277, 3, 1},
                   {278, 4, uint32_t(rows)},
                   {279, 4, uint32_t(data.size())},
                   {282, 5, 8},
                   {283, 5, 16},
                   {296, 3, 2}};
    QByteArray tiff =
        "II" + Le(42, 2) + Le(24, 4) + Le(dpi, 4) + Le(1, 4) + Le(dpi, 4) + Le(1, 4) + Le(15, 2);
    for (const auto& entry : entries)
        tiff += Le(entry.tag, 2) + Le(entry.type, 2) + Le(1, 4) + Le(entry.value, 4);
    return tiff + Le(0, 4) + data;
}

// The rows of a TIFF file as 1-bit rasters (1 = black), read by the raster library.
QImage DecodeTiff(const QByteArray& tiff) {
    const QString path = testing_support::Home() + QStringLiteral("/figure.tif");
    EXPECT_TRUE(testing_support::WriteFile(path, tiff));
    TIFF* file = TIFFOpen(QFile::encodeName(path).constData(), "r");
    EXPECT_NE(file, nullptr);
    if (!file) return {};
    uint32_t width = 0, height = 0;
    TIFFGetField(file, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(file, TIFFTAG_IMAGELENGTH, &height);
    QImage image(int(width), int(height), QImage::Format_Mono);
    for (uint32_t y = 0; y < height; ++y)
        EXPECT_EQ(TIFFReadScanline(file, image.scanLine(int(y)), y, 0), 1) << "row " << y;
    TIFFClose(file);
    return image;
}

bool SameBits(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width() / 8)) != 0) return false;
    return true;
}

Figure SourceFigure(FigureVariant variant) {
    QString error;
    auto figure = samplekit::ParseFigureSource(kSource, &error);
    EXPECT_TRUE(figure) << error.toStdString();
    figure->variant = variant;
    return *figure;
}

TEST(SampleFigureFile, EveryVariantDecodesToTheDrawing) {
    const QImage drawing = samplekit::RenderFigure(SourceFigure(FigureVariant::kTiff));
    ASSERT_GT(drawing.width(), 0);
    int black = 0;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            black += drawing.pixelIndex(x, y);
    EXPECT_GT(black, 1000);

    QString error;
    const QByteArray tiff = samplekit::FigureFileBytes(SourceFigure(FigureVariant::kTiff), &error);
    ASSERT_TRUE(tiff.startsWith("II")) << error.toStdString();
    EXPECT_TRUE(SameBits(DecodeTiff(tiff), drawing));

    const QByteArray text = samplekit::FigureFileBytes(SourceFigure(FigureVariant::kTextHeader), &error);
    ASSERT_GT(text.size(), samplekit::kTextHeaderSize) << error.toStdString();
    EXPECT_EQ(text[0], 'E');
    EXPECT_EQ(text.mid(8, 12).trimmed().toInt(), 25);  // row width in bytes
    EXPECT_EQ(text.mid(20, 12).trimmed().toInt(), 120);
    EXPECT_EQ(text.mid(40, 3).trimmed().toInt(), 300);
    const QByteArray textData = text.mid(samplekit::kTextHeaderSize);
    EXPECT_TRUE(SameBits(DecodeTiff(ViewerTiff(200, 120, 300, FILLORDER_MSB2LSB, textData)), drawing));

    const QByteArray numeric =
        samplekit::FigureFileBytes(SourceFigure(FigureVariant::kNumericHeader), &error);
    ASSERT_GT(numeric.size(), samplekit::kNumericHeaderSize) << error.toStdString();
    platform::BinaryReader header(numeric);
    header.seek(12);
    EXPECT_EQ(header.u16le(), 25);
    EXPECT_EQ(header.u16le(), 120);
    header.seek(20);
    EXPECT_EQ(header.u16le(), 300);
    EXPECT_NE(numeric[0], 'E');
    const QByteArray numericData = numeric.mid(samplekit::kNumericHeaderSize);
    EXPECT_TRUE(SameBits(DecodeTiff(ViewerTiff(200, 120, 300, FILLORDER_LSB2MSB, numericData)), drawing));
    // The same code in the other bit order.
    QByteArray reversed = numericData;
    TIFFReverseBits(reinterpret_cast<uint8_t*>(reversed.data()), reversed.size());
    EXPECT_EQ(reversed, textData);
}

TEST(SampleFigureFile, SourceFaults) {
    for (const char* bad :
         {"name A\nsize 100 10\n", "name A\nsize 96 10\ntext 0 0 10 a@b\n",
          "name A\nsize 96 10\nvariant gif\n", "size 96 10\n", "name A\nsize 96 10\nsquare 1 2\n"}) {
        QString error;
        EXPECT_FALSE(samplekit::ParseFigureSource(bad, &error)) << bad;
        EXPECT_FALSE(error.isEmpty());
    }
    Figure odd = SourceFigure(FigureVariant::kTextHeader);
    odd.width = 100;
    QString error;
    EXPECT_TRUE(samplekit::FigureFileBytes(odd, &error).isEmpty());
    EXPECT_TRUE(error.contains("multiple of 8"));
}

}  // namespace
