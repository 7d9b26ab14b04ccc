// CScantoolPrintDlg: the "Scantool Print" dialog (template 215): the printer (saved as the user's
// choice as soon as it changes), and whether the data list of the current frame or the view on
// screen is printed. It opens on the data list for the table of all sensors and on the screen for
// every other view. The tool bar is off while it is open.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

class CScantoolPrintJob;
class CScantoolView;

namespace Ui {
class CScantoolPrintDlg;
}

class CScantoolPrintDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 215;
    static constexpr int kPrinterList = 320;
    static constexpr int kDataListRadio = 107;
    static constexpr int kScreenRadio = 109;

    CScantoolPrintDlg(CScantoolPrintJob* job, CScantoolView* view, QWidget* parent);
    ~CScantoolPrintDlg() override;

    bool DataList() const { return dataList_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void done(int result) override;

private:
    void SaveChoice();

    std::unique_ptr<Ui::CScantoolPrintDlg> ui_;
    CScantoolPrintJob* job_;
    CScantoolView* view_;
    QString device_;
    bool dataList_ = false;
};
