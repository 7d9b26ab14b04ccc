/*
 * Turns fixed-length index records into the category, section and article lists of the current
 * vehicle. The reads compute their offsets from g_nVehicleIndex, so LookupVehicle must have
 * succeeded first; BuildVehicleCategoryList makes that call itself. Categories and sections come
 * from one bitmap block per vehicle. Articles come through a chain: INDEX5A.IDX gives a range of
 * INDEX7A.IDX, whose article numbers select the titles in INDEX3A.IDX. Names pass through the
 * shared name slot, so each is tested or copied before the next GetName.
 * BuildAllSectionsArticleList repeats BuildArticleList under the appending flag, which sends the
 * titles to the large list.
 */
#include "data/vehicle_index_files.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "data/article_list.h"
#include "data/current_vehicle.h"
#include "data/index_file.h"
#include "data/navigation_state.h"
#include "data/text_trim.h"
#include "data/vehicle_database.h"
#include "data/vehicle_db_state.h"
#include "platform/binary_reader.h"
#include "platform/code_page.h"

using namespace vehicle_db;

namespace {

constexpr int kCategories = 32;
constexpr int kSections = 64;
constexpr int kSectionBytes = 8;
// One vehicle's block is 32 categories of 8 bytes, 256 bytes in all; the 8 bytes hold one bit for
// each of the 64 sections. The block of vehicle 3 starts at byte 512.
constexpr int64_t kBlockLength = kCategories * kSectionBytes;
// A 32-bit first entry and a 16-bit count.
constexpr int64_t kVehicleEntryLength = 6;
// A 32-bit article number and the section code byte.
constexpr int64_t kArticleEntryLength = 5;
constexpr int64_t kArticleRecordLength = 64;
constexpr int64_t kBulletinRecordLength = 86;
constexpr int64_t kFileNameLength = 12;
// The title follows the 12-byte file name and fills the rest of the 64-byte record (12 + 52).
constexpr int kTitleOffset = 12;
constexpr int kTitleLength = 52;

// Each set gives the open, seek and read code in that order, so the result of a list build tells
// which file and which step failed.
constexpr IndexFileCodes kBlockCodes{kIdxOpen43, kIdxSeek43, kIdxRead43};
constexpr IndexFileCodes kVehicleEntryCodes{kIdxOpen5A, kIdxSeek5A, kIdxRead5A};
constexpr IndexFileCodes kArticleEntryCodes{kIdxOpen7A, kIdxSeek7A, kIdxRead7A};
constexpr IndexFileCodes kTitleCodes{kIdxOpen3A, kIdxSeek3A, kIdxRead3A};

using SectionSet = std::array<uint8_t, kSectionBytes>;

// Record n (1-based) of a file of fixed-length records; n = 0 lies before the start.
int64_t RecordOffset(int64_t number, int64_t length) {
    return (number - 1) * length;
}

int ReadBlock(QByteArray& block) {
    return ReadIndexRecord(QStringLiteral("INDEX43.IDX"), kBlockCodes,
                           RecordOffset(g_nVehicleIndex, kBlockLength), kBlockLength, block);
}

// The category is 1-based and must lie in 1 to 32, or the copy leaves the block: category 3 takes
// bytes 16 to 23.
SectionSet CategorySections(const QByteArray& block, int category) {
    SectionSet set{};
    std::memcpy(set.data(), block.constData() + (category - 1) * kSectionBytes, kSectionBytes);
    return set;
}

// ORs the sets of the 32 categories, so a section counts as present when at least one category has
// it.
SectionSet AllSections(const QByteArray& block) {
    SectionSet all{};
    for (int category = 1; category <= kCategories; ++category) {
        const SectionSet set = CategorySections(block, category);
        for (int i = 0; i < kSectionBytes; ++i)
            all[i] |= set[i];
    }
    return all;
}

// Sections are 1-based and the highest bit comes first: section 1 is 0x80 of byte 0, section 10 is
// 0x40 of byte 1.
bool HasSection(const SectionSet& set, int section) {
    return set[(section - 1) / 8] & (0x80 >> ((section - 1) % 8));
}

bool IsEmpty(const SectionSet& set) {
    return std::all_of(set.begin(), set.end(), [](uint8_t byte) { return byte == 0; });
}

// Takes the name from the shared slot, so it must directly follow the successful GetName for this
// code.
CodeNameEntry NamedEntry(uint8_t code) {
    CodeNameEntry entry;
    entry.code = code;
    std::memcpy(entry.name.data(), NameField(), entry.name.size());
    return entry;
}

// The vehicle's article entries of one section, in file order.
int SectionArticles(uint8_t sectionCode, std::vector<uint32_t>& articles) {
    QByteArray entry;
    int result =
        ReadIndexRecord(QStringLiteral("INDEX5A.IDX"), kVehicleEntryCodes,
                        RecordOffset(g_nVehicleIndex, kVehicleEntryLength), kVehicleEntryLength, entry);
    if (result != 0) return result;
    platform::BinaryReader header(entry);
    // This is a 0-based entry number, unlike the 1-based vehicle and article numbers, so it is
    // multiplied without RecordOffset: first 10 starts at byte 50.
    const int64_t first = header.u32le();
    const int64_t count = header.u16le();

    QByteArray records;
    result = ReadIndexRecord(QStringLiteral("INDEX7A.IDX"), kArticleEntryCodes, first * kArticleEntryLength,
                             count * kArticleEntryLength, records);
    if (result != 0) return result;
    platform::BinaryReader reader(records);
    for (int64_t i = 0; i < count; ++i) {
        const uint32_t article = reader.u32le();
        // The vehicle's entries for its different sections share one range, so the whole range is
        // read and filtered here. Matches are added to whatever the vector already holds.
        if (reader.u8() == sectionCode) articles.push_back(article);
    }
    return 0;
}

void StoreTitle(size_t index, const char* title) {
    if (IsArticleListAppending()) {
        SetLargeArticleTitle(index, QByteArrayView(title, qsizetype(std::strlen(title))));
        return;
    }
    // The entry may be a reused one, so the old title is wiped first; a shorter title would
    // otherwise keep the tail of the longer one.
    auto& field = g_pArticleList[index].title;
    field.fill('\0');
    std::memcpy(field.data(), title, std::min(std::strlen(title), field.size()));
}

}  // namespace

