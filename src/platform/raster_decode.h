// Decoding of TIFF files into rasters, by libtiff. A 1-bit image becomes QImage::Format_Mono with
// index 1 black, whatever its photometric interpretation and fill order; any other image becomes
// ARGB32. Nothing is allocated before the dimensions have been checked against the limits below.
// Failures give a null image and the raster error code; libtiff's own messages are kept quiet.
#pragma once

#include <QByteArray>
#include <QImage>

#include "platform/raster_errors.h"

namespace platform {

// Sides and total size that a decoded raster may have.
inline constexpr uint32_t kMaxRasterSide = 1u << 16;
inline constexpr qint64 kMaxRasterBytes = qint64(256) << 20;

struct DecodedRaster {
    QImage image;
    RasterError error = kRasterOk;
    double dpiX = 0;  // 0 when the file gives no resolution
    double dpiY = 0;
};

DecodedRaster DecodeTiff(const QByteArray& bytes);

}  // namespace platform
