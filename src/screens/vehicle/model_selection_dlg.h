// CModelSelectionDlg: the modal Model Selection box (template 294). When the chosen model group of the
// current vehicle holds several models it lists them (the group-model list of the current year, make
// and model group) and writes the one the user picks into g_currentVehicle. A click or Enter on a
// model ends it; Cancel and Escape end it without a choice.
//
// Ownership: the dialog owns its widgets and its list box object; the list keeps the entries of
// g_pGroupModelList, which must not be rebuilt while the dialog runs.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

class CDevListBox;
class ListKeyForwarder;

namespace Ui {
class CModelSelectionDlg;
}

class CModelSelectionDlg : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 294;
    static constexpr int kModelList = 406;
    static constexpr int kVehicleLine = 405;
    static constexpr int kHelpButton = 256;
    static constexpr uint32_t kHelpContext = 0x20000 + kTemplateId;

    // Without a parent the dialog belongs to the frame's window.
    explicit CModelSelectionDlg(QWidget* parent);
    ~CModelSelectionDlg() override;

    // Lists the models of the current model group; with exactly one, it becomes the current model.
    int GetGroupModelCount();
    bool Chosen() const { return chosen_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool event(QEvent* event) override;

private:
    void OnSelChange();

    std::unique_ptr<Ui::CModelSelectionDlg> ui_;
    std::unique_ptr<CDevListBox> modelList_;
    ListKeyForwarder* keys_;
    bool chosen_ = false;
    int modelCount_ = 0;
};
