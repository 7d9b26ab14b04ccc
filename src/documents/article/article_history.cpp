/*
 * Keeps a most-recently-used list in an INI file by storing the order apart from the contents.
 * Saving picks a slot, fills that slot's section and then moves the slot number to the front of
 * the order; reading goes the other way, from position to slot to section. Moving an entry
 * therefore rewrites a few numbers and leaves its fields where they are. Each call reads the count
 * and the order afresh from the file.
 */
#include "documents/article/article_history.h"

#include <algorithm>

#include "platform/ini_file.h"
#include "shared/app_paths.h"

namespace {

const QString kSection = QStringLiteral("ArticleHistory");
const QString kCount = QStringLiteral("NumberSaved");
// Both limits are applied when a value is read; the full text is written.
constexpr int kTextLength = 63;
constexpr int kDescriptionLength = 127;

QString PositionKey(int position) {
    return QStringLiteral("ArticleId%1").arg(position);
}

QString SlotSection(int slot) {
    return QStringLiteral("Article%1").arg(slot);
}

uint32_t ReadNumber(const QString& ini, const QString& section, const char* key) {
    return uint32_t(platform::GetProfileInt(ini, section, QLatin1String(key), 0));
}

bool Write(const QString& ini, const QString& section, const QString& key, const QString& value) {
    return platform::WriteProfileString(ini, section, key, value);
}

bool WriteNumber(const QString& ini, const QString& section, const char* key, uint32_t value) {
    return Write(ini, section, QLatin1String(key), QString::number(value));
}

}  // namespace

QString ArticleHistoryIniPath() {
    return GetSharedIniPath();
}

QString HistoryDescription(const ArticleHistoryNames& names) {
    return QStringLiteral("%1 %2 %3 - \"%4\"").arg(names.year, names.make, names.model, names.title);
}

// The count comes back as stored, possibly negative or above ten, so the callers below bound it
// themselves.
int GetHistoryCount(const QString& ini) {
    return platform::GetProfileInt(ini, kSection, kCount, 0);
}

// Stored slot numbers are read through this check, so a damaged value such as 11 gives 0 and never
// leads to a section.
int GetHistorySlot(int position, const QString& ini) {
    const int slot = platform::GetProfileInt(ini, kSection, PositionKey(position), 0);
    return slot >= 1 && slot <= kHistoryEntries ? slot : 0;
}

// With three entries the answer is 4, and a negative count gives 1. A full history gives up the
// slot at position 10, or slot 10 itself when that position holds no usable number.
int NextHistorySlot(const QString& ini) {
    const int count = GetHistoryCount(ini);
    if (count < kHistoryEntries) return std::max(count, 0) + 1;
    const int least = GetHistorySlot(kHistoryEntries, ini);
    return least != 0 ? least : kHistoryEntries;
}

// Puts the slot at position 1 and pushes the others down until the gap is filled. With the order
// 3, 2, 1, moving slot 1 writes 1, 3, 2 and stops where the old 1 stood. A new slot 4 gives 4, 3,
// 2, and the carried 1 goes to position 4.
int MoveHistorySlotToFront(int slot, const QString& ini) {
    const int count = std::clamp(GetHistoryCount(ini), 0, kHistoryEntries);
    int carry = slot;
    bool done = false;
    for (int position = 1; position <= count && !done; ++position) {
        const int old = GetHistorySlot(position, ini);
        if (!Write(ini, kSection, PositionKey(position), QString::number(carry))) return -1;
        // A position without a usable slot takes the carried number too, so the shift ends there
        // and nothing is pushed out.
        if (old == 0 || old == slot) {
            done = true;
            carry = 0;
        } else {
            carry = old;
        }
    }
    int newCount = count;
    if (count < kHistoryEntries && carry != 0) {
        if (!Write(ini, kSection, PositionKey(count + 1), QString::number(carry))) return -1;
        ++newCount;
    }
    // A hand-written count above ten stays as it was.
    if (GetHistoryCount(ini) > kHistoryEntries) return 0;
    // The count is written last, so a new position is counted only after its key has been written.
    return Write(ini, kSection, kCount, QString::number(newCount)) ? 0 : -1;
}