bool IsSpecialSection(const char* name) {
    static constexpr const char* kSpecial[] = {"TECH SERVICE BULLETIN", "QUICK FIX", "TECH TIPS", "ECM/PROM"};
    return std::any_of(std::begin(kSpecial), std::end(kSpecial), [name](const char* prefix) {
        // Comparing only the length of the prefix lets a longer name match, such as "TECH TIPS 2",
        // and keeps the comparison from running past an unterminated name.
        return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
    });
}

int BuildVehicleCategoryList(uint8_t year, uint8_t make, VehicleCode modelCode, int& count) {
    g_pCategoryList.clear();
    count = 0;
    // This sets g_nVehicleIndex, which ReadBlock needs.
    int result = LookupVehicle(year, make, modelCode);
    if (result != 0) return result;
    QByteArray block;
    if ((result = ReadBlock(block)) != 0) return result;

    // The names must be readable up to the first regular section.
    const SectionSet all = AllSections(block);
    for (int section = 1; section <= kSections; ++section) {
        if (!HasSection(all, section)) continue;
        if (GetName(kNameSection, 0, 0, uint16_t(section)) != 0) return kIdxNoSections;
        // Special sections do not settle the check, so the loop goes on past them. If there are no
        // others, it simply runs out and the categories are still listed.
        if (!IsSpecialSection(NameField())) break;
    }
    for (int category = 1; category <= kCategories; ++category) {
        // A category without a section bit for this vehicle is left out, and its name is not
        // looked up.
        if (IsEmpty(CategorySections(block, category))) continue;
        if (GetName(kNameCategory, uint8_t(category), 0, 0) != 0) return kIdxNoCategories;
        g_pCategoryList.push_back(NamedEntry(uint8_t(category)));
        // Updated with each entry, so that a failing name later on leaves a count that matches the
        // list.
        count = int(g_pCategoryList.size());
    }
    return 0;
}

int BuildCategorySectionList(uint8_t categoryCode, int& count) {
    g_pSectionList.clear();
    count = 0;
    // A code of 0 or above 32 would make CategorySections copy from outside the block.
    if (categoryCode < 1 || categoryCode > kCategories) return kIdxNoSections;
    QByteArray block;
    if (const int result = ReadBlock(block); result != 0) return result;
    const SectionSet sections = CategorySections(block, categoryCode);
    for (int section = 1; section <= kSections; ++section) {
        if (!HasSection(sections, section)) continue;
        if (GetName(kNameSection, 0, 0, uint16_t(section)) != 0) return kIdxNoSections;
        g_pSectionList.push_back(NamedEntry(uint8_t(section)));
        count = int(g_pSectionList.size());
    }
    return 0;
}

int CountSectionArticles(uint8_t sectionCode, int& count) {
    count = 0;
    std::vector<uint32_t> articles;
    const int result = SectionArticles(sectionCode, articles);
    if (result == 0) count = int(articles.size());
    return result;
}

