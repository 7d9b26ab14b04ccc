/*
 * Cuts each raw title of g_pArticleList into one or two fixed-width lines for display.
 * BuildTsbDisplayLines passes each entry to Lines, which picks the layout from the list mode, the
 * number listing flag and the global selectAll. The results are globals that the title rows are
 * made from, so they must be rebuilt when the list or one of those settings changes.
 */
#include "screens/bulletin/tsb_display_lines.h"

#include "data/navigation_state.h"
#include "data/vehicle_lists.h"

std::vector<QByteArray> TsbFirstLines;
std::vector<QByteArray> TsbSecondLines;

namespace {

constexpr int kColumn = 13;
constexpr int kTokenStartLimit = 12;
constexpr int kVehicleTextAt = 9;
constexpr int kVehicleTextWidth = 18;
constexpr int kFirstHalfAt = 28;
constexpr int kSecondHalfAt = 59;
constexpr int kHalfWidth = 30;
constexpr int kTextWidth = 24;
constexpr int kSelectAllSplitLimit = 30;
constexpr int kSelectAllTextAt = 60;
constexpr int kNumberListLimit = 54;
constexpr int kPlainLineWidth = 52;

QByteArray Trimmed(QByteArray text) {
    while (!text.isEmpty() && text.back() == ' ')
        text.chop(1);
    while (!text.isEmpty() && text.front() == ' ')
        text.remove(0, 1);
    return text;
}

QByteArray TrimmedRight(QByteArray text) {
    while (!text.isEmpty() && text.back() == ' ')
        text.chop(1);
    return text;
}

bool IsSeparator(char c) {
    return c == '-' || c == '/' || c == ' ';
}

// " %-24.24s %-30.30s "
QByteArray TwoColumns(const QByteArray& left, const QByteArray& right) {
    // The line is 1 + 24 + 1 + 30 + 1 = 57 characters, whatever the length of the parts.
    return ' ' + FixedColumn(left, kTextWidth) + ' ' + FixedColumn(right, kHalfWidth) + ' ';
}

// The last blank at or after from and before limit; fallback when there is none.
qsizetype LastBlankBefore(const QByteArray& text, qsizetype from, qsizetype limit, qsizetype fallback) {
    // Searches backwards. The limit itself is excluded, and a text shorter than the limit is
    // searched from its own end.
    for (qsizetype i = std::min<qsizetype>(limit, text.size()) - 1; i >= from; --i)
        if (text[i] == ' ') return i;
    return fallback;
}

std::pair<QByteArray, QByteArray> Lines(const QByteArray& entry, bool numberListing, uint16_t listMode) {
    if (listMode == kListArticles) return {' ' + Trimmed(entry.left(kPlainLineWidth)) + ' ', {}};
    if (!numberListing && listMode == kListBulletins && g_navigationState.selectAll) {
        const qsizetype split = LastBlankBefore(entry, 0, kSelectAllSplitLimit, kSelectAllSplitLimit - 1);
        // A blank at split belongs to neither half: with the last blank at 20, the first line
        // takes characters 0 to 19 and the second starts at 21. The text from position 60 goes
        // into the left column.
        return {TwoColumns(entry.mid(kSelectAllTextAt), entry.left(split)),
                TwoColumns(QByteArray(), entry.mid(split + 1))};
    }
    if (numberListing) {
        // The split lies within the title, which starts after the text column.
        const qsizetype split =
            entry.size() > kNumberListLimit
                ? LastBlankBefore(entry, kTextWidth, kNumberListLimit + 1, kNumberListLimit)
                : kNumberListLimit;
        return {TwoColumns(entry.left(kTextWidth), entry.mid(kTextWidth, split - kTextWidth)),
                TwoColumns(QByteArray(), entry.mid(split + 1))};
    }
    if (listMode == kListPrefixedBulletins) {
        const VehicleTextBreak text = BreakVehicleText(entry.mid(kVehicleTextAt, kVehicleTextWidth));
        // The number is rearranged from the start of the entry: "12345678" is shown as "45678/12",
        // and its third character is left out.
        const QByteArray first = ' ' + entry.mid(3, 3) + entry.mid(6, 2) + '/' + entry.mid(0, 2) + ' ' +
                                 FixedColumn(text.first, kColumn) + "  " +
                                 FixedColumn(entry.mid(kFirstHalfAt, kHalfWidth), kHalfWidth) + ' ';
        const QByteArray second = ' ' + QByteArray(8, ' ') + ' ' + FixedColumn(text.second, kColumn) + ' ' +
                                  FixedColumn(entry.mid(kSecondHalfAt, kHalfWidth), kHalfWidth) + ' ';
        return {first, second};
    }
    return {entry, {}};
}

}  // namespace

// Cuts and pads, so the result is exactly width characters and the columns after it stay aligned.
QByteArray FixedColumn(const QByteArray& text, int width) {
    return text.left(width).leftJustified(width, ' ');
}

VehicleTextBreak BreakVehicleText(const QByteArray& text) {
    const QByteArray shown = TrimmedRight(text);
    if (shown.size() <= kColumn) return {shown, {}};
    qsizetype at = 0;
    // Finds the last word start within the first 12 characters. "ALPHA/BRAVO DELTA" breaks at 6
    // into "ALPHA/" and "BRAVO DELTA", as DELTA starts at 12, beyond the limit.
    for (qsizetype i = 1; i < kTokenStartLimit && i < shown.size(); ++i)
        if (IsSeparator(shown[i - 1]) && !IsSeparator(shown[i])) at = i;
    // With no word start, or with a rest too long for the 13-character column, the text is cut
    // hard at 13.
    if (at == 0 || shown.size() - at > kColumn) at = kColumn;
    return {shown.left(at), shown.mid(at)};
}

void BuildTsbDisplayLines(uint16_t count, bool numberListing, uint16_t listMode) {
    TsbFirstLines.clear();
    TsbSecondLines.clear();
    const size_t titles = std::min<size_t>(count, g_pArticleList.size());
    TsbFirstLines.reserve(titles);
    TsbSecondLines.reserve(titles);
    for (size_t i = 0; i < titles; ++i) {
        auto [first, second] = Lines(g_pArticleList[i].titleBytes(), numberListing, listMode);
        TsbFirstLines.push_back(first.left(kDisplayLineLength));
        // Pushed even when empty, so that index i means the same title in both vectors and in
        // g_pArticleList.
        TsbSecondLines.push_back(second.left(kDisplayLineLength));
    }
}
