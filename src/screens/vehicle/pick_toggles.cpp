// The vehicle screen's latching pair: Repair and Estimate choose the product, or in the bulletin
// edition By Vehicle and By Maker choose how bulletins are searched, keeping the search by vehicle
// aside while the equipment makers are listed.
#include <QLabel>
#include <QListWidget>

#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/product_list.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "screens/screen_support.h"
#include "screens/vehicle/pick.h"
#include "screens/vehicle/pick_toggle_state.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/app_paths.h"
#include "shared/bitmap_buttons.h"
#include "shared/controls.h"
#include "shared/dev_list_box.h"

namespace {

const QString kPickScreenSection = QStringLiteral("Pick Screen");
// Holds 1 for the search by vehicle and 0 for the search by maker; reading it falls back to 1.
const QString kByVehicleKey = QStringLiteral("GnrTsbsByVehicle");

// The pictures of a latching button: up, down, focus, disabled and latched with focus.
struct TogglePictures {
    const char* up;
    const char* down;
    const char* focus;
    const char* disabled;
    const char* latchedFocus;
};
constexpr TogglePictures kByVehiclePictures = {"IDB_BTN_TRCK_UP", "IDB_BTN_TRCK_DOWN",
                                               "IDB_BTN_TRCK_UP_FOCUS", "IDB_BTN_TRCK_DISABLED",
                                               "IDB_BTN_TRCK_DOWN_FOCUS"};
constexpr TogglePictures kByEquipmentPictures = {"IDB_BTN_EQP_UP", "IDB_BTN_EQP_DOWN", "IDB_BTN_EQP_UP_FOCUS",
                                                 "IDB_BTN_EQP_DISABLED", "IDB_BTN_EQP_DOWN_FOCUS"};
constexpr TogglePictures kRepairPictures = {"REPAIRU", "REPAIRD", "REPAIRF", "REPAIRX", "PREPAIRF"};
constexpr TogglePictures kEstimatePictures = {"ESTIMATEU", "ESTIMATED", "ESTIMATEF", "ESTIMATEX",
                                              "PESTIMATEF"};

void LoadPictures(CCustomButton* button, const TogglePictures& pictures) {
    // Drawn from SVG, the pair grows with the screen as the rest of the screen does.
    button->setProperty(kKeepPixelSizeProperty, false);
    // The button takes the size of its pictures only when LoadBitmaps reports success; otherwise
    // it keeps the size it had.
    if (button->LoadBitmaps(QString::fromLatin1(pictures.up), QString::fromLatin1(pictures.down),
                            QString::fromLatin1(pictures.focus), QString::fromLatin1(pictures.disabled),
                            QString::fromLatin1(pictures.latchedFocus)))
        button->SizeToContent();
}

}  // namespace

CCustomButton* CPick::ToggleButton(int id) const {
    return id == kRepairToggle ? repairButton_ : id == kEstimateToggle ? estimateButton_ : nullptr;
}

// Sets repairButton_ and estimateButton_ together or not at all, so the other methods test
// repairButton_ alone before they use both.
void CPick::AttachToggleButtons() {
    auto* repair = qobject_cast<CCustomButton*>(Control(kRepairToggle));
    auto* estimate = qobject_cast<CCustomButton*>(Control(kEstimateToggle));
    if (!repair || !estimate) return;
    if (listFiles_) {
        // The list files' screen chooses the product with its own Repair and Olvenmark buttons: it is
        // the form of the screen without the latching pair.
        for (const int id : {kRepairToggle, kEstimateToggle, kToggleLabel})
            if (QWidget* control = Control(id)) control->hide();
        // With the two members left unset, LatchToggleButtons and OnCustomButton return at once on
        // this form.
        return;
    }
    repairButton_ = repair;
    estimateButton_ = estimate;
    if (tsbEdition_) {
        if (auto* label = qobject_cast<QLabel*>(Control(kToggleLabel)))
            label->setText(QStringLiteral("Search TSB's By"));
        repair->setText(QStringLiteral("By Vehicle"));
        estimate->setText(QStringLiteral("By Maker"));
        LoadPictures(repair, kByVehiclePictures);
        LoadPictures(estimate, kByEquipmentPictures);
    } else {
        LoadPictures(repair, kRepairPictures);
        LoadPictures(estimate, kEstimatePictures);
    }
}

