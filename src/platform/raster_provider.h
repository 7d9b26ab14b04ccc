// The raster provider: decoded images behind 32-bit handles, an error stack, and the display state
// of each image (display rectangle, scale, scroll position, centring, enhancement). Coordinates are
// those of the window that shows the image; the provider holds no widget and draws through the
// QPainter it is given, only the part of the image that lies in the display rectangle.
// The owner (the raster binding) keeps one provider; images live until deleted or the provider goes.
// Every call returns kRasterOk or a negative code, which it also pushes on the error stack.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/raster_errors.h"

class QPainter;

namespace platform {

using RasterHandle = uint32_t;

// What the provider tells of an image's bitmap: size, depth and resolution in pixels per metre.
struct RasterInfoHeader {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
};

enum RasterOrientation : int { kScrollHorizontal = 0, kScrollVertical = 1 };

class RasterProvider {
public:
    RasterProvider() = default;
    RasterProvider(const RasterProvider&) = delete;
    RasterProvider& operator=(const RasterProvider&) = delete;

    // Loading: a real file path, or the bytes of a TIFF file. The handle is 0 on failure.
    int16_t loadFile(const QString& realPath, RasterHandle* handle);
    int16_t loadMemory(const QByteArray& bytes, RasterHandle* handle);
    bool isValid(RasterHandle handle) const;
    int16_t remove(RasterHandle handle);
    int16_t dimensions(RasterHandle handle, uint32_t* width, uint32_t* height, uint16_t* bits);
    int16_t infoHeader(RasterHandle handle, const RasterInfoHeader** header);
    // The decoded image (1-bit images as Format_Mono, index 1 black); null for an invalid handle.
    QImage image(RasterHandle handle) const;

    // Display. Zoom is a percentage of the scale at which the whole image fits the display rectangle.
    int16_t fit(RasterHandle handle, const QRect& display, uint16_t* zoom);
    int16_t setZoom(RasterHandle handle, uint16_t zoom, const QRect& display);
    int16_t zoomToRect(RasterHandle handle, const QRect& area, uint16_t* zoom, const QRect& display);
    int16_t handleResize(RasterHandle handle, const QRect& display, uint16_t* zoom);
    int16_t setCentered(RasterHandle handle, bool centered);
    int16_t setAlias(RasterHandle handle, int mode, int percentage);
    int16_t setDesktop(RasterHandle handle, const QColor& colour, bool enabled);
    // Where the whole image lies in window coordinates (inclusive right and bottom).
    int16_t deviceRect(RasterHandle handle, QRect* rect);
    // Window to image coordinates, in place.
    int16_t deviceToImage(RasterHandle handle, QRect* rect);
    // Scroll positions are device pixels from the image's top or left edge, 0 to the range's maximum.
    int16_t scroll(RasterHandle handle, int orientation, int position);
    int16_t scrollRange(RasterHandle handle, int orientation, int* position, int* maximum, int* page);
    int16_t draw(RasterHandle handle, QPainter& painter);
    // Scrolls so that the image point lies in the middle of the display, as far as the range allows
    // (a pan window's frame dragged over the whole image).
    int16_t centreOn(RasterHandle handle, QPointF imagePoint);

    // Printing: the part of the image (image coordinates) drawn into the device rectangle.
    int16_t setImageRect(RasterHandle handle, const QRect& rect);
    int16_t imageRect(RasterHandle handle, QRect* rect);
    int16_t setPrintRect(RasterHandle handle, const QRect& rect);
    int16_t adjustAspect(RasterHandle handle, QRect* rect);
    int16_t print(RasterHandle handle, QPainter& painter);

    // The error stack, oldest first.
    int errorCount() const { return int(errors_.size()); }
    int16_t errorAt(int index) const;
    void clearErrors() { errors_.clear(); }
    int16_t raise(int16_t code);

private:
    struct Entry {
        QImage image;
        RasterInfoHeader header;
        QRect display;
        double scale = 0;  // device pixels per image pixel; 0 until the first fit or zoom
        QPoint scroll;
        bool centered = false;
        int aliasMode = 0;
        int aliasPercent = 0;
        QColor desktop = Qt::white;
        bool desktopEnabled = false;
        QRect imageRect;
        QRect printRect;
    };
    Entry* find(RasterHandle handle);
    double fitScale(const Entry& entry) const;
    uint16_t zoomOf(const Entry& entry) const;
    QSize scaledSize(const Entry& entry) const;
    QPoint imageOrigin(const Entry& entry) const;
    void clampScroll(Entry& entry);

    std::map<RasterHandle, Entry> images_;
    RasterHandle nextHandle_ = 1;
    std::vector<int16_t> errors_;
};

}  // namespace platform
