// Company Information (template 12153): the workshop's account number, name, owner, address, phone
// and slogan, kept in [CustomerInfo] of HOST.INI in the host directory, where the print headings read
// them. Run modally by the frame. A blank required field keeps the dialog open with its focus; a
// value that cannot be written reports error 64 and keeps the dialog open.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CCompanyInfoDlg;
}

struct CompanyInfoField {
    const char* key;
    int edit;
    int label;
    bool required;
};
// The rows, in order.
extern const CompanyInfoField CompanyInfoFields[9];

class CCompanyInfoDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12153;
    static constexpr uint32_t kHelpContext = 0x20000 + kTemplateId;

    explicit CCompanyInfoDlg(QWidget* parent = nullptr);
    ~CCompanyInfoDlg() override;
    static QString HostIniPath();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<Ui::CCompanyInfoDlg> ui_;
};
