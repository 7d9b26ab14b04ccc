// The year, make, model and model-group walks over VEHICLE.DAT, with names from INDEX2.IDX. The
// year and make walks skip a whole year or make with one Get Greater from a key padded with 0xFF.
#include <algorithm>
#include <cstring>

#include "data/vehicle_database.h"
#include "data/vehicle_db_state.h"
#include "data/vehicle_list_files.h"

using namespace vehicle_db;

namespace {

constexpr uint8_t kLastMake = 0xFF;
constexpr uint16_t kLastModel = 0xFFFF;

bool WalkFailed(int status) {
    return status != 0 && status != kStatusEndOfFile;
}

// Must follow a successful GetName directly, as the next one overwrites the slot.
template <typename Entry>
void CopyName(Entry& entry) {
    std::memcpy(entry.name.data(), NameField(), entry.name.size());
}

template <typename Entry>
void SortByName(std::vector<Entry>& list) {
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        return CompareNamesNoCase(a.name.data(), b.name.data(), int(a.name.size())) < 0;
    });
}

CodeNameEntry CodeEntry(uint8_t code) {
    CodeNameEntry entry;
    entry.code = code;
    return entry;
}

ModelNameEntry ModelEntry(VehicleCode code) {
    ModelNameEntry entry;
    entry.code = code;
    return entry;
}

}  // namespace

// Collects the codes first and fetches the names afterwards. pathOut is written only in the
// list-file mode.
int BuildYearList(int& count, QString& pathOut) {
    if (g_nVehicleDataMode == kVehicleListFiles) return BuildYearListFromListFiles(count, pathOut);
    g_pYearList.clear();
    count = 0;
    SetKey0(0, 0, 0);
    int status = GetVehicle(kOpGetGreaterOrEqual, 0);
    while (int(g_pYearList.size()) < kVehicleListLimit && status == 0) {
        const VehicleRecord record = CurrentVehicleRecord();
        // Only a qualifying record allows the jump to the next year. After any other record the
        // walk moves one step, since a later record of the same year may still qualify.
        if (Qualifies(record)) {
            g_pYearList.push_back(CodeEntry(record.year));
            // The highest make and model form a key behind the year's other records, so Get
            // Greater lands on the next year.
            SetKey0(record.year, kLastMake, kLastModel);
            status = GetVehicle(kOpGetGreater, 0);
        } else {
            status = GetVehicle(kOpGetNext, 0);
        }
    }
    count = int(g_pYearList.size());
    bool named = true;
    for (CodeNameEntry& entry : g_pYearList) {
        if (GetName(kNameYear, entry.code, 0, 0) != 0) {
            named = false;
            break;
        }
        CopyName(entry);
    }
    if (g_pYearList.empty()) return kVdbNoYears;
    // When a name is missing, the years stay listed and counted, with blank names from that entry
    // on.
    return named ? 0 : kVdbNoYearNames;
}

int BuildMakeList(uint8_t year, int& count, QString& pathOut) {
    if (g_nVehicleDataMode == kVehicleListFiles) return BuildMakeListFromListFiles(year, count, pathOut);
    g_pMakeList.clear();
    count = 0;
    SetKey0(year, 0, 0);
    int status = GetVehicle(kOpGetGreaterOrEqual, 0);
    while (int(g_pMakeList.size()) < kVehicleListLimit && status == 0) {
        const VehicleRecord record = CurrentVehicleRecord();
        // The search does not stop at the year by itself; the first record of another year ends
        // the walk with status 0.
        if (record.year != year) break;
        if (Qualifies(record)) {
            g_pMakeList.push_back(CodeEntry(record.make));
            // Moves past the remaining models of this make, so a make is listed once.
            SetKey0(year, record.make, kLastModel);
            status = GetVehicle(kOpGetGreater, 0);
        } else {
            status = GetVehicle(kOpGetNext, 0);
        }
    }
    count = int(g_pMakeList.size());
    if (WalkFailed(status) || g_pMakeList.empty()) return kVdbNoMakes;
    for (CodeNameEntry& entry : g_pMakeList) {
        const int nameStatus = GetName(kNameMake, 0, entry.code, 0);
        // An end-of-file status only means that this make has no name: it stays in the list with a
        // blank one, which sorts first. Other statuses end the build.
        if (WalkFailed(nameStatus)) return kVdbNoMakes;
        if (nameStatus == 0) CopyName(entry);
    }
    SortByName(g_pMakeList);
    return 0;
}

