// Pre-selection: when vehicle selection is skipped, the frame chooses the pseudo-vehicle that stands
// for every vehicle (year "1901", make and model "ALL") itself.
#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/navigation_state.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "platform/messages.h"
#include "shared/error_report.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

// Fills g_currentVehicle without showing the pick screen, on a call from OnVehicleSelected in the
// TSB edition. The vehicle files are opened on first need, then the year, make and model lists are
// built in that order, since the make and model lists are keyed by the codes found before them.
// Once the indexes are reset, a step that fails returns at once and leaves the later ones at -1,
// so they tell how far the search came.
constexpr int kErrorNoProduct = 27;
const QString PreselectedYear = QStringLiteral("1901");
const QString kEveryMakeOrModel = QStringLiteral("ALL");

// The smaller of count and the list's size bounds the search, so a count larger than the list
// cannot read past its end. The first exact match wins: looking for 1901 in 1999, 1901, 1901 gives
// 1, and -1 means not found.
template <typename Entry>
int FindName(const std::vector<Entry>& list, int count, const QString& name) {
    const int limit = std::min(count, static_cast<int>(list.size()));
    for (int i = 0; i < limit; ++i) {
        if (list[static_cast<size_t>(i)].nameText() == name) return i;
    }
    return -1;
}

}  // namespace

void CMainFrame::PreselectSingleVehicle() {
    if (skipPickScreen_ == 0) return;
    AddHiddenButton(kCmdSelectVehicle);
    AddHiddenButton(kCmdSelectVehicleAlt);
    CurrentVehicle& vehicle = g_currentVehicle;
    // If the year is found but no make is called ALL, yearIndex is set while makeIndex and
    // modelIndex keep this -1.
    vehicle.yearIndex = vehicle.makeIndex = vehicle.modelIndex = -1;
    if (DiscLibGetProductCount(GetDiscLibrary()) == 0) {
        ReportErrorBrief(kErrorNoProduct, kSourceProgram, QString(), ZOV_FRAME_HERE);
        platform::PostCommand(this, kCmdHome);
        return;
    }
    if (!vehicle.filesOpen) {
        SelectProduct(GetDiscLibrary(), QString::fromLatin1(kRepairProductType), QString());
        QString dataPath;
        DiscLibGetCurrentDataPath(GetDiscLibrary(), dataPath);
        SetVehicleDataDir(dataPath);
        QString failed;
        if (const int status = OpenVehicleFiles(failed); status != 0) {
            ReportError(static_cast<uint32_t>(status), kSourceDatabase,
                        QStringLiteral("Unable to open ") + failed, ZOV_FRAME_HERE);
            platform::PostCommand(this, kCmdHome);
            return;
        }
        // Set only after a successful open, so a failed one is tried again on the next call.
        vehicle.filesOpen = true;
    }
    int count = 0;
    QString path;
    if (BuildYearList(count, path) != 0) return;
    const int year = FindName(g_pYearList, count, PreselectedYear);
    if (year < 0) return;
    vehicle.yearIndex = static_cast<int16_t>(year);
    vehicle.yearName = PreselectedYear;
    vehicle.yearCode = g_pYearList[static_cast<size_t>(year)].code;
    if (BuildMakeList(vehicle.yearCode, count, path) != 0) return;
    const int make = FindName(g_pMakeList, count, kEveryMakeOrModel);
    if (make < 0) return;
    vehicle.makeIndex = static_cast<int16_t>(make);
    vehicle.makeName = kEveryMakeOrModel;
    vehicle.makeCode = g_pMakeList[static_cast<size_t>(make)].code;
    if (BuildModelList(vehicle.yearCode, vehicle.makeCode, count, path) != 0) return;
    const int model = FindName(g_pModelList, count, kEveryMakeOrModel);
    if (model < 0) return;
    vehicle.modelIndex = static_cast<int16_t>(model);
    g_navigationState.categoryCount = 0;
    vehicle.modelName = kEveryMakeOrModel;
    // The look-up that follows takes the vehicle by its codes.
    vehicle.modelCode = vehicle.modelGroupCode = g_pModelList[static_cast<size_t>(model)].code;
}
