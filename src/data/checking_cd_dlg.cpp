/*
 * Builds a frameless, non-modal box from its form and centres it once the base class has done its
 * own initialisation; it reads no disc itself.
 */
#include "data/checking_cd_dlg.h"

#include "ui_checking_cd_dlg.h"

CCheckingCDDlg::CCheckingCDDlg(CScreenScaler* scaler)
    : CScalingDialog(scaler, kTemplateId, nullptr), ui_(std::make_unique<Ui::CCheckingCDDlg>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(false);
}

CCheckingCDDlg::~CCheckingCDDlg() = default;

bool CCheckingCDDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    CenterOverParent();
    return result;
}
