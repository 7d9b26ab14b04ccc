// The Checking CD ROM box (template 26588): a modeless box without a caption that stands while the
// start-up disc check reads the label. Made and deleted by the drive; it has no owner.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CCheckingCDDlg;
}

class CCheckingCDDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 26588;

    explicit CCheckingCDDlg(CScreenScaler* scaler);
    ~CCheckingCDDlg() override;

protected:
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::CCheckingCDDlg> ui_;
};
