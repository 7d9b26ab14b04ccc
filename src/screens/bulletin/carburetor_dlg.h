// CCarburetorDlg: the modal "Carburetor Dialog" (template 146) that asks for a carburettor part
// number and looks it up (carburettor_lookup.h). OK with a number found ends it with the article's
// file name; a number not found keeps it open with the focus in the edit; Cancel ends it with
// nothing found. The caller reads Found() and Result() after exec().
#pragma once

#include <memory>

#include "screens/bulletin/carburettor_lookup.h"
#include "shared/scaling_dialog.h"

namespace Ui {
class CCarburetorDlg;
}

class CCarburetorDlg : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 146;
    static constexpr int kPartEdit = 1007;
    static constexpr uint32_t kHelpContext = 0x20000 + kTemplateId;

    explicit CCarburetorDlg(QWidget* owner);
    ~CCarburetorDlg() override;

    bool Found() const { return found_; }
    const CCarburetorResult& Result() const { return result_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    std::unique_ptr<Ui::CCarburetorDlg> ui_;
    QString partNumber_;
    CCarburetorResult result_;
    bool found_ = false;
};
