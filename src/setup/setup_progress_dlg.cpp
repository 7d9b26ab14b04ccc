#include "setup/setup_progress_dlg.h"

#include <QCloseEvent>
#include <QLabel>

#include "shared/dialog_style.h"
#include "ui_setup_progress_dlg.h"

namespace setup {
namespace {

constexpr int kRightMargin = 12;

// A long path shows its beginning and its file name; the whole of it is the label's tool tip.
void ShowPath(QLabel* label, const QString& path) {
    label->setText(label->fontMetrics().elidedText(path, Qt::ElideMiddle, label->width()));
    label->setToolTip(path);
}

}  // namespace

SetupProgressDlg::SetupProgressDlg(Kind kind, QWidget* frame)
    : QDialog(frame), ui_(std::make_unique<Ui::SetupProgressDlg>()) {
    ui_->setupUi(this);
    FixTemplateDialog(this);
    setModal(false);
    if (kind == Kind::Delete) {
        setWindowTitle(QStringLiteral("Delete Files"));
        ui_->fromLabel->setText(QStringLiteral("Deleting File:"));
        // As wide as its text, as high as the file name beside it, so that the two share a line.
        ui_->fromLabel->resize(ui_->fromLabel->sizeHint().width(), ui_->sourceText->height());
        ui_->sourceText->setProperty("controlId", kDeleteFileText);
        const int left = ui_->fromLabel->geometry().right() + 6;
        ui_->sourceText->setGeometry(left, ui_->sourceText->y(), width() - left - kRightMargin,
                                     ui_->sourceText->height());
        ui_->toLabel->hide();
        ui_->destinationText->hide();
    }
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    if (frame) move(frame->geometry().center() - rect().center());
}

SetupProgressDlg::~SetupProgressDlg() = default;

void SetupProgressDlg::SetFile(const QString& file, const QString& directory) {
    ShowPath(ui_->sourceText, file);
    ShowPath(ui_->destinationText, directory);
}

void SetupProgressDlg::SetPercent(int percent) {
    ui_->gauge->setValue(percent);
}

int SetupProgressDlg::Percent() const {
    return ui_->gauge->value();
}

void SetupProgressDlg::reject() {
    cancelled_ = true;
}

void SetupProgressDlg::closeEvent(QCloseEvent* event) {
    cancelled_ = true;
    event->ignore();
}

}  // namespace setup
