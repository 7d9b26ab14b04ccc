// Buttons that show pictures instead of a caption. In a dialog template they are QPushButtons promoted to
// CCustomButton or CStateBitmapButton (header "shared/bitmap_buttons.h"); code may also create them as
// children. Both keep their pixel size when a dialog is scaled (kKeepPixelSizeProperty).
//
// Pictures are loaded by resource name (shared/pictures.h) and owned by the button. A picture that did not
// load is never drawn; a button without pictures draws nothing. Clicks still give the usual Qt signals.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QString>

class QPainter;

// Posted to the parent of a CCustomButton when a press latches it: wParam the control identifier, lParam 0.
inline constexpr unsigned kCustomButtonPressedMessage = 0x5A3;

// A latching button: a press (left mouse button or Space) posts kCustomButtonPressedMessage and latches
// the button at its next drawing; it then shows its down picture and ignores presses until the owner
// releases it with SetLatched(false). SVG pictures are drawn afresh for the button's size and the
// screen's pixel ratio, so a latching button may be left to grow with its dialog.
class CCustomButton : public QPushButton {
    Q_OBJECT
public:
    explicit CCustomButton(QWidget* parent = nullptr);

    // Loads the pictures by name; every name but up may be empty. False when up does not load (nothing
    // else is loaded then) or when any other named picture does not.
    bool LoadBitmaps(const QString& up, const QString& down, const QString& focus, const QString& disabled,
                     const QString& latchedFocus);
    void SetLatched(bool latched);
    bool IsLatched() const { return latched_; }
    bool IsPending() const { return pending_; }
    // Resizes the button to its up picture.
    void SizeToContent();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Draws the picture of the button's state; a press pending since the last drawing latches it.
    void DrawItem(QPainter& painter);
    // A left-button press, and Space: tell the parent unless latched.
    void OnLButtonDown();
    void OnKeyDown();

private:
    struct Picture {
        QImage image;  // its size, and whether it loaded
        QIcon icon;    // what is drawn
        bool isNull() const { return image.isNull(); }
    };
    void NotifyPress();
    const Picture* ChoosePicture();
    static Picture Load(const QString& name);

    Picture up_;
    Picture down_;
    Picture focus_;
    Picture disabled_;
    Picture latchedFocus_;
    const Picture* lastDrawn_ = nullptr;  // shown again when the chosen picture is missing
    bool latched_ = false;
    bool pending_ = false;
};

// A four-state button: up, down, focus and disabled pictures side by side in one strip, whose exact light
// grey, dark grey and white pixels take the palette's button colours when the pictures are loaded.
class CStateBitmapButton : public QPushButton {
    Q_OBJECT
public:
    explicit CStateBitmapButton(QWidget* parent = nullptr);

    // Every name but up may be empty. False when up does not load (the strip is then empty) or when any
    // other named picture does not (the others still load).
    bool LoadBitmaps(const QString& up, const QString& down, const QString& focus, const QString& disabled);
    // Checks that this button is the control of that identifier in parent and loads the pictures named
    // after its caption with "U", "D", "F" and "X". True, and sized to the up picture, when up loaded.
    bool AutoLoad(int controlId, QWidget* parent);
    // Changes exact RGB(192,192,192), (128,128,128) and (255,255,255) to Button, Dark and Light.
    static void MapButtonColours(QImage& image, const QPalette& palette);

    const QImage& Strip() const { return strip_; }
    QSize PictureSize() const { return pictureSize_; }
    void SizeToContent();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void DrawItem(QPainter& painter);

private:
    enum Picture { kUp = 0, kDown = 1, kFocus = 2, kDisabled = 3, kPictureCount = 4 };
    void Place(const QImage& picture, Picture slot);

    QImage strip_;
    QSize pictureSize_;
    bool loaded_[kPictureCount] = {};
};