// Walks key 1, so records come by group and then by model. The names are fetched after the walk,
// and the list is sorted only when all of them were found.
int BuildModelList(uint8_t year, uint8_t make, int& count, QString& pathOut) {
    if (g_nVehicleDataMode == kVehicleListFiles)
        return BuildModelListFromListFiles(year, make, count, pathOut);
    g_pModelList.clear();
    count = 0;
    SetKey1(year, make, 0, 0);
    int status = GetVehicle(kOpGetGreaterOrEqual, 1);
    while (int(g_pModelList.size()) < kVehicleListLimit && status == 0) {
        const VehicleRecord record = CurrentVehicleRecord();
        if (record.year != year || record.make != make) break;
        if (Qualifies(record)) g_pModelList.push_back(ModelEntry(record.model));
        // The next model of the group; past the last code the walk goes on to the next group
        // instead of starting the group again.
        const uint16_t model = record.model.value();
        if (model == kLastModel) {
            SetKey1(year, make, record.group.value(), kLastModel);
            status = GetVehicle(kOpGetGreater, 1);
        } else {
            // Asking for the next higher code skips further records with the same group and model:
            // after model 0x0120 the search starts at 0x0121.
            SetKey1(year, make, record.group.value(), model + 1);
            status = GetVehicle(kOpGetGreaterOrEqual, 1);
        }
    }
    count = int(g_pModelList.size());
    if (WalkFailed(status) || g_pModelList.empty()) return kVdbNoModels;
    for (ModelNameEntry& entry : g_pModelList) {
        // Stricter than the make list: a single missing model name fails the build, and the list
        // stays unsorted.
        if (GetName(kNameModel, year, make, entry.code.value()) != 0) return kVdbNoModels;
        CopyName(entry);
    }
    SortByName(g_pModelList);
    return 0;
}

// Fills g_pModelList like BuildModelList, so the two replace each other's result. It walks key 0
// and takes its names from the model-group names.
int BuildModelGroupList(uint8_t year, uint8_t make, int& count) {
    g_pModelList.clear();
    count = 0;
    SetKey0(year, make, 0);
    int status = GetVehicle(kOpGetGreaterOrEqual, 0);
    while (int(g_pModelList.size()) < kVehicleListLimit && status == 0) {
        const VehicleRecord record = CurrentVehicleRecord();
        if (record.year != year || record.make != make) break;
        if (Qualifies(record)) g_pModelList.push_back(ModelEntry(record.model));
        // Get Greater from the model just seen passes over its other records, so each model code
        // is listed at most once.
        SetKey0(year, make, record.model.value());
        status = GetVehicle(kOpGetGreater, 0);
    }
    count = int(g_pModelList.size());
    if (WalkFailed(status) || g_pModelList.empty()) return kVdbNoModels;
    for (ModelNameEntry& entry : g_pModelList) {
        const int nameStatus = GetName(kNameModelGroup, year, make, entry.code.value());
        // A group without a name is kept with a blank one, as in the make list.
        if (WalkFailed(nameStatus)) return kVdbNoModels;
        if (nameStatus == 0) CopyName(entry);
    }
    SortByName(g_pModelList);
    return 0;
}

// Lists every record of the group in model-code order, without the Qualifies filter, the list
// limit or the sort by name that the other walks apply.
int BuildGroupModelList(uint8_t year, uint8_t make, VehicleCode groupCode, int& count) {
    g_pGroupModelList.clear();
    count = 0;
    // Model 0 places the key at the start of the group.
    SetKey1(year, make, groupCode.value(), 0);
    int status = GetVehicle(kOpGetGreaterOrEqual, 1);
    while (status == 0) {
        const VehicleRecord record = CurrentVehicleRecord();
        if (record.year != year || record.make != make || record.group != groupCode) break;
        g_pGroupModelList.push_back(ModelEntry(record.model));
        status = GetVehicle(kOpGetNext, 1);
    }
    if (WalkFailed(status)) {
        // A failed walk leaves no partial list here; count is still 0, so the two agree.
        g_pGroupModelList.clear();
        return status;
    }
    count = int(g_pGroupModelList.size());
    int result = 0;
    for (ModelNameEntry& entry : g_pGroupModelList) {
        result = GetName(kNameModel, year, make, entry.code.value());
        // A model whose name is not found keeps a blank one, and the loop goes on to the next.
        if (result == 0) CopyName(entry);
    }
    return result;
}
