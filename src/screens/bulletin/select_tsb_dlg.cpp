/*
 * Shows the texts given at construction and copies the selected one into chosen_ on OK, so the
 * caller can read it after the list is done with. The OK button and a double click both go through
 * accept.
 */
#include "screens/bulletin/select_tsb_dlg.h"

#include <QListWidget>
#include <QPushButton>

#include "screens/screen_support.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_select_tsb_dlg.h"

CSelectTsbDlg::CSelectTsbDlg(const QStringList& texts, QWidget* owner)
    : CScalingDialog(g_pScreenScaler, kTemplateId, owner),
      ui_(std::make_unique<Ui::CSelectTsbDlg>()),
      texts_(texts) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CSelectTsbDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CSelectTsbDlg::reject);
    connect(ui_->bulletinList, &QListWidget::itemDoubleClicked, this, &CSelectTsbDlg::accept);
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (!Shell()) return;
        // Set again at the click, so help opens on this box even if another context was set since
        // it appeared.
        Shell()->SetHelpContext(kHelpContext);
        Shell()->ShowHelp();
    });
    TrackHelpContext(this, kHelpContext);
}

CSelectTsbDlg::~CSelectTsbDlg() = default;

bool CSelectTsbDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    CenterOverParent();
    ui_->bulletinList->addItems(texts_);
    if (!texts_.isEmpty()) ui_->bulletinList->setCurrentRow(0);
    ui_->bulletinList->setFocus();
    return true;
}

void CSelectTsbDlg::OnOK() {
    const QListWidgetItem* item = ui_->bulletinList->currentItem();
    // A current row may be unselected, so OK can also end with Chosen() empty, just as when texts_
    // is empty.
    chosen_ = item && item->isSelected() ? item->text() : QString();
    CScalingDialog::OnOK();
}
