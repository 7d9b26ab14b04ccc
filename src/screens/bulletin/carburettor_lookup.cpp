/*
 * Fetches one record by exact key and cuts the file name out of it. Each failure is reported here
 * and returns false before result is written, so a caller needs no message of its own.
 */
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

// The 20-byte record of CARBIDX.IDX: the part number (key 0), then the article's file name.
struct CarbIndexRecord {
    static constexpr uint16_t kLength = 20;
    static constexpr int kFileNameAt = 8;
    static constexpr int kFileNameLength = 12;
};
constexpr uint16_t kRecordLength = CarbIndexRecord::kLength;
constexpr int kFileNameAt = CarbIndexRecord::kFileNameAt;
constexpr int kFileNameLength = CarbIndexRecord::kFileNameLength;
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
    // An absent or unloaded API takes the status of a file that is not open, so the check below
    // reports it like a failed Open.
    int16_t status =
        api && api->IsLoaded() ? file.Open(path, platform::kOpenNormal) : platform::kStatusFileNotOpen;
    if (status != platform::kStatusOk) {
        // The cast through uint16_t stops sign extension: a status of -1 is reported as 65535, not
        // 4294967295.
        ReportError(uint32_t(uint16_t(status)), kSourceDatabase, path, __LINE__, kModule, BuildStamp());
        return false;
    }
    std::array<uint8_t, kKeyBufferSize> key{};
    // The cut to 8 comes after the conversion, so it counts bytes of the key. A shorter number is
    // followed by the zeros that key was filled with.
    const QByteArray part = platform::ToCp1252(partNumber).left(kCarburettorPartLength);
    std::copy(part.begin(), part.end(), key.begin());
    std::array<uint8_t, kRecordLength> record{};
    uint16_t length = kRecordLength;
    status = file.Call(platform::kOpGetEqual, record.data(), &length, key.data(), 0);
    // A missing key is an ordinary answer to a mistyped number, so it is taken out before the
    // general database error below.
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
    // A name of all 12 characters fills bytes 8 to 19 with no NUL, so the length is fixed first
    // and cut only if a NUL is found.
    if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name.truncate(nul);
    result.fileName = platform::FromCp1252(name);
    return true;
}
