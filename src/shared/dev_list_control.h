// What the INI-configured list and combo boxes share: where their settings come from, their fonts, item
// height, colours and tab stops, and the item delegate through which they draw the items of a dialog's
// QListWidget or QComboBox. The object is a member of the dialog; it attaches to the template's widget
// by control identifier ("subclasses" it) and gives the widget back untouched but for its font when it is
// destroyed first. The widget stays owned by its dialog; the fonts and the delegate by this object.
//
// Settings are read from one section of an INI file (missing file, section or key: the defaults):
//   Line Height (15), FontName ("Arial"), FontHeight (14), FontBold (1),
//   BulletText, BulletFont, BulletHeight (14), BulletBold (1).
// With the screen scaler enabled (g_pScreenScaler) the line height and the bullet height are scaled, the
// item font height only when the object was made with scale font.
//
// Item data (Qt::UserRole) non-zero makes an item's bullet visible. Colours are RGB values; 0 stands for
// the palette's text colour.
#pragma once

#include <QAbstractItemView>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QStyledItemDelegate>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QWidget;

class DevListControl : public QObject {
    Q_OBJECT
public:
    explicit DevListControl(bool scaleFont);
    ~DevListControl() override;

    // Names the dialog item to attach to (found in owner by its "controlId"); both colours become 0.
    void SetControl(int controlId, QWidget* owner);
    void SetIniSource(const QString& section, const QString& iniFile);
    void SetTextColors(QRgb textColour, QRgb tabItemColour);
    // The positions stay owned by the caller and must outlive this object: they are read at each drawing.
    void SetTabStops(int count, const int* positions);
    // Reads the item height and font again and sets them into the widget (after every rescaling).
    // Does nothing without an INI section and file: the widget then keeps its template's font and height.
    void LoadFont();

    int ControlIdentifier() const { return controlId_; }
    QWidget* Owner() const { return owner_; }
    QWidget* Control() const { return control_; }
    int ItemHeight() const { return itemHeight_; }
    const QFont& TextFont() const { return textFont_; }
    const QFont& BulletFont() const { return bulletFont_; }
    // As read from the INI file, and as drawn (code page 437 for the VYTable face).
    const QString& BulletText() const { return bulletText_; }
    QString BulletDisplayText() const;

    // Draws one item; the delegate calls it for every item of the attached widget.
    virtual void DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const = 0;

protected:
    // Attaches to the widget and the item view that shows its items; detaches from an earlier one.
    void Attach(QWidget* control, QAbstractItemView* view);
    void Detach();
    QAbstractItemView* View() const { return view_; }
    bool HasIniSource() const { return !section_.isEmpty() && !iniFile_.isEmpty(); }
    void ClearBullet();
    void ReadBulletSettings(const QString& defaultText, const QString& defaultFace);
    // The item height has changed: the widget lays its items out again.
    virtual void ApplyItemHeight();
    void SetItemHeight(int height);

    // The common item drawing: the text framed by blanks, indented, the bullet, colours and focus; the
    // tabbed variant instead when tab stops are set.
    void DrawTextItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                      int indent) const;
    // The caller's tab stops: the text and 100 blanks at the item's left edge, in the item's colours.
    void DrawTabbedItem(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const;
    void DrawBullet(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                    int top) const;
    QColor ItemTextColour(const QStyleOptionViewItem& option, const QString& text) const;
    // The item font: the one read from the INI file, else the widget's.
    QFont ItemFont(const QStyleOptionViewItem& option) const;
    const QString& IniSection() const { return section_; }
    const QString& IniFile() const { return iniFile_; }
    bool HasTabStops() const { return tabStops_ && tabStopCount_ > 0; }
    QList<int> TabStops() const;
    // Text in the text font's face as drawn (code page 437 for VYTable).
    QString DisplayText(const QString& text) const;
    static void DrawFocusRect(QPainter* painter, const QRect& rect, const QColor& colour);

private:
    bool scaleFont_;
    int controlId_ = -1;
    QPointer<QWidget> owner_;
    QPointer<QWidget> control_;
    QPointer<QAbstractItemView> view_;
    QStyledItemDelegate* delegate_;  // child of this object
    QPointer<QAbstractItemDelegate> previousDelegate_;
    QString section_;
    QString iniFile_;
    QRgb textColour_ = 0;
    QRgb tabItemColour_ = 0;
    const int* tabStops_ = nullptr;
    int tabStopCount_ = 0;
    int itemHeight_ = 0;  // 0: the template's
    QFont textFont_;
    QString textFace_;
    bool fontLoaded_ = false;
    QFont bulletFont_;
    QString bulletFace_;
    QString bulletText_;
};
