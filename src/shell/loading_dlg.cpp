#include "shell/loading_dlg.h"

#include "shared/screen_scaler.h"
#include "ui_loading_dlg.h"

CLoadingDlg::CLoadingDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CLoadingDlg>()) {
    ui_->setupUi(this);
    // A caption only: the box has no buttons and keeps its size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    show();
}

CLoadingDlg::~CLoadingDlg() = default;

bool CLoadingDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    CenterOverParent();
    return true;
}
