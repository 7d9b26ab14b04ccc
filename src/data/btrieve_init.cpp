// Start-up of the record manager: client id from the product library, the library, its version,
// the usage log and the gauge control's presence.
#include <array>

#include "data/btrieve_api.h"
#include "data/product_family.h"
#include "platform/binary_reader.h"
#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/watch_log.h"

namespace {

constexpr unsigned kClientIdString = 61407;
constexpr uint16_t kOpVersion = 26;
constexpr uint16_t kVersionBufferLength = 255;
constexpr uint8_t kVersionKeyLength = 255;
constexpr uint16_t kRequiredMajor = 6;
constexpr uint16_t kRequiredMinor = 15;

constexpr uint32_t kErrorDll = 22;
constexpr uint32_t kErrorCannotLoad = 121;
constexpr uint32_t kErrorNoResourceString = 122;
constexpr uint32_t kErrorOldVersion = 135;
constexpr const char* kModule = "initfile";

void Report(uint32_t number, const QString& message, int line) {
    ReportError(number, kSourceProgram, message, line, kModule, BuildStamp());
}

}  // namespace

// The steps depend on each other: Load needs the client id, and the version call needs the loaded
// library. A missing gauge control is only reported, and the result is still 1.
int InitBtrieve() {
    CBtrieveApi* api = GetBtrieveApi();
    const QString clientId = LoadResString(kClientIdString);
    if (clientId.isEmpty()) {
        Report(kErrorNoResourceString,
               QStringLiteral("(Btrieve Client ID from %1)").arg(GetResourceDllName()), __LINE__);
        return 0;
    }
    // Both failures of Load end in error 121; when the transaction-file check was the cause, error
    // 115 has been reported before it.
    if (!api || api->Load(QString(), clientId) != 0) {
        Report(kErrorCannotLoad, QString(), __LINE__);
        return 0;
    }

    // The version call concerns no open file, so a zeroed position block that is dropped
    // afterwards is enough.
    PositionBlock position{};
    std::array<uint8_t, kVersionBufferLength> version{};
    std::array<uint8_t, 256> key{};
    // Holds the buffer size going in; the engine replaces it with the number of bytes returned.
    uint16_t length = kVersionBufferLength;
    if (api->Call(kOpVersion, position.data(), version.data(), &length, key.data(), kVersionKeyLength, 0) !=
        0) {
        Report(kErrorCannotLoad, QString(), __LINE__);
        return 0;
    }
    // The reader spans the whole zeroed buffer, not just the returned length, so a version that
    // was not filled in reads as 0.0 and is refused below.
    platform::BinaryReader reader(QByteArrayView(version.data(), version.size()));
    const uint16_t major = reader.u16le();
    const uint16_t minor = reader.u16le();
    // The minor number counts only when the major ones are equal: 6.15 and 7.0 pass, 6.14 and 5.99
    // do not.
    if (major < kRequiredMajor || (major == kRequiredMajor && minor < kRequiredMinor)) {
        Report(kErrorOldVersion, QString(), __LINE__);
        return 0;
    }

    InitWatchLog(GetZovIniPath(), GetHostDirectory());

    QString gauge;
    GetProgramPath(&gauge);
    AppendPathComponent(gauge, QStringLiteral("GAUGE.VBX"));
    if (!platform::FileExists(gauge)) Report(kErrorDll, QString(), __LINE__);
    return 1;
}
