// The New Software Notification dialog (template 26587): asks whether to update from the installed
// software version (VersionNumber of the setup INI section) to the one a disc brings. Yes accepts,
// No rejects; Don't Ask Again (hidden in the template) writes [Software Update] Ask=FALSE into
// ZOV.INI, stops further offers and ends the dialog as No.
//
// Ownership: the dialog owns its widgets; the mediator belongs to the caller.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

class CDiscMediator;

namespace Ui {
class CNewSoftwareDlg;
}

class CNewSoftwareDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 26587;
    static constexpr int kQuestionId = 26495;

    CNewSoftwareDlg(CDiscMediator& mediator, const QString& productText, const QString& newVersion);
    ~CNewSoftwareDlg() override;

protected:
    bool OnInitDialog() override;

private:
    void OnHelp();
    void OnDontAskAgain();

    std::unique_ptr<Ui::CNewSoftwareDlg> ui_;
    CDiscMediator& mediator_;
    QString productText_;
    QString newVersion_;
    QString currentVersion_;
};

// A setup INI VersionNumber as shown: a dot after the first character unless one stands there, cut
// before the last dot when that makes more than one ("141" gives 1.41, "14.1" gives 1.4, "1.0.0"
// gives 1.0).
QString ShownVersion(QString versionNumber);
