/*
 * Lets the user edit the index directory and stores it through the mediator's workstation
 * settings. OnInitDialog fills the edit from the settings, and OnOK takes the text back, writes it
 * and then makes the directory. A null mediator or missing settings are tolerated: the edit starts
 * empty and nothing is stored.
 */
#include "data/index_path_dlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/disc_mediator.h"
#include "data/index_path_edit.h"
#include "data/workstation_settings.h"
#include "shared/browse_dir_dlg.h"
#include "ui_index_path_dlg.h"

CIndexPathDlg::CIndexPathDlg(CDiscMediator* mediator, SetHelpContextCallback helpContext,
                             ShowHelpCallback help, QWidget* parent)
    : CScalingDialog(mediator ? mediator->scaler : nullptr, kTemplateId, parent),
      ui_(std::make_unique<Ui::CIndexPathDlg>()),
      mediator_(mediator),
      helpContext_(std::move(helpContext)),
      help_(std::move(help)) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CIndexPathDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CIndexPathDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this,
            [this] { ShowDialogHelp(kTemplateId, helpContext_, help_); });
    connect(ui_->browseButton, &QPushButton::clicked, this,
            [this] { BrowseForIndexPath(ui_->indexPathEdit, helpContext_, help_); });
}

// Defined here, where the generated Ui class is complete, as the unique_ptr needs to delete it.
CIndexPathDlg::~CIndexPathDlg() = default;

bool CIndexPathDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (helpContext_) helpContext_(kDialogHelpContextKind, kTemplateId);
    CenterOverParent();
    if (mediator_ && mediator_->settings) mediator_->settings->GetIndexDirectory(indexPath_);
    ui_->indexPathEdit->setText(indexPath_);
    return result;
}

void CIndexPathDlg::OnOK() {
    indexPath_ = TakeIndexPath(ui_->indexPathEdit);
    CWorkstationSettings* settings = mediator_ ? mediator_->settings.get() : nullptr;
    // An empty path stores nothing, so the old setting stays. The mediator needs no further check
    // inside, since settings can only be non-null when it is.
    if (!indexPath_.isEmpty() && settings && settings->SetIndexDirectory(indexPath_)) {
        const bool alsoHost = mediator_->singlePc || settings->IsMinimumInstall();
        // The directory is made only after every needed write worked. When the host entry does not
        // apply, the test passes without touching it.
        if (!alsoHost || settings->SetHostIndexDirectory(indexPath_)) MakeDirectoryPath(indexPath_);
    }
    CScalingDialog::OnOK();
}
