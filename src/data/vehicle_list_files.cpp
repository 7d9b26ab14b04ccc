/*
 * Builds the year, make and model lists from small keyed files instead of the main vehicle file.
 * Each build walks the keys of YMMLIST.DAT to collect codes, closes that file, then opens a name
 * file and fetches one name per code. All calls share one slot, one key buffer and one record
 * buffer, so only one ListFile may be alive at a time and a key must be used before the next call
 * overwrites it. The count is set between the two stages, so it matches the list even when a name
 * is missing.
 */
#include "data/vehicle_list_files.h"

#include <algorithm>
#include <cstring>

#include "data/vehicle_database.h"
#include "data/vehicle_db_state.h"
#include "platform/code_page.h"
#include "shared/dos_file.h"

using namespace vehicle_db;

namespace {

// A year, a make and a two-byte model code.
constexpr uint16_t kYmmRecordLength = 4;
// The name records start with their key: 1 + 4 bytes for a year, 1 + 24 for a make, 2 + 40 for a
// model.
constexpr uint16_t kYearRecordLength = 5;
constexpr uint16_t kMakeRecordLength = 25;
constexpr uint16_t kModelRecordLength = 42;
constexpr int kYearTextLength = 4;

// One list file open in the list-file slot; closed when it goes.
class ListFile {
public:
    ListFile(const char* name, uint16_t recordLength, QString& pathOut) : recordLength_(recordLength) {
        QString path = g_szYmmListDir;
        AppendPathComponent(path, QString::fromLatin1(name));
        // Set before the open, so the caller has the path of the file concerned when the open
        // fails.
        pathOut = path;
        // The open call takes the file path in the key buffer, so each search key has to be
        // written after the ListFile is constructed.
        KeyBuffer& key = state().listKey;
        key.fill(0);
        // Cutting the path one byte short of the zeroed buffer leaves room for the closing NUL.
        const QByteArray bytes = platform::ToCp1252(path).left(kKeyBufferSize - 1);
        std::copy(bytes.begin(), bytes.end(), key.begin());
        // For an open, the key-number argument carries the open mode.
        status_ = Call(kOpOpen, kOpenReadOnly);
        open_ = status_ == 0;
    }
    ~ListFile() {
        // A file that failed to open must not be closed.
        if (open_) Call(kOpClose, 0);
    }
    // A copy would close the same slot a second time.
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;

    int openStatus() const { return status_; }
    int Call(uint16_t operation, int8_t keyNumber) {
        // The call takes the length by address and may change it, so a fresh copy is passed each
        // time and recordLength_ stays intact.
        uint16_t length = recordLength_;
        return CallBtrieveSlot(operation, kSlotListFile, state().listRecord.data(), &length,
                               state().listKey.data(), keyNumber);
    }
    // Points into the shared state, not into the object; the next call or SetKey replaces the
    // contents.
    static uint8_t* key() { return state().listKey.data(); }
    static const uint8_t* record() { return state().listRecord.data(); }

private:
    uint16_t recordLength_;
    int status_ = 0;
    bool open_ = false;
};

// Reaching the end of the file is the normal way for a walk to finish.
bool WalkFailed(int status) {
    return status != 0 && status != kStatusEndOfFile;
}

// The last two bytes are the model code. Zeros place the key before the wanted range, 0xFF bytes
// behind it.
void SetKey(uint8_t year, uint8_t make, uint8_t high, uint8_t low) {
    KeyBuffer& key = state().listKey;
    key = {year, make, high, low};
}

// Equal names end up in no particular order, as std::sort is not stable.
template <typename Entry>
void SortByName(std::vector<Entry>& list) {
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        return CompareNamesNoCase(a.name.data(), b.name.data(), int(a.name.size())) < 0;
    });
}

// Get Equal on a name file for each entry, with the key that keyOf writes; the name at offset.
template <typename Entry, typename KeyOf>
int ReadNames(std::vector<Entry>& list, const char* file, uint16_t recordLength, int offset, int width,
              KeyOf keyOf, QString& pathOut) {
    // Opens in the same slot as YMMLIST.DAT, so the caller must have closed that one first.
    ListFile names(file, recordLength, pathOut);
    if (names.openStatus() != 0) return names.openStatus();
    for (Entry& entry : list) {
        // The key functions write only the one or two bytes they need; clearing removes the path
        // or the previous key behind them.
        state().listKey.fill(0);
        keyOf(entry, ListFile::key());
        state().listRecord.fill(0);
        const int status = names.Call(kOpGetEqual, 0);
        // The first name not found ends the build. This entry and those after it stay in the list
        // with blank names.
        if (status != 0) return status;
        entry.name.fill('\0');
        // The width must not exceed the entry's name; the callers pass 4 or 24 for a 24-byte name
        // and 40 for a 40-byte one.
        std::memcpy(entry.name.data(), ListFile::record() + offset, width);
    }
    return 0;
}

}  // namespace

