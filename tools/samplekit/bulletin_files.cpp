/*
 * Writes nine index files for each bulletin family of a sample set. WriteFamily first goes over
 * the bulletins, writing their files and gathering each vehicle's bulletin numbers and merged
 * facets, then over the vehicles, turning what was gathered into the vehicle files. The files
 * refer to each other by record number or byte offset, read from the size of the target buffer, so
 * an index record has to be built before the data it points to is appended.
 */
#include "bulletin_files.h"

#include <map>

#include "fixed_record.h"

namespace samplekit {

namespace {

constexpr int kMapBytes = 6;
constexpr int kCategoryMapBytes = 4;
constexpr int kTitleHalf = 30;
constexpr int kNumberWidth = 8;
constexpr int kNameWidth = 12;

struct Maps {
    QByteArray symptoms = QByteArray(kMapBytes, '\0');
    QByteArray systems = QByteArray(kMapBytes, '\0');
    QByteArray others = QByteArray(kMapBytes, '\0');
};

// Codes count from 1, starting at the highest bit of the first byte: code 1 sets 0x80 in byte 0,
// code 10 sets 0x40 in byte 1. A 6-byte map takes codes 1 to 48, the 4-byte category map 1 to 32;
// 0 is refused.
bool SetBit(QByteArray& map, int code, QString* error) {
    if (code < 1 || code > map.size() * 8) {
        if (error) *error = QStringLiteral("a bulletin code %1 does not fit its map").arg(code);
        return false;
    }
    map[(code - 1) / 8] = char(uint8_t(map[(code - 1) / 8]) | (0x80 >> ((code - 1) % 8)));
    return true;
}

bool AddFacets(const BulletinFacets& facets, Maps& maps, QString* error) {
    for (uint8_t code : facets.symptoms)
        if (!SetBit(maps.symptoms, code, error)) return false;
    for (uint8_t code : facets.systems)
        if (!SetBit(maps.systems, code, error)) return false;
    for (uint8_t code : facets.others)
        if (!SetBit(maps.others, code, error)) return false;
    return true;
}

// One category byte and three 6-byte maps make 19 bytes. The record numbers computed from
// kFacetRecordLength rely on that length.
QByteArray FacetRecord(uint8_t category, const Maps& maps) {
    return QByteArray(1, char(category)) + maps.symptoms + maps.systems + maps.others;
}

bool WriteFamily(const SampleSet& set, BulletinFamily family, NamedFiles* out, QString* error) {
    std::vector<const Bulletin*> bulletins;
    for (const Bulletin& bulletin : set.bulletins)
        if (bulletin.family == family) bulletins.push_back(&bulletin);

    QByteArray file9, file10, file3b, file20;
    std::vector<std::vector<uint32_t>> perVehicle(set.vehicles.size());
    std::vector<std::map<uint8_t, Maps>> vehicleFacets(set.vehicles.size());
    for (size_t b = 0; b < bulletins.size(); ++b) {
        const Bulletin& bulletin = *bulletins[b];
        // Bulletins are numbered from 1 within their family, not within the whole set.
        const uint32_t number = uint32_t(b + 1);
        file9 += FixedRecord(5)
                     .u32le(0, uint32_t(file10.size() / kFacetRecordLength))
                     .u8(4, uint8_t(bulletin.facets.size()))
                     .bytes();
        for (const BulletinFacets& facets : bulletin.facets) {
            Maps maps;
            if (!AddFacets(facets, maps, error)) return false;
            file10 += FacetRecord(facets.category, maps);
        }
        const uint32_t linesAt = uint32_t(file20.size());
        for (const BulletinLine& line : bulletin.lines) {
            // line.vehicle is an index into set.vehicles and has to be valid; it is not checked
            // here. The file gets the vehicle's vehicleIndex instead.
            const Vehicle& vehicle = set.vehicles[size_t(line.vehicle)];
            AppendU16le(file20, vehicle.vehicleIndex);
            file20 += line.text.left(kLongestBulletinLine) + '\n';
            std::vector<uint32_t>& list = perVehicle[size_t(line.vehicle)];
            // All lines of a bulletin are handled in a row, so comparing with the last entry is
            // enough to keep duplicates out. Lines for vehicles 0, 1 and 0 in bulletin 3 put 3
            // into each list once.
            if (list.empty() || list.back() != number) list.push_back(number);
            // The bits are merged by OR, so a vehicle ends up with one record per category across
            // its bulletins, and repeated lines change nothing.
            for (const BulletinFacets& facets : bulletin.facets)
                if (!AddFacets(facets, vehicleFacets[size_t(line.vehicle)][facets.category], error))
                    return false;
        }
        // Exactly 60 characters in two halves: a title of 40 gives 30, then 10 and 20 blanks.
        // Anything after 60 is cut.
        const QByteArray title = bulletin.title.left(kTitleHalf).leftJustified(kTitleHalf, ' ') +
                                 bulletin.title.mid(kTitleHalf, kTitleHalf).leftJustified(kTitleHalf, ' ');
        file3b += FixedRecord(kBulletinIndexLength)
                      .text(0, kNameWidth, bulletin.fileName)
                      .u32le(12, linesAt)
                      .u16le(16, uint16_t(bulletin.lines.size()))
                      .text(18, kNumberWidth, bulletin.number, ' ')
                      .text(26, 2 * kTitleHalf, title, ' ')
                      .bytes();
    }

    QByteArray file4b, file5b, file6, file5c, file7b;
    for (size_t v = 0; v < set.vehicles.size(); ++v) {
        // Such a vehicle gets no record in the vehicle files, so a record's number there counts
        // only the vehicles that are not skipped. Its bulletin lines were still written above.
        if (set.vehicles[v].vehicleIndex == 0) continue;
        QByteArray categories(kCategoryMapBytes, '\0');
        file5b += FixedRecord(5)
                      .u32le(0, uint32_t(file6.size() / kFacetRecordLength))
                      .u8(4, uint8_t(vehicleFacets[v].size()))
                      .bytes();
        // The map is sorted, so a vehicle's facet records follow in rising category order.
        for (const auto& [category, maps] : vehicleFacets[v]) {
            if (!SetBit(categories, category, error)) return false;
            file6 += FacetRecord(category, maps);
        }
        file4b += categories;
        // The start is counted in 4-byte entries: if the first vehicle has bulletins 1 and 3,
        // file7b then holds 8 bytes and the next vehicle starts at entry 2.
        file5c += FixedRecord(6)
                      .u32le(0, uint32_t(file7b.size() / 4))
                      .u16le(4, uint16_t(perVehicle[v].size()))
                      .bytes();
        for (uint32_t number : perVehicle[v])
            AppendU32le(file7b, number);
    }
    const QString prefix = BulletinFilePrefix(family);
    const std::pair<const char*, QByteArray*> files[] = {{"4B", &file4b}, {"5B", &file5b}, {"6", &file6},
                                                         {"5C", &file5c}, {"7B", &file7b}, {"9", &file9},
                                                         {"10", &file10}, {"3B", &file3b}, {"20", &file20}};
    // Reached only when the whole family succeeded, so a fault adds none of its files, though
    // those of earlier families stay in out.
    for (const auto& [suffix, bytes] : files)
        out->push_back({prefix + QLatin1String(suffix) + ".IDX", *bytes});
    return true;
}

}  // namespace

// The prefix goes straight before the suffix, giving names such as QF4B.IDX or INDEX20.IDX.
QString BulletinFilePrefix(BulletinFamily family) {
    switch (family) {
        case BulletinFamily::kQuickFix:
            return QStringLiteral("QF");
        case BulletinFamily::kTechTip:
            return QStringLiteral("TT");
        case BulletinFamily::kServiceBulletin:
            break;
    }
    return QStringLiteral("INDEX");
}

bool WriteBulletinFiles(const SampleSet& set, NamedFiles* out, QString* error) {
    for (int f = 0; f < kBulletinFamilies; ++f)
        if (!WriteFamily(set, BulletinFamily(f), out, error)) return false;
    return true;
}

}  // namespace samplekit
