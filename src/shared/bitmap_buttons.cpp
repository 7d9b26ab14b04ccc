/*
 * Draws two kinds of push button from pictures. The latching one keeps a separate picture for each
 * state: a press marks it pending and posts a message to the parent, and the next paint turns
 * pending into latched. The other copies its pictures into one strip, recolours that once, and
 * each paint cuts out the slot for the current state. Both take their size from the up picture, so
 * nothing is usable until that one has loaded.
 */
#include "shared/bitmap_buttons.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/messages.h"
#include "shared/controls.h"
#include "shared/pictures.h"

namespace {

// Strips the alpha byte, because the colour constants below are written without one.
constexpr QRgb kRgbMask = 0x00FFFFFF;
constexpr QRgb kLightGrey = 0xC0C0C0;
constexpr QRgb kDarkGrey = 0x808080;
constexpr QRgb kWhite = 0xFFFFFF;

QImage LoadPicture(const QString& name) {
    return name.isEmpty() ? QImage() : LoadBitmapResource(name).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

CCustomButton::CCustomButton(QWidget* parent) : QPushButton(parent) {
    setProperty(kKeepPixelSizeProperty, true);
}

// The icon is fetched only when the image loaded, so isNull() on the image answers for both.
CCustomButton::Picture CCustomButton::Load(const QString& name) {
    Picture picture{LoadPicture(name), QIcon()};
    if (!picture.isNull()) picture.icon = LoadIconResource(name);
    return picture;
}

bool CCustomButton::LoadBitmaps(const QString& up, const QString& down, const QString& focus,
                                const QString& disabled, const QString& latchedFocus) {
    // lastDrawn_ points at one of these five members, so it is dropped with them; otherwise a
    // paint after a failed load could refer to a picture that is no longer there. The latched
    // state is left as it is.
    up_ = down_ = focus_ = disabled_ = latchedFocus_ = Picture();
    lastDrawn_ = nullptr;
    update();
    up_ = Load(up);
    if (up_.isNull()) return false;
    bool all = true;
    const std::pair<const QString*, Picture*> others[] = {
        {&down, &down_}, {&focus, &focus_}, {&disabled, &disabled_}, {&latchedFocus, &latchedFocus_}};
    for (auto [name, picture] : others) {
        if (name->isEmpty()) continue;
        *picture = Load(*name);
        // A missing picture makes the result false but does not stop the loop, so the later ones
        // still load.
        all = all && !picture->isNull();
    }
    return all;
}

void CCustomButton::SetLatched(bool latched) {
    latched_ = latched;
    update();
}

void CCustomButton::SizeToContent() {
    if (!up_.isNull()) resize(up_.image.size());
}

QSize CCustomButton::sizeHint() const {
    return up_.isNull() ? QPushButton::sizeHint() : up_.image.size();
}

// A latched button ignores the press altogether. The message is posted, not sent, so the parent
// handles it after the press handler has returned.
void CCustomButton::NotifyPress() {
    if (latched_) return;
    pending_ = true;
    if (QWidget* parent = parentWidget()) {
        platform::PostMessage(parent, kCustomButtonPressedMessage, static_cast<uintptr_t>(ControlId(this)),
                              0);
    }
}

void CCustomButton::mousePressEvent(QMouseEvent* event) {
    // Must come before the base handler, which marks the button down and redraws it: that drawing
    // then finds the press pending and latches.
    if (event->button() == Qt::LeftButton) OnLButtonDown();
    QPushButton::mousePressEvent(event);
}

void CCustomButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) OnKeyDown();
    QPushButton::keyPressEvent(event);
}

void CCustomButton::OnLButtonDown() {
    NotifyPress();
}

void CCustomButton::OnKeyDown() {
    NotifyPress();
}

// A pending press latches the button here, when it is first drawn down.
const CCustomButton::Picture* CCustomButton::ChoosePicture() {
    // Later tests override earlier ones: disabled wins over focus, and focus over up or down.
    // Pressing a focused button that has a focus picture sets latched_ first, so the focus test
    // then picks latchedFocus_, not down_.
    const Picture* picture = latched_ ? &down_ : &up_;
    if (!latched_ && pending_) {
        picture = &down_;
        pending_ = false;
        latched_ = true;
    }
    if (hasFocus() && !focus_.isNull()) picture = latched_ ? &latchedFocus_ : &focus_;
    if (!isEnabled() && !disabled_.isNull()) picture = &disabled_;
    return picture;
}

void CCustomButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawItem(painter);
}

