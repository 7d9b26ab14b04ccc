// Module state of the vehicle database, shared by its source files: the slots' position blocks,
// record and key buffers, and the record layouts of VEHICLE.DAT and INDEX2.IDX.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "data/btrieve_api.h"
#include "data/vehicle_code.h"
#include "data/vehicle_database.h"

namespace vehicle_db {

enum Operation : uint16_t {
    kOpOpen = 0,
    kOpClose = 1,
    kOpGetEqual = 5,
    kOpGetNext = 6,
    kOpGetGreater = 8,
    kOpGetGreaterOrEqual = 9,
    kOpGetKeyGreater = 58,
    kOpGetKeyGreaterOrEqual = 59,
};

inline constexpr int16_t kStatusEndOfFile = 9;
inline constexpr int8_t kOpenReadOnly = -2;
inline constexpr uint16_t kVehicleRecordLength = 9;
inline constexpr uint16_t kNameRecordLength = 45;
inline constexpr int kNameOffset = 5;
inline constexpr int kKeyBufferSize = 256;

// INDEX2.IDX name types.
enum NameType : uint8_t {
    kNameYear = 1,
    kNameMake = 2,
    kNameModel = 3,
    kNameSection = 4,
    kNameCategory = 5,
    kNameModelGroup = 9,
};

using KeyBuffer = std::array<uint8_t, kKeyBufferSize>;

struct State {
    std::array<PositionBlock, kSlotCount> positions{};
    std::array<uint8_t, kVehicleRecordLength> vehicle{};
    std::array<uint8_t, kNameRecordLength> name{};
    std::array<uint8_t, 64> listRecord{};
    KeyBuffer vehicleKey{};
    KeyBuffer nameKey{};
    KeyBuffer listKey{};
};

State& state();

// A VEHICLE.DAT record.
struct VehicleRecord {
    uint8_t year = 0;
    uint8_t make = 0;
    VehicleCode group;
    VehicleCode model;
    uint8_t dataSets = 0;
    uint16_t index = 0;
};
VehicleRecord CurrentVehicleRecord();
// Flags in the data-set mask and a vehicle index.
bool Qualifies(const VehicleRecord& record);

// Calls on VEHICLE.DAT: key 0 is (year, make, model), key 1 (year, make, group, model).
int GetVehicle(uint16_t operation, int keyNumber);
void SetKey0(uint8_t year, uint8_t make, uint16_t model);
void SetKey1(uint8_t year, uint8_t make, uint16_t group, uint16_t model);

// Get Equal on INDEX2.IDX; the name is at state().name + kNameOffset.
int GetName(uint8_t type, uint8_t first, uint8_t second, uint16_t third);
const char* NameField();

}  // namespace vehicle_db
