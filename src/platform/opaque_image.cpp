#include "platform/opaque_image.h"

#include <algorithm>

namespace platform {

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

}  // namespace

QImage WithoutUnusedAlpha(QImage picture) {
    if (picture.format() != QImage::Format_ARGB32_Premultiplied && picture.format() != QImage::Format_ARGB32)
        return picture;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (!std::all_of(line, line + picture.width(),
                         [](QRgb pixel) { return (pixel & kOpaque) == kOpaque; }))
            return picture;
    }
    // An opaque pixel is stored the same way in either form.
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

}  // namespace platform
