/*
 * Searches a Btrieve file of fixed 71-byte records for the PROMs that fit a vehicle. Each look-up
 * opens its own PromIndexFile, builds a key from NUL-padded segments, positions on the first
 * candidate and reads on in key order while the record still carries the wanted values. Fields
 * that the key does not cover are compared in the record itself. The status kept by PromIndexFile
 * drives the loops and afterwards decides between success, a brief message and a database report.
 */
#include "screens/prom/prom_selection_index.h"

#include <array>
#include <cstring>

#include "data/btrieve_api.h"
#include "data/btrieve_file.h"
#include "platform/binary_reader.h"
#include "platform/code_page.h"
#include "platform/record_status.h"
#include "screens/prom/prom_files.h"
#include "screens/prom/record_field.h"
#include "shared/error_report.h"

namespace {

// The fields below fill the record without gaps: 4 + 24 + 24 + 3 + 4 + 4 + 4 bytes reach offset
// 67, and the four-byte record number ends it at 71.
constexpr uint16_t kRecordLength = 71;
constexpr int kKeyBufferSize = 256;
constexpr uint32_t kNoPromForExternalId = 5;
constexpr uint32_t kNoPromForScanToolId = 6;
constexpr uint32_t kNoPromForVehicle = 7;

constexpr RecordField kYear{0, 4};
constexpr RecordField kMake{4, 24};
constexpr RecordField kModel{28, 24};
constexpr RecordField kEngine{52, 3};
constexpr RecordField kScanTool{55, 4};
constexpr RecordField kBroadcast{59, 4};
constexpr RecordField kExternal{63, 4};
constexpr int kRecordNumberAt = 67;

// The value picks the index that Btrieve searches, and the segments put into the key buffer must
// follow that index's order: year, broadcast, external for 0; year, scan tool, engine for 1; year,
// make, model, engine for 2.
enum KeyNumber : int8_t { kKeyExternalId = 0, kKeyScanTool = 1, kKeyVehicle = 2 };

using Record = std::array<uint8_t, kRecordLength>;
using KeyBuffer = std::array<uint8_t, kKeyBufferSize>;

QByteArray Bytes(const QString& text) {
    return platform::ToCp1252(text);
}

QByteArrayView View(const Record& record) {
    return {reinterpret_cast<const char*>(record.data()), qsizetype(record.size())};
}

bool Equals(const Record& record, RecordField field, const QByteArray& value) {
    return FieldEquals(View(record), field, value);
}

// Appends a value to the key at its segment's place, NUL-padded to the width.
void PutSegment(KeyBuffer& key, int& at, const QByteArray& value, int width) {
    // A value longer than the width is cut, a shorter one filled up: "V6" in a width of 3 becomes
    // 'V', '6', 0. Moving on by the width, not by the value's size, keeps the next segment at its
    // fixed place.
    for (int i = 0; i < width; ++i)
        key[size_t(at) + size_t(i)] = i < value.size() ? uint8_t(value[i]) : 0;
    at += width;
}

uint32_t RecordNumberOf(const Record& record) {
    // The number is stored low byte first: 2A 01 00 00 gives 0x012A, which is 298.
    platform::BinaryReader reader(QByteArrayView(record.data() + kRecordNumberAt, 4));
    return reader.u32le();
}

// One look-up's hold on the file.
class PromIndexFile {
public:
    PromIndexFile() : path_(prom_files::PathOf(QStringLiteral("PROMIDX.IDX"))) {
        const CBtrieveApi* api = GetBtrieveApi();
        // Without a loaded Btrieve library no open is tried and the status says that the file is
        // not open, so the look-ups need to test only status() before their first call.
        status_ =
            api && api->IsLoaded() ? file_.Open(path_, platform::kOpenNormal) : platform::kStatusFileNotOpen;
    }
    int16_t status() const { return status_; }
    // The key buffer goes both ways: Btrieve writes the key of the record it found back into it,
    // and the following Get Next or Get Greater continues from there. Pass the same buffer and key
    // number through a whole scan and do not rebuild the key between calls.
    int16_t call(uint16_t operation, KeyBuffer& key, KeyNumber keyNumber) {
        // Going in, this is the room in the record buffer; coming back, it is the number of bytes
        // read, which the check below relies on.
        uint16_t length = kRecordLength;
        // Clearing first keeps the fields of the previous record from being seen after a failed or
        // short read.
        record_.fill(0);
        status_ = file_.Call(operation, record_.data(), &length, key.data(), keyNumber);
        // A record shorter than the layout is damage, never half a match.
        if (status_ == platform::kStatusOk && length < kRecordLength) status_ = platform::kStatusIoError;
        return status_;
    }
    const Record& record() const { return record_; }
    const QString& path() const { return path_; }

private:
    CBtrieveFile file_;
    QString path_;
    Record record_{};
    int16_t status_ = 0;
};

// A database fault is reported with the path; otherwise the look-up's brief message.
bool Fail(const PromIndexFile& file, std::initializer_list<int16_t> quiet, uint32_t emptyError) {
    const int16_t status = file.status();
    bool isQuiet = false;
    // The callers that pass an empty list do so after a failed open: isQuiet then stays false, the
    // database status is reported and their emptyError of 0 is never shown.
    for (int16_t q : quiet)
        isQuiet = isQuiet || status == q;
    // The step through uint16_t stops a negative status from being sign-extended: -1 is reported
    // as 65535.
    if (!isQuiet)
        ReportError(uint32_t(uint16_t(status)), kSourceDatabase, file.path(), ZOV_HERE);
    else
        ReportErrorBrief(emptyError, kSourceProgram, QString(), ZOV_HERE);
    return false;
}

// Both ways a scan can finish normally: Ok means that the last record read no longer belonged to
// the search, end of file that the index ran out. Any other status means that a read failed.
bool Ended(int16_t status) {
    return status == platform::kStatusOk || status == platform::kStatusEndOfFile;
}

struct Vehicle {
    QByteArray year, make, model, engine;
    // Leaves out the year, which the loops check themselves. An empty engine accepts every engine.
    bool matches(const Record& record) const {
        return Equals(record, kMake, make) && Equals(record, kModel, model) &&
               (engine.isEmpty() || Equals(record, kEngine, engine));
    }
    // Tells where a scan by vehicle has to stop. The engine is not compared, because records of
    // one vehicle with different engines follow each other in key 2.
    bool sameVehicle(const Record& record) const {
        return Equals(record, kYear, year) && Equals(record, kMake, make) && Equals(record, kModel, model);
    }
};

Vehicle VehicleOf(const QString& year, const QString& make, const QString& model, const QString& engine) {
    return {Bytes(year), Bytes(make), Bytes(model), Bytes(engine)};
}

KeyBuffer VehicleKey(const Vehicle& vehicle) {
    KeyBuffer key{};
    int at = 0;
    PutSegment(key, at, vehicle.year, kYear.width);
    PutSegment(key, at, vehicle.make, kMake.width);
    PutSegment(key, at, vehicle.model, kModel.width);
    // The engine stays zeroed even when the vehicle has one, so that the search starts ahead of
    // the vehicle's engine codes; matches() picks the wanted engine later.
    PutSegment(key, at, QByteArray(), kEngine.width);
    return key;
}

}  // namespace

