/*
 * Takes a typed ID and searches with it among the PROMs of the query's vehicle, passing
 * candidates_ to receive the result. The box closes through the base OnOK only when the search
 * succeeds; otherwise it stays open with the focus back in the edit.
 */
#include "screens/prom/scan_tool_id_dlg.h"

#include <QLineEdit>

#include "ui_scan_tool_id_dlg.h"

CScanToolIdDlg::CScanToolIdDlg(const PromQuery& query, PromNumbers& candidates, QWidget* parent)
    : CPromIdDialog(kTemplateId, query, candidates, parent), ui_(std::make_unique<Ui::CScanToolIdDlg>()) {
    ui_->setupUi(this);
    ui_->scanToolEdit->setMaxLength(kScanToolLength);
    ConnectButtons(ui_->okButton, ui_->cancelButton, ui_->helpButton);
}

CScanToolIdDlg::~CScanToolIdDlg() = default;

bool CScanToolIdDlg::OnInitDialog() {
    CPromIdDialog::OnInitDialog();
    candidates_.clear();
    ui_->scanToolEdit->setFocus();
    CenterOverParent();
    return false;
}

void CScanToolIdDlg::OnOK() {
    scanToolId_ = ui_->scanToolEdit->text();
    if (FindPromsByScanToolId(scanToolId_, query_.year, query_.make, query_.model, query_.engine,
                              candidates_)) {
        CPromIdDialog::OnOK();
        return;
    }
    ui_->scanToolEdit->setFocus();
}

void CScanToolIdDlg::OnCancel() {
    // Text kept by an earlier failed OK is dropped, so ScanToolId() is empty after Cancel.
    scanToolId_.clear();
    CPromIdDialog::OnCancel();
}
