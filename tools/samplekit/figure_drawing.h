// A line drawing of a figure file: a few shapes on a white page, rendered to a 1-bit raster whose
// set bits are black. Text is drawn with the stroke font of stroke_font.h, so the raster does not
// depend on the fonts of the machine. Rendering cannot fail; shapes off the page are clipped.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace samplekit {

// The three kinds of figure file: a whole TIFF file, a 128-byte text header (bit order 1) or a
// 512-byte numeric header (bit order 2) in front of the coded image.
enum class FigureVariant { kTiff, kTextHeader, kNumericHeader };

struct FigureShape {
    enum class Kind { kLine, kRectangle, kFilledRectangle, kCircle, kText };
    Kind kind = Kind::kLine;
    int x = 0, y = 0;    // a line's start, a rectangle's corner, a circle's centre, text's start
    int x2 = 0, y2 = 0;  // a line's end; a rectangle's width and height; a circle's radius in x2
    int pen = 2;         // line width in pixels; text: the height of a capital
    QByteArray text;
};

struct Figure {
    QByteArray name;  // the file name that figure lines give, e.g. HB4101.VY4
    FigureVariant variant = FigureVariant::kTextHeader;
    int width = 0;  // pixels, a multiple of 8
    int height = 0;
    int dpi = 200;  // 0 is written as it stands (readers take it as 200)
    std::vector<FigureShape> shapes;
};

// The raster, QImage::Format_Mono with 1 = black: the format the G4 coder takes.
QImage RenderFigure(const Figure& figure);

}  // namespace samplekit