// titleCount goes in as the number of entries to keep and comes out as the number in use. The work
// goes in stages: collect the article numbers, make room, store the numbers, read the titles, then
// sort and remove repeats over old and new entries together.
int BuildArticleList(uint8_t sectionCode, uint16_t& titleCount) {
    std::vector<uint32_t> articles;
    int result = SectionArticles(sectionCode, articles);
    if (result != 0) return result;

    const bool appending = IsArticleListAppending();
    // A count larger than the list is cut to its size, so the new entries follow directly on
    // existing ones.
    const size_t start = std::min<size_t>(titleCount, g_pArticleList.size());
    titleCount = uint16_t(start);
    size_t end = start + articles.size();
    // Reports no titles only when nothing was listed before either; a later section without
    // articles leaves the earlier entries in place.
    if (end == 0) return kIdxNoTitles;
    // A fresh ordinary list drops the previous one, large form included. While appending, the
    // large list has just been allocated by the caller and must stay.
    if (start == 0 && !appending) {
        FreeLargeArticleList();
        g_pArticleList.clear();
    }
    // The large list never grows past its allocated size; nor does a count past its 16 bits.
    end = std::min<size_t>(end, appending ? LargeArticleListSize() : size_t(UINT16_MAX));
    if (!appending) g_pArticleList.resize(std::max(end, g_pArticleList.size()));
    for (size_t i = start; i < end; ++i)
        g_pArticleList[i].articleNumber = articles[i - start];

    // One open file serves all title reads of this call.
    IndexFile titles(QStringLiteral("INDEX3A.IDX"), kTitleCodes);
    for (size_t i = start; i < end && result == 0; ++i) {
        QByteArray field;
        result =
            titles.readAt(RecordOffset(g_pArticleList[i].articleNumber, kArticleRecordLength) + kTitleOffset,
                          kTitleLength, field);
        if (result != 0) break;
        // The extra zero byte ends the text even when all 52 characters are used, as
        // TrimLeadingBlanks and strlen need.
        char title[kTitleLength + 1] = {};
        std::memcpy(title, field.constData(), kTitleLength);
        TrimLeadingBlanks(title);
        StoreTitle(i, title);
        // Counted only once the title is stored. With 10 entries listed and 5 to add, a failure on
        // the third new title leaves 12.
        ++titleCount;
    }
    if (result == 0) {
        SortAddedArticleTitles(uint16_t(start), titleCount);
        RemoveDuplicateTitles(titleCount);
    } else if (!IsLargeArticleList()) {
        // Drops the entries that have a number but no title yet. The large list keeps its
        // allocated size, and titleCount alone marks the part in use.
        g_pArticleList.resize(titleCount);
    }
    return result;
}

// Works in two passes: the first finds the regular sections and counts their entries, the second
// fills a large list allocated for that total.
int BuildAllSectionsArticleList(uint16_t& titleCount) {
    titleCount = 0;
    QByteArray block;
    if (const int result = ReadBlock(block); result != 0) return result;
    const SectionSet all = AllSections(block);

    // Only sections with entries are kept, because BuildArticleList answers kIdxNoTitles for an
    // empty section while titleCount is still 0, and that would stop the second pass.
    std::vector<uint8_t> regular;
    size_t total = 0;
    for (int section = 1; section <= kSections; ++section) {
        if (!HasSection(all, section)) continue;
        if (GetName(kNameSection, 0, 0, uint16_t(section)) != 0) {
            ClearArticleListAppending();
            return kIdxNoSections;
        }
        if (IsSpecialSection(NameField())) continue;
        int count = 0;
        if (const int result = CountSectionArticles(uint8_t(section), count); result != 0) return result;
        // A section without entries for this vehicle adds nothing, and must not end the walk.
        if (count > 0) regular.push_back(uint8_t(section));
        // An upper bound, as an article entered under several sections is counted once for each;
        // repeats are removed only while the list is filled.
        total += size_t(count);
    }

    // The allocation must come before the fill, because BuildArticleList cuts its additions to the
    // size of the large list while appending.
    AllocLargeArticleList(total);
    SetArticleListAppending();
    int result = 0;
    for (uint8_t section : regular) {
        // titleCount carries over from call to call, so each section is added behind the earlier
        // ones and the whole is sorted again.
        if ((result = BuildArticleList(section, titleCount)) != 0) break;
    }
    // Reached after a failed section too, so that the next BuildArticleList works on an ordinary
    // list again.
    ClearArticleListAppending();
    return result;
}

// The article and bulletin files differ in record length, but both start a record with the file
// name, so one read serves them all.
int ReadArticleIndexRecord(uint32_t articleNumber, uint16_t listMode, QString& fileName) {
    fileName.clear();
    QString name = QStringLiteral("INDEX3A.IDX");
    int64_t recordLength = kArticleRecordLength;
    switch (listMode) {
        case kListBulletins:
        case kListPrefixedBulletins:
            name = QStringLiteral("INDEX3B.IDX");
            recordLength = kBulletinRecordLength;
            break;
        case kListQuickFix:
            name = QStringLiteral("QF3B.IDX");
            recordLength = kBulletinRecordLength;
            break;
        case kListTechTips:
            name = QStringLiteral("TT3B.IDX");
            recordLength = kBulletinRecordLength;
            break;
        default:
            break;
    }
    IndexFile file(name, {kIdxOpenArticleIndex, kIdxSeek3A, kIdxRead3A});
    // The open is checked apart from the read because only this failure also closes the vehicle
    // files.
    if (file.openResult() != 0) {
        CloseVehicleFiles();
        return kIdxOpenArticleIndex;
    }
    QByteArray bytes;
    // Only the 12 name bytes are read, not the whole record: bulletin 3 is read at byte 172 (2 *
    // 86).
    const int result = file.readAt(RecordOffset(articleNumber, recordLength), kFileNameLength, bytes);
    if (result != 0) return result;
    platform::BinaryReader reader(bytes);
    fileName = platform::FromCp1252(reader.fixedText(kFileNameLength));
    return 0;
}
