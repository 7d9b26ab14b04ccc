// The raster provider's display: enhancements of 1-bit drawings when they are reduced, fitting,
// zooming (to a rectangle too), scrolling, and drawing only the visible part.
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

#include "figure_file_writer.h"
#include "platform/raster_provider.h"
#include "platform/raster_render.h"

namespace {

QImage Mono(int width, int height, const std::function<bool(int, int)>& ink) {
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ink(x, y) ? 1 : 0);
    return image;
}

platform::RasterHandle Load(platform::RasterProvider& provider, const QImage& mono) {
    QString error;
    const QByteArray tiff = samplekit::EncodeTiff(mono, 200, &error);
    EXPECT_FALSE(tiff.isEmpty()) << error.toStdString();
    platform::RasterHandle handle = 0;
    EXPECT_EQ(provider.loadMemory(tiff, &handle), 0);
    return handle;
}

// What the provider draws into a window of that size.
QImage Shown(platform::RasterProvider& provider, platform::RasterHandle handle, QSize window) {
    QImage shown(window, QImage::Format_RGB32);
    shown.fill(Qt::red);
    QPainter painter(&shown);
    EXPECT_EQ(provider.draw(handle, painter), 0);
    return shown;
}

}  // namespace

TEST(RasterDisplay, EnhancementsKeepThinLinesWhenReduced) {
    // One-pixel lines at x = 1 and y = 61, which plain sampling at a quarter misses.
    const QImage drawing = Mono(64, 64, [](int x, int y) { return x == 1 || y == 61; });
    const struct {
        int mode, percentage;
        int lineGrey;  // the device column and row that hold the lines
        int paper;
    } cases[] = {
        {platform::kAliasNone, 0, 255, 255},
        {platform::kAliasGreyScale, 85, 255 - 255 * 4 / 16, 255},
        {platform::kAliasPreserveLines, 85, 0, 255},
        {platform::kAliasPreserveLines, 5, 255, 255},  // keeps only what is nearly all ink
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 1000 + c.percentage);
        const QImage out = platform::RenderRaster(drawing, 0.25, {}, {16, 16}, c.mode, c.percentage);
        ASSERT_EQ(out.size(), QSize(16, 16));
        EXPECT_EQ(qGray(out.pixel(0, 5)), c.lineGrey);
        EXPECT_EQ(qGray(out.pixel(5, 15)), c.lineGrey);
        EXPECT_EQ(qGray(out.pixel(5, 5)), c.paper);
    }
    // Grey scale averages: a fine checkerboard becomes middle grey, ink stays black.
    const QImage checker = Mono(64, 64, [](int x, int y) { return (x + y) % 2 == 0 || x >= 32; });
    const QImage grey = platform::RenderRaster(checker, 0.25, {}, {16, 16}, platform::kAliasGreyScale, 85);
    EXPECT_NEAR(qGray(grey.pixel(2, 2)), 128, 1);
    EXPECT_EQ(qGray(grey.pixel(12, 2)), 0);
    // Enlarged, every device pixel is its image pixel, in every mode.
    for (int mode : {platform::kAliasNone, platform::kAliasGreyScale, platform::kAliasPreserveLines}) {
        const QImage big = platform::RenderRaster(drawing, 4, {0, 0}, {16, 16}, mode, 85);
        EXPECT_EQ(qGray(big.pixel(4, 8)), 0);
        EXPECT_EQ(qGray(big.pixel(8, 8)), 255);
    }
}

TEST(RasterDisplay, EnhancementReachesTheWindow) {
    platform::RasterProvider provider;
    const auto handle = Load(provider, Mono(256, 256, [](int x, int) { return x == 129; }));
    const QRect window(0, 0, 64, 64);
    uint16_t zoom = 0;
    ASSERT_EQ(provider.fit(handle, window, &zoom), 0);
    EXPECT_EQ(zoom, 100);
    auto lineShown = [&] {
        const QImage shown = Shown(provider, handle, window.size());
        int dark = 0;
        for (int x = 0; x < 64; ++x)
            dark += qGray(shown.pixel(x, 30)) < 128;
        return dark;
    };
    EXPECT_EQ(lineShown(), 0);
    ASSERT_EQ(provider.setAlias(handle, platform::kAliasPreserveLines, 85), 0);
    EXPECT_EQ(lineShown(), 1);
    EXPECT_EQ(provider.setAlias(handle, 7, 85), platform::kRasterBadArgument);
}

