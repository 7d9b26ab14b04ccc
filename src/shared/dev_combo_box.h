// CDevComboBox: the owner-drawn combo box of the selection screens, over a dialog's QComboBox (settings,
// fonts and ownership: see dev_list_control.h). Its items are drawn from the left edge, and it always
// reads the bullet settings (default: 0xFC in WingDings 14 bold).
#pragma once

#include "shared/dev_list_control.h"

class QComboBox;

class CDevComboBox : public DevListControl {
    Q_OBJECT
public:
    explicit CDevComboBox(bool scaleFont);
    ~CDevComboBox() override;

    // Attaches to the owner's QComboBox (when an owner is set); then, with an INI section and file, reads
    // the bullet settings and the item font.
    virtual void Initialize();
    // The text of an item; empty for an index outside the list.
    QString GetItemText(int index) const;

    QComboBox* ComboBox() const;
    void DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
};
