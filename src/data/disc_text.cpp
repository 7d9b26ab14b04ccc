/*
 * Turns text from INI files and disc labels into bounded strings, numbers and paths for the rest
 * of the disc library. The number readers share one digit scan and do not report bad input: they
 * return a replacement value instead.
 */
#include "data/disc_text.h"

#include "data/text_trim.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "shared/dos_file.h"

void AppendPath(QString& directory, const QString& name) {
    AppendPathComponent(directory, name);
}

QString JoinPath(QString directory, const QString& name) {
    AppendPath(directory, name);
    return directory;
}

void SkipLeadingSpaces(QString& text) {
    TrimLeadingBlanks(text);
}

void RemoveTrailingSpaces(QString& text) {
    TrimTrailingBlanks(text);
}

namespace {

// The leading digits after blanks; -1 once the value passes the limit.
int LeadingNumber(const QString& text, int limit) {
    int value = 0;
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') break;
        value = value * 10 + (c - u'0');
        if (value > limit) return -1;
    }
    return value;
}

}  // namespace

// "12a" gives 12, while "300" does not fit and gives 0, the same as no number at all.
uint8_t ParseByteNumber(const QString& text) {
    constexpr int kLargest = 255;
    const int value = LeadingNumber(text, kLargest);
    return value < 0 ? 0 : static_cast<uint8_t>(value);
}

int ParseDecimal(const QString& text) {
    constexpr int kLargest = 999999999;
    const int value = LeadingNumber(text, kLargest);
    return value < 0 ? kLargest : value;
}

QByteArray ParseNumberList(const QString& text) {
    QByteArray numbers;
    if (text.trimmed().isEmpty()) return numbers;
    // An empty or unreadable piece still adds a 0, so positions are kept: "2,,10" gives 2, 0 and
    // 10.
    for (const QString& piece : text.split(u','))
        numbers.append(static_cast<char>(ParseByteNumber(piece)));
    return numbers;
}

QString ReadIniValue(const QString& iniFile, const QString& section, const QString& key, int bufferSize,
                     const QString& defaultValue) {
    return platform::GetProfileString(iniFile, section, key, defaultValue).left(bufferSize - 1);
}

bool StaysInside(const QString& root, const QString& relativeDirectory) {
    // A colon could name another drive, and a forward slash would escape the comparison below,
    // which knows only backslashes.
    if (relativeDirectory.contains(u':') || relativeDirectory.contains(u'/')) return false;
    // The root may be a bare drive letter, which only the join turns into a path.
    const QString base = platform::FullDosPath(JoinPath(root, QString()));
    const QString joined = platform::FullDosPath(JoinPath(root, relativeDirectory));
    if (base.isEmpty() || joined.isEmpty()) return false;
    // The root itself counts as inside, so an empty relative directory is accepted.
    if (joined.compare(base, Qt::CaseInsensitive) == 0) return true;
    // The closing backslash keeps a neighbour with the same beginning out: C:\DATA2 does not lie
    // in C:\DATA.
    const QString prefix = base.endsWith(u'\\') ? base : base + u'\\';
    return joined.startsWith(prefix, Qt::CaseInsensitive);
}