// Sets the pair's starting state without filling a list. In the bulletin edition it also sets
// byEquipment_, which OnCustomButton compares with the pressed button, so it has to run before
// presses are handled.
void CPick::LatchToggleButtons() {
    if (!repairButton_) return;
    if (tsbEdition_) {
        repairButton_->setEnabled(true);
        estimateButton_->setEnabled(true);
        // Only a stored 0 selects the equipment makers: 0 gives true and latches estimateButton_,
        // while 1 or a missing key gives false and latches repairButton_.
        byEquipment_ = platform::GetProfileInt(GetZovIniPath(), kPickScreenSection, kByVehicleKey, 1) == 0;
        (byEquipment_ ? estimateButton_ : repairButton_)->SetLatched(true);
    } else {
        repairButton_->setEnabled(
            IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kRepairProductType)));
        estimateButton_->setEnabled(
            IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kEstimateProductType)));
        // No stored choice is read for the products: the pair is latched on Repair here each time.
        repairButton_->SetLatched(true);
    }
    repairButton_->show();
    estimateButton_->show();
}

void CPick::OnCustomButton(int id) {
    if (!repairButton_ || (id != kRepairToggle && id != kEstimateToggle)) return;
    // The second button means Estimate or By Maker depending on the edition, so one flag serves
    // both branches below.
    const bool toEquipment = id == kEstimateToggle;
    CCustomButton* other = toEquipment ? repairButton_ : estimateButton_;
    other->SetLatched(false);
    other->repaint();
    if (!tsbEdition_) {
        SendToFrame(toEquipment ? kEstimateModeMessage : kRepairModeMessage);
        // Without open files there is no year to restore, so the screen leaves for home instead of
        // filling its lists.
        if (!OpenPickFiles()) {
            PostFrameCommand(kHomeCommand);
            return;
        }
        RestoreYearByCode();
        return;
    }
    // A second press that arrived before the first was drawn changes nothing.
    if (toEquipment == byEquipment_) return;
    if (toEquipment) {
        SearchByEquipment();
    } else {
        SearchByVehicle();
    }
}

// Works in two steps: filling under the restore step finds the year by its code and sets
// selection_.yearIndex, then the year step takes over so that the Return key is handled as a
// choice of year.
void CPick::RestoreYearByCode() {
    SetStep(kStepRestoreYear);
    FillList();
    // The restored year is chosen from the year step, as a click on it would.
    SetStep(kStepYear);
    if (QListWidget* list = CurrentList()) list->setFocus();
    if (selection_.yearIndex >= 0) {
        lists_[kYearSlot]->OnListKey(Qt::Key_Return);
    } else if (multipleLists_) {
        // No year was found, so makes and models of an earlier year must not stay on show. The
        // rows are reset along with the widget because they map a row number to a list entry.
        for (ListSlot slot : {kMakeSlot, kModelSlot}) {
            if (QListWidget* list = lists_[slot]->ListWidget()) list->clear();
            rows_[slot] = PickRows();
        }
    }
}

// Leaves the make and model buttons to the callers, since their state depends on what had been
// chosen and not only on the kind of search.
void CPick::EnableVehicleSteps(bool enable) {
    Enable(kChooseGroup, enable);
    Enable(kYearButton, enable);
    // The three lists' make and model lists belong to the search by vehicle.
    if (multipleLists_) {
        Enable(kMakeList, enable);
        Enable(kModelList, enable);
    }
}

