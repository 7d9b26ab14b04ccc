#include "scantool/scantool_wait_dlg.h"

#include "shared/screen_scaler.h"
#include "ui_scantool_wait_dlg.h"

#include <QApplication>
#include <QWindow>

CScantoolWaitDlg::CScantoolWaitDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CScantoolWaitDlg>()) {
    ui_->setupUi(this);
    setModal(false);
    // A box shown while a modal dialog is up (Get Snapshot downloading, Choose Sensors sending) stands
    // over that dialog: window managers keep a modal dialog over the other windows of its parent.
    // The parent still gives the box its size and place.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && parent && modal != parent->window()) {
        winId();
        windowHandle()->setTransientParent(modal->window()->windowHandle());
    }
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
