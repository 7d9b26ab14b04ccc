#include "documents/annotation/annotate_line_dlg.h"

#include <QKeyEvent>

#include "documents/article/article_view.h"
#include "shared/pictures.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_annotate_line_dlg.h"

namespace {

constexpr unsigned kCloseFloatingDialog = 32783;

}  // namespace

CAnnotateLineDlg::CAnnotateLineDlg(CArticleView* view, const QRect& screenArea, QWidget* parentFrame)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parentFrame, screenArea),
      ui_(std::make_unique<Ui::CAnnotateLineDlg>()),
      view_(view),
      screenArea_(screenArea) {
    ui_->setupUi(this);
    setWindowFlag(Qt::Tool);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CAnnotateLineDlg::Close);
}

CAnnotateLineDlg::~CAnnotateLineDlg() {
    if (view_) view_->LeaveAnnotateMode();
}

bool CAnnotateLineDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (ShellLink* shell = Shell()) shell->SetHelpContext(kHelpContext);
    // The note icon of the view, at the size the scaled template gives it.
    ui_->noteIcon->setPixmap(LoadIconResource(QStringLiteral("L_NOTE")).pixmap(ui_->noteIcon->size()));
    // Top right on top right of the screen area.
    if (QWidget* parent = parentWidget()) {
        const QPoint corner = parent->mapToGlobal(screenArea_.topRight());
        move(corner.x() - frameGeometry().width() + 1, corner.y());
    }
    if (view_) view_->EnterAnnotateMode();
    return result;
}

void CAnnotateLineDlg::Close() {
    PostCommandToFrame(kCloseFloatingDialog);
}

// The click on a line that takes the activation away still picks that line: the view keeps its mode
// until the press.
void CAnnotateLineDlg::changeEvent(QEvent* event) {
    CScalingDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) Close();
}

void CAnnotateLineDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    CScalingDialog::keyPressEvent(event);
}
