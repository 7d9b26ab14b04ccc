// Finding a year, make and model of the vehicle lists again from codes or names, the saved copy of the
// current vehicle, closing the vehicle files, and whether the current make has a bulletin prefix.
// Vehicle selection uses them when it opens, the frame when it pre-selects or takes over a vehicle.
//
// The resolvers rebuild the list they search (g_pYearList, g_pMakeList, g_pModelList) and write the
// names they find into g_currentVehicle. They report nothing: an empty or short list gives 0. A code
// that is not 0 is looked for by code only; the name is used only without a code.
#pragma once

#include <QString>
#include <cstdint>

// 1 found: the code or name that was missing is filled in, the current year name set, yearIndex the
// entry's position in the year list.
int ResolveYear(uint8_t& yearCode, QString& yearName, int16_t& yearIndex);
// Forgets the current make and model first (indexes -1, names empty).
int ResolveMake(uint8_t yearCode, uint8_t& makeCode, QString& makeName, int16_t& makeIndex);
// The list-file mode, whose model list holds model groups: by group code (taken to its generic group
// where it has one), else by name. In the vehicle-file mode it only empties the current model and
// builds the list, and gives 0. modelCount is the count of the list it built.
int ResolveModel(uint8_t yearCode, uint8_t makeCode, QString& modelName, uint16_t& modelGroupCode,
                 int16_t& modelIndex, int& modelCount);
// The vehicle-file mode, over the model list that ResolveModel built (modelCount entries): by model
// code, else by the group's models (1 without a model when the group has several: Model Selection
// asks), else by name.
int ResolveGroupModel(uint8_t yearCode, uint8_t makeCode, QString& modelName, uint16_t modelGroupCode,
                      uint16_t& modelCode, int16_t& modelIndex, int modelCount);

// Copies of the four codes and three names of g_currentVehicle.
void SaveCurrentVehicle();
void RestoreCurrentVehicle();

// Closes the vehicle files; the vehicle is no longer chosen.
void ClosePickFiles();

// 1 when DAVUVIR.INI [Makes to Prefix] names a prefix for the current make.
int16_t HasMakePrefix();
