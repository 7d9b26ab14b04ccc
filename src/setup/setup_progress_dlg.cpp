#include "setup/setup_progress_dlg.h"

#include <QCloseEvent>

#include "ui_setup_progress_dlg.h"

namespace setup {

SetupProgressDlg::SetupProgressDlg(Kind kind, QWidget* frame)
    : QDialog(frame), ui_(std::make_unique<Ui::SetupProgressDlg>()) {
    ui_->setupUi(this);
    setModal(false);
    if (kind == Kind::Delete) {
        setWindowTitle(QStringLiteral("Delete Files"));
        ui_->fromLabel->setText(QStringLiteral("Deleting File:"));
        ui_->fromLabel->adjustSize();
        ui_->sourceText->setProperty("controlId", kDeleteFileText);
        ui_->sourceText->move(ui_->fromLabel->geometry().right() + 6, ui_->sourceText->y());
        ui_->toLabel->hide();
        ui_->destinationText->hide();
    }
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    if (frame) move(frame->geometry().center() - rect().center());
}

SetupProgressDlg::~SetupProgressDlg() = default;

void SetupProgressDlg::SetFile(const QString& file, const QString& directory) {
    ui_->sourceText->setText(file);
    ui_->destinationText->setText(directory);
}

void SetupProgressDlg::SetPercent(int percent) {
    ui_->gauge->setValue(percent);
}

int SetupProgressDlg::Percent() const {
    return ui_->gauge->value();
}

QString SetupProgressDlg::FileText() const {
    return ui_->sourceText->text();
}

void SetupProgressDlg::reject() {
    cancelled_ = true;
}

void SetupProgressDlg::closeEvent(QCloseEvent* event) {
    cancelled_ = true;
    event->ignore();
}

}  // namespace setup
