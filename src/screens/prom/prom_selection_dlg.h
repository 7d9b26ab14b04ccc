// CPromSelectionDlg: the PROM Selection screen (template 153). It lists the PROMs that fit the
// current vehicle, one line each in columns under their headers, narrowed by an identifier read off
// the car (broadcast code and external ID, scan-tool ID or engine, each through its box) and by the
// transmission and emission boxes, which act on the PROMs already found. A click on a line, or
// Space or Enter on the caret line, hands that PROM to the frame (SelectedPromNumber and
// SelectedPromYear, then the PROM information command); arrow keys only move the caret. Escape goes
// to the previous screen.
//
// The screen holds its vehicle's model year open (prom_year_files.h) for its whole life. A year
// that cannot be opened leaves the list empty; a PROM whose record cannot be read is left out.
#pragma once

#include <QCheckBox>
#include <array>
#include <memory>

#include "screens/prom/prom_selection_filter.h"
#include "screens/prom/prom_selection_index.h"
#include "shared/scaling_dialog.h"

class CDevListBox;
class ListKeyForwarder;
class QListWidget;

namespace Ui {
class CPromSelectionDlg;
}

class CPromSelectionDlg : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 153;
    static constexpr int kPromList = 101;
    static constexpr int kEngineAll = 147;
    static constexpr int kExternalIdButton = 167;
    static constexpr int kExternalIdText = 168;
    static constexpr int kScanToolButton = 169;
    static constexpr int kEngineButton = 171;
    static constexpr int kScanToolText = 172;
    static constexpr int kEngineText = 173;
    static constexpr int kExternalIdAll = 174;
    static constexpr int kScanToolAll = 175;
    static constexpr int kSaveButton = 363;
    static constexpr unsigned kRefillCommand = 3;
    static constexpr uint32_t kHelpContext = 0x20099;
    static constexpr int kTabStopCount = 6;

    CPromSelectionDlg(const QRect& screenRect, QWidget* owner);
    ~CPromSelectionDlg() override;

    QListWidget* PromList() const;
    const PromNumbers& Candidates() const { return candidates_; }
    const std::array<int, kTabStopCount>& TabStops() const { return tabStops_; }
    void ScaleToScreen(const QRect& fitRect) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool event(QEvent* event) override;

private:
    enum class Identifier { ExternalId = 0, ScanTool = 1, Engine = 2 };
    void FillList();
    void RefillList();
    void ComputeTabStops();
    void OnIdentifierButton(Identifier which);
    void OnAllBox(Identifier which);
    void OnFilterBox();
    void ChooseSelected();
    QCheckBox* AllBox(Identifier which) const;
    QWidget* IdentifierText(Identifier which) const;
    void ShowIdentifier(Identifier which, const QString& text);
    void ElideIdentifier(Identifier which);

    std::unique_ptr<Ui::CPromSelectionDlg> ui_;
    std::unique_ptr<CDevListBox> list_;
    ListKeyForwarder* keys_;
    QRect screenRect_;
    QString externalIdPart_, broadcastCode_, scanToolId_, engine_;
    QString year_, make_, model_;
    PromFilterFlags flags_;
    PromNumbers candidates_;
    std::array<int, kTabStopCount> tabStops_{};
    std::array<QString, 3> identifierTexts_;
    bool yearOpen_ = false;
};