// Saves the whole search by vehicle in TsbToggleSave, then shows the equipment makers. The saving
// has to come first: the equipment step takes over the selection's step and its current year and
// make.
void CPick::SearchByEquipment() {
    PickToggleState& save = TsbToggleSave;
    EnableVehicleSteps(false);
    // Read before the two buttons are disabled below, or both would be saved as false. A control
    // that does not exist counts as disabled.
    save.makeButtonEnabled = Control(kMakeButton) && Control(kMakeButton)->isEnabled();
    save.modelButtonEnabled = Control(kModelButton) && Control(kModelButton)->isEnabled();
    Enable(kMakeButton, false);
    Enable(kModelButton, false);
    save.step = selection_.step;
    save.yearIndex = selection_.yearIndex;
    save.makeIndex = selection_.makeIndex;
    save.modelIndex = selection_.modelIndex;
    // The current step's position is the one its list shows selected.
    const ListSlot slot = CurrentSlot();
    // A list row is not a list position: with entries {0, 3, 5}, row 2 stands for entry 5. No
    // selection, or a row beyond the entries, gives -1.
    QListWidget* list = lists_[slot]->ListWidget();
    const QList<QListWidgetItem*> selected = list ? list->selectedItems() : QList<QListWidgetItem*>();
    const int row = selected.isEmpty() ? -1 : list->row(selected.first());
    const int shown =
        row >= 0 && row < int(rows_[slot].entries.size()) ? rows_[slot].entries[size_t(row)] : -1;
    // Only the index of the current step is replaced. On the make step with year 4 chosen and no
    // make selected, yearIndex stays 4 and makeIndex becomes -1, while the names are saved as
    // chosen.
    if (save.step == kStepYear) save.yearIndex = int16_t(shown);
    if (save.step == kStepMake) save.makeIndex = int16_t(shown);
    if (save.step == kStepModel) save.modelIndex = int16_t(shown);
    save.yearName = selection_.yearName;
    save.makeName = selection_.makeName;
    save.modelName = selection_.modelName;
    byEquipment_ = true;
    SetStep(kStepEquipment);
    FillList();
    ApplySelection();
    if (QListWidget* current = CurrentList()) current->setFocus();
    // LatchToggleButtons reads this back, so the screen starts next time with the same kind of
    // search.
    platform::WriteProfileString(GetZovIniPath(), kPickScreenSection, kByVehicleKey, QStringLiteral("0"));
    PostToFrame(kRebuildMenusMessage);
}

// Reverses SearchByEquipment: notes the selected maker, puts the saved choices back, then refills
// the lists up to the saved step.
void CPick::SearchByVehicle() {
    PickToggleState& save = TsbToggleSave;
    QListWidget* list = lists_[kYearSlot]->ListWidget();
    const QList<QListWidgetItem*> selected = list ? list->selectedItems() : QList<QListWidgetItem*>();
    const int row = selected.isEmpty() ? -1 : list->row(selected.first());
    // The equipment makers are shown in the year slot, so its selection and rows must be read
    // before that slot is filled with years again.
    const PickRows& equipment = rows_[kYearSlot];
    save.selectedEquipment =
        int16_t(row >= 0 && row < int(equipment.entries.size()) ? equipment.entries[size_t(row)] : -1);

    CurrentVehicle& vehicle = g_currentVehicle;
    // Each chained assignment writes the screen's selection and g_currentVehicle together, so the
    // two agree before any list is filled from them.
    selection_.yearIndex = vehicle.yearIndex = save.yearIndex;
    selection_.makeIndex = vehicle.makeIndex = save.makeIndex;
    selection_.modelIndex = vehicle.modelIndex = save.modelIndex;
    selection_.yearName = vehicle.yearName = save.yearName;
    selection_.makeName = vehicle.makeName = save.makeName;
    selection_.modelName = vehicle.modelName = save.modelName;
    const int step = save.step;
    byEquipment_ = false;
    EnableVehicleSteps(true);
    // The button of the saved step is enabled even with nothing chosen there: on the model step
    // with modelIndex -1, the step test alone enables the model button.
    Enable(kMakeButton, selection_.makeIndex >= 0 || step == kStepMake || save.makeButtonEnabled);
    Enable(kModelButton, selection_.modelIndex >= 0 || step == kStepModel || save.modelButtonEnabled);
    // With three lists the year list shows years again, and the make list the year's makes.
    if (multipleLists_ || step == kStepYear) {
        SetStep(kStepYear);
        FillList();
    }
    // The equipment step worked with another year and make, so the make list has to be built again
    // for the restored year. A single list returning to the model step never fills the make step,
    // which is why this is a call of its own.
    if (step == kStepMake || step == kStepModel) selection_.RebuildMakeList();
    // With three lists, a return to the model step fills years, makes and models in that order; a
    // single list fills only the models.
    if (multipleLists_ && step == kStepModel) {
        SetStep(kStepMake);
        FillList();
    }
    // The year step was already filled above, so it is not filled a second time.
    if (step != kStepYear) {
        SetStep(step);
        FillList();
    }
    // The assignments above restored positions and names but no codes; this applies the restored
    // choice to g_currentVehicle.
    ApplySelection();
    if (QListWidget* current = CurrentList()) current->setFocus();
    platform::WriteProfileString(GetZovIniPath(), kPickScreenSection, kByVehicleKey, QStringLiteral("1"));
    PostToFrame(kRebuildMenusMessage);
}