bool FindPromsByExternalId(const QString& externalIdPart, const QString& broadcastCode, const QString& year,
                           const QString& make, const QString& model, const QString& engine,
                           PromNumbers& numbers) {
    PromIndexFile file;
    if (file.status() != platform::kStatusOk) return Fail(file, {}, 0);
    const Vehicle vehicle = VehicleOf(year, make, model, engine);
    const QByteArray broadcast = Bytes(broadcastCode), external = Bytes(externalIdPart);
    KeyBuffer key{};
    int at = 0;
    PutSegment(key, at, vehicle.year, kYear.width);
    PutSegment(key, at, broadcast, kBroadcast.width);
    PutSegment(key, at, external, kExternal.width);
    // All three segments are known in full, so Get Equal can be used; it finds the first of
    // possibly several records with this key.
    file.call(platform::kOpGetEqual, key, kKeyExternalId);
    while (file.status() == platform::kStatusOk && Equals(file.record(), kYear, vehicle.year) &&
           Equals(file.record(), kBroadcast, broadcast) && Equals(file.record(), kExternal, external)) {
        // Make, model and engine are not part of key 0, so records of other vehicles with the same
        // codes are passed over here.
        if (vehicle.matches(file.record())) {
            numbers.push_back(RecordNumberOf(file.record()));
            return true;
        }
        file.call(platform::kOpGetNext, key, kKeyExternalId);
    }
    // Ok is quiet here because the scan may simply have left the matching records, and key not
    // found because Get Equal gives it when no record has the key.
    return Fail(file, {platform::kStatusOk, platform::kStatusKeyNotFound, platform::kStatusEndOfFile},
                kNoPromForExternalId);
}

