/*
 * Holds the choice made so far as indexes and names, and turns the global vehicle lists into rows
 * for the screen. Fill rebuilds the list of a step and returns its rows; Choose takes a row of
 * that result back to its entry and records it. The indexes point into g_pYearList, g_pMakeList
 * and g_pModelList, so they hold only until a list is rebuilt, after which FindMakeAgain and
 * FindModelAgain look the names up anew. PrepareVehicleCodes finally derives the codes in
 * g_currentVehicle from the indexes.
 */
#include "screens/vehicle/pick_selection.h"

#include "data/current_vehicle.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "screens/vehicle/pick_toggle_state.h"
#include "screens/vehicle/vehicle_resolution.h"

namespace {

// The pseudo-year of the equipment makers, and the one of every vehicle, which the bulletin edition's
// year list leaves out; the one make of the equipment makers.
const QString kEquipmentYear = QStringLiteral("1902");
const QString kEveryVehicleYear = QStringLiteral("1901");
const QString kEquipmentMake = QStringLiteral("ALL");

QString Trimmed(const QString& name) {
    QString text = name;
    while (!text.isEmpty() && (text.back() == QLatin1Char(' ') || text.back() == QChar(0)))
        text.chop(1);
    return text;
}

// An index must lie within both the count of the last build and the vector itself. An index of -1,
// for no choice, fails as well.
template <typename Entry>
bool Valid(const std::vector<Entry>& list, int count, int index) {
    return index >= 0 && index < count && index < int(list.size());
}

// The position of the entry with exactly that short name (case counts); -1 none.
template <typename Entry>
int FindShortName(const std::vector<Entry>& list, int count, const QString& name) {
    // Both sides are cut to the short length, so two longer names that begin alike count as the
    // same and the first one wins.
    const QString wanted = name.left(kShortNameLength);
    for (int i = 0; i < count && i < int(list.size()); ++i) {
        if (list[size_t(i)].nameText().left(kShortNameLength) == wanted) return i;
    }
    return -1;
}

// The position of the entry whose name, without trailing blanks, is exactly that; -1 none.
template <typename Entry>
int FindExactName(const std::vector<Entry>& list, int count, const QString& name) {
    for (int i = 0; i < count && i < int(list.size()); ++i) {
        // Just the list's side is trimmed; the name passed in must come without trailing blanks.
        if (Trimmed(list[size_t(i)].nameText()) == name) return i;
    }
    return -1;
}

}  // namespace

PickSelection::PickSelection(bool multipleLists, bool listFiles, bool tsbEdition)
    : multipleLists_(multipleLists), listFiles_(listFiles), tsbEdition_(tsbEdition) {}

// Finds the vehicle's codes in the present lists and takes over the positions. A make is looked up
// only under a year that was found, and a model only under such a make; whatever is not found ends
// at -1.
void PickSelection::RestoreCurrentVehicle() {
    CurrentVehicle& vehicle = g_currentVehicle;
    QString year, make, model;
    int16_t yearAt = -1, makeAt = -1, modelAt = -1;
    if (ResolveYear(vehicle.yearCode, year, yearAt)) {
        // The counts are taken over with the lists, since Valid rejects any index beyond them.
        yearCount_ = int(g_pYearList.size());
        if (ResolveMake(vehicle.yearCode, vehicle.makeCode, make, makeAt)) {
            makeCount_ = int(g_pMakeList.size());
            // Group and model codes pass through plain numbers, because the resolving calls may
            // change them; the results are wrapped and stored afterwards.
            uint16_t group = vehicle.modelGroupCode.value();
            ResolveModel(vehicle.yearCode, vehicle.makeCode, model, group, modelAt, modelCount_);
            vehicle.modelGroupCode = VehicleCode::fromValue(group);
            uint16_t code = vehicle.modelCode.value();
            ResolveGroupModel(vehicle.yearCode, vehicle.makeCode, model, group, code, modelAt, modelCount_);
            vehicle.modelCode = VehicleCode::fromValue(code);
        }
    }
    yearIndex = vehicle.yearIndex = yearAt;
    makeIndex = vehicle.makeIndex = makeAt;
    modelIndex = vehicle.modelIndex = modelAt;
    if (yearAt < 0) vehicle.yearName.clear();
    yearName = vehicle.yearName;
    // Keeps the chain whole: no make without a year and, below, no model without a make.
    if (yearIndex < 0) {
        makeIndex = modelIndex = vehicle.makeIndex = vehicle.modelIndex = -1;
        vehicle.makeName.clear();
        vehicle.modelName.clear();
    }
    if (makeIndex < 0) {
        modelIndex = vehicle.modelIndex = -1;
        vehicle.modelName.clear();
    }
    makeName = vehicle.makeName;
    modelName = vehicle.modelName;
}

