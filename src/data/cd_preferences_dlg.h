// The CD Preferences dialog (template 26583): the QDCDREG.INI [Setup] options of the disc library.
// OK checks that the file can be written (error 64 otherwise) and that the two delays are numbers
// in range (the field gets the focus and the dialog beeps otherwise), and that a local drive to be
// used is there (error 67 or 66 otherwise, and the dialog stays open); then it writes the options,
// applies them to the library and drive and runs the drive set-up again. Cancel writes nothing.
//
// Ownership: the dialog owns its widgets; the mediator and the callbacks belong to the caller.
#pragma once

#include <memory>

#include "shared/help_callbacks.h"
#include "shared/scaling_dialog.h"

class CDiscMediator;

namespace Ui {
class CCDPreferencesDlg;
}

class CCDPreferencesDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 26583;

    CCDPreferencesDlg(CDiscMediator& mediator, SetHelpContextCallback setHelpContext,
                      ShowHelpCallback showHelp, QWidget* owner);
    ~CCDPreferencesDlg() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnHelp();
    bool WriteOptions() const;

    std::unique_ptr<Ui::CCDPreferencesDlg> ui_;
    CDiscMediator& mediator_;
    SetHelpContextCallback setHelpContext_;
    ShowHelpCallback showHelp_;
    bool allowEject_ = true;
    bool swapDiscOkAlways_ = true;
    bool useLocalDrive_ = true;
    QString maxReadDelay_;
    QString statusDelay_;
};

// A delay typed into the dialog: digits only, 1 to the largest; 0 when it is not one.
int ParseDelay(const QString& text, int largest);
