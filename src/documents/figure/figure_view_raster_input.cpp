// The raster view's mouse, scroll bars and size changes: the zoom rectangle, the grab hand and the
// re-fit of a whole figure when the window changes size.
#include <QMouseEvent>
#include <QResizeEvent>
#include <QRubberBand>
#include <QScrollBar>
#include <algorithm>

#include "documents/figure/figure_commands.h"
#include "documents/figure/figure_view_raster.h"
#include "documents/figure/raster_library.h"

namespace {

// Thumb tracking, as the scroll bar reports a dragged thumb.
constexpr int kThumbTrack = 5;
// Size changes that the scroll bars' own showing and hiding cause are taken up at once, a few times.
constexpr int kResizeRounds = 3;

}  // namespace

// The distances are ignored: both bars' absolute values go to the library, whichever bar moved.
// While syncing_ is set the change is not sent on, so that bars being set from the library's
// ranges do not scroll it in turn.
void CFigureView_Raster::scrollContentsBy(int /*dx*/, int /*dy*/) {
    if (syncing_ || !HasImage()) return;
    Library().DisplayScrollImage(image_, platform::kScrollHorizontal, horizontalScrollBar()->value(),
                                 kThumbTrack);
    Library().DisplayScrollImage(image_, platform::kScrollVertical, verticalScrollBar()->value(),
                                 kThumbTrack);
    Drain();
    Redraw();
}

void CFigureView_Raster::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Setting the scroll bars can resize the viewport and bring this event again from inside
    // HandleResize. The flag stops that nesting, and the loop below takes up the new size instead.
    // During a band drag the figure is not refitted.
    if (resizing_ || tracking_) return;
    resizing_ = true;
    for (int round = 0; round < kResizeRounds; ++round) {
        const QSize client = viewport()->size();
        HandleResize(client);
        // Showing or hiding a scroll bar changed the window again.
        if (viewport()->size() == client) break;
    }
    resizing_ = false;
}

// A viewport without width or height is left alone, so the zoom survives a window shrunk to
// nothing. If the whole figure fits, the entire figure command does all the work; otherwise the
// library adapts the current zoom through the pointer to zoom_.
void CFigureView_Raster::HandleResize(QSize client) {
    if (!HasImage() || client.width() <= 0 || client.height() <= 0) return;
    if (FitsWholeFigure(client)) {
        OnCommand(kFigCmdEntireFigure);
        return;
    }
    const QRect display = DisplayRect();
    Library().DisplayHandleResize(image_, &display, &zoom_);
    Drain();
    const QRect device = DeviceRect();
    // Exclusive edges, unlike QRect::right() and bottom(): left 10 and width 80 give 90, not 89.
    // The zoom is set again only if the figure has a gap on all four sides.
    const int right = device.left() + device.width(), bottom = device.top() + device.height();
    if (device.left() > 0 && device.top() > 0 && right < client.width() && bottom < client.height())
        SetZoom();
    SyncScrollBars();
    UpdateZoomState();
    Redraw();
}

void CFigureView_Raster::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !HasImage()) return QAbstractScrollArea::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    const QRect device = DeviceRect();
    // A press beside the figure starts neither a grab nor a band.
    overImage_ = device.contains(at);
    if (!overImage_) return;
    if (grab_) {
        grabbing_ = true;
        lastPoint_ = at;
        viewport()->setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (atMaximum_) return;
    anchor_ = at;
    // The band starts empty, so a click without a move has nothing drawn and the release does not
    // zoom.
    band_ = QRect(at, QSize());
    tracking_ = true;
    entireFigure_ = false;
    // Fixed for the whole drag: the band is cut to the part of the figure inside the display area,
    // however far the pointer goes.
    clip_ = DisplayRect() & device;
}

void CFigureView_Raster::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The button state is checked as well, so a move after a lost release does not drag the figure
    // on.
    if (grabbing_ && (event->buttons() & Qt::LeftButton)) {
        const struct {
            QScrollBar* bar;
            int orientation;
            int delta;
        } axes[] = {{horizontalScrollBar(), platform::kScrollHorizontal, at.x() - lastPoint_.x()},
                    {verticalScrollBar(), platform::kScrollVertical, at.y() - lastPoint_.y()}};
        for (const auto& axis : axes) {
            // The figure follows the hand, so the bar moves the other way: a bar at 100 and a hand
            // moving 30 pixels right give 70. The clamp keeps a pull past the edge within the
            // bar's range.
            const int position =
                std::clamp(axis.bar->value() - axis.delta, axis.bar->minimum(), axis.bar->maximum());
            Library().DisplayScrollImage(image_, axis.orientation, position, kThumbTrack);
        }
        Drain();
        // The bars are set from the library after both axes have moved, so the next move starts
        // from the positions it really took.
        SyncScrollBars();
        Redraw();
        lastPoint_ = at;
        return;
    }
    if (tracking_) {
        // From the anchor to the pointer, the far edges not included: a move of 4 pixels is a band
        // 4 pixels wide.
        const QRect spanned = QRect(anchor_, at).normalized();
        band_ = QRect(spanned.topLeft(), spanned.size() - QSize(1, 1)) & clip_;
        bandDrawn_ = !band_.isEmpty();
        rubberBand_->setGeometry(band_);
        rubberBand_->setVisible(bandDrawn_);
        return;
    }
    if (HasImage()) overImage_ = DeviceRect().contains(at);
    UpdateCursor(at);
}

void CFigureView_Raster::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
    if (grabbing_) {
        grabbing_ = false;
        viewport()->setCursor(Qt::OpenHandCursor);
        return;
    }
    if (!tracking_) return;
    // Read before hide(), after which isVisible() would be false.
    const bool drawn = bandDrawn_ && rubberBand_->isVisible();
    rubberBand_->hide();
    bandDrawn_ = false;
    // Cleared before the zoom, because resizeEvent ignores size changes while tracking_ is set,
    // and the zoom can cause one by showing scroll bars.
    tracking_ = false;
    if (drawn) ZoomToRectangle(band_);
    UpdateZoomState();
    if (atMaximum_) clamp_ = false;
}

// Depends on overImage_ being up to date, so the caller sets it first. The cross appears only
// where a press would start a band, which is not the case at the highest zoom.
void CFigureView_Raster::UpdateCursor(QPoint /*at*/) {
    if (!overImage_ || !HasImage()) {
        viewport()->unsetCursor();
    } else if (grab_) {
        viewport()->setCursor(grabbing_ ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    } else if (!atMaximum_) {
        viewport()->setCursor(Qt::CrossCursor);
    } else {
        viewport()->unsetCursor();
    }
}
