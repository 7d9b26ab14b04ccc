/*
 * Opens the vehicle files and decides whether the current vehicle can be accepted, with
 * g_currentVehicle carrying the state between the steps. SelectVehicle sets data mode 0, reopens
 * the files, narrows the model group if asked, then looks the codes up and checks the data sets.
 * Its failures return through BackToListFiles, which goes back to the list files where the product
 * has them.
 */
#include "screens/vehicle/vehicle_selection.h"

#include <QString>

#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "screens/vehicle/model_selection_dlg.h"
#include "screens/vehicle/vehicle_resolution.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

namespace {

constexpr int kFailedPathLength = 80;

QString ProgramPath() {
    QString path;
    GetProgramPath(&path);
    return path;
}

// The lists come from the list files again after a failed selection.
int BackToListFiles() {
    // A product without list files stays in the mode that SelectVehicle set.
    if (CurrentProductConfiguration().vehicleListFiles) {
        SetVehicleDataMode(ProgramPath(), kVehicleListFiles);
        OpenPickFiles();
    }
    return 0;
}

// Narrows the current model group to one model; false when the user gave no choice.
bool ChooseGroupModel() {
    CModelSelectionDlg dialog(nullptr);
    // A count of 1 or 0 leaves nothing to ask, so it passes without the dialog.
    if (dialog.GetGroupModelCount() <= 1) return true;
    if (Shell()) Shell()->EnableToolbar(0);
    dialog.exec();
    if (Shell()) Shell()->EnableToolbar(1);
    return dialog.Chosen();
}

}  // namespace

int OpenPickFiles() {
    // Cleared before anything can fail, so a failed open does not leave an earlier vehicle marked
    // as chosen.
    g_currentVehicle.vehicleChosen = false;
    if (g_currentVehicle.filesOpen) ClosePickFiles();
    SelectProductFromIni();
    // Without a current data source the directory stays as it was.
    QString dataPath = GetVehicleDataDir();
    DiscLibGetCurrentDataPath(GetDiscLibrary(), dataPath);
    SetVehicleDataDir(dataPath);
    QString failed;
    const int status = OpenVehicleFiles(failed);
    if (status != 0) {
        ReportError(uint32_t(status), kSourceDatabase,
                    QStringLiteral("Unable to open ") + failed.left(kFailedPathLength), ZOV_HERE);
        return 0;
    }
    g_currentVehicle.filesOpen = true;
    return 1;
}

int SelectVehicle(bool withModelSelection) {
    SetVehicleDataMode(ProgramPath(), 0);
    if (!OpenPickFiles()) return BackToListFiles();
    if (withModelSelection && !ChooseGroupModel()) return BackToListFiles();

    const CurrentVehicle& vehicle = g_currentVehicle;
    if (LookupVehicle(vehicle.yearCode, vehicle.makeCode, vehicle.modelCode) != 0) {
        const uint32_t error = CurrentProductConfiguration().maintenanceEdition
                                   ? kMaintenanceVehicleNotFoundError
                                   : kVehicleNotFoundError;
        ReportErrorBrief(error, kSourceProgram, QString(), ZOV_HERE);
        return BackToListFiles();
    }
    // One common bit is enough: data sets 0b10 pass a mask of 0b11 but not one of 0b01.
    if (g_nVehicleDataSets & g_nDataSetMask) {
        g_currentVehicle.vehicleChosen = true;
        return 1;
    }
    // A vehicle with the domestic bit gets the domestic message even when it has other bits too.
    const uint32_t error =
        (g_nVehicleDataSets & kDomesticDataSet) ? kNeedsDomesticDataError : kNeedsImportDataError;
    ReportErrorBrief(error, kSourceProgram, QString(), ZOV_HERE);
    return BackToListFiles();
}
