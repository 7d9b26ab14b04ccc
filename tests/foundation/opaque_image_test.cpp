// An opaque picture is marked so and keeps its pixels; one with a see-through pixel is left as it is.
#include "platform/opaque_image.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

TEST(OpaqueImage, OnlyAPictureWithoutSeeThroughPixelsIsMarkedOpaque) {
    QImage picture(4, 3, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(10, 20, 30));
    const QImage opaque = platform::WithoutUnusedAlpha(picture);
    EXPECT_EQ(opaque.format(), QImage::Format_RGB32);
    EXPECT_EQ(opaque.convertToFormat(picture.format()), picture);
    picture.setPixel(3, 2, qRgba(0, 0, 0, 0));
    EXPECT_EQ(platform::WithoutUnusedAlpha(picture), picture);
    const QImage indexed(2, 2, QImage::Format_Indexed8);
    EXPECT_EQ(platform::WithoutUnusedAlpha(indexed).format(), QImage::Format_Indexed8);
}

}  // namespace
