/*
 * Collects and checks the directory for a workstation install and the choice between a minimum and
 * a standard one. The constructor fills the controls, and the caller may preset them before
 * running the box. accept() tests the text in stages and stores the results once all of them pass,
 * so a refusal leaves the box open and the stored values unchanged; after Exit they are still the
 * starting ones.
 */
#include "setup/workstation_setup_dlg.h"

#include "setup/path_helpers.h"
#include "setup/setup_errors.h"
#include "shared/browse_dir_dlg.h"
#include "shared/dialog_style.h"
#include "shared/error_report.h"
#include "ui_workstation_setup_dlg.h"

namespace setup {

CWorkstationSetupDlg::CWorkstationSetupDlg(const QString& workstationPath, const QString& hostPath,
                                           QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CWorkstationSetupDlg>()),
      workstationPath_(workstationPath),
      hostPath_(hostPath) {
    ui_->setupUi(this);
    FixTemplateDialog(this);
    ui_->helpButton->hide();
    ui_->pathEdit->setText(workstationPath_);
    ui_->minimumButton->setChecked(true);
    connect(ui_->browseButton, &QPushButton::clicked, this, &CWorkstationSetupDlg::OnBrowse);
    connect(ui_->continueButton, &QPushButton::clicked, this, &CWorkstationSetupDlg::accept);
    connect(ui_->exitButton, &QPushButton::clicked, this, &CWorkstationSetupDlg::reject);
}

CWorkstationSetupDlg::~CWorkstationSetupDlg() = default;

void CWorkstationSetupDlg::SetPathText(const QString& text) {
    ui_->pathEdit->setText(text);
}

void CWorkstationSetupDlg::SelectStandard() {
    ui_->standardButton->setChecked(true);
}

void CWorkstationSetupDlg::OnBrowse() {
    CBrowseDirDlg browse(ui_->pathEdit->text().left(kPathLimit), nullptr, nullptr, nullptr);
    browse.exec();
    // Cancelling clears the browse box's path_, so copying it without this test would wipe what
    // the user typed.
    if (!browse.Cancelled()) ui_->pathEdit->setText(browse.Path());
}

void CWorkstationSetupDlg::accept() {
    QString path = ui_->pathEdit->text().left(kPathLimit);
    if (path.isEmpty()) {
        ReportSetupError(this, kMsgDirectoryRequired, kSourceSetup, QString(), ZOV_HERE);
        ui_->pathEdit->setFocus();
        return;
    }
    setup::StripTrailingBackslashes(path);
    if (!setup::CheckOrCreateDirectory(path, this)) return;
    // The validator trims blanks; the path kept and compared is the trimmed one, without the
    // backslashes the blanks stood behind.
    IsValidDosPath(path);
    setup::StripTrailingBackslashes(path);
    QString host = hostPath_;
    setup::StripTrailingBackslashes(host);
    if (path.compare(host, Qt::CaseInsensitive) == 0) {
        ReportSetupError(this, kMsgWorkstationIsHost, kSourceSetup, QString(), ZOV_HERE);
        ui_->pathEdit->setFocus();
        return;
    }
    workstationPath_ = path;
    minimum_ = ui_->minimumButton->isChecked();
    QDialog::accept();
}

// Escape and the window's close button also end here, so they count as Exit.
void CWorkstationSetupDlg::reject() {
    exited_ = true;
    QDialog::reject();
}

}  // namespace setup
