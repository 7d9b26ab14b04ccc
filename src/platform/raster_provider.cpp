/*
 * Keeps decoded images under numeric handles, each with its own view state, and draws or prints
 * them. Loading runs from loadFile through loadMemory to DecodeTiff, and most failures pass
 * through raise, which records the code and returns it. A view consists of a display rectangle, a
 * scale in device pixels per image pixel and a scroll offset in scaled pixels; imageOrigin and
 * scaledSize derive the picture's place from these. Drawing and coordinate conversion need a scale
 * above 0, which fit, setZoom or handleResize can establish. Printing uses its own rectangles and
 * ignores the view.
 */
#include "platform/raster_provider.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/raster_decode.h"
#include "platform/raster_render.h"

namespace platform {

namespace {

// Turns dots per inch into pixels per metre: 300 dpi becomes 11811 after rounding.
constexpr double kInchesPerMetre = 1 / 0.0254;
// Zoom values are percentages of the scale that fits the display, not of the image's pixel size.
constexpr double kFullZoom = 100.0;
constexpr uint16_t kMaxZoomValue = UINT16_MAX;
// The stack keeps the oldest errors when a run of failures overflows it.
constexpr size_t kErrorStackDepth = 64;
// Largest side of the scaled image, so that device coordinates stay within int.
constexpr double kMaxScaledSide = 1 << 24;

// Any orientation other than horizontal counts as vertical, so the caller has to check it first.
int DeviceExtent(const QRect& display, int orientation) {
    return orientation == kScrollHorizontal ? display.width() : display.height();
}

}  // namespace

// Passes the code back even when the stack is full, so a caller still sees a failure that was not
// recorded.
int16_t RasterProvider::raise(int16_t code) {
    if (code != kRasterOk && errors_.size() < kErrorStackDepth) errors_.push_back(code);
    return code;
}

// An index outside the stack reads as success and raises nothing.
int16_t RasterProvider::errorAt(int index) const {
    return index >= 0 && index < errorCount() ? errors_[size_t(index)] : int16_t(kRasterOk);
}

// The pointer leads to the stored entry, so changes through it last; it must not be used after
// that handle is removed.
RasterProvider::Entry* RasterProvider::find(RasterHandle handle) {
    auto it = images_.find(handle);
    return it == images_.end() ? nullptr : &it->second;
}

bool RasterProvider::isValid(RasterHandle handle) const {
    return images_.count(handle) != 0;
}

int16_t RasterProvider::loadFile(const QString& realPath, RasterHandle* handle) {
    // Cleared before anything can fail, so that a failed load leaves 0 and not a stale handle.
    if (handle) *handle = 0;
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly)) return raise(kRasterOpenFailed);
    // Checked before readAll, so an oversized file is never pulled into memory. The limit is the
    // one for decoded rasters.
    if (file.size() > kMaxRasterBytes) return raise(kRasterBadDimensions);
    const QByteArray bytes = file.readAll();
    // A different length means that the read fell short or the file changed meanwhile.
    if (bytes.size() != file.size()) return raise(kRasterReadFailed);
    return loadMemory(bytes, handle);
}

int16_t RasterProvider::loadMemory(const QByteArray& bytes, RasterHandle* handle) {
    if (handle) *handle = 0;
    DecodedRaster decoded = DecodeTiff(bytes);
    if (decoded.error != kRasterOk) return raise(decoded.error);
    Entry entry;
    entry.header.width = decoded.image.width();
    entry.header.height = decoded.image.height();
    // Describes the decoded image and not the file: an 8-bit grey TIFF is reported as 32 bits,
    // since it was decoded to ARGB32.
    entry.header.bitCount = decoded.image.format() == QImage::Format_Mono ? 1 : 32;
    entry.header.xPelsPerMeter = int32_t(std::lround(decoded.dpiX * kInchesPerMetre));
    entry.header.yPelsPerMeter = int32_t(std::lround(decoded.dpiY * kInchesPerMetre));
    // Starts as the whole image. It has to be taken before the move below empties decoded.image.
    entry.imageRect = decoded.image.rect();
    entry.image = std::move(decoded.image);
    // The counter advances only after a successful decode, and remove does not turn it back.
    const RasterHandle issued = nextHandle_++;
    images_.emplace(issued, std::move(entry));
    if (handle) *handle = issued;
    return kRasterOk;
}

int16_t RasterProvider::remove(RasterHandle handle) {
    return images_.erase(handle) ? int16_t(kRasterOk) : raise(kRasterBadHandle);
}

int16_t RasterProvider::dimensions(RasterHandle handle, uint32_t* width, uint32_t* height, uint16_t* bits) {
    const Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (width) *width = uint32_t(entry->header.width);
    if (height) *height = uint32_t(entry->header.height);
    if (bits) *bits = entry->header.bitCount;
    return kRasterOk;
}

