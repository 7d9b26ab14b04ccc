/*
 * Gathers articles and special data by vehicle, then makes one pass over the vehicles that builds
 * three index files side by side, so that their positions agree. The article file is built
 * separately in the set's order. The files reach out only at the end, so a failure adds none of
 * them.
 */
#include "vehicle_index_files.h"

#include <algorithm>
#include <array>

#include "fixed_record.h"

namespace samplekit {

const char* const kSpecialSectionNames[4] = {"TECH SERVICE BULLETIN", "QUICK FIX", "TECH TIPS", "ECM/PROM"};

namespace {

constexpr int kFileNameWidth = 12;
constexpr int kTitleWidth = 52;
constexpr int kPromSpecial = 3;

struct Entry {
    // Counted from 1, so article n is described by record n - 1 of INDEX3A.IDX.
    uint32_t article;
    uint8_t section;
    bool operator<(const Entry& other) const {
        return article != other.article ? article < other.article : section < other.section;
    }
};

// The code of the section whose name begins with the special name; 0 when the set has none.
uint8_t SpecialSection(const SampleSet& set, int special) {
    const QByteArray name(kSpecialSectionNames[special]);
    for (const Section& section : set.sections)
        if (section.name.startsWith(name)) return section.code;
    return 0;
}

bool SetSectionBit(const SampleSet& set, uint8_t code, QByteArray& block, QString* error) {
    const Section* section = set.section(code);
    if (!section || section->category < 1 || section->category > kCategories || code < 1 ||
        code > kSectionsPerCategory) {
        if (error)
            *error = QStringLiteral("section %1 has no category of 1 to 32 or is not listed").arg(code);
        return false;
    }
    // Each category has 8 bytes, one bit a section, highest bit first. Category 3, section 10:
    // byte 2 * 8 + 9 / 8 = 17, mask 0x80 >> 1 = 0x40.
    const int at = (section->category - 1) * 8 + (code - 1) / 8;
    block[at] = char(uint8_t(block[at]) | (0x80 >> ((code - 1) % 8)));
    return true;
}

}  // namespace

bool WriteVehicleIndexFiles(const SampleSet& set, NamedFiles* out, QString* error) {
    // Indexed by position in set.vehicles, as are the vehicle numbers in articles, bulletins and
    // proms; not by vehicleIndex.
    std::vector<std::vector<Entry>> entries(set.vehicles.size());
    for (size_t a = 0; a < set.articles.size(); ++a)
        for (int vehicle : set.articles[a].vehicles)
            for (uint8_t section : set.articles[a].sections)
                entries[size_t(vehicle)].push_back({uint32_t(a + 1), section});

    std::vector<std::array<bool, 4>> special(set.vehicles.size(), {false, false, false, false});
    for (const Bulletin& bulletin : set.bulletins)
        for (const BulletinLine& line : bulletin.lines)
            special[size_t(line.vehicle)][size_t(bulletin.family)] = true;
    for (const Prom& prom : set.proms)
        for (int vehicle : prom.vehicles)
            special[size_t(vehicle)][kPromSpecial] = true;
    uint8_t specialCodes[4];
    for (int s = 0; s < 4; ++s)
        specialCodes[s] = SpecialSection(set, s);

    QByteArray index43, index5a, index7a;
    uint32_t first = 0;
    for (size_t v = 0; v < set.vehicles.size(); ++v) {
        // A vehicle without an index gets no slot. The files do not store the index itself, so the
        // indexes must run in the order of set.vehicles for the slots to match.
        if (set.vehicles[v].vehicleIndex == 0) continue;
        std::vector<Entry>& list = entries[v];
        std::sort(list.begin(), list.end());
        // The limit also keeps the count within its 16-bit field. The message spells the number
        // out and must change along with the constant.
        if (list.size() > size_t(kMostEntriesPerVehicle)) {
            if (error)
                *error =
                    QStringLiteral("vehicle %1 has %2 articles, more than 13107").arg(v).arg(list.size());
            return false;
        }
        QByteArray block(kCategoryBlockLength, '\0');
        for (const Entry& entry : list) {
            if (!SetSectionBit(set, entry.section, block, error)) return false;
            index7a += FixedRecord(kArticleEntryLength).u32le(0, entry.article).u8(4, entry.section).bytes();
        }
        // Special sections only set bits in the block and add no article entry. One that the set
        // does not define has code 0 and is passed over.
        for (int s = 0; s < 4; ++s)
            if (special[v][size_t(s)] && specialCodes[s] &&
                !SetSectionBit(set, specialCodes[s], block, error))
                return false;
        index43 += block;
        // first counts records, not bytes: vehicles with 3, 0 and 2 entries get first 0, 3 and 3.
        index5a += FixedRecord(kVehicleEntryLength).u32le(0, first).u16le(4, uint16_t(list.size())).bytes();
        first += uint32_t(list.size());
    }
    QByteArray index3a;
    index3a.reserve(qsizetype(set.articles.size()) * kArticleIndexLength);
    for (const ArticleEntry& article : set.articles)
        index3a += FixedRecord(kArticleIndexLength)
                       .text(0, kFileNameWidth, article.fileName)
                       .text(kFileNameWidth, kTitleWidth, article.title)
                       .bytes();
    out->push_back({"INDEX43.IDX", index43});
    out->push_back({"INDEX5A.IDX", index5a});
    out->push_back({"INDEX7A.IDX", index7a});
    out->push_back({"INDEX3A.IDX", index3a});
    return true;
}

}  // namespace samplekit
