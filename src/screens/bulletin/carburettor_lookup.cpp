#include "screens/bulletin/carburettor_lookup.h"

#include <array>

#include "data/btrieve_api.h"
#include "data/btrieve_file.h"
#include "data/vehicle_database.h"
#include "platform/code_page.h"
#include "platform/record_status.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace {

constexpr uint16_t kRecordLength = 20;
constexpr int kFileNameAt = 8;
constexpr int kFileNameLength = 12;
constexpr int kKeyBufferSize = 256;
constexpr int kPathLimit = 80;
constexpr uint32_t kPartNotFound = 28;
constexpr const char* kModule = "carburtr";

}  // namespace

bool LookupCarburetor(CCarburetorResult& result, const QString& partNumber) {
    QString path = GetVehicleDataDir();
    AppendPathComponent(path, QStringLiteral("CARBIDX.IDX"));
    path.truncate(kPathLimit);

    CBtrieveFile file;
    const CBtrieveApi* api = GetBtrieveApi();
    int16_t status =
        api && api->IsLoaded() ? file.Open(path, platform::kOpenNormal) : platform::kStatusFileNotOpen;
    if (status != platform::kStatusOk) {
        ReportError(uint32_t(uint16_t(status)), kSourceDatabase, path, __LINE__, kModule, BuildStamp());
        return false;
    }
    std::array<uint8_t, kKeyBufferSize> key{};
    const QByteArray part = platform::ToCp1252(partNumber).left(kCarburettorPartLength);
    std::copy(part.begin(), part.end(), key.begin());
    std::array<uint8_t, kRecordLength> record{};
    uint16_t length = kRecordLength;
    status = file.Call(platform::kOpGetEqual, record.data(), &length, key.data(), 0);
    if (status == platform::kStatusKeyNotFound) {
        ReportErrorBrief(kPartNotFound, kSourceProgram, QString(), ZOV_HERE);
        return false;
    }
    // A record that ends before its file name is damage, not an empty name.
    if (status == platform::kStatusOk && length < kRecordLength) status = platform::kStatusIoError;
    if (status != platform::kStatusOk) {
        ReportError(uint32_t(uint16_t(status)), kSourceDatabase, QString(), __LINE__, kModule, BuildStamp());
        return false;
    }
    QByteArray name(reinterpret_cast<const char*>(record.data()) + kFileNameAt, kFileNameLength);
    if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name.truncate(nul);
    result.fileName = platform::FromCp1252(name);
    return true;
}
