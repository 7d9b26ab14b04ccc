// CArticleSearchDlg: the Search dialog (template 9000) of the article view. The user types a phrase
// or picks one of the history, and says whether the search runs on across the title list's
// articles (only where the article set allows it).
//
// The dialog changes the caller's history and article set on OK only: the phrase becomes entry 0 of
// the history when the user typed or picked it (no test for duplicates), and the set's search-all
// flag takes the check box. Both belong to the caller and must outlive the dialog.
#pragma once

#include <QStringList>
#include <memory>

#include "shared/scaling_dialog.h"

class CArticleSet;

namespace Ui {
class CArticleSearchDlg;
}

class CArticleSearchDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 9000;
    static constexpr uint32_t kHelpContext = 0x20000 + kTemplateId;
    static constexpr int kPhraseLength = 40;

    CArticleSearchDlg(QWidget* view, QStringList* history, CArticleSet* set);
    ~CArticleSearchDlg() override;

    QString Phrase() const { return phrase_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateOk();

    std::unique_ptr<Ui::CArticleSearchDlg> ui_;
    QStringList* history_;
    CArticleSet* set_;
    QString phrase_;
    bool changed_ = false;
};
