/*
 * Paints four small pictures with QPainter and codes them as bitmap files. Each drawing function
 * starts from Blank, paints through a Pen from back to front and returns the image;
 * LumenarPictures then gives it a file name and passes it to WriteDib4. A drawing must keep to 16
 * colours with the background counted, because WriteDib4 gives an empty array beyond that and
 * LumenarPictures adds the result as it comes.
 */
#include "lumenar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <cmath>

namespace samplekit {

namespace {

constexpr int kPaletteSize = 16;
constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
const QColor kFace(192, 192, 192);
const QColor kInk(30, 58, 92);
const QColor kSteel(138, 155, 176);
const QColor kSteelDark(74, 102, 132);
const QColor kBlue(47, 109, 181);
const QColor kAmber(238, 162, 41);
const QColor kRed(204, 68, 51);
const QColor kPaper(247, 249, 252);

void PutU16(QByteArray& out, uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void PutU32(QByteArray& out, uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kFace);
    return image;
}

// Painting without smoothing, so that the picture keeps to a handful of colours.
struct Pen {
    explicit Pen(QImage& image) : painter(&image) { painter.setRenderHint(QPainter::Antialiasing, false); }
    // An invalid colour such as QColor() as fill means no fill, so only the outline is painted.
    // Both pen and brush are replaced on each call.
    void use(const QColor& line, const QColor& fill, int width = 1) {
        painter.setPen(QPen(line, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    }
    QPainter painter;
};

QImage HeadBolts() {
    QImage image = Blank(48, 32);
    Pen pen(image);
    pen.use(kInk, kSteel);
    // With a pen of one pixel the outline adds one to each side length, so this covers x = 2 to 45
    // and y = 4 to 27.
    pen.painter.drawRect(2, 4, 43, 23);
    // Ten bolts in two rows, tightened from the middle outwards.
    const int xs[] = {8, 16, 24, 32, 40};
    pen.use(kInk, kPaper);
    for (const int x : xs) {
        pen.painter.drawEllipse(QPoint(x, 9), 2, 2);
        pen.painter.drawEllipse(QPoint(x, 22), 2, 2);
    }
    pen.use(kRed, QColor(), 1);
    // Two separate strokes start near the middle, one to the right and one to the left; the second
    // moveTo keeps them from being joined. The red triangles below are the arrow heads at their
    // ends.
    QPainterPath spiral;
    spiral.moveTo(24, 15);
    spiral.lineTo(32, 15);
    spiral.lineTo(36, 12);
    spiral.moveTo(24, 16);
    spiral.lineTo(14, 16);
    spiral.lineTo(10, 19);
    pen.painter.drawPath(spiral);
    pen.use(kRed, kRed);
    pen.painter.drawPolygon(QPolygon({QPoint(37, 10), QPoint(38, 14), QPoint(34, 13)}));
    pen.painter.drawPolygon(QPolygon({QPoint(9, 21), QPoint(8, 17), QPoint(12, 18)}));
    return image;
}

QImage TorqueWrench() {
    QImage image = Blank(32, 32);
    Pen pen(image);
    // The handle from the lower left up to the head on the bolt.
    pen.use(kInk, kSteelDark);
    pen.painter.drawPolygon(QPolygon({QPoint(3, 26), QPoint(6, 29), QPoint(21, 14), QPoint(18, 11)}));
    pen.use(kInk, kSteel);
    pen.painter.drawEllipse(QPoint(22, 10), 6, 6);
    pen.use(kInk, kAmber);
    pen.painter.drawPolygon(QPolygon(
        {QPoint(20, 7), QPoint(24, 7), QPoint(26, 10), QPoint(24, 13), QPoint(20, 13), QPoint(18, 10)}));
    // The scale on the handle.
    pen.use(kPaper, QColor());
    // The points (8, 24), (11, 21) and (14, 18) lie on the handle's centre line, where x + y is
    // 32.
    for (int i = 0; i < 3; ++i)
        pen.painter.drawPoint(8 + 3 * i, 24 - 3 * i);
    return image;
}

QImage AngleGauge() {
    QImage image = Blank(48, 32);
    Pen pen(image);
    pen.use(kInk, kPaper);
    pen.painter.drawEllipse(QPoint(24, 16), 13, 13);
    // A quarter turn, from twelve to three o'clock.
    pen.use(kInk, kAmber);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 and 90 *
    // 16 cover the upper right quarter. The rectangle of 25 from (12, 4) has its centre pixel at
    // (24, 16), the middle of the dial.
    pen.painter.drawPie(QRect(12, 4, 25, 25), 0, 90 * 16);
    pen.use(kInk, QColor());
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const double a = degrees * M_PI / 180.0;
        // Twelve marks run from radius 10 to 13. The sine is subtracted because y grows downwards:
        // 90 degrees gives (24, 6) to (24, 3).
        pen.painter.drawLine(QPointF(24 + 10 * std::cos(a), 16 - 10 * std::sin(a)),
                             QPointF(24 + 13 * std::cos(a), 16 - 13 * std::sin(a)));
    }
    pen.use(kBlue, kBlue, 2);
    pen.painter.drawLine(24, 16, 36, 16);
    pen.use(kInk, kInk);
    pen.painter.drawEllipse(QPoint(24, 16), 1, 1);
    return image;
}

QImage BrakePads() {
    QImage image = Blank(32, 32);
    Pen pen(image);
    pen.use(kInk, kSteel);
    pen.painter.drawEllipse(QPoint(16, 16), 13, 13);
    pen.use(kInk, kPaper);
    pen.painter.drawEllipse(QPoint(16, 16), 5, 5);
    for (const QPoint& stud : {QPoint(16, 13), QPoint(19, 16), QPoint(16, 19), QPoint(13, 16)}) {
        pen.use(kInk, kInk);
        pen.painter.drawPoint(stud);
    }
    // The calliper over the top of the disc, a pad each side.
    pen.use(kInk, kRed);
    pen.painter.drawRect(9, 1, 13, 7);
    // The pads come after the calliper because their top edge lies on its bottom edge, at y = 8,
    // and has to cover it.
    pen.use(kInk, kAmber);
    pen.painter.drawRect(10, 8, 4, 3);
    pen.painter.drawRect(17, 8, 4, 3);
    return image;
}

}  // namespace

// Works in two passes: the first collects the palette, the second replaces each pixel with its
// palette index. The headers between them need only the image's size, since the palette is always
// written with 16 entries.
QByteArray WriteDib4(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> palette;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The top byte of an RGB32 pixel carries no colour, so it is set to one value. The
            // second pass must do the same, or indexOf would not find the colour.
            const QRgb colour = line[x] | 0xFF000000u;
            if (palette.contains(colour)) continue;
            // A seventeenth colour has no 4-bit index.
            if (palette.size() == kPaletteSize) return {};
            palette << colour;
        }
    }
    while (palette.size() < kPaletteSize)
        palette << qRgb(0, 0, 0);
    // Rounds a row up to whole 32-bit words: 48 pixels are 192 bits and give 24 bytes, 33 pixels
    // are 132 bits and give 20.
    const int stride = (image.width() * 4 + 31) / 32 * 4;
    // 14 + 40 + 64 = 118, so a picture of 48 by 32 makes a file of 118 + 24 * 32 = 886 bytes.
    const uint32_t bitsOffset = kFileHeaderBytes + kInfoHeaderBytes + kPaletteSize * 4;
    const uint32_t bitsSize = uint32_t(stride * image.height());
    QByteArray out;
    // Stored low byte first, this gives the letters BM that open a bitmap file.
    PutU16(out, 0x4D42);
    PutU32(out, bitsOffset + bitsSize);
    PutU32(out, 0);
    PutU32(out, bitsOffset);
    PutU32(out, kInfoHeaderBytes);
    PutU32(out, uint32_t(image.width()));
    // A positive height tells readers that the bottom row comes first, which the loop at the end
    // keeps to.
    PutU32(out, uint32_t(image.height()));
    PutU16(out, 1);
    PutU16(out, 4);
    PutU32(out, 0);
    PutU32(out, bitsSize);
    PutU32(out, 2835);  // 72 dots per inch
    PutU32(out, 2835);
    PutU32(out, kPaletteSize);
    PutU32(out, 0);
    // A colour table entry is blue, green, red and a zero byte.
    for (const QRgb colour : palette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const int index = int(palette.indexOf(line[x] | 0xFF000000u));
            // The left pixel of a pair takes the high half of the byte: indexes 3 and 5 give 0x35.
            // Bytes past the last pixel stay zero as row padding.
            row[x / 2] = char(uint8_t(row[x / 2]) | (x % 2 == 0 ? index << 4 : index));
        }
        out += row;
    }
    return out;
}

NamedFiles LumenarPictures() {
    NamedFiles files;
    const std::pair<const char*, QImage> pictures[] = {{"HEADBOLT.BMP", HeadBolts()},
                                                       {"TORQUE.BMP", TorqueWrench()},
                                                       {"ANGLE.BMP", AngleGauge()},
                                                       {"PADS.BMP", BrakePads()}};
    for (const auto& [name, image] : pictures)
        files.push_back({QString::fromLatin1(name), WriteDib4(image)});
    return files;
}

}  // namespace samplekit
