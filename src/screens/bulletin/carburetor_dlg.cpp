/*
 * Hands the typed part number to LookupCarburetor and passes OK on to the base class only when the
 * lookup succeeds. partNumber_ is a member, so its text refills the edit whenever OnInitDialog
 * runs.
 */
#include "screens/bulletin/carburetor_dlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_carburetor_dlg.h"

CCarburetorDlg::CCarburetorDlg(QWidget* owner)
    : CScalingDialog(g_pScreenScaler, kTemplateId, owner), ui_(std::make_unique<Ui::CCarburetorDlg>()) {
    ui_->setupUi(this);
    ui_->partEdit->setMaxLength(kCarburettorPartLength);
    connect(ui_->okButton, &QPushButton::clicked, this, &CCarburetorDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CCarburetorDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (Shell()) Shell()->ShowHelp();
    });
}

CCarburetorDlg::~CCarburetorDlg() = default;

bool CCarburetorDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    if (Shell()) Shell()->SetHelpContext(kHelpContext);
    ui_->partEdit->setText(partNumber_);
    ui_->partEdit->setFocus();
    CenterOverParent();
    return false;
}

void CCarburetorDlg::OnOK() {
    partNumber_ = ui_->partEdit->text().left(kCarburettorPartLength);
    if (LookupCarburetor(result_, partNumber_)) {
        found_ = true;
        CScalingDialog::OnOK();
        return;
    }
    // LookupCarburetor has already reported the failure. Returning without the base OnOK keeps the
    // box open, and selecting the text lets the next keystroke replace the rejected number.
    ui_->partEdit->setFocus();
    ui_->partEdit->selectAll();
}

void CCarburetorDlg::OnCancel() {
    found_ = false;
    CScalingDialog::OnCancel();
}
