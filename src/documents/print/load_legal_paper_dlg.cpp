/*
 * Connects the prompt's buttons and keeps one bit beside the dialog result: Use Letter also ends
 * through OnCancel(), so a caller that gets anything but Accepted has to ask UseLetter() to tell
 * it from a plain cancel.
 */
#include "documents/print/load_legal_paper_dlg.h"

#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_load_legal_paper_dlg.h"

CLoadLegalPaperDlg::CLoadLegalPaperDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CLoadLegalPaperDlg>()) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (Shell()) Shell()->ShowHelp();
    });
    connect(ui_->useLetterButton, &QPushButton::clicked, this, [this] {
        // Set before OnCancel() ends the dialog, so that the answer is there when exec() returns.
        useLetter_ = true;
        OnCancel();
    });
}

CLoadLegalPaperDlg::~CLoadLegalPaperDlg() = default;

bool CLoadLegalPaperDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (Shell()) Shell()->SetHelpContext(0);
    CenterOverParent();
    return result;
}
