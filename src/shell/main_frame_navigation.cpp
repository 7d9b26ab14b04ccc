// The navigation commands: Home, Select a Vehicle, the vehicle-chosen message, Repair Screen and the
// restore of a saved vehicle. Screens post these; the frame builds and installs the next screen.
#include <QApplication>

#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/navigation_state.h"
#include "data/product_configuration.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "documents/article/hyperlink.h"
#include "platform/messages.h"
#include "screens/vehicle/pick.h"
#include "screens/vehicle/vehicle_resolution.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/error_report.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

namespace {

using namespace shell;

// Handles the commands that move the user between the front screen, the vehicle pick screen and
// the repair screens. The steps are linked by posted and sent messages: a chosen vehicle leads to
// OnVehicleSelected, which selects a product and, in the plain repair case, ends in
// OpenCategoryScreen. repostCommand_ is the shared state that holds the step back; OnSelectVehicle
// and OnRepairScreen treat finding their own command there as such a step. skipPickScreen_ lets
// the pick screen be passed over, and g_currentVehicle and g_navigationState carry the choice from
// screen to screen.
constexpr int kErrorNoMemory = 14;
constexpr int kErrorNoProduct = 27;
constexpr int kLayoutFrontScreen = 1;
constexpr int kLayoutFrontScreenScantool = 0;
constexpr int kLayoutVehicleSelection = 2;
constexpr uint8_t kFirstDataSetBit = 0x80;

}  // namespace

// Bits are tried from 0x80 down to 0x01, so the highest set bit that g_nDataSetMask lets through
// decides, and its position counted from the top is the index into the map. With data sets 0x28
// and mask 0xFF, bit 0x20 is met at i = 2 and the third entry is returned. No matching bit, or a
// map that is too short, gives an empty string.
QString FirstDataSetCode(const QString& productType) {
    const QStringList& map = DataSetProductMap(productType);
    int i = 0;
    for (unsigned bit = kFirstDataSetBit; bit != 0; bit >>= 1, ++i) {
        if ((g_nVehicleDataSets & bit & g_nDataSetMask) != 0) return map.value(i).trimmed();
    }
    return {};
}

void CMainFrame::RememberSkipPickScreen() {
    // Only the first call stores the value, so a later call made after ClearSkipPickScreen cannot
    // replace it with 0.
    if (skipPickRemembered_) return;
    skipPickRemembered_ = true;
    rememberedSkipPick_ = skipPickScreen_;
}

void CMainFrame::RestoreSkipPickScreen() {
    skipPickScreen_ = rememberedSkipPick_;
}

void CMainFrame::ClearSkipPickScreen() {
    skipPickScreen_ = 0;
}

void CMainFrame::OnHome() {
    CloseFloatingDialog();
    FreeHyperlink();
    StopScantoolRealTime();
    if (CurrentProductConfiguration().tsbEdition) {
        RestoreSkipPickScreen();
        AddHiddenButton(kCmdSelectVehicle);
        AddHiddenButton(kCmdSelectVehicleAlt);
        g_currentVehicle.yearName.clear();
        g_currentVehicle.makeName.clear();
        g_currentVehicle.modelName.clear();
    }
    g_navigationState.categoryTitle.clear();
    SetCurrentScreen(nullptr);
    app_.SetHelpContext(0);
    SetToolbarLayout(scantoolEnabled_ ? kLayoutFrontScreenScantool : kLayoutFrontScreen);
    repostCommand_ = kCmdHome;
}

