/*
 * Swaps the installed driver by kind; kind 1 without a factory leaves it unchanged.
 */
#include "scantool/scan_tool_driver.h"

namespace scantool {

int ScanToolDriverTable::InstallScanToolDriver(int kind) {
    if (kind == kEmpty) driver_.reset();
    if (kind == kTerminalMode && terminalMode_) driver_ = terminalMode_();
    return kind;
}

}  // namespace scantool