void CCustomButton::DrawItem(QPainter& painter) {
    const Picture* picture = ChoosePicture();
    // A picture that is not loaded is never drawn: the one drawn before stays.
    if (picture->isNull()) picture = lastDrawn_;
    // Nothing has been drawn since the last load, so there is no earlier picture to repeat.
    if (!picture || picture->isNull()) return;
    // An SVG picture fills the button at whatever size the dialog gave it.
    if (!picture->icon.isNull()) {
        picture->icon.paint(&painter, rect());
    } else {
        painter.drawImage(QPoint(0, 0), picture->image);
    }
    // Reached only after a real drawing, so lastDrawn_ never points at a picture that was empty
    // when it was stored.
    lastDrawn_ = picture;
}

CStateBitmapButton::CStateBitmapButton(QWidget* parent) : QPushButton(parent) {
    setProperty(kKeepPixelSizeProperty, true);
}

bool CStateBitmapButton::LoadBitmaps(const QString& up, const QString& down, const QString& focus,
                                     const QString& disabled) {
    strip_ = QImage();
    pictureSize_ = QSize();
    std::fill(std::begin(loaded_), std::end(loaded_), false);
    update();
    const QImage upPicture = LoadPicture(up);
    if (upPicture.isNull()) return false;
    pictureSize_ = upPicture.size();
    strip_ = QImage(pictureSize_.width() * kPictureCount, pictureSize_.height(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels; clearing them keeps slots without a picture, and the
    // margins of pictures smaller than the up one, transparent.
    strip_.fill(Qt::transparent);
    Place(upPicture, kUp);
    bool all = true;
    const std::pair<const QString*, Picture> others[] = {
        {&down, kDown}, {&focus, kFocus}, {&disabled, kDisabled}};
    for (auto [name, slot] : others) {
        if (name->isEmpty()) continue;
        const QImage picture = LoadPicture(*name);
        if (picture.isNull()) {
            all = false;
            continue;
        }
        Place(picture, slot);
    }
    // Runs once, after every slot is filled. The original greys are overwritten, so a later
    // palette change shows only after the pictures are loaded again.
    MapButtonColours(strip_, palette());
    return all;
}

// Needs strip_ and pictureSize_ to be set. The clip keeps a picture larger than the up one out of
// the next slot. With a 20-pixel up picture the strip is 80 wide and the disabled slot starts at x
// = 60.
void CStateBitmapButton::Place(const QImage& picture, Picture slot) {
    const QRect target(slot * pictureSize_.width(), 0, pictureSize_.width(), pictureSize_.height());
    QPainter painter(&strip_);
    painter.setClipRect(target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target.topLeft(), picture);
    loaded_[slot] = true;
}

void CStateBitmapButton::MapButtonColours(QImage& image, const QPalette& palette) {
    // The loop below reads each pixel as a 32-bit QRgb, so any other format has to be converted
    // first.
    if (image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb face = palette.color(QPalette::Button).rgb();
    const QRgb shadow = palette.color(QPalette::Dark).rgb();
    const QRgb highlight = palette.color(QPalette::Light).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Partly transparent pixels, such as softened edges, keep their own colour.
            if (qAlpha(line[x]) != 255) continue;
            // 0xFFC0C0C0 becomes the face colour, while 0xFFC0C0C1 stays. Each pixel is tested
            // once, so a replacement that happens to equal another key colour is not mapped again.
            switch (line[x] & kRgbMask) {
                case kLightGrey:
                    line[x] = face;
                    break;
                case kDarkGrey:
                    line[x] = shadow;
                    break;
                case kWhite:
                    line[x] = highlight;
                    break;
                default:
                    break;
            }
        }
    }
}

bool CStateBitmapButton::AutoLoad(int controlId, QWidget* parent) {
    if (!parent || FindControl(parent, controlId) != this) return false;
    const QString base = text();
    LoadBitmaps(base + u'U', base + u'D', base + u'F', base + u'X');
    // Judged by the up picture, not by the result of LoadBitmaps, so a caption "OK" with only
    // "OKU" available still succeeds.
    if (!loaded_[kUp]) return false;
    SizeToContent();
    return true;
}

void CStateBitmapButton::SizeToContent() {
    if (pictureSize_.isValid()) resize(pictureSize_);
}

QSize CStateBitmapButton::sizeHint() const {
    return pictureSize_.isValid() ? pictureSize_ : QPushButton::sizeHint();
}

void CStateBitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawItem(painter);
}

// The first state that applies and has a picture wins, in the order down, focus, disabled;
// otherwise the up slot is shown. A pressed button without a down picture can therefore show its
// focus picture.
void CStateBitmapButton::DrawItem(QPainter& painter) {
    if (strip_.isNull()) return;
    Picture state = kUp;
    if (isDown() && loaded_[kDown]) {
        state = kDown;
    } else if (hasFocus() && loaded_[kFocus]) {
        state = kFocus;
    } else if (!isEnabled() && loaded_[kDisabled]) {
        state = kDisabled;
    }
    const QRect source(state * pictureSize_.width(), 0, pictureSize_.width(), pictureSize_.height());
    painter.drawImage(QPoint(0, 0), strip_, source);
}
