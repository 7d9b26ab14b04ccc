// Reads the readable source of a figure: one statement a line, '#' starts a comment.
//
//   name HB4101.VY4          the file name that figure lines give (required)
//   variant text             text (128-byte header), numeric (512-byte header) or tiff
//   size 640 480             pixels; the width a multiple of 8 (required)
//   dpi 200                  0 is kept as it stands
//   line X1 Y1 X2 Y2 [PEN]   a line, PEN pixels wide (2 by default)
//   rect X Y W H [PEN]       a rectangle's outline
//   fill X Y W H             a black rectangle
//   circle X Y R [PEN]       a circle's outline
//   text X Y HEIGHT TEXT...  capitals, digits and - . , / ( ) : # + = ' ? % in the stroke font
//
// A fault is reported with its line number; nothing is returned then.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "figure_drawing.h"

namespace samplekit {

std::optional<Figure> ParseFigureSource(const QByteArray& source, QString* error);

}  // namespace samplekit
