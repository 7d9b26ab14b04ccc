// The binding to the raster library "gear16pw.dll": the library is loaded by name (so that a missing
// file is reported at start-up) and its calls go to the platform's raster provider, which exists only
// while the library is loaded. One member per entry point; window handles are not passed, since each
// image keeps its own display state. Every member returns 0 and does nothing while the library is not
// loaded (ImageIsValid then reads as "no image", ErrorCheck as "no errors"); otherwise it returns the
// provider's 16-bit result (0 success, a negative code that is also left on the error stack).
// The application object owns the one binding; images belong to the provider until ImageDelete.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/raster_provider.h"

class QPainter;

class CRasterLibrary {
public:
    CRasterLibrary();
    // Unloads the library when it is still loaded.
    virtual ~CRasterLibrary();
    CRasterLibrary(const CRasterLibrary&) = delete;
    CRasterLibrary& operator=(const CRasterLibrary&) = delete;

    // -1 when loaded; otherwise the load error (32 or less) and the library stays unloaded.
    // A directory loses its trailing blanks and gets one backslash before the file name; an empty
    // one loads the bare name through the search order.
    int16_t Load(const QString& directory);
    // 1 when a loaded library was freed, 0 when nothing was loaded.
    int16_t Unload();
    bool IsLoaded() const;
    const QString& ModuleFileName() const { return moduleFileName_; }

    int16_t ImageIsValid(platform::RasterHandle image);
    // The DOS path of a TIFF file; the handle is 0 when it could not be loaded.
    int16_t LoadFile(const QString& dosPath, platform::RasterHandle* image);
    int16_t ImageDimensionsGet(platform::RasterHandle image, uint32_t* width, uint32_t* height,
                               uint16_t* bits);
    int16_t ImageDIBPntrGet(platform::RasterHandle image, const platform::RasterInfoHeader** header);
    int16_t ImageDelete(platform::RasterHandle image);
    int16_t ImageRectGet(platform::RasterHandle image, QRect* rect);
    int16_t ImageRectSet(platform::RasterHandle image, const QRect* rect);

    // Display (rectangles in window coordinates, right and bottom inclusive).
    int16_t DisplayFitMethod(platform::RasterHandle image, const QRect* display, uint16_t* zoom, int method);
    int16_t DisplayZoomSet(platform::RasterHandle image, uint16_t zoom, const QRect* display);
    int16_t DisplayZoomRectSet(platform::RasterHandle image, const QRect* area, uint16_t* zoom,
                               const QRect* display);
    int16_t DisplayHandleResize(platform::RasterHandle image, const QRect* display, uint16_t* zoom);
    int16_t DisplayCenteredSet(platform::RasterHandle image, int centered);
    int16_t DisplayStretchSet(platform::RasterHandle image, int stretch);
    int16_t DisplayAspectRatioSet(platform::RasterHandle image, int keepAspect);
    int16_t DisplayAngleSet(platform::RasterHandle image, int angle);
    int16_t DisplayDesktopPatternSet(platform::RasterHandle image, int pattern, const QColor* foreground,
                                     const QColor* background, int enable);
    int16_t DisplayAliasSet(platform::RasterHandle image, int mode, int percentage, int reserved);
    int16_t DeviceRectGet(platform::RasterHandle image, QRect* rect);
    int16_t DisplayDeviceToImage(platform::RasterHandle image, QRect* rect, int mode);
    // orientation 0 horizontal, 1 vertical; the position is in device pixels.
    int16_t DisplayScrollImage(platform::RasterHandle image, int orientation, int position, int code);
    // The scroll bar that the display keeps: position, maximum position and page size.
    int16_t DisplayScrollRangeGet(platform::RasterHandle image, int orientation, int* position, int* maximum,
                                  int* page);
    int16_t DisplayImage(platform::RasterHandle image, QPainter& painter);
    // Scrolls so that the image point lies in the middle of the display (the pan window's frame).
    int16_t DisplayCentreOn(platform::RasterHandle image, QPointF imagePoint);
    // The decoded picture of a loaded image (1-bit images as Format_Mono, index 1 black), shared, not
    // copied; null for no image or while the library is not loaded. The printing of figures draws it.
    QImage ImageGet(platform::RasterHandle image) const;

    // Printing into the device rectangle of the painter.
    int16_t DisplayAdjustAspect(platform::RasterHandle image, QRect* rect, int mode);
    int16_t DeviceRectSet(platform::RasterHandle image, const QRect* rect);
    int16_t PrintImage(platform::RasterHandle image, QPainter& painter, int reserved);

    // The error stack.
    int16_t ErrorCheck();
    // Leaves the code untouched when there is no such error or the library is not loaded.
    void ErrorGet(int index, int16_t* code);
    int16_t ErrorClear();

private:
    int16_t BadArgument();

    int module_ = 0;  // 32 or less: not loaded
    QString moduleFileName_;
    std::unique_ptr<platform::RasterProvider> provider_;
};
