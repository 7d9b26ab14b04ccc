/*
 * Runs the box that chooses between install and remove, and stores the result in choice_ before
 * the dialog closes. Both ways out pass through the overridden accept and reject, so the caller
 * can rely on choice() afterwards.
 */
#include "setup/setup_options_dlg.h"

#include "platform/message_box.h"
#include "shared/dialog_style.h"
#include "ui_setup_options_dlg.h"

namespace setup {

CSetupOptionsDlg::CSetupOptionsDlg(bool removeOffered, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CSetupOptionsDlg>()) {
    ui_->setupUi(this);
    FixTemplateDialog(this);
    ui_->helpButton->hide();
    ui_->helpButton->setEnabled(false);
    if (!removeOffered) {
        ui_->removeButton->setEnabled(false);
        ui_->removeButton->hide();
    }
    // The buttons go to the overrides, as Esc and closing the window do through QDialog, so no way
    // out skips setting choice_.
    connect(ui_->continueButton, &QPushButton::clicked, this, &CSetupOptionsDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CSetupOptionsDlg::reject);
}

CSetupOptionsDlg::~CSetupOptionsDlg() = default;

void CSetupOptionsDlg::accept() {
    if (ui_->removeButton->isChecked()) {
        // Returning without QDialog::accept leaves choice_ unchanged.
        if (platform::MessageBox(this, QStringLiteral("Are you sure?"), windowTitle(),
                                 platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
            return;
        choice_ = Choice::Remove;
    } else {
        choice_ = Choice::Install;
    }
    QDialog::accept();
}

void CSetupOptionsDlg::reject() {
    choice_ = Choice::Cancel;
    QDialog::reject();
}

}  // namespace setup