// Hands out a pointer into the stored entry, not a copy, so it must not be used after the handle
// is removed.
int16_t RasterProvider::infoHeader(RasterHandle handle, const RasterInfoHeader** header) {
    const Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (header) *header = &entry->header;
    return kRasterOk;
}

// An unknown handle gives a null image without adding to the error stack, unlike the methods that
// return a code.
QImage RasterProvider::image(RasterHandle handle) const {
    auto it = images_.find(handle);
    return it == images_.end() ? QImage() : it->second.image;
}

// The smaller ratio lets both sides fit: a 1000 by 500 image in a 500 by 400 display gives
// min(0.5, 0.8) = 0.5. An empty display gives 0, which the other methods treat as having no scale.
double RasterProvider::fitScale(const Entry& entry) const {
    if (entry.display.isEmpty()) return 0;
    return std::min(double(entry.display.width()) / entry.image.width(),
                    double(entry.display.height()) / entry.image.height());
}

// With a fitting scale of 0.5, a scale of 1 is zoom 200. Without a usable display or scale the
// answer is 100. The clamp keeps the result within uint16_t and above 0, a value that setZoom
// refuses.
uint16_t RasterProvider::zoomOf(const Entry& entry) const {
    const double fit = fitScale(entry);
    if (!(fit > 0) || !(entry.scale > 0)) return uint16_t(kFullZoom);
    return uint16_t(std::clamp<double>(std::round(entry.scale / fit * kFullZoom), 1, kMaxZoomValue));
}

// Each side is at least 1, so a very thin image does not vanish when scaled down.
QSize RasterProvider::scaledSize(const Entry& entry) const {
    return {std::max(1, int(std::lround(entry.image.width() * entry.scale))),
            std::max(1, int(std::lround(entry.image.height() * entry.scale)))};
}

// Finds where the image's top left corner lies on the device. A centred image 300 wide in a
// display 500 wide moves right by 100; an axis on which the image fills or exceeds the display
// follows the scroll offset alone.
QPoint RasterProvider::imageOrigin(const Entry& entry) const {
    const QSize scaled = scaledSize(entry);
    QPoint origin = entry.display.topLeft() - entry.scroll;
    if (entry.centered && scaled.width() < entry.display.width())
        origin.rx() += (entry.display.width() - scaled.width()) / 2;
    if (entry.centered && scaled.height() < entry.display.height())
        origin.ry() += (entry.display.height() - scaled.height()) / 2;
    return origin;
}

// Has to run after a change of scale, display or scroll offset that could leave the offset out of
// range. An image 800 wide in a display 500 wide allows 0 to 300; one that fits allows only 0,
// which centring relies on.
void RasterProvider::clampScroll(Entry& entry) {
    const QSize scaled = scaledSize(entry);
    entry.scroll.setX(std::clamp(entry.scroll.x(), 0, std::max(0, scaled.width() - entry.display.width())));
    entry.scroll.setY(std::clamp(entry.scroll.y(), 0, std::max(0, scaled.height() - entry.display.height())));
}

int16_t RasterProvider::fit(RasterHandle handle, const QRect& display, uint16_t* zoom) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (display.isEmpty()) return raise(kRasterBadArgument);
    entry->display = display;
    // fitScale reads entry->display, so the display must be stored first. The zoom reported below
    // is then 100.
    entry->scale = fitScale(*entry);
    entry->scroll = {};
    if (zoom) *zoom = zoomOf(*entry);
    return kRasterOk;
}

int16_t RasterProvider::setZoom(RasterHandle handle, uint16_t zoom, const QRect& display) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (display.isEmpty() || zoom == 0) return raise(kRasterBadArgument);
    // The image point in the middle of the display stays there.
    const double oldScale = entry->scale;
    // Worked out in image pixels from the old display, scale and scroll, so it must precede the
    // assignments below. The lower bound only avoids a division by zero; the result goes unused
    // when there was no old scale.
    const QPointF middle =
        (QRectF(entry->display).center() - QPointF(imageOrigin(*entry))) / std::max(oldScale, 1e-9);
    entry->display = display;
    // The percentage refers to the new display: with a fitting scale of 0.5, zoom 200 gives scale
    // 1.
    const double scale = fitScale(*entry) * zoom / kFullZoom;
    if (std::max(entry->image.width(), entry->image.height()) * scale > kMaxScaledSide)
        return raise(kRasterBadArgument);
    entry->scale = scale;
    // Puts the remembered point in the middle of the new display: image x 400 at scale 2 lies at
    // 800, and with a width of 500 the scroll becomes 550. clampScroll may shift this near the
    // edges.
    if (oldScale > 0)
        entry->scroll = (middle * scale - QPointF(display.width() / 2.0, display.height() / 2.0)).toPoint();
    clampScroll(*entry);
    return kRasterOk;
}