bool FindPromsByScanToolId(const QString& scanToolId, const QString& year, const QString& make,
                           const QString& model, const QString& engine, PromNumbers& numbers) {
    PromIndexFile file;
    if (file.status() != platform::kStatusOk) return Fail(file, {}, 0);
    const Vehicle vehicle = VehicleOf(year, make, model, engine);
    const QByteArray scanTool = Bytes(scanToolId);
    KeyBuffer key{};
    int at = 0;
    PutSegment(key, at, vehicle.year, kYear.width);
    PutSegment(key, at, scanTool, kScanTool.width);
    // The engine segment is left at zero and the search is Get Greater Or Equal, so the scan
    // begins at the first engine under this year and scan-tool ID.
    PutSegment(key, at, QByteArray(), kEngine.width);
    // The caller's array may already hold numbers from an earlier look-up, so success is measured
    // by growth, not by the array being filled.
    const size_t before = numbers.size();
    file.call(platform::kOpGetGreaterOrEqual, key, kKeyScanTool);
    while (file.status() == platform::kStatusOk && Equals(file.record(), kYear, vehicle.year) &&
           Equals(file.record(), kScanTool, scanTool)) {
        if (vehicle.matches(file.record())) numbers.push_back(RecordNumberOf(file.record()));
        file.call(platform::kOpGetNext, key, kKeyScanTool);
    }
    // A read that fails midway gives false even when matches were found; the numbers appended
    // until then stay in the array.
    if (Ended(file.status()) && numbers.size() > before) return true;
    return Fail(file, {platform::kStatusOk, platform::kStatusEndOfFile}, kNoPromForScanToolId);
}

bool FindPromsByVehicle(const QString& year, const QString& make, const QString& model, const QString& engine,
                        PromNumbers& numbers) {
    PromIndexFile file;
    if (file.status() != platform::kStatusOk) return Fail(file, {}, 0);
    const Vehicle vehicle = VehicleOf(year, make, model, engine);
    KeyBuffer key = VehicleKey(vehicle);
    const size_t before = numbers.size();
    file.call(platform::kOpGetGreaterOrEqual, key, kKeyVehicle);
    while (file.status() == platform::kStatusOk && vehicle.sameVehicle(file.record())) {
        // sameVehicle keeps the loop inside the year, make and model; this test only narrows by
        // engine, so records of other engines are skipped without ending the scan.
        if (vehicle.matches(file.record())) numbers.push_back(RecordNumberOf(file.record()));
        file.call(platform::kOpGetNext, key, kKeyVehicle);
    }
    if (Ended(file.status()) && numbers.size() > before) return true;
    return Fail(file, {platform::kStatusOk, platform::kStatusEndOfFile}, kNoPromForVehicle);
}

bool ListPromEngines(const QString& year, const QString& make, const QString& model, QStringList& engines) {
    PromIndexFile file;
    if (file.status() != platform::kStatusOk) return Fail(file, {}, 0);
    const Vehicle vehicle = VehicleOf(year, make, model, QString());
    KeyBuffer key = VehicleKey(vehicle);
    const qsizetype before = engines.size();
    file.call(platform::kOpGetGreaterOrEqual, key, kKeyVehicle);
    while (file.status() == platform::kStatusOk && vehicle.sameVehicle(file.record())) {
        // One record stands for each engine: for engine codes A, A, B in the index, the first A is
        // listed, the Get Greater below jumps to B, and the list becomes A, B.
        engines.append(FieldText(View(file.record()), kEngine));
        // Get Greater on the key as the last read returned it passes the other records of this engine.
        file.call(platform::kOpGetGreater, key, kKeyVehicle);
    }
    if (Ended(file.status()) && engines.size() > before) return true;
    return Fail(file, {platform::kStatusOk, platform::kStatusEndOfFile}, kNoPromForScanToolId);
}
