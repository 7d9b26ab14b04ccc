/*
 * Lets the user enter a search phrase and hands it back through Phrase(), together with changes to
 * the caller's history and article set. OnInitDialog fills the combo box and clears changed_,
 * later typing or picking sets it, and OnOK reads it to decide whether the phrase goes into the
 * history.
 */
#include "documents/article/article_search_dlg.h"

#include <QLineEdit>

#include "documents/article/article_set.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_article_search_dlg.h"

namespace {}  // namespace

CArticleSearchDlg::CArticleSearchDlg(QWidget* view, QStringList* history, CArticleSet* set)
    : CScalingDialog(g_pScreenScaler, kTemplateId, view),
      ui_(std::make_unique<Ui::CArticleSearchDlg>()),
      history_(history),
      set_(set) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CArticleSearchDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CArticleSearchDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (ShellLink* shell = Shell()) shell->ShowHelp();
    });
    connect(ui_->phraseCombo, &QComboBox::editTextChanged, this, [this] {
        changed_ = true;
        UpdateOk();
    });
    connect(ui_->phraseCombo, &QComboBox::activated, this, [this] {
        changed_ = true;
        UpdateOk();
    });
}

CArticleSearchDlg::~CArticleSearchDlg() = default;

bool CArticleSearchDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    CenterOverParent();
    QComboBox* combo = ui_->phraseCombo;
    combo->lineEdit()->setMaxLength(kPhraseLength);
    {
        // With the signals blocked, filling the box does not run the handlers for a change by the
        // user, so UpdateOk is called directly below.
        const QSignalBlocker blocker(combo);
        combo->addItems(*history_);
        if (!history_->isEmpty()) combo->setCurrentIndex(0);
    }
    changed_ = false;
    ui_->searchAllCheck->setEnabled(set_ && set_->IsSearchAllAllowed());
    UpdateOk();
    if (ShellLink* shell = Shell()) shell->SetHelpContext(kHelpContext);
    combo->setFocus();
    return result;
}

void CArticleSearchDlg::UpdateOk() {
    ui_->okButton->setEnabled(!ui_->phraseCombo->currentText().isEmpty());
}

void CArticleSearchDlg::OnOK() {
    phrase_ = ui_->phraseCombo->currentText();
    // On an empty phrase the base class is not called, and neither the history nor the set is
    // touched.
    if (phrase_.isEmpty()) return;
    if (changed_) history_->prepend(phrase_);
    // A disabled box counts as unchecked, whatever mark it shows.
    if (set_) set_->SetSearchAll(ui_->searchAllCheck->isEnabled() && ui_->searchAllCheck->isChecked());
    CScalingDialog::OnOK();
}
