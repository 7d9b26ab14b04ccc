// CChooseSensorsDlg: the "Choose Sensors" dialog (template 199): the user marks 8 to 41 of the
// tool's sensors; OK sends them to the tool through the connection object, which builds the
// real-time buffer for them (and reports a selection that failed). The dialog owns its chosen names.
#pragma once

#include <QList>
#include <memory>

#include "shared/scaling_dialog.h"

class CScantoolInterface;

namespace Ui {
class CChooseSensorsDlg;
}

class CChooseSensorsDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 199;
    static constexpr int kSensorList = 299;
    static constexpr int kChosenMin = 8;
    static constexpr int kChosenMax = 41;

    CChooseSensorsDlg(CScantoolInterface* link, const QList<QByteArray>& names, QWidget* parent);
    ~CChooseSensorsDlg() override;

    int GetChosenCount() const { return int(chosen_.size()); }
    QByteArray GetChosenName(int index) const { return chosen_.value(index); }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelectionChanged();

    std::unique_ptr<Ui::CChooseSensorsDlg> ui_;
    CScantoolInterface* link_;
    QList<QByteArray> offered_;
    QList<QByteArray> chosen_;
};
