/*
 * Keeps the template rectangles of a dialog and its direct children as dynamic properties and
 * computes every scaled position from them, never from the present geometry, so repeated scaling
 * does not add up rounding errors. OnInitDialog records the template font and layout and then
 * scales. ScaleDialog works in two passes over the shared scaler: the first sizes the dialog for
 * its area, the second starts again from the screen's factors and shrinks until the children fit
 * the dialog. Fonts follow the factors of the second pass. Once the layout properties are removed,
 * no further scaling takes place.
 */
#include "shared/scaling_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QScreen>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "shared/controls.h"
#include "shared/dialog_style.h"
#include "shared/screen_scaler.h"

namespace {

// The field height of a combo box, kept beside its layout, which ends at the bottom of its list.
constexpr const char* kFieldHeightProperty = "fieldHeight";

constexpr int kLargeFontsResolution = 4;  // 1280 x 1024 needs the large-font parent size too
constexpr QSize kMinimumParent(640, 452);
constexpr QSize kMinimumParentLargeFonts(800, 600);
// The text whose width at the template font, times the horizontal factor, the scaled font keeps to.
constexpr QLatin1String kStretchSample(
    "The quick brown fox jumps over the lazy dog 0123456789 ABCDEFGHIJKLM");

// Rectangles as edges; right and bottom are exclusive, as the layout properties hold them.
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Edges Of(const QRect& r) {
        // QRect::right() is left + width - 1, so the exclusive edge is computed from the width: a
        // rectangle at 0 that is 640 wide has its right edge at 640.
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    QRect ToRect() const { return QRect(left, top, right - left, bottom - top); }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    void MoveBy(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
};

// Works on a copy, so the unscaled edges stay available for the next factor.
Edges Scaled(const CScreenScaler& scaler, Edges e) {
    scaler.ScaleRect(e.left, e.top, e.right, e.bottom);
    return e;
}

bool DialogFits(const Edges& d, const Edges& fit) {
    // Right and bottom must lie strictly inside: an edge at 640 does not fit an area that ends at
    // 640. The height test catches a dialog that starts above the area and is taller than it,
    // though its bottom edge lies inside.
    return d.right < fit.right && d.bottom < fit.bottom && fit.Height() >= d.Height();
}

bool ChildrenFit(const Edges& w, const Edges& client) {
    return w.Width() < client.Width() && w.bottom < client.bottom && w.Height() <= client.Height();
}

// Moves a rectangle that is too large for the space as far inside it as it goes: right and bottom edges
// inside, but never beyond the left and top edges.
Edges PushInside(Edges d, const Edges& fit) {
    // The larger of the two moves wins, so the left edge never passes the area's left. In an area
    // from 0 to 640, edges 100 to 700 move by -61 to 39 and 639, while edges 0 to 700 stay where
    // they are and overhang on the right.
    if (d.right >= fit.right) d.MoveBy(std::max(fit.right - 1 - d.right, fit.left - d.left), 0);
    if (d.bottom >= fit.bottom) d.MoveBy(0, std::max(fit.bottom - 1 - d.bottom, fit.top - d.top));
    return d;
}

std::vector<QWidget*> LayoutChildren(const QWidget* dialog) {
    std::vector<QWidget*> result;
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Children that are windows of their own, such as pop-up dialogs, are not placed in the
        // dialog's coordinates and take no part in the layout.
        if (!child->isWindow()) result.push_back(child);
    }
    return result;
}

}  // namespace

CScalingDialog::CScalingDialog(CScreenScaler* scaler, int templateId, QWidget* parent, const QRect& fitRect,
                               bool centre, bool noScale)
    : QDialog(parent),
      scaler_(scaler),
      templateId_(templateId),
      fitRect_(fitRect),
      centre_(centre),
      noScale_(noScale),
      parent_(parent) {}

CScalingDialog::~CScalingDialog() {
    // The children still exist here; QWidget's destructor deletes them after this body has run.
    RemoveAllLayoutProps();
    // Factors shrunk or forced for this dialog must not outlive it.
    if (scaler_) scaler_->ResetToScreen();
}

