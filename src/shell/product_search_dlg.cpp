/*
 * Builds the box from its form as a non-modal window and sends the Cancel button through reject(),
 * which raises the flag that Cancelled() returns.
 */
#include "shell/product_search_dlg.h"

#include <QPushButton>

#include "shared/screen_scaler.h"
#include "ui_product_search_dlg.h"

CProductSearchDlg::CProductSearchDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CProductSearchDlg>()) {
    ui_->setupUi(this);
    setModal(false);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CProductSearchDlg::reject);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
CProductSearchDlg::~CProductSearchDlg() = default;

void CProductSearchDlg::ShowDirectory(const QString& directory) {
    ui_->directoryText->setText(directory);
}

QString CProductSearchDlg::Directory() const {
    return ui_->directoryText->text();
}

void CProductSearchDlg::reject() {
    // Set before the base class closes the box, so code run by the closing already sees the
    // cancel.
    cancelled_ = true;
    CScalingDialog::reject();
}
