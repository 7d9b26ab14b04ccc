/*
 * Turns a year, make and model given by code or by name into positions in g_pYearList, g_pMakeList
 * and g_pModelList, and fills in whichever of code and name was missing. The calls go from year to
 * make to model, because each list is built from the codes found before it. ResolveGroupModel
 * builds no model list: it searches the one ResolveModel left and needs its modelCount. The
 * resolvers return 1 for success and 0 for failure, and write names and cleared positions to the
 * shared g_currentVehicle.
 */
#include "screens/vehicle/vehicle_resolution.h"

#include <vector>

#include "data/current_vehicle.h"
#include "data/make_prefix_ini.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"

namespace {

template <typename Entry>
QString ShortName(const Entry& entry) {
    return entry.nameText().left(kShortNameLength);
}

// The position of the entry whose short name equals the name without regard to case; -1 none.
template <typename Entry>
int FindByName(const std::vector<Entry>& list, int count, const QString& name) {
    // Both sides are cut to kShortNameLength, so a longer name still finds its entry; names that
    // differ only after that length count as equal, and the first one wins.
    const QString wanted = name.left(kShortNameLength);
    // Bounded by the count and by the list's size, so a count larger than the list cannot read
    // past its end.
    for (int i = 0; i < count && i < int(list.size()); ++i) {
        if (ShortName(list[i]).compare(wanted, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

int FindCode(const std::vector<CodeNameEntry>& list, int count, uint8_t code) {
    for (int i = 0; i < count && i < int(list.size()); ++i) {
        if (list[i].code == code) return i;
    }
    return -1;
}

int FindModelCode(int count, uint16_t code) {
    for (int i = 0; i < count && i < int(g_pModelList.size()); ++i) {
        if (g_pModelList[i].code.value() == code) return i;
    }
    return -1;
}

// Code first, else name: the found entry's position, with the other of code and name filled in.
int ResolveCodeName(const std::vector<CodeNameEntry>& list, int count, uint8_t& code, QString& name) {
    int found = -1;
    // A nonzero code decides alone: if code 7 is not in the list the result is -1, even when a
    // name was given too. Code 0 with an empty name also gives -1.
    if (code != 0) {
        found = FindCode(list, count, code);
        if (found >= 0) name = ShortName(list[size_t(found)]);
    } else if (!name.isEmpty()) {
        found = FindByName(list, count, name);
        if (found >= 0) code = list[size_t(found)].code;
    }
    return found;
}

}  // namespace

int ResolveYear(uint8_t& yearCode, QString& yearName, int16_t& yearIndex) {
    int count = 0;
    QString failed;
    BuildYearList(count, failed);
    const int found = ResolveCodeName(g_pYearList, count, yearCode, yearName);
    // On failure yearIndex and the current vehicle's year name keep their old values.
    if (found < 0) return 0;
    g_currentVehicle.yearName = yearName;
    yearIndex = int16_t(found);
    return 1;
}

int ResolveMake(uint8_t yearCode, uint8_t& makeCode, QString& makeName, int16_t& makeIndex) {
    // The old make and model are dropped before the search, so a failed one leaves none behind. A
    // makeName that refers to g_currentVehicle.makeName is emptied here as well, so a search by
    // name needs a string of its own.
    g_currentVehicle.makeIndex = -1;
    g_currentVehicle.modelIndex = -1;
    g_currentVehicle.makeName.clear();
    g_currentVehicle.modelName.clear();
    int count = 0;
    QString failed;
    BuildMakeList(yearCode, count, failed);
    const int found = ResolveCodeName(g_pMakeList, count, makeCode, makeName);
    if (found < 0) return 0;
    g_currentVehicle.makeName = makeName;
    makeIndex = int16_t(found);
    return 1;
}

int ResolveModel(uint8_t yearCode, uint8_t makeCode, QString& modelName, uint16_t& modelGroupCode,
                 int16_t& modelIndex, int& modelCount) {
    g_currentVehicle.modelIndex = -1;
    g_currentVehicle.modelName.clear();
    modelCount = 0;
    QString failed;
    BuildModelList(yearCode, makeCode, modelCount, failed);
    // The list and modelCount are already built at this point, so ResolveGroupModel can use them
    // although this returns 0.
    if (g_nVehicleDataMode != kVehicleListFiles) return 0;

    int found = -1;
    if (modelGroupCode != 0) {
        VehicleCode generic;
        // A group code is swapped for its generic model's code only when the call returns 0 and
        // that code is nonzero; otherwise it is searched as given. The caller's modelGroupCode
        // keeps the new value even if the search then fails.
        if (ResolveGenericModel(yearCode, makeCode, VehicleCode::fromValue(modelGroupCode), generic) == 0 &&
            !generic.isZero())
            modelGroupCode = generic.value();
        found = FindModelCode(modelCount, modelGroupCode);
        if (found >= 0) modelName = ShortName(g_pModelList[size_t(found)]);
    } else if (!modelName.isEmpty()) {
        found = FindByName(g_pModelList, modelCount, modelName);
        if (found >= 0) modelGroupCode = g_pModelList[size_t(found)].code.value();
    }
    if (found < 0) return 0;
    g_currentVehicle.modelName = modelName;
    modelIndex = int16_t(found);
    return 1;
}

// Tries the model code first, then the group, then the name; a nonzero code that is not found does
// not fall through to the next.
int ResolveGroupModel(uint8_t yearCode, uint8_t makeCode, QString& modelName, uint16_t modelGroupCode,
                      uint16_t& modelCode, int16_t& modelIndex, int modelCount) {
    int found = -1;
    if (modelCode != 0) {
        found = FindModelCode(modelCount, modelCode);
        if (found >= 0) modelName = ShortName(g_pModelList[size_t(found)]);
    } else if (modelGroupCode != 0) {
        int groupCount = 0;
        BuildGroupModelList(yearCode, makeCode, VehicleCode::fromValue(modelGroupCode), groupCount);
        if (groupCount <= 0 || g_pGroupModelList.empty()) return 0;
        // Success without a choice: for a group of 3 models this returns 1 with modelCode still 0
        // and modelIndex untouched, so callers must check modelCode as well. A group of one model
        // is resolved to that model below.
        if (groupCount > 1) return 1;
        const uint16_t onlyModel = g_pGroupModelList.front().code.value();
        found = FindModelCode(modelCount, onlyModel);
        if (found >= 0) {
            modelName = ShortName(g_pModelList[size_t(found)]);
            modelCode = onlyModel;
        }
    } else if (!modelName.isEmpty()) {
        found = FindByName(g_pModelList, modelCount, modelName);
        if (found >= 0) modelCode = g_pModelList[size_t(found)].code.value();
    }
    if (found < 0) return 0;
    g_currentVehicle.modelName = modelName;
    modelIndex = int16_t(found);
    return 1;
}

// Positions are not saved, since they hold only for the lists built at the time.
void SaveCurrentVehicle() {
    SavedVehicle& saved = g_currentVehicle.saved;
    saved.yearCode = g_currentVehicle.yearCode;
    saved.makeCode = g_currentVehicle.makeCode;
    saved.modelGroupCode = g_currentVehicle.modelGroupCode;
    saved.modelCode = g_currentVehicle.modelCode;
    saved.yearName = g_currentVehicle.yearName;
    saved.makeName = g_currentVehicle.makeName;
    saved.modelName = g_currentVehicle.modelName;
}

// The positions in g_currentVehicle are left as they are, so they need resolving again before they
// are used with the restored codes.
void RestoreCurrentVehicle() {
    const SavedVehicle& saved = g_currentVehicle.saved;
    g_currentVehicle.yearCode = saved.yearCode;
    g_currentVehicle.makeCode = saved.makeCode;
    g_currentVehicle.modelGroupCode = saved.modelGroupCode;
    g_currentVehicle.modelCode = saved.modelCode;
    g_currentVehicle.yearName = saved.yearName;
    g_currentVehicle.makeName = saved.makeName;
    g_currentVehicle.modelName = saved.modelName;
}

void ClosePickFiles() {
    CloseVehicleFiles();
    // Only these two flags are reset here, not the codes and names.
    g_currentVehicle.filesOpen = false;
    g_currentVehicle.vehicleChosen = false;
}

int16_t HasMakePrefix() {
    QString prefix;
    // Only whether a prefix exists matters here; its text is discarded.
    return CMakePrefixIni().GetMakePrefix(g_currentVehicle.makeName, prefix) ? 1 : 0;
}