void CScalingDialog::InitDialog() {
    if (initialised_) return;
    // Set before the call, so that an OnInitDialog that shows the dialog does not start a second
    // initialisation through setVisible.
    initialised_ = true;
    OnInitDialog();
}

void CScalingDialog::setVisible(bool visible) {
    // Initialising before the base call means that the dialog first appears with its scaled
    // geometry.
    if (visible) InitDialog();
    QDialog::setVisible(visible);
}

bool CScalingDialog::OnInitDialog() {
    ApplyTemplateFont(this);
    // Later fonts are all derived from this one, so it has to be taken before any scaling changes
    // the dialog's font.
    templateFont_ = font();
    KeepSize();
    if (!parent_) parent_ = parentWidget();
    if (!parent_ || noScale_) return true;
    RecordLayout();
    // The qualified name bypasses overrides of ScaleToScreen, so during initialisation the base
    // version runs even in a derived dialog.
    if (scaler_ && scaler_->IsEnabled()) CScalingDialog::ScaleToScreen(fitRect_);
    return true;
}

QRect CScalingDialog::AdjustComboRect(QComboBox* combo, QRect rect) {
    // The field's own height is kept for placing it; the layout counts the dropped-down list.
    combo->setProperty(kFieldHeightProperty, rect.height());
    // A missing property reads as 0 and leaves the field's height. With a field of 21 and a
    // dropped height of 120, the layout becomes 120 high and 21 is kept in the property.
    const int dropped = combo->property(kDroppedHeightProperty).toInt();
    if (dropped > rect.height()) rect.setHeight(dropped);
    return rect;
}

void CScalingDialog::RecordLayout() {
    // The dialog's own rectangle is in its parent's coordinates, the children's are in the
    // dialog's.
    SetLayoutProps(this, RectInParent());
    for (QWidget* child : LayoutChildren(this)) {
        QRect rect = child->geometry();
        if (auto* combo = qobject_cast<QComboBox*>(child)) rect = AdjustComboRect(combo, rect);
        SetLayoutProps(child, rect);
    }
}

void CScalingDialog::accept() {
    // Goes through the virtual OnOK, so a derived dialog can check its input there and stay open
    // by not calling the base.
    OnOK();
}

void CScalingDialog::reject() {
    OnCancel();
}

void CScalingDialog::OnOK() {
    if (!noScale_) RemoveAllLayoutProps();
    QDialog::accept();
}

void CScalingDialog::OnCancel() {
    if (!noScale_) RemoveAllLayoutProps();
    QDialog::reject();
}

void CScalingDialog::SetLayoutProps(QWidget* window, const QRect& rect) {
    if (!window) return;
    const Edges e = Edges::Of(rect);
    window->setProperty(kLayoutLeftProperty, e.left);
    window->setProperty(kLayoutTopProperty, e.top);
    window->setProperty(kLayoutRightProperty, e.right);
    window->setProperty(kLayoutBottomProperty, e.bottom);
}

std::optional<QRect> CScalingDialog::GetLayoutProps(const QWidget* window) {
    if (!window) return std::nullopt;
    const QVariant left = window->property(kLayoutLeftProperty);
    const QVariant top = window->property(kLayoutTopProperty);
    const QVariant right = window->property(kLayoutRightProperty);
    const QVariant bottom = window->property(kLayoutBottomProperty);
    // All four edges must be present; a partly recorded layout counts as none.
    if (!left.isValid() || !top.isValid() || !right.isValid() || !bottom.isValid()) return std::nullopt;
    return Edges{left.toInt(), top.toInt(), right.toInt(), bottom.toInt()}.ToRect();
}

void CScalingDialog::RemoveLayoutProps(QWidget* window) {
    if (!window) return;
    for (const char* name : {kLayoutLeftProperty, kLayoutTopProperty, kLayoutRightProperty,
                             kLayoutBottomProperty, kFieldHeightProperty}) {
        // Setting an invalid QVariant removes a dynamic property, so GetLayoutProps then returns
        // nothing.
        window->setProperty(name, QVariant());
    }
}

