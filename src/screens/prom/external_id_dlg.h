// CExternalIdDlg: the "External ID" box (template 157): the broadcast code and the external ID
// printed on the PROM; OK finds the vehicle's PROM of that code and the external ID's last four
// characters.
#pragma once

#include <memory>

#include "screens/prom/prom_id_dialog.h"

namespace Ui {
class CExternalIdDlg;
}

class CExternalIdDlg : public CPromIdDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 157;
    static constexpr int kBroadcastEdit = 1014;
    static constexpr int kExternalEdit = 1015;
    static constexpr int kBroadcastLength = 4;
    static constexpr int kExternalLength = 8;
    static constexpr int kExternalPartLength = 4;

    CExternalIdDlg(const PromQuery& query, PromNumbers& candidates, QWidget* parent);
    ~CExternalIdDlg() override;

    QString BroadcastCode() const { return broadcastCode_; }
    QString ExternalIdPart() const { return externalIdPart_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    std::unique_ptr<Ui::CExternalIdDlg> ui_;
    QString broadcastCode_;
    QString externalIdPart_;
};
