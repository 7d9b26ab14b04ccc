// The vehicle the user has chosen, read by every screen after vehicle selection, the status bar and
// the article documents. Screens never hand it to each other: they write it and post a command to
// the frame. The program owns one instance, g_currentVehicle; the vehicle look-up fills in the
// looked-up vehicle's data sets and index (g_nVehicleDataSets, g_nVehicleIndex).
#pragma once

#include <QString>
#include <cstdint>

#include "data/vehicle_code.h"

// The backup that vehicle resolution makes before it tries another vehicle.
struct SavedVehicle {
    uint8_t yearCode = 0;
    uint8_t makeCode = 0;
    VehicleCode modelGroupCode;
    VehicleCode modelCode;
    QString yearName;
    QString makeName;
    QString modelName;
};

struct CurrentVehicle {
    uint8_t yearCode = 0;  // 0 none
    uint8_t makeCode = 0;  // 0 none
    // kFirstGenericGroup and above is a generic model group.
    VehicleCode modelGroupCode;
    // The key of the vehicle look-up; 0 in list-file mode until Model Selection fills it.
    VehicleCode modelCode;
    QString yearName;
    QString makeName;
    QString modelName;
    // Positions in the year list (pseudo-years included), make list and model list; -1 none.
    int16_t yearIndex = -1;
    int16_t makeIndex = -1;
    int16_t modelIndex = -1;
    bool filesOpen = false;      // the vehicle files are open for vehicle selection
    bool vehicleChosen = false;  // the last vehicle selection succeeded
    int16_t makePrefix = 0;      // the current make has a bulletin-number prefix
    SavedVehicle saved;
};

extern CurrentVehicle g_currentVehicle;

// Written by the vehicle look-up: data-set flags (kDomesticDataSet, kImportDataSet of product_list.h) and the
// vehicle's 1-based record number in the per-vehicle index files.
extern uint8_t g_nVehicleDataSets;
extern uint16_t g_nVehicleIndex;
