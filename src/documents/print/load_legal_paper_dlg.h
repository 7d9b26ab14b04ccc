// The Load Paper prompt for legal paper (template 12050), run modally by PromptLoadPaper.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CLoadLegalPaperDlg;
}

class CLoadLegalPaperDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12050;

    explicit CLoadLegalPaperDlg(QWidget* parent = nullptr);
    ~CLoadLegalPaperDlg() override;
    // Set by "&Use Letter": the dialog ends as cancelled, printing goes on.
    bool UseLetter() const { return useLetter_; }

protected:
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::CLoadLegalPaperDlg> ui_;
    bool useLetter_ = false;
};
