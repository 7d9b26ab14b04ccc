/*
 * Picks positioned names and the cursor's place out of terminal text. Both parsers find an escape
 * and step a position forward with takeNumber and takeChar. ParseScreenItem works from the front
 * so a caller can loop; ParseCursorPosition starts at the last escape, the newest.
 */
#include "scantool/terminal_screen.h"

#include <cctype>

namespace scantool {

namespace {

constexpr char kEscape = '\x1b';
constexpr int kDigitsMax = 5;  // screen coordinates are small; longer numbers are not positions

// A decimal number at pos; false when there is none.
bool takeNumber(QByteArrayView text, qsizetype& pos, int& number) {
    qsizetype start = pos;
    number = 0;
    while (pos < text.size() && std::isdigit(uchar(text[pos])) && pos - start < kDigitsMax)
        number = number * 10 + (text[pos++] - '0');
    // A digit still waiting after five means the number is too long: "12345" passes, "123456"
    // fails.
    return pos > start && (pos >= text.size() || !std::isdigit(uchar(text[pos])));
}

bool takeChar(QByteArrayView text, qsizetype& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

qsizetype ParseScreenItem(QByteArrayView text, SensorScreenItem& item) {
    qsizetype pos = text.indexOf(kEscape);
    if (pos < 0) return 0;
    ++pos;
    int row = 0;
    int column = 0;
    if (!takeChar(text, pos, '[') || !takeNumber(text, pos, row) || !takeChar(text, pos, ';') ||
        !takeNumber(text, pos, column) || !takeChar(text, pos, 'H'))
        return 0;
    QByteArrayView rest = text.sliced(pos);
    if (rest.startsWith("Press 1 to Select") || rest.startsWith("Press U")) return 0;
    qsizetype end = rest.indexOf(kEscape);
    if (end < 0) end = rest.size();
    item.row = row;
    item.column = column;
    item.name = rest.first(end).toByteArray();
    // Stops on the next escape, where the following call starts: ESC"[4;3HRPM"ESC gives 6 + 3 = 9.
    // Every failing path returns before item is touched.
    return pos + end;
}

int ParseCursorPosition(QByteArrayView text, int& column, int& row) {
    qsizetype pos = text.lastIndexOf(kEscape);
    if (pos < 0) return 1;
    ++pos;
    int number = 0;
    if (!takeChar(text, pos, '[') || !takeNumber(text, pos, number)) return 1;
    row = number;
    if (!takeChar(text, pos, ';') || !takeNumber(text, pos, number) || !takeChar(text, pos, 'H')) return 1;
    column = number;
    return 0;
}

}  // namespace scantool
