// Look-ups of one vehicle: its own record, its model group and a group's generic group.
#include "data/current_vehicle.h"
#include "data/vehicle_database.h"
#include "data/vehicle_db_state.h"

using namespace vehicle_db;

namespace {

bool SameModel(const VehicleRecord& record, uint8_t year, uint8_t make, VehicleCode model) {
    return record.year == year && record.make == make && record.model == model;
}

}  // namespace

// Key 1 runs year, make, group, model, and the 0 asks for the vehicle's record without a group.
// The two globals change only on success, so a failed look-up leaves the previous vehicle current.
int LookupVehicle(uint8_t year, uint8_t make, VehicleCode modelCode) {
    SetKey1(year, make, 0, modelCode.value());
    if (GetVehicle(kOpGetEqual, 1) != 0) return kVdbNoVehicle;
    const VehicleRecord record = CurrentVehicleRecord();
    g_nVehicleDataSets = record.dataSets;
    g_nVehicleIndex = record.index;
    return 0;
}

// Reads all records of the model in key 0 order. Exactly one ordinary group wins; with none or
// several, the generic group is used if there is one. Groups A and B plus generic G give G, while
// A plus G gives A.
bool FindModelGroup(uint8_t year, uint8_t make, VehicleCode modelCode, VehicleCode& groupOut) {
    int groups = 0;
    VehicleCode group;
    VehicleCode generic;
    SetKey0(year, make, modelCode.value());
    int status = GetVehicle(kOpGetGreaterOrEqual, 0);
    while (status == 0) {
        const VehicleRecord record = CurrentVehicleRecord();
        // Get Next runs on into the next model, so the walk has to stop itself.
        if (!SameModel(record, year, make, modelCode)) break;
        const uint16_t code = record.group.value();
        if (code != 0 && code < kFirstGenericGroup) {
            ++groups;
            group = record.group;
        } else if (code >= kFirstGenericGroup) {
            generic = record.group;
        }
        status = GetVehicle(kOpGetNext, 0);
    }
    groupOut = groups == 1 ? group : generic;
    // Without a usable group, groupOut is zero and the answer is false.
    return !groupOut.isZero();
}

// Goes from the group to the first model in it, then searches that model's records for a generic
// group. A code already above kFirstGenericGroup is returned unchanged.
int ResolveGenericModel(uint8_t year, uint8_t make, VehicleCode code, VehicleCode& genericOut) {
    if (code.value() > kFirstGenericGroup) {
        genericOut = code;
        return 0;
    }
    genericOut = VehicleCode();
    SetKey1(year, make, code.value(), 0);
    int status = GetVehicle(kOpGetEqual, 1);
    if (status != 0) return status;
    const VehicleCode model = CurrentVehicleRecord().model;
    SetKey0(year, make, model.value());
    status = GetVehicle(kOpGetGreaterOrEqual, 0);
    while (status == 0) {
        const VehicleRecord record = CurrentVehicleRecord();
        if (!SameModel(record, year, make, model)) break;
        if (record.group.value() > kFirstGenericGroup) {
            genericOut = record.group;
            return 0;
        }
        status = GetVehicle(kOpGetNext, 0);
    }
    // If the walk left the model without a match, this is 0 and genericOut is still zero.
    return status;
}
