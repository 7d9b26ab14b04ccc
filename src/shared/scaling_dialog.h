// CScalingDialog: the base of the dialogs and screens whose templates are laid out for a 640 by 480
// screen. It records the unscaled layout once and then sizes, places and re-fonts the dialog and its
// children with the factors of the screen scaler, shrinking in 5 % steps until everything fits.
//
// Conventions for every derived dialog:
// - Its children come from a .ui file of the same name as the dialog's source, with absolute geometry in
//   template pixels and no layouts. Every control is a direct child of the dialog: a group box is a frame
//   drawn behind its controls, not their parent, and comes before them in the .ui so that it lies below.
// - The template font is the dialog's font in the .ui: Liberation Sans 8 points, where template points are
//   taken at 96 dots per inch (11 pixels, the old 8-point dialog font), whatever the desktop's resolution,
//   so that text keeps to its template boxes. Children inherit it and may change only weight or style.
// - Controls that code addresses carry the "controlId" property (shared/controls.h). A control with the
//   kKeepPixelSizeProperty property keeps its pixel size (bitmap buttons). A QComboBox may give
//   "droppedHeight", the height of its field and dropped-down list together in template pixels; without
//   it only the field counts, since the list is a window of its own that the dialog never clips.
// - OnInitDialog runs once, before the dialog is first shown; overrides call the base first. A modeless
//   screen embedded in the frame calls InitDialog() itself before it shows the screen.
// - The unscaled layout lives in the dynamic properties "top", "bottom", "left" and "right" (edges, the
//   right and bottom ones exclusive) of the dialog, in its parent's coordinates, and of every direct
//   child, in the dialog's, from OnInitDialog until OK, Cancel or destruction. A dialog object is shown
//   once, as a window is created once.
// - A dialog window keeps the size that scaling gives it; the user does not resize it.
// - The programs call ApplyDialogStyle() (shared/dialog_style.h) once at start.
//
// Ownership: the dialog owns its children (Qt parent) and its scaled font; the scaler belongs to the
// program and must outlive the dialog. Without a parent or with scaling off nothing is scaled. Both shrink
// loops stop when a factor falls below kMinimumScale; the dialog is then placed as far inside the space as
// it goes, and children that still do not fit are clipped by the dialog.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <optional>

class CScreenScaler;
class QComboBox;

inline constexpr const char* kLayoutTopProperty = "top";
inline constexpr const char* kLayoutBottomProperty = "bottom";
inline constexpr const char* kLayoutLeftProperty = "left";
inline constexpr const char* kLayoutRightProperty = "right";
inline constexpr const char* kDroppedHeightProperty = "droppedHeight";

class CScalingDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr float kShrinkStep = -0.05f;
    static constexpr float kMinimumScale = 0.25f;

    // fitRect: the area to fit into, in the parent's coordinates (screens pass the frame's screen area;
    // pop-up dialogs pass an empty rectangle, meaning the parent's whole area).
    CScalingDialog(CScreenScaler* scaler, int templateId, QWidget* parent = nullptr,
                   const QRect& fitRect = QRect(), bool centre = false, bool noScale = false);
    ~CScalingDialog() override;

    int TemplateId() const { return templateId_; }
    // Runs OnInitDialog unless it has run; showing the dialog does this by itself.
    void InitDialog();
    // Rescales to the screen and fits into the rectangle (empty: the parent's area).
    virtual void ScaleToScreen(const QRect& fitRect);
    // Where the last scaling put the dialog, in its parent's coordinates; empty before.
    QRect PlacedRect() const { return placed_; }
    // The factors by which the last scaling multiplied the children's template layout (1 unscaled).
    QSizeF ChildScale() const { return childScale_; }
    bool ParentIsLargeEnough() const;
    // Centres the dialog over its parent (or the screen), keeping it on the screen.
    void CenterOverParent();

    // The unscaled layout of one window, as a rectangle; nothing when it has none.
    static void SetLayoutProps(QWidget* window, const QRect& rect);
    static std::optional<QRect> GetLayoutProps(const QWidget* window);
    static void RemoveLayoutProps(QWidget* window);
    void RemoveAllLayoutProps();
    // The template font at the scaler's present vertical factor.
    QFont CreateScaledFont() const;

    void setVisible(bool visible) override;
    void accept() override;
    void reject() override;

protected:
    // The narrowing of the scaled font (see CreateScaledFont) waits for the dialog's first paint; to be
    // called before the dialog is shown. For a window that is shown and mostly closed again before it
    // ever paints: measuring the text would make the one who shows it wait for the font database.
    void NarrowFontAtFirstPaint() { narrowAtFirstPaint_ = true; }
    bool event(QEvent* event) override;

    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    CScreenScaler* Scaler() const { return scaler_; }
    QWidget* ParentWindow() const { return parent_; }

private:
    QRect RectInParent() const;
    void MoveInParent(const QRect& rect);
    void KeepSize();
    void RecordLayout();
    // The layout rectangle of a combo box: its field, down to the bottom of its dropped-down list.
    static QRect AdjustComboRect(QComboBox* combo, QRect rect);
    QFont HeightScaledFont() const;
    QFont NarrowedFont(QFont scaled, float xScale) const;
    void ScaleDialog(QRect fit);
    void PlaceUnscaled(const QRect& fit);
    bool CanShrink() const;

    CScreenScaler* scaler_ = nullptr;
    int templateId_ = 0;
    QRect fitRect_;
    bool centre_ = false;
    bool noScale_ = false;
    bool initialised_ = false;
    QFont templateFont_;
    QRect placed_;
    QSizeF childScale_{1.0, 1.0};
    QPointer<QWidget> parent_;
    bool narrowAtFirstPaint_ = false;
    // The font to narrow at the first paint and the horizontal factor it was scaled with.
    struct PendingNarrowing {
        QFont font;
        float xScale;
    };
    std::optional<PendingNarrowing> pendingNarrowing_;
};
