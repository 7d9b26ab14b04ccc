/*
 * Defines the shared vehicle state, which starts with nothing chosen.
 */
#include "data/current_vehicle.h"

CurrentVehicle g_currentVehicle;
uint8_t g_nVehicleDataSets = 0;
uint16_t g_nVehicleIndex = 0;
