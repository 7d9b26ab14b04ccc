// The pictures of the sample discs' help buttons, drawn here and written as Windows bitmap files
// (.BMP) of 4 bits per pixel: small line drawings on the light grey (192,192,192) that the viewer
// turns into the button face. A picture is 32 by 32 for a button of type 1 and 48 by 32 for type 3,
// so that it lies inside its frame at (4, 4) and, pressed, at (5, 5).
//
//   HEADBOLT.BMP  48 x 32   a cylinder head seen from above, its ten bolts and the spiral of the order
//   TORQUE.BMP    32 x 32   a torque wrench on a bolt head
//   ANGLE.BMP     48 x 32   an angle gauge with a quarter turn marked
//   PADS.BMP      32 x 32   a brake disc held by its calliper, the pads either side
#pragma once

#include <QImage>

#include "disc_files.h"

namespace samplekit {

NamedFiles LumenarPictures();

// A picture of at most 16 colours as a 4-bit bitmap file (bottom row first, rows of whole 32-bit
// words); an empty array for one of more colours.
QByteArray WriteDib4(const QImage& picture);

}  // namespace samplekit
