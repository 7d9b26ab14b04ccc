// Opening the vehicle files for vehicle selection and accepting a chosen vehicle: the operations that
// the vehicle selection screen, the frame and the hand-over reader share. They act on g_currentVehicle.
//
// Failures are reported here (the open failure as a Database error naming the file, the look-up
// failures as brief program errors) and the caller only sees the result.
#pragma once

#include <cstdint>

// Private messages to the frame.
inline constexpr unsigned kVehicleChosenMessage = 0x5A2;
inline constexpr unsigned kEstimateModeMessage = 0x5A4;
inline constexpr unsigned kRepairModeMessage = 0x5A5;
inline constexpr unsigned kRebuildMenusMessage = 0x5AB;

// Frame commands that the screens post.
inline constexpr unsigned kHomeCommand = 715;
inline constexpr unsigned kPreviousScreenCommand = 716;

// Program errors of vehicle selection.
inline constexpr uint32_t kNoProductError = 27;
inline constexpr uint32_t kMaintenanceVehicleNotFoundError = 73;
inline constexpr uint32_t kVehicleNotFoundError = 147;
inline constexpr uint32_t kNeedsDomesticDataError = 148;
inline constexpr uint32_t kNeedsImportDataError = 149;
inline constexpr uint32_t kWrongStepError = 19;

// Selects the product of the shared INI and opens VEHICLE.DAT and INDEX2.IDX of its current data path
// (closing them first when open). 1 open; 0 after reporting the file that failed.
int OpenPickFiles();

// Looks the current vehicle up in the vehicle files and accepts it when its data sets are offered:
// 1 and the vehicle chosen. With model selection, a model group of several models is first narrowed
// to one by the Model Selection dialog (0 without a message when the user cancels). In the list-file
// mode a failure switches the lists back to the list files.
int SelectVehicle(bool withModelSelection);
