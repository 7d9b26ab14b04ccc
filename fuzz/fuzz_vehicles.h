// What the fuzz targets of the vehicle files share: the disc copy's INDEX folder as the vehicle data,
// read from its flat indexes or from its list files, and the walk over its years, makes and models.
#pragma once

#include <QString>
#include <cstdlib>
#include <vector>

#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"

namespace fuzz {

inline const QString kVehicleFolder = QStringLiteral("C:\\DISC\\INDEX");

// Drops what the last input left: its files closed, its lists emptied, both data sets chosen.
inline void ForgetVehicles() {
    CloseVehicleFiles();
    FreeVehicleLists();
    g_nDataSetMask = kDomesticDataSet | kImportDataSet;
}

// The vehicles of the disc copy's flat indexes; false when they do not open.
inline bool OpenDiscVehicleIndexes() {
    ForgetVehicles();
    SetVehicleDataMode(QString(), 0);
    SetVehicleDataDir(kVehicleFolder);
    QString failed;
    return OpenVehicleFiles(failed) == 0;
}

// The vehicles of the disc copy's list files, which each build opens itself.
inline void UseDiscVehicleListFiles() {
    ForgetVehicles();
    SetVehicleDataMode(kVehicleFolder, kVehicleListFiles);
}

inline void ReleaseDiscVehicles() {
    CloseVehicleFiles();
    FreeVehicleLists();
    SetVehicleDataMode(QString(), 0);
}

// The first `count` entries of a list just built; a count beyond the list is a fault.
template <typename Entry>
std::vector<Entry> Built(int count, const std::vector<Entry>& list) {
    if (count < 0 || size_t(count) > list.size()) std::abort();
    return {list.begin(), list.begin() + count};
}

// Lists the years, each year's makes and each make's models, the first `most` of each, and hands
// every vehicle listed to visit(year, make, model). Each build must end with a count that names
// entries of its list.
template <typename Visit>
void ForEachListedVehicle(size_t most, Visit visit) {
    QString path;
    int years = 0;
    (void)BuildYearList(years, path);
    const std::vector<CodeNameEntry> yearList = Built(years, g_pYearList);
    for (size_t y = 0; y < yearList.size() && y < most; ++y) {
        int makes = 0;
        (void)BuildMakeList(yearList[y].code, makes, path);
        const std::vector<CodeNameEntry> makeList = Built(makes, g_pMakeList);
        for (size_t m = 0; m < makeList.size() && m < most; ++m) {
            int models = 0;
            (void)BuildModelList(yearList[y].code, makeList[m].code, models, path);
            const std::vector<ModelNameEntry> modelList = Built(models, g_pModelList);
            for (size_t v = 0; v < modelList.size() && v < most; ++v)
                visit(yearList[y].code, makeList[m].code, modelList[v].code);
        }
    }
}

}  // namespace fuzz