void CScalingDialog::RemoveAllLayoutProps() {
    RemoveLayoutProps(this);
    for (QWidget* child : LayoutChildren(this))
        RemoveLayoutProps(child);
}

QFont CScalingDialog::CreateScaledFont() const {
    // Without a scaler the factor 0 makes NarrowedFont return the font unchanged.
    return NarrowedFont(HeightScaledFont(), scaler_ ? scaler_->xScale() : 0.0f);
}

QFont CScalingDialog::HeightScaledFont() const {
    QFont scaled = TemplatePixelFont(templateFont_);
    // A character height, as a negative font request gives it.
    const int pixels = scaled.pixelSize();
    const int height = scaler_ ? -scaler_->ScaleFontHeight(-pixels) : pixels;
    // QFont accepts only pixel sizes above 0, so a strongly reduced height stops at 1.
    scaled.setPixelSize(std::max(1, height));
    return scaled;
}

// The height follows the vertical factor, and glyph widths do not grow in step with the pixel size:
// where a text would come out wider than the horizontal factor lets its box grow, the glyphs narrow,
// so that every text keeps the room its template box gives it.
QFont CScalingDialog::NarrowedFont(QFont scaled, float xScale) const {
    if (xScale <= 0.0f) return scaled;
    // If the sample is 400 pixels wide in the template font and the factor is 1.5, the room is
    // 600. A scaled width of 640 then gives a first stretch of 93, which drops by 1 until the
    // sample fits or UltraCondensed is reached.
    const qreal room =
        QFontMetricsF(TemplatePixelFont(templateFont_)).horizontalAdvance(kStretchSample) * xScale;
    const qreal width = QFontMetricsF(scaled).horizontalAdvance(kStretchSample);
    if (width > room) {
        // Hinted widths do not follow the stretch exactly: narrower by a step until the sample fits.
        int stretch = std::max(int(QFont::UltraCondensed), static_cast<int>(100.0 * room / width));
        scaled.setStretch(stretch);
        while (stretch > QFont::UltraCondensed &&
               QFontMetricsF(scaled).horizontalAdvance(kStretchSample) > room)
            scaled.setStretch(--stretch);
    }
    return scaled;
}

bool CScalingDialog::event(QEvent* event) {
    // Before the dialog paints, so that its controls paint with the narrowed font as well.
    if (event->type() == QEvent::Paint && pendingNarrowing_) {
        const PendingNarrowing pending = *pendingNarrowing_;
        // Cleared before setFont, which sends a font change event back through this method. The
        // stored horizontal factor is used because the scaler may have been reset or changed since
        // the dialog was scaled.
        pendingNarrowing_.reset();
        setFont(NarrowedFont(pending.font, pending.xScale));
    }
    return QDialog::event(event);
}

bool CScalingDialog::ParentIsLargeEnough() const {
    if (!parent_ || !scaler_) return false;
    // The frame counts towards the parent's size, and both width and height must reach the
    // minimum. A missing parent or scaler gives false.
    const QSize size = parent_->frameGeometry().size();
    const bool large = scaler_->IsLargeFonts() || scaler_->GetResolutionIndex() == kLargeFontsResolution;
    const QSize minimum = large ? kMinimumParentLargeFonts : kMinimumParent;
    return size.width() >= minimum.width() && size.height() >= minimum.height();
}

bool CScalingDialog::CanShrink() const {
    // Tested before a step is taken, so the last step may leave a factor below the minimum. Either
    // factor alone ends the shrinking.
    return scaler_->xScale() >= kMinimumScale && scaler_->yScale() >= kMinimumScale;
}