TEST(RasterDisplay, ZoomScrollAndTheVisiblePart) {
    platform::RasterProvider provider;
    auto ink = [](int x, int y) { return (x / 3 + y / 2) % 2 == 0; };
    const QImage image = Mono(400, 300, ink);
    const auto handle = Load(provider, image);
    const QRect window(0, 0, 200, 150);
    uint16_t zoom = 0;
    provider.setCentered(handle, true);
    ASSERT_EQ(provider.fit(handle, window, &zoom), 0);
    QRect device;
    provider.deviceRect(handle, &device);
    EXPECT_EQ(device, QRect(0, 0, 200, 150));

    // At 7500 % the image point in the middle stays there, and only the window's part is drawn.
    ASSERT_EQ(provider.setZoom(handle, 7500, window), 0);
    provider.deviceRect(handle, &device);
    EXPECT_EQ(device.width(), 15000);
    QRect seen = window;
    ASSERT_EQ(provider.deviceToImage(handle, &seen), 0);
    EXPECT_TRUE(seen.contains(200, 150)) << seen.x() << "," << seen.y() << " " << seen.width();
    EXPECT_LE(seen.width(), 6);
    const QImage shown = Shown(provider, handle, window.size());
    for (const QPoint point : {QPoint(0, 0), QPoint(100, 75), QPoint(199, 149), QPoint(37, 111)}) {
        QRect pixel(point, point);
        provider.deviceToImage(handle, &pixel);
        EXPECT_EQ(qGray(shown.pixel(point)) == 0, ink(pixel.left(), pixel.top()))
            << point.x() << "," << point.y();
    }

    // Scroll positions are kept within the range that the window leaves.
    int position = 0, maximum = 0, page = 0;
    provider.scroll(handle, platform::kScrollHorizontal, 1 << 20);
    provider.scrollRange(handle, platform::kScrollHorizontal, &position, &maximum, &page);
    EXPECT_EQ(maximum, 15000 - 200);
    EXPECT_EQ(position, maximum);
    EXPECT_EQ(page, 200);
    provider.scroll(handle, platform::kScrollVertical, -5);
    provider.scrollRange(handle, platform::kScrollVertical, &position, nullptr, nullptr);
    EXPECT_EQ(position, 0);

    // Centring on an image point, as far as the range allows.
    ASSERT_EQ(provider.centreOn(handle, QPointF(100, 200)), 0);
    QRect middle(100, 75, 1, 1);
    provider.deviceToImage(handle, &middle);
    EXPECT_EQ(middle.topLeft(), QPoint(100, 200));
    provider.centreOn(handle, QPointF(0, 0));
    provider.scrollRange(handle, platform::kScrollHorizontal, &position, nullptr, nullptr);
    EXPECT_EQ(position, 0);

    // Zoom to a window rectangle: at the fit, 50 by 50 device pixels are 100 by 100 image pixels.
    provider.fit(handle, window, &zoom);
    ASSERT_EQ(provider.zoomToRect(handle, QRect(50, 50, 50, 50), &zoom, window), 0);
    EXPECT_EQ(zoom, 300);
    QRect corner(0, 0, 1, 1);
    provider.deviceToImage(handle, &corner);
    EXPECT_EQ(corner.topLeft(), QPoint(100, 100));
    // A smaller window keeps the scale and the zoom follows.
    ASSERT_EQ(provider.handleResize(handle, QRect(0, 0, 100, 75), &zoom), 0);
    EXPECT_EQ(zoom, 600);
    EXPECT_EQ(provider.setZoom(handle, 0, window), platform::kRasterBadArgument);
    EXPECT_EQ(provider.errorCount(), 1);
}

TEST(RasterDisplay, PrintDrawsThePartIntoTheDeviceRectangle) {
    platform::RasterProvider provider;
    const auto handle = Load(provider, Mono(200, 100, [](int x, int) { return x >= 100; }));
    QRect target(10, 10, 400, 400);
    ASSERT_EQ(provider.adjustAspect(handle, &target), 0);
    EXPECT_EQ(target, QRect(10, 10, 400, 200));
    ASSERT_EQ(provider.setImageRect(handle, QRect(100, 0, 100, 100)), 0);
    ASSERT_EQ(provider.setPrintRect(handle, QRect(0, 0, 50, 50)), 0);
    QImage page(60, 60, QImage::Format_RGB32);
    page.fill(Qt::red);
    QPainter painter(&page);
    ASSERT_EQ(provider.print(handle, painter), 0);
    painter.end();
    EXPECT_EQ(qGray(page.pixel(0, 0)), 0);
    EXPECT_EQ(qGray(page.pixel(49, 49)), 0);
    EXPECT_EQ(page.pixel(55, 55), qRgb(255, 0, 0));
}
