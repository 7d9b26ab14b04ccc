// CDevListBox: the owner-drawn list of the selection screens, over a dialog's QListWidget (settings,
// fonts and ownership: see dev_list_control.h). A multi-column list is a QListWidget with top-to-bottom
// flow and wrapping.
//
// Calling order of an owner: SetControl and SetIniSource, optionally SetTextColors and SetTabStops, then
// Initialize; LoadFont again after every rescaling.
//
// Keyboard: characters typed into the list are swallowed. The owner forwards the keys it wants handled
// (Qt::Key codes) with OnListKey or by posting kListKeyMessage to the widget or to this object; an owner
// that takes the list's keys installs its own event filter after Initialize, so it sees them first.
// Changes made by OnListKey hold the widget's own signals back; a selection by Space or Enter is
// announced to the owner only by a posted WM_COMMAND (control identifier, kListSelChange).
#pragma once

#include "shared/dev_list_control.h"

class QListWidget;

// Private message to a list box: wParam a key code for OnListKey.
inline constexpr unsigned kListKeyMessage = 0x5AF;
// Notification code (high word of WM_COMMAND's wParam) of a selection made from the keyboard.
inline constexpr unsigned kListSelChange = 1;

class CDevListBox : public DevListControl {
    Q_OBJECT
public:
    explicit CDevListBox(bool scaleFont);
    ~CDevListBox() override;

    // Attaches to the owner's QListWidget (when an owner is set). Without an INI section and file the
    // widget keeps its template's font and height; else the bullet settings are read when asked for
    // (default: 0xFB in VYTable 14 bold), then the item font (LoadFont).
    virtual void Initialize(bool bullet);

    // Up and Down move the caret within the list, Left and Right by a column in a multi-column list
    // (else as Up and Down); each removes the selection. A letter or digit moves the caret to the next item
    // beginning with it. Space and Enter select the caret item and notify the owner. Returns 0.
    int OnListKey(int key);

    QListWidget* ListWidget() const;
    void DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    // Left margin of an item's text: wider when there is a bullet.
    int Indent() const;

private:
    void MoveCaret(int row);
    void SelectRow(int row);
    int ItemsPerColumn() const;
    int FindPrefix(int start, const QString& prefix) const;
    void DrawEmptyListFocus(QWidget* viewport) const;
};

// True for the keys that a list box takes from its owner: the arrows, Space, Enter, digits and letters.
bool IsListKey(int key);
