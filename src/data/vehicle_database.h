// The vehicle database: which years, makes and models there are, which models form a model
// group, and the data sets and index of a chosen vehicle. It reads VEHICLE.DAT and INDEX2.IDX of
// the vehicle data directory through fixed record-file slots, or, in the list-file mode, the list
// files YMMLIST.DAT, YEARSTR.DAT, MAKESTR.DAT and MODELSTR.DAT of a second directory.
//
// A module of functions over module-level state (one thread; callers must not interleave two list
// builds). Results are 0, a record-manager status, or one of the VehicleDbCode values, which the
// callers report with error source Index. Model and model-group codes travel as the records hold
// them (VehicleCode).
#pragma once

#include <QString>
#include <cstdint>

#include "data/vehicle_code.h"
#include "data/vehicle_lists.h"

enum VehicleDbCode : int {
    kVdbNoMemory = 7015,
    kVdbNoYears = 7093,
    kVdbNoYearNames = 7094,
    kVdbNoMakes = 7203,
    kVdbNoModels = 7204,
    kVdbNoVehicle = 7222,
};

// Record-file slots of the module.
enum VehicleSlot : int {
    kSlotVehicles = 0,  // VEHICLE.DAT
    kSlotNames = 1,     // INDEX2.IDX
    kSlotListFile = 3,  // the list file of one list build
    kSlotCount = 6,
};

// The lists are at most this long, except the models of a group.
inline constexpr int kVehicleListLimit = 800;

// 1: lists from the list files; any other value: from VEHICLE.DAT and INDEX2.IDX.
inline constexpr uint16_t kVehicleListFiles = 1;
extern uint16_t g_nVehicleDataMode;
// Directory of the list files, without trailing backslash.
extern QString g_szYmmListDir;
// Status of the last call on a slot (the bulletin look-ups store theirs here too).
extern int16_t g_nBtrieveStatus;

// Directory of VEHICLE.DAT, INDEX2.IDX and the per-vehicle index files (a DOS path); set by the
// disc-library start and by vehicle selection, through SetVehicleDataDir.
extern QString g_szVehicleDataDir;
void SetVehicleDataDir(const QString& dosPath);
QString GetVehicleDataDir();

// One call on a slot (0 to 5) with key length 255 and the binding's client id, made up to three
// times while it fails; -1 when the record manager has no entry point. The key buffer holds at
// least the file's key; dataLength is given back as the last attempt left it.
int CallBtrieveSlot(uint16_t operation, int slot, void* data, uint16_t* dataLength, void* key,
                    int8_t keyNumber);

void SetVehicleDataMode(const QString& directory, uint16_t mode);
// Opens VEHICLE.DAT and INDEX2.IDX read-only; on failure all slots are closed again, the path that
// failed is in pathOut and its status is returned.
int OpenVehicleFiles(QString& pathOut);
void CloseVehicleFiles();

// In the list-file mode pathOut names each list file before it is opened.
int BuildYearList(int& count, QString& pathOut);
int BuildMakeList(uint8_t year, int& count, QString& pathOut);
int BuildModelList(uint8_t year, uint8_t make, int& count, QString& pathOut);
// Model-group names into g_pModelList (vehicle files only).
int BuildModelGroupList(uint8_t year, uint8_t make, int& count);
// The models of one model group into g_pGroupModelList (vehicle files only).
int BuildGroupModelList(uint8_t year, uint8_t make, VehicleCode groupCode, int& count);

// Reads the vehicle's own record into g_nVehicleDataSets and g_nVehicleIndex.
int LookupVehicle(uint8_t year, uint8_t make, VehicleCode modelCode);
// The one model group below kFirstGenericGroup that the model belongs to, else its generic group.
bool FindModelGroup(uint8_t year, uint8_t make, VehicleCode modelCode, VehicleCode& groupOut);
// The generic group of a model group; a generic code comes back unchanged.
int ResolveGenericModel(uint8_t year, uint8_t make, VehicleCode code, VehicleCode& genericOut);
