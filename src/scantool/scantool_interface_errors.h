// The errors that the connection object reports, by number, under its module's name; shared by its
// source files.
#pragma once

#include <cstdint>

#include "scantool/scan_tool_codes.h"
#include "shared/error_report.h"

namespace scantool_errors {

inline constexpr int kErrorOutOfMemory = 14;
inline constexpr int kErrorNoResponse = 39;
inline constexpr int kErrorItemNotSelected = 79;
inline constexpr int kErrorNoSnapshots = 117;
inline constexpr int kErrorBadSnapshotFile = 151;
inline constexpr int kErrorSnapshotNotFound = 152;
inline constexpr int kErrorFramesNotReceived = 153;
inline constexpr int kErrorSavingSnapshot = 154;
inline constexpr int kErrorLinkLost = 155;
inline constexpr int kErrorReadingSnapshot = 156;

inline void Report(uint32_t number) {
    ReportError(number, kSourceProgram, QString(), __LINE__, "stoolint", BuildStamp());
}

// The tool stopped answering, or left the menus it is driven through.
inline bool LinkLost(int code) {
    return code == scantool::kNoResponse || code == scantool::kNoFunctionMenu;
}

}  // namespace scantool_errors
