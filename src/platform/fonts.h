// Fonts. The programs name their fonts as the old systems did (face, cell height, weight); one
// function turns that into a QFont. Arial is Liberation Sans, Times New Roman is Liberation Serif,
// Courier New is Liberation Mono, and the article table face "VYTable" is DejaVu Sans Mono, whose
// text is taken through the code-page-437 table of VyTableChar so that box lines join across rows.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// height: as a font request gives it: negative, the character height in pixels; positive, the cell
// height (character plus internal leading); 0, a default size. weight: 100 to 900 (400 normal, 700 bold).
QFont MakeFont(const QString& face, int height, int weight, bool italic = false, bool underline = false);

// The font family that a face name maps to.
QString MappedFamily(const QString& face);

// True for the faces whose text is in code page 437 (VYTable).
bool IsVyTableFace(const QString& face);
// The character that a byte of VYTable text shows: code page 437, with the copyright sign at 0xA9 and
// the symbols that article text moves (arrows, triangles, not signs, guillemets) at 136 to 147 (but
// 145), 157 and 158.
QChar VyTableChar(unsigned char byte);

}  // namespace platform
