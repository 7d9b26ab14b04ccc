/*
 * Fills a list with the offered sensor names, holds the selection to its upper limit while the
 * user marks rows, and checks the lower limit on OK. Names are shown as converted text, but the
 * original bytes in offered_ are what OnOK collects, stores in chosen_ and sends.
 */
#include "scantool/choose_sensors_dlg.h"

#include <QApplication>

#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "scantool/scantool_interface.h"
#include "scantool/scantool_wait_dlg.h"
#include "shared/screen_scaler.h"
#include "ui_choose_sensors_dlg.h"

namespace {

constexpr unsigned kLimitMessage = 22947;
constexpr unsigned kBeep = 1;

}  // namespace

CChooseSensorsDlg::CChooseSensorsDlg(CScantoolInterface* link, const QList<QByteArray>& names,
                                     QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CChooseSensorsDlg>()),
      link_(link),
      offered_(names) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CChooseSensorsDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CChooseSensorsDlg::reject);
    connect(ui_->sensorList, &QListWidget::itemSelectionChanged, this,
            &CChooseSensorsDlg::OnSelectionChanged);
}

CChooseSensorsDlg::~CChooseSensorsDlg() = default;

bool CChooseSensorsDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    CenterOverParent();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QByteArray& name : offered_)
        ui_->sensorList->addItem(platform::FromCp437(name));
    QApplication::restoreOverrideCursor();
    // False when there was nothing to offer, whatever the base class answered.
    return !offered_.isEmpty();
}

void CChooseSensorsDlg::OnSelectionChanged() {
    QListWidget* list = ui_->sensorList;
    if (list->selectedItems().size() <= kChosenMax) return;
    platform::MessageBeep(kBeep);
    if (QListWidgetItem* caret = list->currentItem()) {
        // Unmarking emits itemSelectionChanged again; the blocker keeps this slot from
        // re-entering. A 42nd mark is taken back here, leaving 41.
        const QSignalBlocker block(list);
        caret->setSelected(false);
    }
    platform::MessageBox(this, platform::ProgramString(kLimitMessage), QStringLiteral("Varokin"),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

void CChooseSensorsDlg::OnOK() {
    QList<QByteArray> chosen;
    // The selection slot unmarks one item per change, so the loop has its own cap and takes the
    // first 41 marked rows from the top.
    for (int row = 0; row < ui_->sensorList->count() && chosen.size() < kChosenMax; ++row) {
        // The row number is the index into offered_, so the list must keep the order in which
        // OnInitDialog added the names.
        if (ui_->sensorList->item(row)->isSelected()) chosen.append(offered_.value(row));
    }
    if (chosen.size() < kChosenMin) {
        platform::MessageBox(this, QStringLiteral("Please select at least 8 items."), windowTitle(),
                             platform::MB_OK);
        // Returns before the base OnOK and before chosen_ changes, so the user can mark more rows.
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Over the view: a box inside this small dialog would shrink to fit it. It goes after the
    // dialog: a box that stands over the dialog and went first left the frame without the focus.
    CScantoolWaitDlg box(ParentWindow() ? ParentWindow() : this);
    box.SetMessage(QStringLiteral("Sending chosen sensors list to scan tool..."));
    chosen_ = chosen;
    if (link_) link_->SendSensorSelection(chosen_);
    CScalingDialog::OnOK();
    QApplication::restoreOverrideCursor();
}
