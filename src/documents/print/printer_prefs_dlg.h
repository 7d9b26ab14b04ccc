// Printer Preferences (template 190): the printing preferences of the shared INI, edited modally.
// OK writes every value, Cancel nothing; INI writes are not checked.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CPrinterPrefsDlg;
}

class CPrinterPrefsDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 190;
    static constexpr uint32_t kHelpContext = 131182;

    explicit CPrinterPrefsDlg(QWidget* parent = nullptr);
    ~CPrinterPrefsDlg() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::CPrinterPrefsDlg> ui_;
};
