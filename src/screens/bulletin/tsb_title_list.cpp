/*
 * Builds the sorted title list in two passes over the index files. KeptBulletins first collects
 * bulletin numbers, either the vehicle's whole run or those with a record of the category that
 * passes the filter. BuildEntries then reads each kept bulletin's title record and its vehicle
 * lines, and appends one formatted entry to g_pArticleList per line of the current vehicle.
 * BuildTsbTitleList sorts the entries by their text, so the column order set by the formatting
 * functions also decides the list order. Duplicate removal and the display lines come last because
 * they work on the sorted list.
 */
#include "screens/bulletin/tsb_title_list.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/article_list.h"
#include "data/current_vehicle.h"
#include "data/index_file.h"
#include "data/navigation_state.h"
#include "data/vehicle_lists.h"
#include "platform/binary_reader.h"
#include "screens/bulletin/tsb_display_lines.h"
#include "screens/bulletin/tsb_index_files.h"

namespace {

constexpr int64_t kVehicleEntryLength = 6;
constexpr int64_t kNumberLength = 4;
constexpr int64_t kBulletinEntryLength = 5;
// The parts used here are the offset of the bulletin's lines at 12 (4 bytes), their count at 16 (2
// bytes), the number at 18 (8 characters) and the title at 26 (60 characters), which ends the
// record at 86.
constexpr int64_t kBulletinRecordLength = 86;
constexpr int kLinesOffsetAt = 12;
constexpr int kNumberAt = 18;
constexpr int kNumberWidth = 8;
constexpr int kTitleAt = 26;
constexpr int kHalfWidth = 30;
constexpr int kLongestLineText = 38;
// The full prefixed line: 8 + 1 + 18 + 1 + 30 + 1 + 30 = 89.
constexpr int kPrefixedLineLength = 89;

QByteArray Column(const QByteArray& text, int width) {
    return FixedColumn(text, width);
}

QByteArray TrimmedRight(QByteArray text) {
    while (!text.isEmpty() && text.back() == ' ')
        text.chop(1);
    return text;
}

QByteArray TrimmedLeft(QByteArray text) {
    while (!text.isEmpty() && text.front() == ' ')
        text.remove(0, 1);
    return text;
}

// The field ends at its first NUL or at its full width, so a field that fills its width needs no
// terminator.
QByteArray TextField(const QByteArray& record, int at, int width) {
    QByteArray field = record.mid(at, width);
    if (const qsizetype nul = field.indexOf('\0'); nul >= 0) field.truncate(nul);
    return field;
}

// The bulletin numbers of the vehicle that the list takes.
int KeptBulletins(bool numberListing, uint16_t listMode, uint8_t categoryCode, const TsbFilterState& filter,
                  std::vector<uint32_t>& kept) {
    QByteArray entry;
    int result =
        ReadIndexRecord(TsbFileName(listMode, "5C"), {kTsbOpen5C, kTsbSeek5C, kTsbRead5C},
                        (int64_t(g_nVehicleIndex) - 1) * kVehicleEntryLength, kVehicleEntryLength, entry);
    if (result != 0) return result;
    // The 6 bytes are the position of the vehicle's first entry in the 7B file, counted in 4-byte
    // numbers, and the 2-byte count of entries.
    platform::BinaryReader header(entry);
    const int64_t first = header.u32le();
    const int count = header.u16le();
    if (count == 0) return kTsbNoTitles;

    IndexFile numbers(TsbFileName(listMode, "7B"), {kTsbOpen7B, kTsbSeek7B, kTsbRead7B});
    if (numbers.openResult() != 0) return numbers.openResult();
    QByteArray list;
    // One read of the vehicle's entries: a file that ends before them is a read fault.
    if ((result = numbers.readAt(first * kNumberLength, count * kNumberLength, list)) != 0) return result;
    platform::BinaryReader reader(list);
    // The listing by number takes the run as it stands, repeats included; category, filter and
    // Select All play no part, and the 9 and 10 files are not opened.
    if (numberListing) {
        for (int i = 0; i < count; ++i)
            kept.push_back(reader.u32le());
        return 0;
    }

    IndexFile bulletins(TsbFileName(listMode, "9"), {kTsbOpen9, kTsbSeek9, kTsbRead9});
    if (bulletins.openResult() != 0) return bulletins.openResult();
    IndexFile facets(TsbFileName(listMode, "10"), {kTsbOpen10, kTsbSeek10, kTsbRead10});
    if (facets.openResult() != 0) return facets.openResult();
    const bool selectAll = g_navigationState.selectAll;
    for (int i = 0; i < count; ++i) {
        const uint32_t number = reader.u32le();
        // A number that is already kept is not tested again, so a bulletin repeated in the run
        // enters the filtered list once.
        if (std::find(kept.begin(), kept.end(), number) != kept.end()) continue;
        // Bulletin 0 lies before the start of the file: a seek fault.
        if ((result = bulletins.readAt((int64_t(number) - 1) * kBulletinEntryLength, kBulletinEntryLength,
                                       entry)) != 0)
            return result;
        platform::BinaryReader bulletin(entry);
        const int64_t firstRecord = bulletin.u32le();
        const int records = bulletin.u8();
        QByteArray maps;
        // A bulletin with no facet records skips the read and the loop below, and so is left out
        // even with Select All.
        if (records > 0 && (result = facets.readAt(firstRecord * kTsbFacetRecordLength,
                                                   records * kTsbFacetRecordLength, maps)) != 0)
            return result;
        for (int r = 0; r < records; ++r) {
            const QByteArrayView record =
                QByteArrayView(maps).sliced(r * kTsbFacetRecordLength, kTsbFacetRecordLength);
            // The category must match even with Select All, which waives just the symptom, system
            // and other marks.
            if (uint8_t(record[0]) != categoryCode) continue;
            const FacetMaps recordMaps{record.sliced(1, kFacetMapBytes),
                                       record.sliced(1 + kFacetMapBytes, kFacetMapBytes),
                                       record.sliced(1 + 2 * kFacetMapBytes, kFacetMapBytes)};
            if (TsbRecordPasses(filter, recordMaps, selectAll)) {
                kept.push_back(number);
                // One passing record is enough. Going on could add the same number again when the
                // category has a further record.
                break;
            }
        }
    }
    return 0;
}

// Reads the next line of INDEX20 at offset: its vehicle index and its text without the line feed.
int ReadLine(IndexFile& lines, int64_t& offset, uint16_t& vehicle, QByteArray& text) {
    QByteArray bytes;
    // Whatever code the read itself gives, a fault inside a line is reported as kTsbRead20.
    if (lines.readAt(offset, 2, bytes) != 0) return kTsbRead20;
    vehicle = platform::BinaryReader(bytes).u16le();
    offset += 2;
    text.clear();
    // A line without its line feed within the longest text is damage.
    for (int i = 0; i <= kLongestLineText; ++i) {
        if (lines.readAt(offset, 1, bytes) != 0) return kTsbRead20;
        // offset moves past each byte read, the line feed included, so after a success it stands
        // at the next line's vehicle index and the caller can simply call again. At most 39 bytes
        // are taken: 38 characters and the line feed.
        ++offset;
        if (bytes[0] == '\n') return 0;
        text += bytes[0];
    }
    return kTsbRead20;
}

// The halves are the same 60-character title area in two columns of 30, which the prefixed mode
// shows with a blank between them.
struct Bulletin {
    QByteArray number, title, firstHalf, secondHalf;
};

// The line text comes first, so the listing by number sorts by it and then by title.
QByteArray NumberListEntry(uint16_t listMode, const Bulletin& b, const QByteArray& text) {
    if (listMode == kListPrefixedBulletins)
        return TrimmedRight(Column(text, 24) + Column(TrimmedRight(b.firstHalf), kHalfWidth) + ' ' +
                            Column(b.secondHalf, kHalfWidth));
    return TrimmedRight(Column(text, 24) + Column(b.title, 60));
}

// The prefixed form leads with the bulletin number, the others with the title, and the sort
// follows that. The last form is 1 + 55 + 1 = 57 characters, one display line; it leaves out the
// line text, so several lines of one bulletin give equal entries that the duplicate removal has to
// deal with.
QByteArray FilteredEntry(uint16_t listMode, bool selectAll, const Bulletin& b, const QByteArray& text) {
    if (listMode == kListPrefixedBulletins)
        return (Column(b.number, 8) + ' ' + Column(text, 18) + ' ' + Column(b.firstHalf, kHalfWidth) + ' ' +
                Column(b.secondHalf, kHalfWidth))
            .left(kPrefixedLineLength);
    if (listMode == kListBulletins && selectAll) return Column(b.title, 60) + Column(text, 24);
    return ' ' + Column(b.title, 55) + ' ';
}

// Stands in for FilteredEntry when the bulletin has no lines: the columns for the line text stay
// blank. The Select All form is 1 + 34 + 1 + 20 + 1 = 57 characters.
QByteArray FilteredEntryWithoutLines(uint16_t listMode, bool selectAll, const Bulletin& b) {
    if (listMode == kListPrefixedBulletins)
        return Column(b.number, 8) + Column(QByteArray(), 18) + Column(b.title, 60);
    if (listMode == kListBulletins && selectAll)
        return ' ' + Column(b.title, 34) + ' ' + Column(QByteArray(), 20) + ' ';
    return ' ' + Column(b.title, 55) + ' ';
}

// False means the list is full at 65535 entries; the caller reports that as kTsbNoMemory. Text
// longer than the title field is cut to fit.
bool Append(const QByteArray& text, uint32_t number) {
    if (g_pArticleList.size() >= size_t(kMostTsbTitles)) return false;
    ArticleTitleEntry entry;
    std::memcpy(entry.title.data(), text.constData(), std::min<size_t>(text.size(), entry.title.size()));
    entry.articleNumber = number;
    g_pArticleList.push_back(entry);
    return true;
}

int BuildEntries(bool numberListing, uint16_t listMode, const std::vector<uint32_t>& kept) {
    IndexFile titles(TsbFileName(listMode, "3B"), {kTsbOpen3B, kTsbSeek3B, kTsbRead3B});
    if (titles.openResult() != 0) return titles.openResult();
    IndexFile lines(TsbFileName(listMode, "20"), {kTsbOpen20, kTsbSeek20, kTsbRead20});
    if (lines.openResult() != 0) return lines.openResult();
    // Up to here a failure leaves the former list alone, since both files are opened first. A
    // failure further down leaves the entries appended so far, unsorted and without new display
    // lines.
    FreeLargeArticleList();
    g_pArticleList.clear();
    const bool selectAll = g_navigationState.selectAll;
    for (uint32_t number : kept) {
        QByteArray record;
        int result =
            titles.readAt((int64_t(number) - 1) * kBulletinRecordLength, kBulletinRecordLength, record);
        if (result != 0) return result;
        platform::BinaryReader reader(record);
        reader.seek(kLinesOffsetAt);
        int64_t offset = reader.u32le();
        const int lineCount = reader.u16le();
        const Bulletin bulletin{
            TextField(record, kNumberAt, kNumberWidth), TextField(record, kTitleAt, 2 * kHalfWidth),
            TextField(record, kTitleAt, kHalfWidth), TextField(record, kTitleAt + kHalfWidth, kHalfWidth)};
        // Without lines nothing ties the bulletin to a text to show, so the listing by number
        // passes over it, while the filtered list still gets one entry.
        if (lineCount == 0) {
            if (!numberListing && !Append(FilteredEntryWithoutLines(listMode, selectAll, bulletin), number))
                return kTsbNoMemory;
            continue;
        }
        for (int i = 0; i < lineCount; ++i) {
            uint16_t vehicle = 0;
            QByteArray text;
            if ((result = ReadLine(lines, offset, vehicle, text)) != 0) return result;
            // A bulletin's lines can belong to other vehicles. They must still be read in full,
            // because the start of the next line is known only from the end of this one. A
            // bulletin may thus give several entries or none.
            if (vehicle != g_nVehicleIndex) continue;
            text = TrimmedLeft(text);
            const QByteArray entry = numberListing ? NumberListEntry(listMode, bulletin, text)
                                                   : FilteredEntry(listMode, selectAll, bulletin, text);
            if (!Append(entry, number)) return kTsbNoMemory;
        }
    }
    // The list can be empty although bulletins were kept, for instance when none of their lines
    // belongs to this vehicle.
    return g_pArticleList.empty() ? kTsbNoTitles : 0;
}

}  // namespace

