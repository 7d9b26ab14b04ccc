/*
 * Displays the progress of a copy that runs elsewhere: the copier pushes paths and percentages in
 * and reads the cancel flag back.
 */
#include "data/copy_progress_dlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "shared/shell_link.h"
#include "ui_copy_progress_dlg.h"

namespace {

// Long paths lose their middle rather than their file name.
void SetElided(QLabel* label, const QString& text) {
    // The cut is made for the label's present width, so a later resize needs another SetPaths; the
    // tool tip keeps the full path.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
    label->setToolTip(text);
}

}  // namespace

CCopyProgressDlg::CCopyProgressDlg(CScreenScaler* scaler)
    : CScalingDialog(scaler, kTemplateId), ui_(std::make_unique<Ui::CCopyProgressDlg>()) {
    ui_->setupUi(this);
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
}

CCopyProgressDlg::~CCopyProgressDlg() = default;

bool CCopyProgressDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    ShellLink* shell = Shell();
    QWidget* frame = shell ? shell->FrameWindow() : nullptr;
    if (frame) {
        // The box keeps its size; only its centre is moved to that of the frame, borders included.
        QRect placed(QPoint(0, 0), size());
        placed.moveCenter(frame->frameGeometry().center());
        move(placed.topLeft());
    } else {
        CenterOverParent();
    }
    return result;
}

void CCopyProgressDlg::OnCancel() {
    // The base class is not called, so the box stays up; the flag remains set until ClearCancel.
    cancelled_ = true;
}

void CCopyProgressDlg::SetPaths(const QString& source, const QString& destination) {
    SetElided(ui_->sourceText, source);
    SetElided(ui_->destinationText, destination);
}

void CCopyProgressDlg::SetPercent(int percent) {
    ui_->gauge->setValue(percent);
}

int CCopyProgressDlg::Percent() const {
    return ui_->gauge->value();
}
