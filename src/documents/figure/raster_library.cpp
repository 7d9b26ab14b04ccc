/*
 * Loads the raster module and passes image, display, print and error calls on to a provider that
 * exists only while the module is loaded. Without it, calls return 0 or an empty image and leave
 * their output arguments unwritten. Calls that need a rectangle check for the library first and
 * for null second, since reporting a bad argument itself needs the provider. Errors collect in the
 * provider until the caller counts them, reads them by index and clears them.
 */
#include "documents/figure/raster_library.h"

#include "platform/dos_path.h"
#include "platform/module_table.h"

namespace {

// By the old Windows convention for module handles, values up to 32 are error codes and not
// handles.
constexpr int kLoadedAbove = 32;
constexpr int16_t kLoaded = -1;

}  // namespace

CRasterLibrary::CRasterLibrary() : moduleFileName_(QStringLiteral("gear16pw.dll")) {}

CRasterLibrary::~CRasterLibrary() {
    Unload();
}

// Returns -1 on success and otherwise the loader's code of 32 or less. Compare with -1, because a
// failure code need not be 0. Trailing blanks are removed and a backslash is added only where it
// is lacking; an empty directory leaves the bare file name, so the loader decides where to look.
int16_t CRasterLibrary::Load(const QString& directory) {
    QString path = directory;
    while (path.endsWith(u' '))
        path.chop(1);
    if (!directory.isEmpty() && !path.endsWith(u'\\')) path += u'\\';
    path += moduleFileName_;
    const int handle = platform::LoadModule(path);
    if (handle <= kLoadedAbove) return int16_t(handle);
    module_ = handle;
    // Made only after the module is in, as IsLoaded() asks for both.
    provider_ = std::make_unique<platform::RasterProvider>();
    return kLoaded;
}

// Returns 1 if a module was freed and 0 if there was none, so the destructor can call it after an
// explicit unload. The provider goes too, and from then on ImageIsValid answers 0 for handles
// still held elsewhere.
int16_t CRasterLibrary::Unload() {
    if (!IsLoaded()) return 0;
    platform::FreeModule(module_);
    module_ = 0;
    provider_.reset();
    return 1;
}

bool CRasterLibrary::IsLoaded() const {
    return module_ > kLoadedAbove && provider_;
}

// Uses the provider without a check, so call it only after IsLoaded() has been tested.
int16_t CRasterLibrary::BadArgument() {
    return provider_->raise(platform::kRasterBadArgument);
}

int16_t CRasterLibrary::ImageIsValid(platform::RasterHandle image) {
    return IsLoaded() && provider_->isValid(image) ? 1 : 0;
}

// A path that cannot be resolved sets the handle to 0 and raises an open error, so it reaches the
// caller's error handling like a failed load. With no library loaded the handle is not touched;
// set it to 0 beforehand.
int16_t CRasterLibrary::LoadFile(const QString& dosPath, platform::RasterHandle* image) {
    if (!IsLoaded()) return 0;
    const QString real = platform::RealPath(dosPath);
    if (real.isEmpty()) {
        if (image) *image = 0;
        return provider_->raise(platform::kRasterOpenFailed);
    }
    return provider_->loadFile(real, image);
}

// The outputs are optional: the stretch, aspect ratio and angle settings pass null for all of them
// and use only the result.
int16_t CRasterLibrary::ImageDimensionsGet(platform::RasterHandle image, uint32_t* width, uint32_t* height,
                                           uint16_t* bits) {
    return IsLoaded() ? provider_->dimensions(image, width, height, bits) : 0;
}

int16_t CRasterLibrary::ImageDIBPntrGet(platform::RasterHandle image,
                                        const platform::RasterInfoHeader** header) {
    return IsLoaded() ? provider_->infoHeader(image, header) : 0;
}

int16_t CRasterLibrary::ImageDelete(platform::RasterHandle image) {
    return IsLoaded() ? provider_->remove(image) : 0;
}

int16_t CRasterLibrary::ImageRectGet(platform::RasterHandle image, QRect* rect) {
    return IsLoaded() ? provider_->imageRect(image, rect) : 0;
}

// A null rectangle is reported as an error, whereas a library that is not loaded gives a silent 0.
int16_t CRasterLibrary::ImageRectSet(platform::RasterHandle image, const QRect* rect) {
    if (!IsLoaded()) return 0;
    return rect ? provider_->setImageRect(image, *rect) : BadArgument();
}

// The rectangle is passed by value once checked, while the zoom pointer goes on as it is for the
// provider to fill. The last argument, the fit method, is ignored.
int16_t CRasterLibrary::DisplayFitMethod(platform::RasterHandle image, const QRect* display, uint16_t* zoom,
                                         int) {
    if (!IsLoaded()) return 0;
    // Either method shows the whole image in its own aspect ratio.
    return display ? provider_->fit(image, *display, zoom) : BadArgument();
}

int16_t CRasterLibrary::DisplayZoomSet(platform::RasterHandle image, uint16_t zoom, const QRect* display) {
    if (!IsLoaded()) return 0;
    return display ? provider_->setZoom(image, zoom, *display) : BadArgument();
}

// Both rectangles are required, and either one being null raises the same error.
int16_t CRasterLibrary::DisplayZoomRectSet(platform::RasterHandle image, const QRect* area, uint16_t* zoom,
                                           const QRect* display) {
    if (!IsLoaded()) return 0;
    return area && display ? provider_->zoomToRect(image, *area, zoom, *display) : BadArgument();
}

