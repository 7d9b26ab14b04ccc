#include "shell/loading_dlg.h"

#include <QPainter>

#include "shared/screen_scaler.h"
#include "ui_loading_dlg.h"

CLoadingDlg::CLoadingDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CLoadingDlg>()) {
    ui_->setupUi(this);
    // A caption only: the box has no buttons and keeps its size. Hints alone do not keep every window
    // manager from adding buttons to a frame, so the box has no frame from it and draws its caption itself.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(false);
    show();
}

CLoadingDlg::~CLoadingDlg() = default;

bool CLoadingDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    CenterOverParent();
    return true;
}

void CLoadingDlg::paintEvent(QPaintEvent* event) {
    CScalingDialog::paintEvent(event);
    // The outline that a frame would give; the caption sits inside it.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
