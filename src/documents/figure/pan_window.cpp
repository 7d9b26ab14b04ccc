/*
 * Draws a reduced copy of the whole figure with a frame around the part the raster view shows, and
 * turns mouse drags into scrolling of that view. Scale() is the basis for both directions:
 * painting multiplies image coordinates by it and adds the picture's origin, while dragging
 * subtracts the origin and divides. The visible part is asked of the view at each paint, so the
 * view has to call for an update when it scrolls. The reduced copy is kept between paints and
 * keyed by its size and image handle.
 */
#include "documents/figure/pan_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "documents/figure/figure_commands.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_settings.h"
#include "documents/figure/figure_view_raster.h"
#include "documents/figure/raster_library.h"
#include "platform/raster_render.h"
#include "shared/shell_link.h"

namespace {

constexpr int kMinimumSide = 60;
const QColor kFrameColour(220, 0, 0);

}  // namespace

// The save flag is copied, so the destructor needs nothing from the view. As paintEvent fills the
// whole window itself, Qt is told not to clear the background first.
CSubClassedPanWindow::CSubClassedPanWindow(CFigureView_Raster& owner)
    : QWidget(owner.window(), Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      owner_(owner),
      savePosition_(owner.PanSavePosition()) {
    setObjectName(QStringLiteral("panWindow"));
    setWindowTitle(QStringLiteral("Pan Window"));
    setWindowIcon(owner.window()->windowIcon());
    setMinimumSize(kMinimumSide, kMinimumSide);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// geometry() leaves out the title bar and border, and CreatePanWindow restores with setGeometry,
// so the window does not creep from one session to the next.
CSubClassedPanWindow::~CSubClassedPanWindow() {
    if (savePosition_ && !isMinimized() && !geometry().isEmpty()) {
        const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
        figure_settings::WriteWindowRect(figure_settings::kPanWindow, figure_settings::kPanWindowRect,
                                         figure_settings::KeptOnScreen(geometry(), screen));
    }
}

// Window pixels per image pixel, the smaller of the two ratios so that the whole figure fits. An
// image of 2000 by 1000 in a window of 200 by 200 gives min(0.1, 0.2) = 0.1. The result is 0
// without an image or a size, so test it before dividing.
double CSubClassedPanWindow::Scale() const {
    const QSize image = owner_.ImageSize();
    if (image.isEmpty() || size().isEmpty()) return 0;
    return std::min(double(width()) / image.width(), double(height()) / image.height());
}

// Centres the picture: at scale 0.1 the 2000 by 1000 image becomes 200 by 100 at (0, 50). Each
// side is at least 1 pixel, so a very long, narrow figure still has a picture.
QRect CSubClassedPanWindow::PictureRect() const {
    const QSize image = owner_.ImageSize();
    const double scale = Scale();
    const QSize shown(std::max(1, int(image.width() * scale)), std::max(1, int(image.height() * scale)));
    return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

// With that picture, a visible part at (500, 200) of 400 by 300 gives a frame at (50, 70) of 40 by
// 30. At high zoom the frame would shrink to nothing, hence the minimum of 2 pixels.
QRect CSubClassedPanWindow::FrameRect() {
    const double scale = Scale();
    if (!(scale > 0)) return {};
    const QRect visible = owner_.GetVisibleImageRect();
    const QPoint origin = PictureRect().topLeft();
    return QRect(
        origin + QPoint(int(visible.left() * scale), int(visible.top() * scale)),
        QSize(std::max(2, int((visible.width()) * scale)), std::max(2, int(visible.height() * scale))));
}

void CSubClassedPanWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    picture_ = QImage();
}

void CSubClassedPanWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!owner_.HasImage()) return;
    const QRect place = PictureRect();
    // The overview is the whole figure reduced once, in grey so that thin lines stay visible; made
    // again for a new size and for the next figure of the view, which is often of the same size.
    if (picture_.size() != place.size() || pictureOf_ != owner_.Image()) {
        picture_ = platform::RenderRaster(owner_.Library().ImageGet(owner_.Image()), Scale(), QPoint(0, 0),
                                          place.size(), platform::kAliasGreyScale, 0);
        pictureOf_ = owner_.Image();
    }
    painter.drawImage(place.topLeft(), picture_);
    painter.setPen(QPen(kFrameColour, 2));
    painter.setBrush(Qt::NoBrush);
    // Drawn a pixel further in because the pen is 2 pixels wide and centred on the outline.
    painter.drawRect(FrameRect().adjusted(1, 1, -1, -1));
}

void CSubClassedPanWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !owner_.HasImage()) return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    const QRect frame = FrameRect();
    dragging_ = true;
    // Inside the frame it keeps its hold; elsewhere the frame jumps there first.
    grabOffset_ = frame.contains(at) ? QPointF(frame.center()) - QPointF(at) : QPointF();
    // A press inside does not move the frame noticeably: with its centre at (69, 84) and the
    // pointer at (60, 80), the offset (9, 4) leads back to the same centre.
    DragTo(at);
}

void CSubClassedPanWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton)) DragTo(event->position().toPoint());
}

void CSubClassedPanWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

// Undoes PictureRect and Scale: centre (69, 84) less origin (0, 50), divided by 0.1, is image
// point (690, 340). The view may stop short at the figure's edge, and the repaint shows the place
// it really reached.
void CSubClassedPanWindow::DragTo(QPoint at) {
    const double scale = Scale();
    if (!(scale > 0)) return;
    const QPointF centre = QPointF(at) + grabOffset_ - QPointF(PictureRect().topLeft());
    owner_.CentreOn(centre / scale);
    update();
}

void CSubClassedPanWindow::closeEvent(QCloseEvent* event) {
    closing_ = true;
    owner_.setFocus();
    event->accept();
    // The view deletes its pan window; the user's close only tells it.
    owner_.OnPanWindowClosed();
    // Deferred because the window is still handling its own event; its destructor saves the
    // rectangle later.
    deleteLater();
}

void CSubClassedPanWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (Shell()) Shell()->SetHelpContext(kPanWindowHelp);
}
