/*
 * Builds the About box from its generated form, adding the caller's icon and closing on OK.
 */
#include "setup/setup_about_dlg.h"

#include "shared/dialog_style.h"
#include "ui_setup_about_dlg.h"

namespace setup {
namespace {

constexpr int kIconSize = 32;

}  // namespace

CSetupAboutDlg::CSetupAboutDlg(const QIcon& icon, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CSetupAboutDlg>()) {
    ui_->setupUi(this);
    FixTemplateDialog(this);
    if (!icon.isNull()) ui_->iconLabel->setPixmap(icon.pixmap(kIconSize, kIconSize));
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because the unique_ptr needs the complete form class to delete it.
CSetupAboutDlg::~CSetupAboutDlg() = default;

}  // namespace setup
