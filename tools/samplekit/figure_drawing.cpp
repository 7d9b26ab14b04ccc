/*
 * Draws the shapes of a figure in order on a white 8-bit grey page, then reduces that page to one
 * bit per pixel by a threshold. Later shapes paint over earlier ones, and the result has the bit
 * order and polarity that the figure coder expects.
 */
#include "figure_drawing.h"

#include <QPainter>

#include "stroke_font.h"

namespace samplekit {

namespace {

constexpr int kBlackBelow = 128;   // grey levels below this become black bits
constexpr int kStrokeDivisor = 8;  // text strokes are this many times thinner than a capital is high

}  // namespace

QImage RenderFigure(const Figure& figure) {
    QImage grey(figure.width, figure.height, QImage::Format_Grayscale8);
    grey.fill(255);
    {
        // The painter lives in its own block so that it has finished with the page before the
        // pixels are read below.
        QPainter painter(&grey);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const FigureShape& shape : figure.shapes) {
            painter.setPen(QPen(Qt::black, shape.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            switch (shape.kind) {
                case FigureShape::Kind::kLine:
                    painter.drawLine(shape.x, shape.y, shape.x2, shape.y2);
                    break;
                case FigureShape::Kind::kRectangle:
                    painter.drawRect(shape.x, shape.y, shape.x2, shape.y2);
                    break;
                case FigureShape::Kind::kFilledRectangle:
                    // Covers exactly width by height pixels and ignores the pen, while the
                    // outlined rectangle above is widened by its pen.
                    painter.fillRect(shape.x, shape.y, shape.x2, shape.y2, Qt::black);
                    break;
                case FigureShape::Kind::kCircle:
                    painter.drawEllipse(QPoint(shape.x, shape.y), shape.x2, shape.x2);
                    break;
                case FigureShape::Kind::kText:
                    // For text the pen field is a height, so the pen set above is replaced. A
                    // capital 24 pixels high gets strokes of 3; one of 6 would give 0 and is
                    // raised to 1.
                    painter.setPen(QPen(Qt::black, std::max(1, shape.pen / kStrokeDivisor), Qt::SolidLine,
                                        Qt::RoundCap, Qt::RoundJoin));
                    DrawStrokeText(painter, shape.x, shape.y, shape.pen, shape.text);
                    break;
            }
        }
    }
    QImage mono(figure.width, figure.height, QImage::Format_Mono);
    // Index 1 is black, so a set bit means black both to Qt and to the coder.
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < figure.height; ++y) {
        const uchar* in = grey.constScanLine(y);
        uchar* out = mono.scanLine(y);
        // A new QImage has undefined contents and its lines are padded to 4 bytes, so the whole
        // line is cleared before bits are set.
        std::fill(out, out + mono.bytesPerLine(), 0);
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < figure.width; ++x)
            if (in[x] < kBlackBelow) out[x >> 3] |= uchar(0x80 >> (x & 7));
    }
    return mono;
}

}  // namespace samplekit