// Lists each year once, in key order; the result is not sorted by name.
int BuildYearListFromListFiles(int& count, QString& pathOut) {
    g_pYearList.clear();
    count = 0;
    int status = 0;
    {
        // The enclosing block closes this file before ReadNames needs the slot.
        ListFile ymm("YMMLIST.DAT", kYmmRecordLength, pathOut);
        if (ymm.openStatus() != 0) return ymm.openStatus();
        SetKey(0, 0, 0, 0);
        // The Get Key operations deliver the key, which is why the walk takes its codes from the
        // key buffer and not from the record.
        status = ymm.Call(kOpGetKeyGreaterOrEqual, 0);
        while (int(g_pYearList.size()) < kVehicleListLimit && status == 0) {
            const uint8_t year = ListFile::key()[0];
            g_pYearList.push_back({{}, year});
            // Jumps over the remaining makes and models of the year: after year 5 the search
            // starts from 5, FF, FF, FF and lands on the first key of a later year.
            SetKey(year, 0xFF, 0xFF, 0xFF);
            status = ymm.Call(kOpGetGreater, 0);
        }
    }
    count = int(g_pYearList.size());
    if (WalkFailed(status)) return status;
    if (g_pYearList.empty()) return kVdbNoYears;
    return ReadNames(
        g_pYearList, "YEARSTR.DAT", kYearRecordLength, 1, kYearTextLength,
        [](const CodeNameEntry& entry, uint8_t* key) { key[0] = entry.code; }, pathOut);
}

int BuildMakeListFromListFiles(uint8_t year, int& count, QString& pathOut) {
    g_pMakeList.clear();
    count = 0;
    int status = 0;
    {
        ListFile ymm("YMMLIST.DAT", kYmmRecordLength, pathOut);
        if (ymm.openStatus() != 0) return ymm.openStatus();
        SetKey(year, 0, 0, 0);
        status = ymm.Call(kOpGetKeyGreaterOrEqual, 0);
        // A key of the next year ends the walk with status 0, which is not a failure.
        while (int(g_pMakeList.size()) < kVehicleListLimit && status == 0 && ListFile::key()[0] == year) {
            const uint8_t make = ListFile::key()[1];
            g_pMakeList.push_back({{}, make});
            SetKey(year, make, 0xFF, 0xFF);
            status = ymm.Call(kOpGetKeyGreater, 0);
        }
    }
    count = int(g_pMakeList.size());
    if (WalkFailed(status)) return status;
    if (g_pMakeList.empty()) return kVdbNoMakes;
    status = ReadNames(
        g_pMakeList, "MAKESTR.DAT", kMakeRecordLength, 1, kShortNameLength,
        [](const CodeNameEntry& entry, uint8_t* key) { key[0] = entry.code; }, pathOut);
    // Sorted only when every name was read; after a failure the makes stay in code order.
    if (status == 0) SortByName(g_pMakeList);
    return status;
}

// Every distinct key under the year and make is a model, so this walk has no group of keys to jump
// over.
int BuildModelListFromListFiles(uint8_t year, uint8_t make, int& count, QString& pathOut) {
    g_pModelList.clear();
    count = 0;
    int status = 0;
    {
        ListFile ymm("YMMLIST.DAT", kYmmRecordLength, pathOut);
        if (ymm.openStatus() != 0) return ymm.openStatus();
        SetKey(year, make, 0, 0);
        status = ymm.Call(kOpGetKeyGreaterOrEqual, 0);
        while (int(g_pModelList.size()) < kVehicleListLimit && status == 0 && ListFile::key()[0] == year &&
               ListFile::key()[1] == make) {
            ModelNameEntry entry;
            entry.code = VehicleCode::fromBytes(ListFile::key() + 2);
            g_pModelList.push_back(entry);
            // The buffer still holds the key just found, so the search goes on from there without
            // SetKey.
            status = ymm.Call(kOpGetGreater, 0);
        }
    }
    count = int(g_pModelList.size());
    if (WalkFailed(status)) return status;
    if (g_pModelList.empty()) return kVdbNoModels;
    // The name key is the model code alone; year and make play no part in it.
    status = ReadNames(
        g_pModelList, "MODELSTR.DAT", kModelRecordLength, 2, kLongNameLength,
        [](const ModelNameEntry& entry, uint8_t* key) {
            std::copy(entry.code.bytes.begin(), entry.code.bytes.end(), key);
        },
        pathOut);
    if (status == 0) SortByName(g_pModelList);
    return status;
}
