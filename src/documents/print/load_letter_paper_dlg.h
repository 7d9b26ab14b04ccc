// The Load Paper prompt for letter paper (template 12100), run modally by PromptLoadPaper.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CLoadLetterPaperDlg;
}

class CLoadLetterPaperDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12100;

    explicit CLoadLetterPaperDlg(QWidget* parent = nullptr);
    ~CLoadLetterPaperDlg() override;

protected:
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::CLoadLetterPaperDlg> ui_;
};