int SaveArticleHistoryEntry(const ArticleHistoryEntry& entry, const ArticleHistoryNames& names,
                            const QString& ini) {
    const int slot = NextHistorySlot(ini);
    const QString section = SlotSection(slot);
    WriteNumber(ini, section, "YearCode", entry.yearCode);
    WriteNumber(ini, section, "MakeCode", entry.makeCode);
    WriteNumber(ini, section, "GenericSpecificModelCode", entry.modelGroupCode);
    WriteNumber(ini, section, "ProductSpecificModelCode", entry.modelCode);
    WriteNumber(ini, section, "CategoryPos", entry.categoryIndex);
    WriteNumber(ini, section, "SectionPos", entry.sectionIndex);
    Write(ini, section, QStringLiteral("DoingWhat"), QString::number(entry.listMode));
    WriteNumber(ini, section, "ArticlePos", entry.titleIndex);
    Write(ini, section, QStringLiteral("TSBFilename"), entry.fileName);
    Write(ini, section, QStringLiteral("SectionChosen"), entry.sectionTitle);
    Write(ini, section, QStringLiteral("Description"), HistoryDescription(names));
    // The order changes after the field writes, so the front position does not name the slot
    // before they have been made.
    return MoveHistorySlotToFront(slot, ini) == 0 ? slot : 0;
}

int ReadArticleHistoryEntry(int position, ArticleHistoryEntry* entry, const QString& ini) {
    const int slot = GetHistorySlot(position, ini);
    if (slot == 0) return 0;
    const QString section = SlotSection(slot);
    entry->yearCode = ReadNumber(ini, section, "YearCode");
    entry->makeCode = ReadNumber(ini, section, "MakeCode");
    entry->modelGroupCode = ReadNumber(ini, section, "GenericSpecificModelCode");
    entry->modelCode = ReadNumber(ini, section, "ProductSpecificModelCode");
    entry->categoryIndex = ReadNumber(ini, section, "CategoryPos");
    entry->sectionIndex = ReadNumber(ini, section, "SectionPos");
    entry->listMode = platform::GetProfileInt(ini, section, QStringLiteral("DoingWhat"), 0);
    entry->titleIndex = ReadNumber(ini, section, "ArticlePos");
    // Keys that are missing from the section leave the numbers at 0.
    entry->fileName =
        platform::GetProfileString(ini, section, QStringLiteral("TSBFilename")).left(kTextLength);
    entry->sectionTitle =
        platform::GetProfileString(ini, section, QStringLiteral("SectionChosen")).left(kTextLength);
    return slot;
}

QString GetHistoryDescription(int position, const QString& ini) {
    const int slot = GetHistorySlot(position, ini);
    if (slot == 0) return {};
    return platform::GetProfileString(ini, SlotSection(slot), QStringLiteral("Description"))
        .left(kDescriptionLength);
}

bool IsNewHistoryDescription(const ArticleHistoryNames& names, const QString& ini) {
    const int count = GetHistoryCount(ini);
    if (count < 1 || count > kHistoryEntries) return true;
    // Saved descriptions are read back cut to 127 characters, so the new one is cut as well;
    // otherwise one of 140 characters would never equal its own saved copy.
    const QString description = HistoryDescription(names).left(kDescriptionLength);
    for (int position = 1; position <= count; ++position) {
        if (GetHistoryDescription(position, ini) == description) return false;
    }
    return true;
}

// Write stands before "&& written", so the remaining positions are still cleared after one has
// failed. With the count at 0, the next entry starts again at slot 1.
bool ClearArticleHistory(const QString& ini) {
    const int count = std::clamp(GetHistoryCount(ini), 0, kHistoryEntries);
    bool written = true;
    for (int position = 1; position <= count; ++position)
        written = Write(ini, kSection, PositionKey(position), QString()) && written;
    return Write(ini, kSection, kCount, QStringLiteral("0")) && written;
}
