/*
 * Shows a raster figure in a scrolling window and handles its zoom, scrolling and link to the pan
 * window. The raster library holds the picture's placement; the view sends it changes and then
 * reads back the result, so zoom_, the limit flags and the scroll bars follow what the library
 * really shows. The usual order after a change is scroll bars, zoom state, repaint. The view owns
 * the image it takes from the document and deletes it when another figure arrives or the view
 * goes.
 */
#include "documents/figure/figure_view_raster.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "documents/article/article_view.h"
#include "documents/figure/fig_settings_dlg.h"
#include "documents/figure/figure_commands.h"
#include "documents/figure/figure_document.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_settings.h"
#include "documents/figure/figure_template.h"
#include "documents/figure/pan_window.h"
#include "documents/figure/raster_library.h"
#include "documents/print/printer_helpers.h"
#include "platform/raster_render.h"

namespace fs = figure_settings;

namespace {

constexpr int kFitWidthMethod = 2;
constexpr int kFitHeightMethod = 1;
constexpr int kDeviceToImage = 2;
const QColor kDesktop(255, 255, 255);

}  // namespace

CFigureView_Raster::CFigureView_Raster(CFigureDocument& document, CFigureFrame& frame, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), frame_(frame) {
    setObjectName(QStringLiteral("figureViewRaster"));
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    // Qt no longer clears the background before a paint, so paintEvent has to cover the area
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    rubberBand_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    enhance_ = fs::ReadInt(fs::kFigureWindow, fs::kEnhanceImageSetting) != 0;
    grab_ = fs::ReadInt(fs::kFigureWindow, fs::kGrabHandSetting) != 0;
    connect(&document_, &CFigureDocument::ViewsUpdated, this, [this] { viewport()->update(); });
}

CFigureView_Raster::~CFigureView_Raster() {
    // The toggles are saved first, while pan_ still tells how the user left the pan window.
    SaveToggles();
    DestroyPanWindow();
    if (HasImage()) Library().ImageDelete(image_);
    Drain();
}

CRasterLibrary& CFigureView_Raster::Library() const {
    return document_.Library();
}

CSubClassedPanWindow* CFigureView_Raster::PanWindow() const {
    return panWindow_;
}

bool CFigureView_Raster::HasImage() const {
    return image_ != 0 && Library().ImageIsValid(image_);
}

void CFigureView_Raster::Drain() {
    error_.CheckRasterErrors(CFigureError::kDrainStack, Library());
}

QRect CFigureView_Raster::DisplayRect() const {
    return viewport()->rect();
}

QRect CFigureView_Raster::DeviceRect() {
    QRect device;
    Library().DeviceRectGet(image_, &device);
    return device;
}

void CFigureView_Raster::SaveToggles() {
    const struct {
        const char* useLast;
        const char* setting;
        bool state;
    } toggles[] = {{fs::kEnhanceImageSaveSetting, fs::kEnhanceImageSetting, enhance_},
                   {fs::kPanWindowSaveSetting, fs::kPanWindowSetting, pan_},
                   {fs::kGrabHandSaveSetting, fs::kGrabHandSetting, grab_}};
    // A toggle's state is stored only if its own "save" key is not 0. That key defaults to 0, so
    // normally the start value in the INI file stays as it was.
    for (const auto& toggle : toggles)
        if (fs::ReadInt(fs::kFigureWindow, toggle.useLast) != 0)
            fs::WriteInt(fs::kFigureWindow, toggle.setting, toggle.state ? 1 : 0);
}

void CFigureView_Raster::OnInitialUpdate() {
    // While this is set, a paint gives plain white instead of a half set up image.
    initialising_ = true;
    // Changing a range can move a bar's value and so cause a scroll; syncing_ marks such changes
    // as the view's own, not the user's.
    syncing_ = true;
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    syncing_ = false;
    zoom_ = kMinimumZoom;
    clamp_ = true;
    // The old image has to go before its handle is overwritten, or nothing could delete it any
    // more.
    if (HasImage()) Library().ImageDelete(image_);
    image_ = document_.TakeImage();
    CRasterLibrary& library = Library();
    if (HasImage()) {
        library.DisplayAspectRatioSet(image_, 1);
        Drain();
        library.DisplayStretchSet(image_, 0);
        Drain();
        uint16_t bits = 0;
        library.ImageDimensionsGet(image_, &width_, &height_, &bits);
        Drain();
        if (bits == 1) {
            library.DisplayAngleSet(image_, 0);
            Drain();
        }
        library.DisplayDesktopPatternSet(image_, 0, &kDesktop, &kDesktop, 1);
        Drain();
        UpdateZoomState();
        ApplyEnhancement(false);
        const QRect display = DisplayRect();
        // Compares the scale at which each side would fill the display: a 1000 by 1000 image in an
        // 800 by 600 display gives 0.8 > 0.6, so wide is true. A zero dimension makes it false
        // without a division.
        const bool wide =
            width_ && height_ && double(display.width()) / width_ > double(display.height()) / height_;
        library.DisplayFitMethod(image_, &display, &zoom_, wide ? kFitWidthMethod : kFitHeightMethod);
        Drain();
        library.DisplayCenteredSet(image_, 1);
        Drain();
        SyncScrollBars();
    }
    // The stored setting opens the pan window for the first figure only. Later figures refresh it,
    // so a pan window the user has closed does not come back with the next figure.
    if (panInitialised_) {
        UpdatePanWindow(1);
    } else {
        panInitialised_ = true;
        if (fs::ReadInt(fs::kFigureWindow, fs::kPanWindowSetting) != 0 && !pan_) OnCommand(kFigCmdPanWindow);
    }
    initialising_ = false;
    viewport()->update();
}

