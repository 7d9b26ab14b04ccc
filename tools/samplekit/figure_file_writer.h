// Writes figure files (.vy4) in their three variants from a figure's raster. The image is coded
// as CCITT Group 4 by the raster library; a text header carries it most significant bit first, a
// numeric header least significant bit first, and the TIFF variant is a whole little-endian TIFF.
// Failures (a width that is no multiple of 8, a coding fault) give empty bytes and a reason.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "figure_drawing.h"

namespace samplekit {

constexpr int kTextHeaderSize = 128;
constexpr int kNumericHeaderSize = 512;

// The Group 4 data of a 1-bit raster (1 = black), most significant bit first.
QByteArray EncodeGroup4(const QImage& mono, QString* error);

// A little-endian TIFF file holding the raster, Group 4 coded, white is zero.
QByteArray EncodeTiff(const QImage& mono, int dpi, QString* error);

// The whole figure file for the figure's variant.
QByteArray FigureFileBytes(const Figure& figure, QString* error);

}  // namespace samplekit
