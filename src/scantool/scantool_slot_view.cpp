/*
 * Keeps the sensor combos and value fields in step with the slots held by the connection object.
 * Every combo gets the same names in the same order, so an entry's position is the index that a
 * slot stores. values_ is a cache between the two halves of an update: RecomputeValues() formats
 * the slots' sensors into it and Refresh() puts it on the screen, so a change of frame or data has
 * to run them in that order.
 */
#include "scantool/scantool_slot_view.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "platform/code_page.h"
#include "scantool/scantool_interface.h"
#include "shared/controls.h"

CScantoolSlotView::CScantoolSlotView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent,
                                     int templateId, int mode, int slotCount)
    : CScantoolView(link, fitRect, parent, templateId, mode), slotCount_(slotCount) {}

void CScantoolSlotView::StartSlotDialog() {
    SetControlOwner(this);
    ConnectCommonControls();
    ConnectSlotControls();
    InitDialog();
}

void CScantoolSlotView::ConnectSlotControls() {
    for (int k = 0; k < slotCount_; ++k) {
        // The activated signal comes only from a choice by the user, so clearing, filling and
        // selecting entries in code does not reach OnSelchangeSensor().
        if (QComboBox* combo = Combo(k))
            connect(combo, &QComboBox::activated, this, [this, k] { OnSelchangeSensor(k); });
    }
}

QComboBox* CScantoolSlotView::Combo(int slot) const {
    return qobject_cast<QComboBox*>(FindControl(this, kSlotCombos[slot]));
}

QLabel* CScantoolSlotView::ValueField(int slot) const {
    return qobject_cast<QLabel*>(FindControl(this, kSlotValues[slot]));
}

void CScantoolSlotView::ResetSensorCombos() {
    for (int k = 0; k < slotCount_; ++k) {
        if (QComboBox* combo = Combo(k)) combo->clear();
    }
}

void CScantoolSlotView::AddSensorName(const QString& name) {
    for (int k = 0; k < slotCount_; ++k) {
        if (QComboBox* combo = Combo(k)) combo->addItem(name);
    }
}

void CScantoolSlotView::SelectSlotEntries() {
    for (int k = 0; k < slotCount_; ++k) {
        QComboBox* combo = Combo(k);
        if (!combo) continue;
        const int index = Interface()->Slot(k);
        // An index past the list, say slot index 12 with 8 names offered, leaves the combo without
        // a selection; the slot itself keeps its 12.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
}

void CScantoolSlotView::SetValueFields() {
    for (int k = 0; k < slotCount_; ++k) {
        if (QLabel* field = ValueField(k)) field->setText(values_[size_t(k)]);
    }
}

void CScantoolSlotView::RecomputeValues() {
    for (int k = 0; k < slotCount_; ++k)
        values_[size_t(k)] = Interface()->FormatSensorValue(Interface()->Slot(k));
}

void CScantoolSlotView::FillSensorCombos() {
    CScantoolInterface* link = Interface();
    ResetSensorCombos();
    for (const QString& name : link->GetSensorNames())
        AddSensorName(name);
    // Added after the names so that it shifts no sensor index: with 20 names it becomes entry 20.
    AddSensorName(QStringLiteral("NONE"));
    SelectSlotEntries();
    RecomputeValues();
    // First -5 and last 10 give 16 frames, frame 0 included; the sum relies on first being at most
    // 0 and last at least 0. It precedes Refresh(), which shows the count.
    SetFrameCount(std::abs(link->GetLastFrame()) + std::abs(link->GetFirstFrame()) + 1);
    Refresh();
}

void CScantoolSlotView::Refresh() {
    SetFrameCaption(Interface()->CurrentFrame(), FrameCount());
    ShowValues();
}

void CScantoolSlotView::OpenInRealTime() {
    ResetSensorCombos();
    for (const QByteArray& name : Interface()->ChosenNames())
        AddSensorName(platform::FromCp437(name));
    SelectSlotEntries();
}

void CScantoolSlotView::OnChosenSensors(const QList<QByteArray>& names) {
    ResetSensorCombos();
    for (const QByteArray& name : names)
        AddSensorName(platform::FromCp437(name));
    SelectSlotEntries();
}

void CScantoolSlotView::ShowNewData() {
    FillSensorCombos();
    UpdateModeCaption();
}

void CScantoolSlotView::OnRealTimeTick() {
    RecomputeValues();
    Refresh();
}

void CScantoolSlotView::OnFrameStep() {
    RecomputeValues();
    Refresh();
}

void CScantoolSlotView::OnSelchangeSensor(int slot) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QComboBox* combo = Combo(slot);
    // A combo without a selection reports -1, which is stored as index 0.
    Interface()->SetSlot(slot, combo ? std::max(combo->currentIndex(), 0) : 0);
    values_[size_t(slot)] = Interface()->FormatSensorValue(Interface()->Slot(slot));
    if (QLabel* field = ValueField(slot)) field->setText(values_[size_t(slot)]);
    // Has to follow SetSlot(), since the chart traces depend on the slots.
    Interface()->ComputeTraces();
    QApplication::restoreOverrideCursor();
}
