// A small stroke font for the text of sample figures: capitals, digits and a few signs drawn as
// lines on a grid 4 units wide and 6 high, so that a figure's raster is the same on every machine.
#pragma once

#include <QByteArrayView>

class QPainter;

namespace samplekit {

// True when every character has a glyph (lower-case letters are drawn as capitals).
bool StrokeFontCovers(QByteArrayView text);

// Draws the text with its top-left corner at (x, y); capHeight is the height of a capital in
// pixels. Characters without a glyph are left out. The painter's pen is used as it stands.
void DrawStrokeText(QPainter& painter, int x, int y, int capHeight, QByteArrayView text);

}  // namespace samplekit