int16_t RasterProvider::zoomToRect(RasterHandle handle, const QRect& area, uint16_t* zoom,
                                   const QRect& display) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (display.isEmpty() || area.isEmpty() || !(entry->scale > 0)) return raise(kRasterBadArgument);
    const QPoint origin = imageOrigin(*entry);
    // The area comes in device pixels of the current view, so it is converted to image pixels
    // while the old origin and scale still hold.
    const QPointF from = QPointF(area.topLeft() - origin) / entry->scale;
    const double width = area.width() / entry->scale, height = area.height() / entry->scale;
    entry->display = display;
    // The smaller ratio keeps the whole area visible. A 100 by 100 area at scale 0.5 covers 200 by
    // 200 image pixels; in a 600 by 400 display the new scale is min(3, 2) = 2.
    const double scale = std::min(display.width() / width, display.height() / height);
    if (std::max(entry->image.width(), entry->image.height()) * scale > kMaxScaledSide)
        return raise(kRasterBadArgument);
    entry->scale = scale;
    // Brings the area's top left corner to that of the display, as far as clampScroll permits.
    entry->scroll = (from * scale).toPoint();
    clampScroll(*entry);
    if (zoom) *zoom = zoomOf(*entry);
    return kRasterOk;
}

int16_t RasterProvider::handleResize(RasterHandle handle, const QRect& display, uint16_t* zoom) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (display.isEmpty()) return raise(kRasterBadArgument);
    entry->display = display;
    // An existing scale is kept, so the picture keeps its size while its zoom value changes: at
    // scale 1, a fitting scale that grows from 0.5 to 1 takes the zoom from 200 to 100. Only an
    // image without a scale is fitted.
    if (!(entry->scale > 0)) entry->scale = fitScale(*entry);
    clampScroll(*entry);
    if (zoom) *zoom = zoomOf(*entry);
    return kRasterOk;
}

int16_t RasterProvider::setCentered(RasterHandle handle, bool centered) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    entry->centered = centered;
    return kRasterOk;
}

int16_t RasterProvider::setAlias(RasterHandle handle, int mode, int percentage) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    // The range test relies on the alias modes being numbered consecutively from kAliasNone to
    // kAliasGreyScale.
    if (mode < kAliasNone || mode > kAliasGreyScale) return raise(kRasterBadArgument);
    entry->aliasMode = mode;
    entry->aliasPercent = percentage;
    return kRasterOk;
}

int16_t RasterProvider::setDesktop(RasterHandle handle, const QColor& colour, bool enabled) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    entry->desktop = colour;
    entry->desktopEnabled = enabled;
    return kRasterOk;
}

int16_t RasterProvider::deviceRect(RasterHandle handle, QRect* rect) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    // Without a scale the answer is an empty rectangle and success, not an error.
    if (rect) *rect = entry->scale > 0 ? QRect(imageOrigin(*entry), scaledSize(*entry)) : QRect();
    return kRasterOk;
}

int16_t RasterProvider::deviceToImage(RasterHandle handle, QRect* rect) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (!rect || !(entry->scale > 0)) return raise(kRasterBadArgument);
    const QPoint origin = imageOrigin(*entry);
    // floor and not truncation, so that points left of or above the image stay outside it: at
    // scale 2, device offset -1 gives image pixel -1 and not 0.
    auto toImage = [&](int device, int base) { return int(std::floor((device - base) / entry->scale)); };
    // Converts the rectangle in place. QRect's right and bottom are the last pixels inside, so
    // they are mapped as pixels too. The result is not cut to the image.
    rect->setCoords(toImage(rect->left(), origin.x()), toImage(rect->top(), origin.y()),
                    toImage(rect->right(), origin.x()), toImage(rect->bottom(), origin.y()));
    return kRasterOk;
}

int16_t RasterProvider::scroll(RasterHandle handle, int orientation, int position) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (orientation == kScrollHorizontal)
        entry->scroll.setX(position);
    else if (orientation == kScrollVertical)
        entry->scroll.setY(position);
    else
        return raise(kRasterBadArgument);
    // A position beyond the range is not an error; it ends at the nearest limit.
    clampScroll(*entry);
    return kRasterOk;
}

