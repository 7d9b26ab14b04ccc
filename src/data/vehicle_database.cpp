// The slots of the vehicle database, its files and the record helpers that its walks share.
#include "data/vehicle_database.h"

#include "data/product_list.h"
#include "data/text_trim.h"
#include "data/vehicle_db_state.h"
#include "platform/code_page.h"
#include "shared/dos_file.h"

uint16_t g_nVehicleDataMode = 0;
QString g_szYmmListDir;
QString g_szVehicleDataDir;
int16_t g_nBtrieveStatus = 0;

namespace {

constexpr int kAttempts = 3;
constexpr uint8_t kSlotKeyLength = 255;
constexpr int16_t kStatusInvalidOperation = 1;

// Opens a file of the vehicle data directory read-only into a slot, with that file's record buffer.
int OpenSlot(int slot, const QString& name, uint8_t* record, uint16_t recordLength, QString& pathOut) {
    QString path = g_szVehicleDataDir;
    AppendPathComponent(path, name);
    vehicle_db::KeyBuffer key{};
    // The buffer starts zeroed and the path is cut to 255 bytes, so a terminating zero always
    // remains.
    const QByteArray bytes = platform::ToCp1252(path).left(vehicle_db::kKeyBufferSize - 1);
    std::copy(bytes.begin(), bytes.end(), key.begin());
    // The call writes through its length pointer, so it gets a local copy.
    uint16_t length = recordLength;
    const int status =
        CallBtrieveSlot(vehicle_db::kOpOpen, slot, record, &length, key.data(), vehicle_db::kOpenReadOnly);
    if (status != 0) pathOut = path;
    return status;
}

}  // namespace

namespace vehicle_db {

State& state() {
    static State instance;
    return instance;
}

// Decodes whatever record the last GetVehicle left in the shared buffer, so read it before the
// next call. The two codes are stored high byte first, but the index is low byte first: bytes 7
// and 8 holding 0x34 and 0x12 give 0x1234.
VehicleRecord CurrentVehicleRecord() {
    const auto& r = state().vehicle;
    return {r[0],
            r[1],
            VehicleCode::fromBytes(&r[2]),
            VehicleCode::fromBytes(&r[4]),
            r[6],
            uint16_t(r[7] | r[8] << 8)};
}

bool Qualifies(const VehicleRecord& record) {
    return (record.dataSets & g_nDataSetMask) != 0 && record.index != 0;
}

// The slot keeps its place in the file between calls, and the key buffer is both input and output.
// Set the key with SetKey0 or SetKey1 to match keyNumber before a search, and leave it alone while
// stepping on with kOpGetNext.
int GetVehicle(uint16_t operation, int keyNumber) {
    State& s = state();
    uint16_t length = kVehicleRecordLength;
    return CallBtrieveSlot(operation, kSlotVehicles, s.vehicle.data(), &length, s.vehicleKey.data(),
                           int8_t(keyNumber));
}

void SetKey0(uint8_t year, uint8_t make, uint16_t model) {
    KeyBuffer& key = state().vehicleKey;
    // Assigning the list also zeroes the rest of the 256 bytes, so nothing of a longer earlier key
    // remains. Model 0x0102 is stored as 1, 2, the byte order of the records.
    key = {year, make, uint8_t(model >> 8), uint8_t(model & 0xFF)};
}

void SetKey1(uint8_t year, uint8_t make, uint16_t group, uint16_t model) {
    KeyBuffer& key = state().vehicleKey;
    key = {
        year, make, uint8_t(group >> 8), uint8_t(group & 0xFF), uint8_t(model >> 8), uint8_t(model & 0xFF)};
}

int GetName(uint8_t type, uint8_t first, uint8_t second, uint16_t third) {
    State& s = state();
    s.nameKey = {type, first, second, uint8_t(third >> 8), uint8_t(third & 0xFF)};
    // Clears the old name, so that a failed look-up does not leave the previous one to be read.
    s.name.fill(0);
    uint16_t length = kNameRecordLength;
    return CallBtrieveSlot(kOpGetEqual, kSlotNames, s.name.data(), &length, s.nameKey.data(), 0);
}

// Points into the shared record buffer; the next GetName overwrites the text, so copy it if it
// must last.
const char* NameField() {
    return reinterpret_cast<const char*>(state().name.data() + kNameOffset);
}

}  // namespace vehicle_db

void SetVehicleDataDir(const QString& dosPath) {
    g_szVehicleDataDir = dosPath;
}

QString GetVehicleDataDir() {
    return g_szVehicleDataDir;
}

int CallBtrieveSlot(uint16_t operation, int slot, void* data, uint16_t* dataLength, void* key,
                    int8_t keyNumber) {
    // Checked first, because the slot number indexes the position blocks below.
    if (slot < 0 || slot >= kSlotCount) return g_nBtrieveStatus = kStatusInvalidOperation;
    ClientId clientId{};
    GetBtrieveClientId(clientId.data());
    uint8_t* position = vehicle_db::state().positions[slot].data();
    const uint16_t givenLength = dataLength ? *dataLength : 0;
    int status = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const BtrCallEntry entry = LookUpBtrCall(GetBtrieveDll());
        if (!entry) {
            status = kBtrieveNoEntryPoint;
            break;
        }
        // A failed attempt may have changed the length, so each one starts again from the caller's
        // value, for example 45 for a name record.
        if (dataLength) *dataLength = givenLength;
        status =
            entry(operation, position, data, dataLength, key, kSlotKeyLength, keyNumber, clientId.data());
        // Every other status is tried again, including an expected one such as kStatusEndOfFile,
        // so the end of a walk costs three calls. Only a missing entry point stops the loop early.
        if (status == 0) break;
    }
    g_nBtrieveStatus = int16_t(status);
    return status;
}

void SetVehicleDataMode(const QString& directory, uint16_t mode) {
    g_nVehicleDataMode = mode;
    g_szYmmListDir = directory;
    StripTrailingBackslash(g_szYmmListDir);
}

int OpenVehicleFiles(QString& pathOut) {
    CloseVehicleFiles();
    vehicle_db::State& s = vehicle_db::state();
    int status = OpenSlot(kSlotVehicles, QStringLiteral("VEHICLE.DAT"), s.vehicle.data(),
                          vehicle_db::kVehicleRecordLength, pathOut);
    if (status == 0) {
        status = OpenSlot(kSlotNames, QStringLiteral("INDEX2.IDX"), s.name.data(),
                          vehicle_db::kNameRecordLength, pathOut);
    }
    // Closing goes through CallBtrieveSlot too and overwrites g_nBtrieveStatus, so the reason for
    // the failure survives only in the local status that is returned.
    if (status != 0) CloseVehicleFiles();
    return status;
}

void CloseVehicleFiles() {
    // Goes through all six slots, whether or not they are open, and ignores each status. This also
    // closes a list file in slot 3, so do not call it in the middle of a list build.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        uint16_t length = 0;
        vehicle_db::KeyBuffer key{};
        CallBtrieveSlot(vehicle_db::kOpClose, slot, nullptr, &length, key.data(), 0);
    }
}
