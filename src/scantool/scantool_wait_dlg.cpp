#include "scantool/scantool_wait_dlg.h"

#include "shared/screen_scaler.h"
#include "ui_scantool_wait_dlg.h"

CScantoolWaitDlg::CScantoolWaitDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CScantoolWaitDlg>()) {
    ui_->setupUi(this);
    setModal(false);
    show();
    raise();
    repaint();
}

CScantoolWaitDlg::~CScantoolWaitDlg() = default;

bool CScantoolWaitDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    CenterOverParent();
    return result;
}

void CScantoolWaitDlg::SetMessage(const QString& text) {
    ui_->messageLabel->setText(text);
    ui_->messageLabel->repaint();
}

QString CScantoolWaitDlg::Message() const {
    return ui_->messageLabel->text();
}