int BuildTsbTitleList(bool numberListing, uint16_t listMode, uint8_t categoryCode,
                      const TsbFilterState& filter, uint16_t& titleCount) {
    // Set before anything can fail, so a failed build reports 0 titles even when g_pArticleList
    // holds entries.
    titleCount = 0;
    std::vector<uint32_t> kept;
    int result = KeptBulletins(numberListing, listMode, categoryCode, filter, kept);
    if (result != 0) return result;
    if ((result = BuildEntries(numberListing, listMode, kept)) != 0) return result;

    // The cast loses nothing, because Append stops at 65535 entries.
    titleCount = uint16_t(g_pArticleList.size());
    // Filtered prefixed entries begin with the bulletin number, so descending order puts the
    // highest number text first. The comparison is by characters, not by value.
    const bool descending = !numberListing && listMode == kListPrefixedBulletins;
    std::stable_sort(g_pArticleList.begin(), g_pArticleList.end(),
                     [descending](const ArticleTitleEntry& a, const ArticleTitleEntry& b) {
                         // Equal titles are ordered by article number, which brings entries with
                         // the same title and number next to each other. Descending order reverses
                         // this tie-break as well.
                         int order = CompareNamesNoCase(a.title.data(), b.title.data(), kArticleTitleLength);
                         if (order == 0)
                             order =
                                 a.articleNumber < b.articleNumber ? -1 : a.articleNumber > b.articleNumber;
                         return descending ? order > 0 : order < 0;
                     });
    // Must come after the sort and before the display lines, which are built for titleCount
    // entries of the final list.
    RemoveDuplicateTitles(titleCount);
    BuildTsbDisplayLines(titleCount, numberListing, listMode);
    return 0;
}
