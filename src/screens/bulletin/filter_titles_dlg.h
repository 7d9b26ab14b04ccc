// CFilterTitlesDlg: the "Filter Titles" box (template 1153) of the bulletins, Quick Fixes and Tech
// Tips (g_navigationState.listMode). The user picks a bulletin category of the current vehicle,
// marks symptoms, systems and others of it (at most kFilterPositions in all) and presses Search, or
// lists every bulletin by number; the dialog fills g_tsbFilterState, remembers its choices per model
// (tsb_filter_marks.h) and has the title list built (tsb_title_list.h).
//
// It runs modally over the sections screen, which shows the list when it ends, or as the frame's
// screen, which posts the bulletin titles command after a search and Previous Screen on Cancel, so
// that the frame never stays empty. A search that finds nothing keeps the dialog open (message 43);
// other list faults are reported (Index, module techdlg) and the dialog goes on with what it has.
#pragma once

#include <memory>
#include <vector>

#include "screens/bulletin/tsb_filter_marks.h"
#include "shared/scaling_dialog.h"

class CDevListBox;
class ListKeyForwarder;
class QListWidget;

namespace Ui {
class CFilterTitlesDlg;
}

class CFilterTitlesDlg : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1153;
    static constexpr int kCategoryList = 1000;
    static constexpr int kSymptomList = 1001;
    static constexpr int kOtherList = 1002;
    static constexpr int kSearchButton = 1003;
    static constexpr int kSelectAllBox = 1004;
    static constexpr int kSystemsLabel = 1006;
    static constexpr int kSystemList = 1007;
    static constexpr int kNumberButton = 1008;
    static constexpr int kSymptomsLabel = 1009;
    static constexpr uint32_t kQuickFixHelpContext = 170;
    static constexpr uint32_t kTechTipsHelpContext = 180;
    static constexpr uint32_t kTsbHelpContext = 0x20000 + kTemplateId;

    // Modal over owner; with asScreen a child screen of the frame placed in screenRect.
    CFilterTitlesDlg(QWidget* owner, const QRect& screenRect = QRect(), bool asScreen = false);
    ~CFilterTitlesDlg() override;

    bool Cancelled() const { return cancelled_; }
    bool IsScreen() const { return asScreen_; }
    int MarkCount() const { return markCount_; }
    void ScaleToScreen(const QRect& fitRect) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool event(QEvent* event) override;

private:
    void FillCategoryList();
    void OnCategoryChosen();
    void OnFacetChosen(QListWidget* list, int row);
    void OnSelectAll();
    void OnSearch();
    void OnSearchByNumber();
    // The saved category's row when the saved model and category text are the current ones, else -1.
    int RestoreTsbCategory(const TsbSavedState& saved) const;
    void RestoreFacetSelections(const TsbSavedState& saved);
    void SaveState();
    void Finish();
    void UpdateSearchButton();
    int CategoryRow() const;
    FacetMarks Marks() const;
    QListWidget* FacetList(int id) const;

    std::unique_ptr<Ui::CFilterTitlesDlg> ui_;
    std::unique_ptr<CDevListBox> categories_;
    std::unique_ptr<CDevListBox> symptoms_;
    std::unique_ptr<CDevListBox> systems_;
    std::unique_ptr<CDevListBox> others_;
    ListKeyForwarder* keys_;
    std::vector<uint8_t> categoryCodes_;
    QRect screenRect_;
    int markCount_ = 0;
    bool cancelled_ = false;
    bool asScreen_ = false;
};
