// CScantoolSlotView: the slot machinery of the four views that show chosen sensors: one combo per
// slot picks the sensor (the slots themselves live in the connection object, so a choice carries
// over to the other views and to the chart traces) and a field beside it shows the sensor's value in
// the current frame. Eight slots in the selected-sensors view, four in the charts.
#pragma once

#include <array>

#include "scantool/scantool_view.h"

class QComboBox;
class QLabel;

class CScantoolSlotView : public CScantoolView {
    Q_OBJECT

public:
    static constexpr int kSlotCombos[] = {295, 279, 280, 281, 296, 282, 283, 284};
    static constexpr int kSlotValues[] = {1008, 1009, 1011, 1012, 1013, 1014, 1015, 1016};

    QComboBox* Combo(int slot) const;
    QLabel* ValueField(int slot) const;
    QString ValueText(int slot) const { return values_.at(size_t(slot)); }

    void FillSensorCombos();
    void ResetSensorCombos();
    void AddSensorName(const QString& name);
    void SelectSlotEntries();
    void SetValueFields();
    virtual void ShowValues() { SetValueFields(); }
    void RecomputeValues();
    virtual void OnSelchangeSensor(int slot);
    void Refresh() override;

protected:
    CScantoolSlotView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent, int templateId,
                      int mode, int slotCount);
    // Derived constructors call it after setupUi: as StartDialog, with the combos wired as well.
    void StartSlotDialog();
    void SetValueText(int slot, const QString& text) { values_.at(size_t(slot)) = text; }

    void OpenInRealTime() override;
    void OpenWithoutRealTime() override { FillSensorCombos(); }
    void ShowNewData() override;
    void OnChosenSensors(const QList<QByteArray>& names) override;
    void OnRealTimeTick() override;
    void OnFrameStep() override;

private:
    void ConnectSlotControls();

    int slotCount_;
    std::array<QString, 8> values_;
};