// Rebuilds the year list and shows it backwards, so a row number is not an entry number and
// rows.entries carries the link.
void PickSelection::FillYears(int fillStep, PickRows& rows) {
    rows.heading = QStringLiteral("Select Year");
    // The restore step looks for the year that the current vehicle names by its code.
    const bool restore = fillStep == kStepRestoreYear;
    // Read before the list is rebuilt; a code of 0 stands for no year and matches nothing below.
    const uint8_t wanted = g_currentVehicle.yearCode;
    if (restore) yearIndex = -1;
    QString failed;
    BuildYearList(yearCount_, failed);
    yearCount_ = std::min(yearCount_, int(g_pYearList.size()));
    if (restore) {
        for (int i = 0; i < yearCount_; ++i) {
            if (g_pYearList[size_t(i)].code != wanted || wanted == 0) continue;
            yearIndex = int16_t(i);
            break;
        }
    }
    // The newest year, last in the list, stands at the top.
    for (int i = yearCount_ - 1; i >= 0; --i) {
        const QString name = Trimmed(g_pYearList[size_t(i)].nameText());
        // Skipped years get no row, and rows.entries still leads from each shown row to its true
        // position.
        if (tsbEdition_ && (name == kEveryVehicleYear || name == kEquipmentYear)) continue;
        rows.rows << name;
        rows.entries.push_back(i);
        if (i == yearIndex) rows.selectedRow = int(rows.rows.size()) - 1;
    }
}

// Builds the maker list as the models of one fixed year and make. If either is absent it returns
// without rows, and modelIndex stays -1.
void PickSelection::FillEquipment(PickRows& rows) {
    rows.heading = QStringLiteral("Select Equipment Manufacturer");
    CurrentVehicle& vehicle = g_currentVehicle;
    yearName.clear();
    makeName.clear();
    modelName.clear();
    // Without the equipment year and make nothing is chosen.
    yearIndex = makeIndex = modelIndex = -1;
    makeCount_ = modelCount_ = 0;
    QString failed;
    BuildYearList(yearCount_, failed);
    yearCount_ = std::min(yearCount_, int(g_pYearList.size()));
    const int year = FindExactName(g_pYearList, yearCount_, kEquipmentYear);
    if (year < 0) return;
    yearIndex = vehicle.yearIndex = int16_t(year);
    vehicle.yearName = kEquipmentYear;
    const uint8_t yearCode = g_pYearList[size_t(year)].code;
    BuildMakeList(yearCode, makeCount_, failed);
    makeCount_ = std::min(makeCount_, int(g_pMakeList.size()));
    const int make = FindExactName(g_pMakeList, makeCount_, kEquipmentMake);
    if (make < 0) return;
    makeIndex = vehicle.makeIndex = int16_t(make);
    // The index points at the fixed make, but its name is kept out of the vehicle here.
    vehicle.makeName.clear();
    BuildModelGroupList(yearCode, g_pMakeList[size_t(make)].code, modelCount_);
    modelCount_ = std::min(modelCount_, int(g_pModelList.size()));
    for (int i = 0; i < modelCount_; ++i) {
        rows.rows << Trimmed(g_pModelList[size_t(i)].nameText());
        rows.entries.push_back(i);
    }
    // The remembered maker supplies the name only if it still lies in the rebuilt list.
    if (Valid(g_pModelList, modelCount_, TsbToggleSave.chosenEquipment))
        modelName = g_pModelList[size_t(TsbToggleSave.chosenEquipment)].nameText();
    modelIndex = TsbToggleSave.selectedEquipment;
    rows.selectedRow = modelIndex < modelCount_ ? modelIndex : -1;
}

