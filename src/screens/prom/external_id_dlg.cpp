/*
 * Takes a broadcast code and an external ID, searches the vehicle's PROMs for them and closes on
 * OK only when the search succeeds. Results go into the shared candidates_, emptied at the start;
 * cancelling also clears the two entries the getters return.
 */
#include "screens/prom/external_id_dlg.h"

#include <QLineEdit>

#include "ui_external_id_dlg.h"

CExternalIdDlg::CExternalIdDlg(const PromQuery& query, PromNumbers& candidates, QWidget* parent)
    : CPromIdDialog(kTemplateId, query, candidates, parent), ui_(std::make_unique<Ui::CExternalIdDlg>()) {
    ui_->setupUi(this);
    ui_->bccEdit->setMaxLength(kBroadcastLength);
    ui_->externalEdit->setMaxLength(kExternalLength);
    ConnectButtons(ui_->okButton, ui_->cancelButton, ui_->helpButton);
}

CExternalIdDlg::~CExternalIdDlg() = default;

bool CExternalIdDlg::OnInitDialog() {
    CPromIdDialog::OnInitDialog();
    candidates_.clear();
    ui_->bccEdit->setFocus();
    CenterOverParent();
    return false;
}

void CExternalIdDlg::OnOK() {
    broadcastCode_ = ui_->bccEdit->text();
    // Only the end of the entry counts: "12345678" gives "5678", and an entry of four characters
    // or fewer is used whole.
    externalIdPart_ = ui_->externalEdit->text().right(kExternalPartLength);
    if (FindPromsByExternalId(externalIdPart_, broadcastCode_, query_.year, query_.make, query_.model,
                              query_.engine, candidates_)) {
        CPromIdDialog::OnOK();
        return;
    }
    // Nothing matched: the box stays open with both entries for correction.
    ui_->bccEdit->setFocus();
}

void CExternalIdDlg::OnCancel() {
    broadcastCode_.clear();
    externalIdPart_.clear();
    CPromIdDialog::OnCancel();
}
