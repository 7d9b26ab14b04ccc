/*
 * Turns the setup arguments into a SetupCommandLine; a later HWND token replaces an earlier one
 * unless its number is 0.
 */
#include "setup/command_line.h"

namespace setup {
namespace {

// Ends the digit loop before int64_t can overflow: the last step starts from at most
// 999,999,999,999 and gives at most 9,999,999,999,999.
constexpr int64_t kHandleCap = 1'000'000'000'000LL;

// Leading blanks and a sign, then digits up to the first non-digit.
int64_t LeadingInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    int64_t value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value < kHandleCap)
        value = value * 10 + (text[i++].unicode() - u'0');
    return negative ? -value : value;
}

}  // namespace

SetupCommandLine ParseCommandLine(const QStringList& arguments) {
    SetupCommandLine line;
    // Joining before splitting lets one quoted argument hold several tokens.
    const QStringList tokens = arguments.join(u' ').toUpper().split(u' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (token == u"DATAUPDATE") {
            line.dataUpdate = true;
            continue;
        }
        // Because the last sign splits the token, "HWND=1=2" has the name "HWND=1" and is ignored.
        const qsizetype equals = token.lastIndexOf(u'=');
        if (equals <= 0 || token.left(equals) != u"HWND") continue;
        const int64_t window = LeadingInteger(token.mid(equals + 1));
        if (window != 0) line.callerWindow = window;
    }
    return line;
}

}  // namespace setup