// Rebuilds the list for a step and returns heading, rows and the row to select. An unknown step
// gives empty rows.
PickRows PickSelection::Fill(int fillStep) {
    PickRows rows;
    QString failed;
    switch (fillStep) {
        case kStepRestoreYear:
        case kStepYear:
            FillYears(fillStep, rows);
            break;
        case kStepEquipment:
            FillEquipment(rows);
            break;
        case kStepMake: {
            rows.heading = QStringLiteral("Select Make");
            RebuildMakeList();
            for (int i = 0; i < makeCount_; ++i) {
                rows.rows << Trimmed(g_pMakeList[size_t(i)].nameText());
                rows.entries.push_back(i);
            }
            // Makes are shown in list order, so the index is also the row; one beyond the list
            // selects nothing.
            rows.selectedRow = makeIndex < makeCount_ ? makeIndex : -1;
            break;
        }
        case kStepModel: {
            rows.heading = QStringLiteral("Select Model");
            // Without a valid year and make the count stays 0, and the models of an earlier choice
            // are not shown.
            modelCount_ = 0;
            if (Valid(g_pYearList, yearCount_, yearIndex) && Valid(g_pMakeList, makeCount_, makeIndex))
                BuildModelList(g_pYearList[size_t(yearIndex)].code, g_pMakeList[size_t(makeIndex)].code,
                               modelCount_, failed);
            modelCount_ = std::min(modelCount_, int(g_pModelList.size()));
            for (int i = 0; i < modelCount_; ++i) {
                rows.rows << Trimmed(g_pModelList[size_t(i)].nameText());
                rows.entries.push_back(i);
            }
            rows.selectedRow = modelIndex < modelCount_ ? modelIndex : -1;
            break;
        }
        default:
            break;
    }
    return rows;
}

// Records a pick. It returns false and changes nothing when the row or the entry behind it is out
// of range, for example when the list has shrunk since the rows were made.
bool PickSelection::Choose(int chosenStep, int row, const PickRows& rows) {
    if (row < 0 || row >= int(rows.entries.size())) return false;
    const int entry = rows.entries[size_t(row)];
    switch (chosenStep) {
        case kStepYear:
            if (!Valid(g_pYearList, yearCount_, entry)) return false;
            yearIndex = int16_t(entry);
            yearName = g_pYearList[size_t(entry)].nameText();
            return true;
        case kStepMake:
            if (!Valid(g_pMakeList, makeCount_, entry)) return false;
            makeIndex = int16_t(entry);
            makeName = g_pMakeList[size_t(entry)].nameText();
            return true;
        case kStepModel:
        case kStepEquipment:
            if (!Valid(g_pModelList, modelCount_, entry)) return false;
            modelIndex = int16_t(entry);
            modelName = g_pModelList[size_t(entry)].nameText();
            // Remembers the maker outside this object, so that FillEquipment can show it again.
            if (chosenStep == kStepEquipment)
                TsbToggleSave.chosenEquipment = TsbToggleSave.selectedEquipment = modelIndex;
            return true;
        default:
            return false;
    }
}

// Leaves makeIndex as it was, so after a change of year the index may point at another make until
// FindMakeAgain corrects it.
void PickSelection::RebuildMakeList() {
    QString failed;
    makeCount_ = 0;
    if (Valid(g_pYearList, yearCount_, yearIndex))
        BuildMakeList(g_pYearList[size_t(yearIndex)].code, makeCount_, failed);
    makeCount_ = std::min(makeCount_, int(g_pMakeList.size()));
}

// Looks for the chosen make under the present year. On failure the old index and name stay in
// place, and the caller is expected to call ForgetMake.
bool PickSelection::FindMakeAgain() {
    RebuildMakeList();
    // An empty name is ruled out first, as it would match an entry without a name.
    const int found = makeName.isEmpty() ? -1 : FindShortName(g_pMakeList, makeCount_, makeName);
    if (found < 0) return false;
    makeIndex = g_currentVehicle.makeIndex = int16_t(found);
    g_currentVehicle.makeName = makeName;
    g_currentVehicle.makePrefix = HasMakePrefix();
    return true;
}

