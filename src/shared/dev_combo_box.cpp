/*
 * Binds the shared list drawing to a combo box found through its owner, whose popup view is what
 * gets the drawing delegate.
 */
#include "shared/dev_combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "shared/controls.h"

namespace {
const QChar kComboBullet(0xFC);
}

CDevComboBox::CDevComboBox(bool scaleFont) : DevListControl(scaleFont) {}

CDevComboBox::~CDevComboBox() {
    Detach();
}

QComboBox* CDevComboBox::ComboBox() const {
    return qobject_cast<QComboBox*>(Control());
}

void CDevComboBox::Initialize() {
    if (Owner()) {
        auto* combo = qobject_cast<QComboBox*>(FindControl(Owner(), ControlIdentifier()));
        // A missing combo passes two nulls, and Attach then just lets go of the previous widget.
        // Attaching comes before LoadFont because that sets the font on the attached control.
        Attach(combo, combo ? combo->view() : nullptr);
    }
    if (!HasIniSource()) return;
    ClearBullet();
    ReadBulletSettings(QString(kComboBullet), QStringLiteral("WingDings"));
    LoadFont();
}

QString CDevComboBox::GetItemText(int index) const {
    const QComboBox* combo = ComboBox();
    return combo && index >= 0 && index < combo->count() ? combo->itemText(index) : QString();
}

void CDevComboBox::DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    DrawTextItem(painter, option, index, 0);
}
