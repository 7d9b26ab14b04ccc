// Drawing a raster at a scale: only the pixels of the requested target are computed, so a zoomed
// figure costs no more than its visible part. For 1-bit images the two enhancements apply when the
// image is reduced: grey scale shows each device pixel as the share of ink under it, preserve lines
// keeps a device pixel black when the ink under it exceeds (100 - percentage) per cent of it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace platform {

enum RasterAlias : int { kAliasNone = 0, kAliasPreserveLines = 1, kAliasGreyScale = 2 };

// The target shows the scaled image (scale device pixels per image pixel) from the scaled image's
// point origin on; pixels outside the image are white. Grey or colour; null when the target is empty
// or the scale is not positive.
QImage RenderRaster(const QImage& image, double scale, QPoint origin, QSize target, int aliasMode,
                    int percentage);

}  // namespace platform