void PickSelection::ForgetMake() {
    g_currentVehicle.vehicleChosen = false;
    makeIndex = g_currentVehicle.makeIndex = -1;
    makeName.clear();
    g_currentVehicle.makeName.clear();
    // A model has no meaning without its make, so it goes too.
    ForgetModel();
}

void PickSelection::ForgetModel() {
    g_currentVehicle.vehicleChosen = false;
    modelIndex = g_currentVehicle.modelIndex = -1;
    modelName.clear();
    g_currentVehicle.modelName.clear();
}

// Needs yearIndex and makeIndex to be current, since the model list is built from both. Without a
// chosen model it does nothing, not even a rebuild.
void PickSelection::FindModelAgain() {
    if (modelIndex < 0) return;
    QString failed;
    modelCount_ = 0;
    if (Valid(g_pYearList, yearCount_, yearIndex) && Valid(g_pMakeList, makeCount_, makeIndex))
        BuildModelList(g_pYearList[size_t(yearIndex)].code, g_pMakeList[size_t(makeIndex)].code, modelCount_,
                       failed);
    modelCount_ = std::min(modelCount_, int(g_pModelList.size()));
    const int found = FindShortName(g_pModelList, modelCount_, modelName);
    // Also reached when year or make is invalid, because the count is then 0 and the search finds
    // nothing.
    if (found < 0) {
        ForgetModel();
        return;
    }
    modelIndex = g_currentVehicle.modelIndex = int16_t(found);
}

// Although const, it rewrites g_currentVehicle: names and codes are cleared and then filled as far
// as the choice reaches. With a valid year and a makeIndex of -1 the year is set, while make and
// model stay empty.
void PickSelection::PrepareVehicleCodes() const {
    CurrentVehicle& vehicle = g_currentVehicle;
    vehicle.yearCode = vehicle.makeCode = 0;
    vehicle.modelGroupCode = vehicle.modelCode = VehicleCode();
    vehicle.yearName.clear();
    vehicle.makeName.clear();
    vehicle.modelName.clear();
    if (!Valid(g_pYearList, yearCount_, yearIndex)) return;
    vehicle.yearCode = g_pYearList[size_t(yearIndex)].code;
    vehicle.yearName = g_pYearList[size_t(yearIndex)].nameText();
    if (!Valid(g_pMakeList, makeCount_, makeIndex)) return;
    vehicle.makeCode = g_pMakeList[size_t(makeIndex)].code;
    vehicle.makeName = g_pMakeList[size_t(makeIndex)].nameText();
    if (!Valid(g_pModelList, modelCount_, modelIndex)) return;
    const ModelNameEntry& model = g_pModelList[size_t(modelIndex)];
    // Cut to the length that FindShortName compares.
    vehicle.modelName = model.nameText().left(kShortNameLength);
    // In list-file mode the entries carry model-group codes, so modelCode stays at its default
    // until a model is settled elsewhere.
    if (listFiles_) {
        vehicle.modelGroupCode = model.code;
        return;
    }
    vehicle.modelCode = model.code;
    VehicleCode group;
    // If no group is found, modelGroupCode keeps the default value set above.
    if (FindModelGroup(vehicle.yearCode, vehicle.makeCode, model.code, group)) vehicle.modelGroupCode = group;
}

QString PickSelection::VehicleCaption() const {
    if (step == kStepEquipment) return Trimmed(modelName);
    QStringList parts;
    for (const QString& name : {yearName, makeName, modelName}) {
        const QString text = Trimmed(name);
        // Empty parts are dropped, so a year without make or model gives just the year, with no
        // stray blanks.
        if (!text.isEmpty()) parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

int PickSelection::FindRow(const PickRows& rows, const QString& name) {
    const QString wanted = Trimmed(name);
    // Every row starts with an empty text, so without this test the first row would be taken.
    if (wanted.isEmpty()) return -1;
    for (int i = 0; i < int(rows.rows.size()); ++i) {
        // A beginning is enough and case does not count: "Alpha" finds "ALPHA 200". The first such
        // row wins, even if a later one matches exactly.
        if (rows.rows[i].startsWith(wanted, Qt::CaseInsensitive)) return i;
    }
    return -1;
}
