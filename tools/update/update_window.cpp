/*
 * Shows the run's signals in a dialog whose one button asks for a cancel or closes the window. The
 * button, Escape and the title bar all arrive at reject(), where finished_ decides between the
 * two.
 */
#include "update_window.h"

#include <QTimer>

#include "shared/dialog_style.h"
#include "ui_update_window.h"
#include "update_run.h"

namespace update {

CUpdateWindow::CUpdateWindow(UpdateRun& run, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CUpdateWindow>()), run_(run) {
    ui_->setupUi(this);
    ApplyTemplateFont(this);
    connect(&run_, &UpdateRun::progress, this, &CUpdateWindow::OnProgress);
    connect(&run_, &UpdateRun::finished, this, &CUpdateWindow::OnFinished);
    connect(ui_->closeButton, &QPushButton::clicked, this, &CUpdateWindow::reject);
}

CUpdateWindow::~CUpdateWindow() = default;

QString CUpdateWindow::StatusText() const {
    return ui_->statusText->text();
}

void CUpdateWindow::reject() {
    if (finished_) return QDialog::reject();
    // Waiting can be given up; files being copied cannot be left half done.
    if (run_.isWaiting()) run_.Cancel();
}

void CUpdateWindow::OnProgress(const QString& text, int percent) {
    ui_->statusText->setText(text);
    ui_->gauge->setValue(percent);
    ui_->closeButton->setText(tr("Cancel"));
    // Evaluated on each progress report, so the first copying report turns the button off.
    ui_->closeButton->setEnabled(run_.isWaiting());
}

void CUpdateWindow::OnFinished(bool succeeded, const QString& message) {
    finished_ = true;
    ui_->statusText->setText(message);
    // After a failure the gauge stays where the run stopped.
    if (succeeded) ui_->gauge->setValue(ui_->gauge->maximum());
    ui_->closeButton->setText(tr("Close"));
    ui_->closeButton->setEnabled(true);
    ui_->closeButton->setFocus();
    if (succeeded) QTimer::singleShot(kResultShownMs, this, &QDialog::accept);
}

}  // namespace update
