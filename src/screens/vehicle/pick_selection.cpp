#include "screens/vehicle/pick_selection.h"

#include "data/current_vehicle.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "screens/vehicle/vehicle_resolution.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/error_report.h"

namespace {

QString Trimmed(const QString& name) {
    QString text = name;
    while (!text.isEmpty() && (text.back() == QLatin1Char(' ') || text.back() == QChar(0)))
        text.chop(1);
    return text;
}

template <typename Entry>
bool Valid(const std::vector<Entry>& list, int count, int index) {
    return index >= 0 && index < count && index < int(list.size());
}

// The position of the entry with exactly that short name (case counts); -1 none.
template <typename Entry>
int FindShortName(const std::vector<Entry>& list, int count, const QString& name) {
    const QString wanted = name.left(kShortNameLength);
    for (int i = 0; i < count && i < int(list.size()); ++i) {
        if (list[size_t(i)].nameText().left(kShortNameLength) == wanted) return i;
    }
    return -1;
}

}  // namespace

PickSelection::PickSelection(bool multipleLists, bool listFiles)
    : multipleLists_(multipleLists), listFiles_(listFiles) {}

void PickSelection::RestoreCurrentVehicle() {
    CurrentVehicle& vehicle = g_currentVehicle;
    QString year, make, model;
    int16_t yearAt = -1, makeAt = -1, modelAt = -1;
    if (ResolveYear(vehicle.yearCode, year, yearAt)) {
        yearCount_ = int(g_pYearList.size());
        if (ResolveMake(vehicle.yearCode, vehicle.makeCode, make, makeAt)) {
            makeCount_ = int(g_pMakeList.size());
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

PickRows PickSelection::Fill(int fillStep) {
    PickRows rows;
    QString failed;
    switch (fillStep) {
        case kStepYear: {
            rows.heading = QStringLiteral("Select Year");
            BuildYearList(yearCount_, failed);
            yearCount_ = std::min(yearCount_, int(g_pYearList.size()));
            // The newest year, last in the list, stands at the top.
            for (int i = yearCount_ - 1; i >= 0; --i) {
                rows.rows << Trimmed(g_pYearList[size_t(i)].nameText());
                rows.entries.push_back(i);
                if (i == yearIndex) rows.selectedRow = int(rows.rows.size()) - 1;
            }
            break;
        }
        case kStepMake: {
            rows.heading = QStringLiteral("Select Make");
            makeCount_ = 0;
            if (Valid(g_pYearList, yearCount_, yearIndex))
                BuildMakeList(g_pYearList[size_t(yearIndex)].code, makeCount_, failed);
            makeCount_ = std::min(makeCount_, int(g_pMakeList.size()));
            for (int i = 0; i < makeCount_; ++i) {
                rows.rows << Trimmed(g_pMakeList[size_t(i)].nameText());
                rows.entries.push_back(i);
            }
            rows.selectedRow = makeIndex < makeCount_ ? makeIndex : -1;
            break;
        }
        case kStepModel: {
            rows.heading = QStringLiteral("Select Model");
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

PickOutcome PickSelection::Choose(int chosenStep, int row, const PickRows& rows) {
    if (row < 0 || row >= int(rows.entries.size())) return {false, AllChosen()};
    const int entry = rows.entries[size_t(row)];
    switch (chosenStep) {
        case kStepYear:
            if (!Valid(g_pYearList, yearCount_, entry)) return {false, AllChosen()};
            yearIndex = int16_t(entry);
            yearName = g_pYearList[size_t(entry)].nameText();
            break;
        case kStepMake:
            if (!Valid(g_pMakeList, makeCount_, entry)) return {false, AllChosen()};
            makeIndex = int16_t(entry);
            makeName = g_pMakeList[size_t(entry)].nameText();
            break;
        case kStepModel:
            if (!Valid(g_pModelList, modelCount_, entry)) return {false, AllChosen()};
            modelIndex = int16_t(entry);
            modelName = g_pModelList[size_t(entry)].nameText();
            break;
        default:
            break;
    }
    return ApplySelection(chosenStep);
}

bool PickSelection::FindMakeAgain() {
    QString failed;
    makeCount_ = 0;
    if (Valid(g_pYearList, yearCount_, yearIndex))
        BuildMakeList(g_pYearList[size_t(yearIndex)].code, makeCount_, failed);
    makeCount_ = std::min(makeCount_, int(g_pMakeList.size()));
    const int found = makeName.isEmpty() ? -1 : FindShortName(g_pMakeList, makeCount_, makeName);
    if (found < 0) return false;
    makeIndex = g_currentVehicle.makeIndex = int16_t(found);
    g_currentVehicle.makeName = makeName;
    g_currentVehicle.makePrefix = HasMakePrefix();
    return true;
}

void PickSelection::ForgetModel() {
    g_currentVehicle.vehicleChosen = false;
    modelIndex = g_currentVehicle.modelIndex = -1;
    modelName.clear();
    g_currentVehicle.modelName.clear();
}

void PickSelection::FindModelAgain() {
    if (modelIndex < 0) return;
    QString failed;
    modelCount_ = 0;
    if (Valid(g_pYearList, yearCount_, yearIndex) && Valid(g_pMakeList, makeCount_, makeIndex))
        BuildModelList(g_pYearList[size_t(yearIndex)].code, g_pMakeList[size_t(makeIndex)].code, modelCount_,
                       failed);
    modelCount_ = std::min(modelCount_, int(g_pModelList.size()));
    const int found = FindShortName(g_pModelList, modelCount_, modelName);
    if (found < 0) {
        ForgetModel();
        return;
    }
    modelIndex = g_currentVehicle.modelIndex = int16_t(found);
}

PickOutcome PickSelection::ApplySelection(int appliedStep) {
    PickOutcome outcome;
    CurrentVehicle& vehicle = g_currentVehicle;
    switch (appliedStep) {
        case kStepYear:
            vehicle.yearName = yearName;
            vehicle.yearIndex = yearIndex;
            if (makeIndex >= 0 || multipleLists_) {
                if (FindMakeAgain()) {
                    FindModelAgain();
                } else {
                    vehicle.vehicleChosen = false;
                    makeIndex = vehicle.makeIndex = -1;
                    makeName.clear();
                    vehicle.makeName.clear();
                    ForgetModel();
                    outcome.makeLost = true;
                }
            }
            break;
        case kStepMake:
            vehicle.makeName = makeName;
            vehicle.makeIndex = makeIndex;
            vehicle.makePrefix = HasMakePrefix();
            FindModelAgain();
            break;
        case kStepModel:
            vehicle.modelName = modelName;
            vehicle.modelIndex = modelIndex;
            break;
        default:
            ReportError(kWrongStepError, kSourceProgram, QString(), ZOV_HERE);
            break;
    }
    outcome.allChosen = AllChosen();
    return outcome;
}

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
    vehicle.modelName = model.nameText().left(kShortNameLength);
    if (listFiles_) {
        vehicle.modelGroupCode = model.code;
        return;
    }
    vehicle.modelCode = model.code;
    VehicleCode group;
    if (FindModelGroup(vehicle.yearCode, vehicle.makeCode, model.code, group)) vehicle.modelGroupCode = group;
}

QString PickSelection::VehicleCaption() const {
    QStringList parts;
    for (const QString& name : {yearName, makeName, modelName}) {
        const QString text = Trimmed(name);
        if (!text.isEmpty()) parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

int PickSelection::FindRow(const PickRows& rows, const QString& name) {
    const QString wanted = Trimmed(name);
    if (wanted.isEmpty()) return -1;
    for (int i = 0; i < int(rows.rows.size()); ++i) {
        if (rows.rows[i].startsWith(wanted, Qt::CaseInsensitive)) return i;
    }
    return -1;
}
