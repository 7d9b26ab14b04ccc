// The setup program's error messages and the one entry through which all of it reports: the
// reporter's full report, settings from erreport.ini of the host directory, no screen scaler. A
// report is a modal message box over the owner (the active window when null); it never stops anything
// by itself, the caller decides what follows.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace setup {

// Message ids (the program's string table holds their texts).
enum SetupMessage : uint32_t {
    kMsgCopyFailed = 22909,
    kMsgNoMemory = 22914,
    kMsgOutOfSpace = 22920,
    kMsgDllError = 22922,
    kMsgCannotReadFile = 22929,
    kMsgConfigNotUpdated = 22964,
    kMsgDirectoryRequired = 25301,
    kMsgDirectoryAccess = 25303,
    kMsgNotDirectory = 25304,
    kMsgCopyListMissing = 25306,
    kMsgWriteProtected = 25307,
    kMsgAccessViolation = 25308,
    kMsgCannotCreateTemp = 25309,
    kMsgCannotDelete = 25310,
    kMsgCannotRename = 25311,
    kMsgHostIniValue = 25312,
    kMsgCannotCreateDirectory = 25313,
    kMsgCannotDeleteFile = 25316,
    kMsgNoWorkstationDirectory = 25317,
    kMsgInstallLibrary = 25318,
    kMsgNoProductIni = 25319,
    kMsgVersionNotSaved = 25320,
    kMsgWorkstationIsHost = 25323,
    kMsgSingleUser = 25324,
    kMsgHostSetupRunning = 25325,
};

// Error sources the setup program reports under.
inline constexpr uint16_t kSourceSetup = 11;
inline constexpr uint16_t kSourceLocal = 3;

void ReportSetupError(QWidget* owner, uint32_t messageId, uint16_t source, const QString& text, int line,
                      const char* file, const char* stamp);

}  // namespace setup
