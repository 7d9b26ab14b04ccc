// CPick: the vehicle selection screen, where the user chooses a year, a make and a model. The frame
// creates it as its current screen (template 12151: one list that shows years, makes and models in
// turn; 12154: three lists side by side) and owns it. When a vehicle is chosen and accepted the
// screen posts kVehicleChosenMessage to the frame, which opens the category screen. In the list-file
// mode the lists come from the list files and Repair or Olvenmark accepts the vehicle, with Model
// Selection for a model group.
//
// Two latching buttons (338, 339) choose, outside the bulletin edition, between the repair and the
// estimating product: the frame is told the mode, the new product's vehicle files are opened and the
// year is found again by its code. In the bulletin edition they choose how bulletins are searched:
// by vehicle, or by equipment maker (the equipment step lists the makers of the pseudo-year "1902",
// make "ALL"; a choice goes to the frame at once). Going to the makers and back keeps the search by
// vehicle as it was (TsbToggleSave), and ZOV.INI [Pick Screen] GnrTsbsByVehicle remembers the way.
//
// Every choice updates g_currentVehicle at once (ApplySelection), and a complete choice is written to
// PICKLIST.INI. What the screen computes is PickSelection's; the screen shows it. Failures to open
// the vehicle files or a missing product are reported, and the frame is sent Home.
//
// Keys: the list keys work in the lists (arrows move, letters find, Enter or Space choose); Tab moves
// between the lists and buttons; Alt with Y, M, O goes to the year, make or model step; Escape goes to
// the previous screen.
#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "screens/vehicle/pick_selection.h"
#include "shared/scaling_dialog.h"

class CCustomButton;
class CDevListBox;
class ListKeyForwarder;
class QLabel;
class QListWidget;
class QPushButton;

namespace Ui {
class CPick;
class CPickLists;
}  // namespace Ui

class CPick : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kSingleListTemplate = 12151;
    static constexpr int kMultipleListsTemplate = 12154;
    static constexpr int kYearList = 101;
    static constexpr int kMakeList = 148;
    static constexpr int kModelList = 236;
    static constexpr int kYearButton = 116;
    static constexpr int kMakeButton = 117;
    static constexpr int kModelButton = 118;
    static constexpr int kStepLabel = 124;
    static constexpr int kVehicleLine = 125;
    static constexpr int kChooseGroup = 283;
    static constexpr int kOkButton = 336;
    static constexpr int kRepairButton = 407;
    static constexpr int kOlvenmarkButton = 408;
    // The latching pair: repair, or bulletins by vehicle; estimating, or bulletins by equipment maker.
    static constexpr int kRepairToggle = 338;
    static constexpr int kEstimateToggle = 339;
    static constexpr int kToggleLabel = 351;
    static constexpr uint32_t kHelpContext = 0x20066;

    // fitRect: the frame's screen rectangle, in the parent's coordinates.
    CPick(int templateId, QWidget* parent, const QRect& fitRect);
    ~CPick() override;

    void ScaleToScreen(const QRect& fitRect) override;

    const PickSelection& Selection() const { return selection_; }
    int Step() const { return selection_.step; }
    QListWidget* CurrentList() const;
    // The latching button of 338 or 339; null when the template has not both.
    CCustomButton* ToggleButton(int id) const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum ListSlot { kYearSlot = 0, kMakeSlot = 1, kModelSlot = 2, kSlotCount = 3 };

    void SetStep(int step);
    // With three lists the equipment makers stand in the year list: for their step it takes the
    // width of all three, and the make and model lists, which belong to the search by vehicle, hide.
    void WidenYearList(bool wide);
    ListSlot CurrentSlot() const;
    void FillList();
    void SetColumnWidth(ListSlot slot);
    // Selects a row of a list and shows it; without a row the list is only shown.
    void OnSelectIndex(ListSlot slot, int row);
    void OnShowList(ListSlot slot);
    void OnListSelChange(int controlId);
    void OnListKillFocus(ListSlot slot);
    // Keeps g_currentVehicle and the other lists consistent with the choice just made in the current
    // step, then shows the vehicle line and enables the vehicle buttons.
    void ApplySelection();
    void AttachToggleButtons();
    void LatchToggleButtons();
    void OnCustomButton(int id);
    // The product toggle: the year of the new product's lists is found again by its code, and the
    // lists move on from it as the user's Enter would.
    void RestoreYearByCode();
    void SearchByEquipment();
    void SearchByVehicle();
    void EnableVehicleSteps(bool enable);
    void OnPaint();
    void EnableVehicleButtons(bool enable);
    void SetVehicleCaption();
    void OnYearButton();
    void OnMakeButton();
    void OnModelButton();
    void OnPickOK();
    void OnRepairButton();
    void OnOlvenmarkButton();
    void PostVehicleChosen();
    QWidget* Control(int id) const;
    void Enable(int id, bool enable);

    std::unique_ptr<Ui::CPick> singleUi_;
    std::unique_ptr<Ui::CPickLists> listsUi_;
    bool multipleLists_;
    bool listFiles_;
    bool tsbEdition_;
    bool byEquipment_ = false;
    bool yearListWide_ = false;
    QRect narrowYearList_;
    CCustomButton* repairButton_ = nullptr;
    CCustomButton* estimateButton_ = nullptr;
    QRect fitRect_;
    PickSelection selection_;
    std::array<std::unique_ptr<CDevListBox>, kSlotCount> lists_;
    std::array<PickRows, kSlotCount> rows_;
    ListKeyForwarder* keys_;
};
