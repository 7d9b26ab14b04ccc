// CIndexPathDlg: the Index Path dialog (template 26589), used when the disc library works from the
// local CD drive: it sets the index directory alone. OK stores the typed path (trailing backslashes and
// blanks removed) as IndexDirectory and, on a single PC or a minimum installation, as
// HostIndexDirectory too, and creates the directories; Cancel writes nothing.
//
// Ownership: the dialog owns its widgets; the mediator and the callbacks belong to the opener.
#pragma once

#include <memory>

#include "shared/help_callbacks.h"
#include "shared/scaling_dialog.h"

class CDiscMediator;

namespace Ui {
class CIndexPathDlg;
}

class CIndexPathDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 26589;
    static constexpr int kIndexPathEdit = 26498;
    static constexpr int kBrowseButton = 26501;
    static constexpr int kHelpButton = 26495;

    CIndexPathDlg(CDiscMediator* mediator, SetHelpContextCallback helpContext, ShowHelpCallback help,
                  QWidget* parent);
    ~CIndexPathDlg() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::CIndexPathDlg> ui_;
    QString indexPath_;
    CDiscMediator* mediator_;
    SetHelpContextCallback helpContext_;
    ShowHelpCallback help_;
};