QRect CScalingDialog::RectInParent() const {
    if (!isWindow()) return geometry();
    // A window not placed yet stands where its template puts it: at the parent's origin.
    QPoint topLeft(0, 0);
    if (testAttribute(Qt::WA_Moved)) topLeft = parent_ ? parent_->mapFromGlobal(geometry().topLeft()) : pos();
    return QRect(topLeft, size());
}

void CScalingDialog::MoveInParent(const QRect& rect) {
    // KeepSize fixes a window's size, and setGeometry would be held to it; the limits are lifted
    // first and set again at the new size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (isWindow() && parent_) {
        // A top-level window is placed in global coordinates, an embedded one directly in its
        // parent's.
        setGeometry(QRect(parent_->mapToGlobal(rect.topLeft()), rect.size()));
    } else {
        setGeometry(rect);
    }
    KeepSize();
}

void CScalingDialog::KeepSize() {
    // A dialog window has the size of its template, as the old dialogs had; the user does not resize it.
    if (isWindow()) setFixedSize(size());
}

void CScalingDialog::ScaleToScreen(const QRect& fitRect) {
    if (!parent_ || !scaler_ || !scaler_->IsEnabled()) return;
    if (!ParentIsLargeEnough()) {
        // A parent that is too small turns scaling off: the dialog is only moved into the area and
        // its children are left alone.
        PlaceUnscaled(fitRect);
    } else if (!noScale_) {
        ScaleDialog(fitRect);
    }
    update();
}

void CScalingDialog::ScaleDialog(QRect fitRect) {
    // Drops the shrinking left by an earlier scaling or by another dialog that uses the same
    // scaler.
    scaler_->ResetToScreen();
    const std::optional<QRect> layout = GetLayoutProps(this);
    if (!layout) return;
    const Edges unscaled = Edges::Of(*layout);
    if (fitRect.isEmpty()) fitRect = parent_->rect();
    const Edges fit = Edges::Of(fitRect);

    Edges d = Scaled(*scaler_, unscaled);
    while (!DialogFits(d, fit) && CanShrink()) {
        scaler_->AdjustScale(kShrinkStep);
        // Each try starts from the template rectangle, not from the previous result.
        d = Scaled(*scaler_, unscaled);
    }
    if (!DialogFits(d, fit)) d = PushInside(d, fit);
    // A dialog above the area goes one pixel below its top edge: with the area's top at 28, a top
    // of 0 moves to 29.
    if (d.top < fit.top) d.MoveBy(0, fit.top - d.top + 1);
    MoveInParent(d.ToRect());
    placed_ = d.ToRect();
    // Taken after the move, since this is the real size that the children have to fit.
    const Edges client = Edges::Of(rect());

    // The children start from the full factors again, so they may end up with other factors than
    // the dialog did.
    scaler_->ResetToScreen();
    struct Child {
        QWidget* widget;
        Edges layout;
    };
    std::vector<Child> children;
    for (QWidget* widget : LayoutChildren(this)) {
        // A child without a recorded layout, for example one added after initialisation, is
        // neither measured nor moved.
        if (const std::optional<QRect> r = GetLayoutProps(widget))
            children.push_back({widget, Edges::Of(*r)});
    }
    Edges used;
    for (;;) {
        // Starts as an empty rectangle at the origin, so the used area reaches from the dialog's
        // corner to the farthest child edges; left and top change only for children at negative
        // positions.
        used = Edges{};
        for (const Child& child : children) {
            const Edges s = Scaled(*scaler_, child.layout);
            used = {std::min(used.left, s.left), std::min(used.top, s.top), std::max(used.right, s.right),
                    std::max(used.bottom, s.bottom)};
        }
        if (ChildrenFit(used, client) || !CanShrink()) break;
        scaler_->AdjustScale(kShrinkStep);
    }

    childScale_ = QSizeF(scaler_->xScale(), scaler_->yScale());
    if (narrowAtFirstPaint_) {
        // The unnarrowed font is set now and the factor is stored with it; event() finishes the
        // work at the first paint.
        pendingNarrowing_ = PendingNarrowing{HeightScaledFont(), scaler_->xScale()};
        setFont(pendingNarrowing_->font);
    } else {
        setFont(CreateScaledFont());
    }
    // Used top is at most 0, so there is an offset only when a child starts above the dialog: a
    // top of -3 moves all children down by 4.
    const int offset = used.top < client.top ? client.top - used.top + 1 : 0;
    for (const Child& child : children) {
        Edges s = Scaled(*scaler_, child.layout);
        s.MoveBy(0, offset);
        if (child.widget->property(kKeepPixelSizeProperty).toBool()) {
            // The position is scaled, but width and height come straight from the template.
            s.right = s.left + child.layout.Width();
            s.bottom = s.top + child.layout.Height();
        } else if (qobject_cast<QComboBox*>(child.widget)) {
            const int field = child.widget->property(kFieldHeightProperty).toInt();
            const int top = child.layout.top;
            // The list's height counted while fitting, but the widget itself gets only its field.
            // The field is scaled as edges from its real top, so that it is rounded like its
            // neighbours.
            s.bottom = s.top + (Scaled(*scaler_, {0, top, 0, top + field}).Height());
        }
        child.widget->setGeometry(s.ToRect());
        child.widget->update();
    }

    if (centre_) {
        const int w = client.Width();
        const int h = client.Height();
        // Centres within the area, not the whole parent: for an area from 0 to 800 and a width of
        // 500, x is 400 - 250 = 150.
        const int x = (fit.right - fit.left) / 2 + fit.left - w / 2;
        const int y = (fit.bottom - fit.top) / 2 + fit.top - h / 2;
        MoveInParent(QRect(x, y, w, h));
    }
}

