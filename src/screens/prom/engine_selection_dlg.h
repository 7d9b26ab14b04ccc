// CEngineSelectionDlg: the "Engine Selection" box (template 159): the engines of the vehicle's
// PROMs by their RPO descriptions; OK (or a double click) finds the PROMs of the chosen engine.
#pragma once

#include <QStringList>
#include <memory>

#include "screens/prom/prom_id_dialog.h"

namespace Ui {
class CEngineSelectionDlg;
}

class CEngineSelectionDlg : public CPromIdDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 159;
    static constexpr int kEngineList = 170;

    CEngineSelectionDlg(const PromQuery& query, PromNumbers& candidates, QWidget* parent);
    ~CEngineSelectionDlg() override;

    QString Engine() const { return engine_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    std::unique_ptr<Ui::CEngineSelectionDlg> ui_;
    QStringList engines_;
    QString engine_;
};
