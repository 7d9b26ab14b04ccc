// CScanToolIdDlg: the "Scan Tool ID" box (template 158): the ID that the scan tool showed, typed
// in (the box does not talk to the scan tool); OK finds the vehicle's PROMs of that ID.
#pragma once

#include <memory>

#include "screens/prom/prom_id_dialog.h"

namespace Ui {
class CScanToolIdDlg;
}

class CScanToolIdDlg : public CPromIdDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 158;
    static constexpr int kScanToolEdit = 1007;
    static constexpr int kScanToolLength = 4;

    CScanToolIdDlg(const PromQuery& query, PromNumbers& candidates, QWidget* parent);
    ~CScanToolIdDlg() override;

    QString ScanToolId() const { return scanToolId_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    std::unique_ptr<Ui::CScanToolIdDlg> ui_;
    QString scanToolId_;
};
