// CScantoolSetupDlg: the "Scantool Setup" dialog (template 193) that chooses the tool's COM port and
// keeps it as [Scantool] COMPort of the shared INI. A port other than the stored one is tried
// first (error 52 when it cannot be opened; the dialog stays). With a connection object, a change
// of port closes its line and marks it not connected, so the next command connects anew. An INI
// that cannot be written is reported (64) and the old value stays.
//
// Ownership: the dialog owns its widgets; the connection object belongs to the main frame.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

class CScantoolInterface;

namespace Ui {
class CScantoolSetupDlg;
}

class CScantoolSetupDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 193;
    static constexpr int kFirstPortRadio = 107;
    static constexpr uint32_t kHelpContext = 0x200C1;

    CScantoolSetupDlg(CScantoolInterface* link, QWidget* parent);
    ~CScantoolSetupDlg() override;

    // Whether COM n can be opened; reports error 52 when not.
    bool TestComPort(int port);
    void SaveComPort();
    // The port of the checked radio, or -1.
    int ChosenPort() const;
    void ChoosePort(int port);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void done(int result) override;

private:
    std::unique_ptr<Ui::CScantoolSetupDlg> ui_;
    CScantoolInterface* link_;
    int storedPort_ = 0;
};