int16_t CRasterLibrary::DisplayHandleResize(platform::RasterHandle image, const QRect* display,
                                            uint16_t* zoom) {
    if (!IsLoaded()) return 0;
    return display ? provider_->handleResize(image, *display, zoom) : BadArgument();
}

// Any value other than 0 switches centring on.
int16_t CRasterLibrary::DisplayCenteredSet(platform::RasterHandle image, int centered) {
    return IsLoaded() ? provider_->setCentered(image, centered != 0) : 0;
}

// Figures are always shown unstretched, in their own aspect ratio and upright: these settings only
// check the handle.
int16_t CRasterLibrary::DisplayStretchSet(platform::RasterHandle image, int) {
    return IsLoaded() ? provider_->dimensions(image, nullptr, nullptr, nullptr) : 0;
}

int16_t CRasterLibrary::DisplayAspectRatioSet(platform::RasterHandle image, int) {
    return IsLoaded() ? provider_->dimensions(image, nullptr, nullptr, nullptr) : 0;
}

int16_t CRasterLibrary::DisplayAngleSet(platform::RasterHandle image, int) {
    return IsLoaded() ? provider_->dimensions(image, nullptr, nullptr, nullptr) : 0;
}

// The pattern and its colour are ignored; only the background and the switch count. A null
// background means white.
int16_t CRasterLibrary::DisplayDesktopPatternSet(platform::RasterHandle image, int, const QColor*,
                                                 const QColor* background, int enable) {
    if (!IsLoaded()) return 0;
    return provider_->setDesktop(image, background ? *background : QColor(Qt::white), enable != 0);
}

// The last argument is not used, so the 0 that the view passes has no effect.
int16_t CRasterLibrary::DisplayAliasSet(platform::RasterHandle image, int mode, int percentage, int) {
    return IsLoaded() ? provider_->setAlias(image, mode, percentage) : 0;
}

int16_t CRasterLibrary::DeviceRectGet(platform::RasterHandle image, QRect* rect) {
    return IsLoaded() ? provider_->deviceRect(image, rect) : 0;
}

// The rectangle serves as input and output: it arrives in device coordinates and is converted in
// place, so keep a copy if the original is still needed.
int16_t CRasterLibrary::DisplayDeviceToImage(platform::RasterHandle image, QRect* rect, int) {
    return IsLoaded() ? provider_->deviceToImage(image, rect) : 0;
}

// The position is absolute, as a scroll bar reports it, not a distance. The scroll code in the
// last argument is ignored, so a dragged thumb and any other movement are treated alike.
int16_t CRasterLibrary::DisplayScrollImage(platform::RasterHandle image, int orientation, int position, int) {
    return IsLoaded() ? provider_->scroll(image, orientation, position) : 0;
}

// Give the three outputs starting values, because they stay unwritten when the library is not
// loaded.
int16_t CRasterLibrary::DisplayScrollRangeGet(platform::RasterHandle image, int orientation, int* position,
                                              int* maximum, int* page) {
    return IsLoaded() ? provider_->scrollRange(image, orientation, position, maximum, page) : 0;
}

int16_t CRasterLibrary::DisplayCentreOn(platform::RasterHandle image, QPointF imagePoint) {
    return IsLoaded() ? provider_->centreOn(image, imagePoint) : 0;
}

// Without the library the result is a null QImage, which callers can test with isNull().
QImage CRasterLibrary::ImageGet(platform::RasterHandle image) const {
    return IsLoaded() ? provider_->image(image) : QImage();
}

int16_t CRasterLibrary::DisplayImage(platform::RasterHandle image, QPainter& painter) {
    return IsLoaded() ? provider_->draw(image, painter) : 0;
}

int16_t CRasterLibrary::DisplayAdjustAspect(platform::RasterHandle image, QRect* rect, int) {
    return IsLoaded() ? provider_->adjustAspect(image, rect) : 0;
}

// Sets the print rectangle, whereas DeviceRectGet asks for the device rectangle, so the two are
// not a matching pair: do not expect to read back here what was set. It belongs with PrintImage.
int16_t CRasterLibrary::DeviceRectSet(platform::RasterHandle image, const QRect* rect) {
    if (!IsLoaded()) return 0;
    return rect ? provider_->setPrintRect(image, *rect) : BadArgument();
}

int16_t CRasterLibrary::PrintImage(platform::RasterHandle image, QPainter& painter, int) {
    return IsLoaded() ? provider_->print(image, painter) : 0;
}

// The number of errors waiting; reading one with ErrorGet does not remove it, so clear them after
// the last has been read.
int16_t CRasterLibrary::ErrorCheck() {
    return IsLoaded() ? int16_t(provider_->errorCount()) : 0;
}

// Indexes run from 0 to the count less one. Outside that range, or without the library, the code
// keeps its old value, so the caller should initialise it.
void CRasterLibrary::ErrorGet(int index, int16_t* code) {
    if (!IsLoaded() || !code || index < 0 || index >= provider_->errorCount()) return;
    *code = provider_->errorAt(index);
}

// Returns 0 in either case, so the result says nothing about whether there was anything to clear.
int16_t CRasterLibrary::ErrorClear() {
    if (!IsLoaded()) return 0;
    provider_->clearErrors();
    return 0;
}