void CMainFrame::OnSelectVehicle() {
    // With the pick screen skipped, a step back to it would only post kCmdRepairScreen and lead
    // forward again, so it goes on to Home.
    if (repostCommand_ == kCmdSelectVehicle && skipPickScreen_ != 0) {
        repostCommand_ = kCmdHome;
        platform::PostCommand(this, repostCommand_);
        return;
    }
    if (DiscLibGetProductCount(GetDiscLibrary()) == 0) {
        ReportErrorBrief(kErrorNoProduct, kSourceProgram, QString(), ZOV_FRAME_HERE);
        platform::PostCommand(this, kCmdHome);
        return;
    }
    if (!g_currentVehicle.filesOpen) {
        SelectProductFromIni();
        QString dataPath;
        DiscLibGetCurrentDataPath(GetDiscLibrary(), dataPath);
        SetVehicleDataDir(dataPath);
    }
    g_navigationState.categoryTitle.clear();
    g_navigationState.sectionTitle.clear();
    g_navigationState.categoryIndex = -1;
    g_navigationState.sectionIndex = -1;
    if (skipPickScreen_ != 0) {
        platform::PostCommand(this, kCmdRepairScreen);
        return;
    }
    const int templateId = multipleListBoxes_ ? CPick::kMultipleListsTemplate : CPick::kSingleListTemplate;
    auto* pick = new (std::nothrow) CPick(templateId, this, GetScreenRect());
    if (!pick) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return;
    }
    SetCurrentScreen(pick);
    const bool tsbEdition = CurrentProductConfiguration().tsbEdition;
    if (tsbEdition) {
        AddHiddenButton(kCmdSelectVehicle);
        AddHiddenButton(kCmdSelectVehicleAlt);
    }
    SetToolbarLayout(kLayoutVehicleSelection);
    if (!tsbEdition) {
        repostCommand_ = kCmdHome;
    } else if (repostCommand_ == kCmdSelectVehicle) {
        repostCommand_ = kCmdRepairScreen;
    }
}

void CMainFrame::OnVehicleSelected() {
    const ProductConfiguration& configuration = CurrentProductConfiguration();
    // Must come before RestoreSkipPickScreen, because the pre-selection tests skipPickScreen_ as
    // it stands now and the restore may change it.
    if (configuration.tsbEdition) PreselectSingleVehicle();
    RestoreSkipPickScreen();
    DestroySavedScreen();
    if (configuration.olvenmarkProduct && estimateMode_) {
        SelectProduct(GetDiscLibrary(), QString::fromLatin1(kEstimateProductType),
                      FirstDataSetCode(QString::fromLatin1(kEstimateProductType)));
        return;
    }
    if (configuration.tsbEdition && !configuration.olvenmarkProduct && EnterTsbEdition()) return;
    SelectProduct(GetDiscLibrary(), QString::fromLatin1(kRepairProductType),
                  FirstDataSetCode(QString::fromLatin1(kRepairProductType)));
    OpenCategoryScreen();
}

void CMainFrame::OnRepairScreen() {
    // A skipped category screen would turn a step back into a step forward to the sections, so it
    // goes on to kCmdSelectVehicle; if the pick screen is skipped too, OnSelectVehicle passes it
    // on to Home.
    if (repostCommand_ == kCmdRepairScreen && (skipSingleCategory_ != 0 || categoryOnTitleScreen_)) {
        repostCommand_ = kCmdSelectVehicle;
        platform::PostCommand(this, repostCommand_);
        return;
    }
    // Read before kMsgSetRepairMode is sent, as the test below needs the mode that held on entry.
    const bool wasEstimate = estimateMode_;
    platform::SendMessage(this, kMsgSetRepairMode);
    // In estimate mode a vehicle already chosen is not enough: SelectVehicle(true) has to succeed
    // and leave vehicleChosen set.
    const bool chosen = (!wasEstimate && g_currentVehicle.vehicleChosen) ||
                        (SelectVehicle(true) != 0 && g_currentVehicle.vehicleChosen);
    if (chosen) {
        platform::SendMessage(this, kMsgVehicleSelected);
    } else {
        platform::SendMessage(this, platform::WM_COMMAND, kCmdPreviousScreen);
    }
}

void CMainFrame::OnRestoreVehicle() {
    if (!currentScreen_) return;
    int selected = 0;
    // Away from the pick screen, the stored vehicle and repair mode are put back before the
    // selection runs.
    if (qobject_cast<CPick*>(currentScreen_.data())) {
        selected = SelectVehicle(false);
    } else {
        RestoreCurrentVehicle();
        platform::SendMessage(this, kMsgSetRepairMode);
        selected = SelectVehicle(false);
    }
    if (selected == 0) {
        platform::PostCommand(this, kCmdHome);
    } else {
        SelectProduct(GetDiscLibrary(), QString::fromLatin1(kRepairProductType),
                      FirstDataSetCode(QString::fromLatin1(kRepairProductType)));
    }
    RebuildMenus(nullptr);
    if (currentScreen_) currentScreen_->setFocus();
}