void CFigureView_Raster::paintEvent(QPaintEvent* event) {
    if (!painted_) {
        painted_ = true;
        // The pan window waits for the first paint and is then made from the event loop, not
        // inside this paint. With this as context, the timer does nothing if the view is gone by
        // then.
        if (panPending_) QTimer::singleShot(0, this, [this] { CreatePanWindow(); });
    }
    QPainter painter(viewport());
    if (!HasImage() || initialising_) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    // Only what the paint asks for is drawn. A zoom band that is shown stays: it is a widget of its
    // own over the figure, which this paint does not wipe out.
    painter.setClipRect(event->rect());
    Library().DisplayImage(image_, painter);
    Drain();
    UpdatePanWindow(0);
}

uint16_t CFigureView_Raster::MeasureZoom() {
    const QSize client = DisplayRect().size();
    // While the whole figure is wanted, the zoom is the minimum by definition and is not measured.
    if (FitsWholeFigure(client) || !width_ || !height_) return kMinimumZoom;
    const double fit = std::min(double(client.width()) / width_, double(client.height()) / height_);
    if (!(fit > 0)) return kMinimumZoom;
    const QRect device = DeviceRect();
    // The zoom is the shown scale as a percentage of the scale at which the figure just fits, plus
    // 1. A 2000 by 1000 image in a 1000 by 800 client fits at 0.5; shown 1500 by 750, its scale is
    // 0.75, which gives 151.
    const double shown = std::max(double(device.width()) / width_, double(device.height()) / height_);
    // The upper bound leaves room for the 1 added, so the value cannot wrap round in 16 bits.
    const auto zoom = uint16_t(std::clamp<double>(shown * 100 / fit, 0, UINT16_MAX - 1) + 1);
    // Values close to a limit snap to it; otherwise rounding could keep the limit flags from being
    // set.
    if (zoom < kMinimumZoom + kZoomSlack) return kMinimumZoom;
    if (zoom > kMaximumZoom - kZoomSlack) return kMaximumZoom;
    return zoom;
}

bool CFigureView_Raster::FitsWholeFigure(QSize client) const {
    // The client must exceed a tenth of the image both ways: more than 200 by 100 for a 2000 by
    // 1000 image. Negative sizes become 0 first, as they would turn huge when made unsigned.
    return entireFigure_ && uint32_t(std::max(0, client.width())) > width_ / 10 &&
           uint32_t(std::max(0, client.height())) > height_ / 10;
}

void CFigureView_Raster::UpdateZoomState() {
    zoom_ = MeasureZoom();
    if (zoom_ <= kMinimumZoom) {
        atMinimum_ = true;
        // At the minimum the grab hand is switched off, and zooming in again does not switch it
        // back on.
        grab_ = false;
        grabbing_ = false;
    } else {
        atMinimum_ = false;
    }
    if (zoom_ >= kMaximumZoom) {
        atMaximum_ = true;
    } else {
        atMaximum_ = false;
        clamp_ = true;
    }
    frame_.UpdateFigureCaptions();
}

void CFigureView_Raster::SetZoom() {
    if (!HasImage()) return;
    const QRect display = DisplayRect();
    if (clamp_) zoom_ = std::clamp(zoom_, kMinimumZoom, kMaximumZoom);
    Library().DisplayZoomSet(image_, zoom_, &display);
    Drain();
    SyncScrollBars();
    // Measures after the library has applied the zoom, so zoom_ ends as what is shown, not as what
    // was asked for.
    UpdateZoomState();
    Redraw();
}

void CFigureView_Raster::OnZoomStep(bool in) {
    // Measured before entireFigure_ is cleared, so a step from the whole figure starts at the
    // minimum. The flag must be off before SetZoom, whose own measurement would otherwise report
    // the minimum again.
    zoom_ = MeasureZoom();
    zoom_ = in ? uint16_t(uint16_t(zoom_ * kZoomStepNumerator) / kZoomStepDenominator)
               : uint16_t(uint16_t(zoom_ * kZoomStepDenominator) / kZoomStepNumerator);
    entireFigure_ = false;
    SetZoom();
}

void CFigureView_Raster::OnEntireFigure() {
    entireFigure_ = true;
    zoom_ = kMinimumZoom;
    SetZoom();
}