void CScalingDialog::PlaceUnscaled(const QRect& fitRect) {
    childScale_ = QSizeF(1.0, 1.0);
    // An empty rectangle does not mean the parent's area here; the dialog simply stays where it
    // is.
    if (fitRect.isEmpty()) return;
    const std::optional<QRect> layout = GetLayoutProps(this);
    if (!layout) return;
    const Edges fit = Edges::Of(fitRect);
    Edges r = Edges::Of(*layout);
    // After an earlier scaling the dialog keeps the size it got then, at the template's position.
    if (!placed_.isEmpty()) {
        r.right = r.left + placed_.width();
        r.bottom = r.top + placed_.height();
    }
    if (r.top <= fit.top || r.bottom > fit.bottom) {
        const int height = r.Height();
        r.top = fit.top + 1;
        // The bottom edge is cut off to stay inside: in an area from 0 to 400, a dialog from 0 to
        // 452 is placed from 1 to 399 and so becomes 398 high.
        r.bottom = std::min(r.top + height, fit.bottom - 1);
    }
    MoveInParent(r.ToRect());
}

void CScalingDialog::CenterOverParent() {
    const QWidget* over = parent_ ? parent_->window() : nullptr;
    // Uses the top-level window around the parent, in global coordinates; without one, the dialog
    // is centred on the screen's available area.
    QRect area = over ? over->geometry() : QRect();
    const QScreen* screen = over ? over->screen() : this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (area.isEmpty()) area = available;
    if (area.isEmpty()) return;
    QRect target(QPoint(0, 0), size());
    target.moveCenter(area.center());
    if (!available.isEmpty()) {
        // The outer max lets the left and top edges win when the dialog is larger than the screen.
        // The + 1 makes up for QRect's inclusive right edge: with columns 0 to 1919 and a width of
        // 400, the last allowed left is 1520.
        target.moveLeft(std::max(available.left(), std::min(target.left(), available.right() + 1 - width())));
        target.moveTop(std::max(available.top(), std::min(target.top(), available.bottom() + 1 - height())));
    }
    if (isWindow()) {
        setGeometry(target);
    } else if (parentWidget()) {
        // An embedded dialog is positioned in its parent's coordinates, so the global target is
        // mapped back.
        setGeometry(QRect(parentWidget()->mapFromGlobal(target.topLeft()), size()));
    }
}