int16_t RasterProvider::scrollRange(RasterHandle handle, int orientation, int* position, int* maximum,
                                    int* page) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (orientation != kScrollHorizontal && orientation != kScrollVertical) return raise(kRasterBadArgument);
    const bool horizontal = orientation == kScrollHorizontal;
    // Without a scale the size is invalid (-1 by -1), which the max below turns into a maximum of
    // 0.
    const QSize scaled = entry->scale > 0 ? scaledSize(*entry) : QSize();
    const int extent = DeviceExtent(entry->display, orientation);
    if (position) *position = horizontal ? entry->scroll.x() : entry->scroll.y();
    if (maximum) *maximum = std::max(0, (horizontal ? scaled.width() : scaled.height()) - extent);
    if (page) *page = extent;
    return kRasterOk;
}

int16_t RasterProvider::centreOn(RasterHandle handle, QPointF imagePoint) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (!(entry->scale > 0)) return raise(kRasterBadArgument);
    const QPointF half(entry->display.width() / 2.0, entry->display.height() / 2.0);
    // Image x 300 at scale 2 lies at 600; in a display 400 wide the scroll becomes 400, which puts
    // the point in the middle.
    entry->scroll = (imagePoint * entry->scale - half).toPoint();
    clampScroll(*entry);
    return kRasterOk;
}

int16_t RasterProvider::draw(RasterHandle handle, QPainter& painter) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (!(entry->scale > 0)) return raise(kRasterBadArgument);
    QRect area = entry->display;
    // The clip is rounded outwards to whole pixels, so that partly covered pixels are painted too.
    if (painter.hasClipping()) area &= painter.clipBoundingRect().toAlignedRect();
    // Filled before the image is drawn, which then covers its own part; the desktop colour remains
    // around it.
    if (entry->desktopEnabled) painter.fillRect(area, entry->desktop);
    const QPoint origin = imageOrigin(*entry);
    // Only this part is scaled, so the work follows the visible area even at a high zoom. Its
    // offset from the origin tells RenderRaster where in the scaled image to begin.
    const QRect visible = area & QRect(origin, scaledSize(*entry));
    if (visible.isEmpty()) return kRasterOk;
    const QImage shown = RenderRaster(entry->image, entry->scale, visible.topLeft() - origin, visible.size(),
                                      entry->aliasMode, entry->aliasPercent);
    if (shown.isNull()) return raise(kRasterAllocFailed);
    painter.drawImage(visible.topLeft(), shown);
    return kRasterOk;
}

int16_t RasterProvider::setImageRect(RasterHandle handle, const QRect& rect) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    // Cut to the image, and an empty result is refused with the old rectangle kept. adjustAspect
    // and print use this part; draw does not.
    const QRect part = rect & entry->image.rect();
    if (part.isEmpty()) return raise(kRasterBadArgument);
    entry->imageRect = part;
    return kRasterOk;
}

int16_t RasterProvider::imageRect(RasterHandle handle, QRect* rect) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (rect) *rect = entry->imageRect;
    return kRasterOk;
}

int16_t RasterProvider::setPrintRect(RasterHandle handle, const QRect& rect) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    // Stored unchecked; print refuses an empty rectangle.
    entry->printRect = rect;
    return kRasterOk;
}

int16_t RasterProvider::adjustAspect(RasterHandle handle, QRect* rect) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    if (!rect || rect->isEmpty()) return raise(kRasterBadArgument);
    // Keeps the corner and shrinks one side at most: a 200 by 100 part in a 300 by 300 rectangle
    // gives 300 by 150. The minimum of 1 below saves very thin parts from a zero side.
    const QSize fitted = entry->imageRect.size().scaled(rect->size(), Qt::KeepAspectRatio);
    rect->setSize(fitted.expandedTo(QSize(1, 1)));
    return kRasterOk;
}

int16_t RasterProvider::print(RasterHandle handle, QPainter& painter) {
    Entry* entry = find(handle);
    if (!entry) return raise(kRasterBadHandle);
    const QRect part = entry->imageRect;
    if (entry->printRect.isEmpty() || part.isEmpty()) return raise(kRasterBadArgument);
    // A 200 by 100 part in a 300 by 300 print rectangle gets min(1.5, 3) = 1.5 and prints as 300
    // by 150 from the top left corner, without centring.
    const double scale = std::min(double(entry->printRect.width()) / part.width(),
                                  double(entry->printRect.height()) / part.height());
    const QSize size(std::max(1, int(part.width() * scale)), std::max(1, int(part.height() * scale)));
    // The part's corner in scaled pixels: a left edge at 40 with scale 1.5 starts at 60.
    const QPoint from(int(std::floor(part.left() * scale)), int(std::floor(part.top() * scale)));
    // Printing fixes the grey-scale mode, whatever setAlias chose for the display.
    const QImage printed = RenderRaster(entry->image, scale, from, size, kAliasGreyScale, 0);
    if (printed.isNull()) return raise(kRasterAllocFailed);
    painter.drawImage(entry->printRect.topLeft(), printed);
    return kRasterOk;
}

}  // namespace platform
