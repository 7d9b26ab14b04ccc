// Box-drawing characters of the table font drawn as geometry. A glyph of a font rarely fills its
// whole cell, so the lines of a table drawn as text leave gaps between rows; drawn here, every line
// runs to the edge of its cell and meets the line of the next row or column exactly. Covers the
// single and double lines, the blocks and the shades of code page 437.
#pragma once

#include <QChar>
#include <QColor>
#include <QRect>

class QPainter;

bool IsBoxCharacter(QChar c);

// Draws c filling the cell in the colour; nothing for any other character.
void DrawBoxCharacter(QPainter& painter, QChar c, const QRect& cell, const QColor& colour);
