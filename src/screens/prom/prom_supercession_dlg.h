// CPromSupercessionDlg: the modal "Prom Supercession List" (template 166): the PROM given first,
// then each PROM that supersedes the one before, across model years (prom_chain.h), in columns under
// their headers. OK or a double click ends it with the selected line's PROM as RecordNumber() and
// YearRef(); without a selection, or when the start PROM cannot be read, they stay as given.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "screens/prom/prom_chain.h"
#include "shared/scaling_dialog.h"

class CDevListBox;
class QListWidget;

namespace Ui {
class CPromSupercessionDlg;
}

class CPromSupercessionDlg : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 166;
    static constexpr int kChainList = 236;
    static constexpr int kTabStopCount = 7;

    CPromSupercessionDlg(uint32_t recordNumber, int yearRef, QWidget* parent);
    ~CPromSupercessionDlg() override;

    uint32_t RecordNumber() const { return recordNumber_; }
    int YearRef() const { return yearRef_; }
    QListWidget* ChainList() const;
    const std::array<int, kTabStopCount>& TabStops() const { return tabStops_; }
    void ScaleToScreen(const QRect& fitRect) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ComputeTabStops();

    std::unique_ptr<Ui::CPromSupercessionDlg> ui_;
    std::unique_ptr<CDevListBox> list_;
    uint32_t recordNumber_;
    int yearRef_;
    std::vector<PromChainEntry> chain_;
    std::array<int, kTabStopCount> tabStops_{};
};