void CFigureView_Raster::ZoomToRectangle(QRect band) {
    // Right and bottom are taken as exclusive edges, because QRect::right() is one less than left
    // plus width.
    int left = band.left(), top = band.top(), right = band.left() + band.width(),
        bottom = band.top() + band.height();
    int w = right - left, h = bottom - top;
    if (w < kSmallestBand || h < kSmallestBand || !HasImage()) return;
    // The conversion overwrites its argument; band itself stays in device units for the fitting
    // below.
    QRect converted = band;
    if (Library().DisplayDeviceToImage(image_, &converted, kDeviceToImage) != 0) {
        Drain();
        return;
    }
    Drain();
    // A band that converts to no width or height says nothing about a zoom.
    if (converted.width() <= 0 || converted.height() <= 0) return;
    // Whole-number division drops the fraction: an image 2000 wide and a band of 300 image pixels
    // give 6 * 100 = 600. A band that would need more than the maximum zoom is ignored.
    const qint64 zx = qint64(width_ / uint32_t(converted.width())) * 100;
    const qint64 zy = qint64(height_ / uint32_t(converted.height())) * 100;
    if (zx > kMaximumZoom || zy > kMaximumZoom) return;
    const QSize client = DisplayRect().size();
    if (client.width() <= 0 || client.height() <= 0) return;
    const double ratio = double(client.height()) / client.width();
    const QRect d = DeviceRect();
    const int dLeft = d.left(), dTop = d.top(), dRight = d.left() + d.width(), dBottom = d.top() + d.height();
    // The band's longer side is kept and the other one reset to the client's proportions. With a
    // client of 800 by 600 the ratio is 0.75, so a band 100 wide and 150 high becomes 200 wide.
    if (h >= w) {
        w = int(h / ratio);
        right = left + w;
        // A band that now sticks out on the right slides left. If it is wider than the figure it
        // takes the figure's full width, and the height follows: 180 wide gives 135 high.
        if (right > dRight) {
            right = dRight;
            left = dRight - w;
            if (left < dLeft) {
                left = dLeft;
                right = dRight;
                w = right - left;
                h = int(w * ratio);
                bottom = top + h;
            }
        }
    } else {
        // The same for a wide band, with the axes exchanged: 200 by 90 becomes 200 by 150, then
        // slides up or is cut to the figure's height.
        h = int(w * ratio);
        bottom = top + h;
        if (bottom > dBottom) {
            bottom = dBottom;
            top = dBottom - h;
            if (top < dTop) {
                top = dTop;
                bottom = dBottom;
                h = bottom - top;
                w = int(h / ratio);
                right = left + w;
            }
        }
    }
    if (right <= left || bottom <= top) return;
    const QRect area(left, top, right - left, bottom - top);
    const QRect display = DisplayRect();
    Library().DisplayZoomRectSet(image_, &area, &zoom_, &display);
    Drain();
    SyncScrollBars();
    Redraw();
}

QRect CFigureView_Raster::GetVisibleImageRect() {
    QRect visible = DisplayRect();
    if (!HasImage()) return {};
    // If the conversion fails, the whole image counts as visible; without an image the result is
    // empty.
    if (Library().DisplayDeviceToImage(image_, &visible, kDeviceToImage) != 0) {
        Drain();
        return QRect(0, 0, int(width_), int(height_));
    }
    // The display can reach past the figure's edges, so the converted rectangle is trimmed to the
    // image's own pixels.
    visible.setLeft(std::max(0, visible.left()));
    visible.setTop(std::max(0, visible.top()));
    visible.setRight(std::min(visible.right(), int(width_) - 1));
    visible.setBottom(std::min(visible.bottom(), int(height_) - 1));
    return visible;
}

void CFigureView_Raster::CentreOn(QPointF imagePoint) {
    if (!HasImage()) return;
    Library().DisplayCentreOn(image_, imagePoint);
    Drain();
    SyncScrollBars();
    Redraw();
}

void CFigureView_Raster::SyncScrollBars() {
    if (!HasImage()) return;
    syncing_ = true;
    const struct {
        QScrollBar* bar;
        int orientation;
    } bars[] = {{horizontalScrollBar(), platform::kScrollHorizontal},
                {verticalScrollBar(), platform::kScrollVertical}};
    for (const auto& each : bars) {
        int position = 0, maximum = 0, page = 0;
        Library().DisplayScrollRangeGet(image_, each.orientation, &position, &maximum, &page);
        // The range comes before the value, because a scroll bar forces its value into the range
        // it has at that moment.
        each.bar->setRange(0, maximum);
        each.bar->setPageStep(std::max(1, page));
        // A line step is a tenth of a page and at least 1: a page of 400 gives 40, a page of 5
        // gives 1.
        each.bar->setSingleStep(std::max(1, page / 10));
        each.bar->setValue(position);
    }
    Drain();
    syncing_ = false;
}

void CFigureView_Raster::Redraw() {
    // update() only queues a paint, so the pan window is refreshed here at once and again when
    // that paint runs.
    viewport()->update();
    UpdatePanWindow(0);
}
