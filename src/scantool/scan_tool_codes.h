// Result codes shared by the serial layer, the driver table, the terminal driver and the snapshot
// routines. 0 is success; the others name the first thing that went wrong.
#pragma once

namespace scantool {

enum ScanToolCode : int {
    kOk = 0,
    kNoDriver = 1,
    kOutOfMemory = 100,
    kNotSnapshotFile = 101,
    kSnapshotOpenFailed = 102,
    kHeaderNoNumber = 103,
    kSnapshotNotListed = 104,
    kSensorNotOnScreen = 105,
    kSnapshotWriteFailed = 106,
    kNoFunctionMenu = 107,
    kSnapshotFileShort = 108,
    kNoSnapshotMenus = 109,
    kNoHeaderScreens = 110,
    kBadPortNumber = 111,
    kBadBaudRate = 112,
    kBadDataBits = 113,
    kBadParity = 114,
    kBadStopBits = 115,
    kBadFlowMode = 116,
    kNoSensorData = 118,
    kBadToolVersion = 119,
    kNoResponse = 120,
    kValueTooLong = 121,
};

}  // namespace scantool
