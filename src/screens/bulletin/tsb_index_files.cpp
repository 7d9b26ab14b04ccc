/*
 * Builds the category and facet lists of the current vehicle from fixed-length index records. The
 * vehicle's record in the 4B file is a bit map of categories; its record in the 5B file points to
 * a run of facet records in the 6 file, one of which is picked by category code. Set bits become
 * codes, and each code is named through the vehicle database before it enters a list. The category
 * code given to BuildTsbFacetLists is also part of the facet name lookup.
 */
#include "screens/bulletin/tsb_index_files.h"

#include <cstring>

#include "data/current_vehicle.h"
#include "data/index_file.h"
#include "data/navigation_state.h"
#include "data/vehicle_db_state.h"
#include "platform/binary_reader.h"
#include "screens/bulletin/tsb_filter_state.h"

std::vector<CodeNameEntry> TsbCategoryList;
std::vector<CodeNameEntry> TsbSymptomList;
std::vector<CodeNameEntry> TsbSystemList;
std::vector<CodeNameEntry> TsbOtherList;

namespace {

constexpr int64_t kCategoryMapLength = 4;
constexpr int64_t kFacetEntryLength = 5;

enum FacetNameType : uint8_t { kNameTsbCategory = 5, kNameSymptom = 6, kNameSystem = 7, kNameOther = 8 };

// Vehicle indexes start at 1: vehicle 3 with 5-byte records starts at byte 10. The index is
// widened before the subtraction, so index 0 gives a negative offset and does not wrap.
int64_t VehicleOffset(int64_t recordLength) {
    return (int64_t(g_nVehicleIndex) - 1) * recordLength;
}

// Takes the name that the last vehicle_db::GetName call left in the name field, so it must follow
// the successful lookup of the same code with no other lookup between.
CodeNameEntry NamedEntry(uint8_t code) {
    CodeNameEntry entry;
    entry.code = code;
    std::memcpy(entry.name.data(), vehicle_db::NameField(), entry.name.size());
    return entry;
}

// The entries of every set bit of a 48-code map, named; failure at the first name not found.
int BuildFacetList(std::vector<CodeNameEntry>& list, QByteArrayView map, uint8_t type, uint8_t category,
                   int failure, int& count) {
    list.clear();
    count = 0;
    for (int code = 1; code <= kMostFacetCode; ++code) {
        if (!FacetMapHas(map, code)) continue;
        if (vehicle_db::GetName(type, category, uint8_t(code), 0) != 0) return failure;
        list.push_back(NamedEntry(uint8_t(code)));
        // Kept up to date inside the loop so that the count still matches the list when a later
        // name is not found.
        count = int(list.size());
    }
    return 0;
}

}  // namespace

// A mode other than Quick Fix or Tech Tips falls to the INDEX family, so suffix "4B" gives
// "INDEX4B.IDX".
QString TsbFileName(uint16_t listMode, const char* suffix) {
    const char* prefix = listMode == kListQuickFix ? "QF" : listMode == kListTechTips ? "TT" : "INDEX";
    return QLatin1String(prefix) + QLatin1String(suffix) + QStringLiteral(".IDX");
}

int BuildTsbCategoryList(uint16_t listMode, int& count) {
    count = 0;
    QByteArray map;
    int result = ReadIndexRecord(TsbFileName(listMode, "4B"), {kTsbOpen4B, kTsbSeek4B, kTsbRead4B},
                                 VehicleOffset(kCategoryMapLength), kCategoryMapLength, map);
    if (result != 0) return result;
    // Cleared after the read has succeeded: when the read fails, count is 0 but the former entries
    // are still in the list, so go by the result and the count.
    TsbCategoryList.clear();
    for (int bit = 0; bit < kTsbCategoryCodes; ++bit) {
        if (!(uint8_t(map[bit / 8]) & (0x80 >> (bit % 8)))) continue;
        // A category's own code goes in the category argument with 0 as the item code; facet
        // lookups pass both.
        if (vehicle_db::GetName(kNameTsbCategory, uint8_t(bit + 1), 0, 0) != 0) return kTsbNoCategories;
        TsbCategoryList.push_back(NamedEntry(uint8_t(bit + 1)));
        count = int(TsbCategoryList.size());
    }
    return 0;
}

int BuildTsbFacetLists(uint16_t listMode, uint8_t categoryCode, int& symptomCount, int& systemCount,
                       int& otherCount) {
    symptomCount = systemCount = otherCount = 0;
    QByteArray entry;
    int result = ReadIndexRecord(TsbFileName(listMode, "5B"), {kTsbOpen5B, kTsbSeek5B, kTsbRead5B},
                                 VehicleOffset(kFacetEntryLength), kFacetEntryLength, entry);
    if (result != 0) return result;
    // The 5 bytes are the number of the vehicle's first facet record (4 bytes, low byte first) and
    // how many records follow from there (1 byte).
    platform::BinaryReader header(entry);
    const int64_t first = header.u32le();
    const int records = header.u8();

    IndexFile facets(TsbFileName(listMode, "6"), {kTsbOpen6, kTsbSeek6, kTsbRead6});
    if (facets.openResult() != 0) return facets.openResult();
    QByteArray record;
    bool found = false;
    // The loop stops as soon as the category matches, which leaves the matching record in record
    // for the maps below.
    for (int i = 0; i < records && !found; ++i) {
        if ((result = facets.readAt((first + i) * kTsbFacetRecordLength, kTsbFacetRecordLength, record)) != 0)
            return result;
        found = uint8_t(record[0]) == categoryCode;
    }
    // A vehicle without a record for this category gives the read code too, as does a record count
    // of 0.
    if (!found) return kTsbRead6;

    // The record is the category byte and three 6-byte maps, 1 + 3 * 6 = 19 bytes. The views point
    // into record, which must stay unchanged until the last list is built.
    const QByteArrayView maps(record);
    const QByteArrayView symptoms = maps.sliced(1, kFacetMapBytes);
    const QByteArrayView systems = maps.sliced(1 + kFacetMapBytes, kFacetMapBytes);
    const QByteArrayView others = maps.sliced(1 + 2 * kFacetMapBytes, kFacetMapBytes);
    if ((result = BuildFacetList(TsbSymptomList, symptoms, kNameSymptom, categoryCode, kTsbNoSymptoms,
                                 symptomCount)) != 0)
        return result;
    if ((result = BuildFacetList(TsbSystemList, systems, kNameSystem, categoryCode, kTsbNoSystems,
                                 systemCount)) != 0)
        return result;
    // Cleared in all modes, so that others from an earlier bulletin listing do not linger where
    // the mode has none.
    TsbOtherList.clear();
    if (listMode != kListBulletins) return 0;
    return BuildFacetList(TsbOtherList, others, kNameOther, categoryCode, kTsbNoOthers, otherCount);
}
