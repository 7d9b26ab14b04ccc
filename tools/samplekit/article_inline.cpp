/*
 * Translates article text with its brace markup into code page 437 bytes and inline codes.
 * ParseInline walks the text one character at a time: plain characters go through ToCp437, while a
 * brace group goes to AppendTag, which appends its bytes and notes links and figure references in
 * the LineTags. The caller chooses the line type from those tags. Opening and closing tags are not
 * matched here, so a link may be closed on a later line.
 */
#include "article_inline.h"

#include <QHash>
#include <QStringList>

#include "article_body.h"
#include "platform/code_page.h"

namespace samplekit {

namespace code = article_code;

namespace {

constexpr char16_t kCopyright = 0x00A9;
constexpr uint8_t kCopyrightByte = 0xA9;
constexpr int kFirstPrintable = 0x20;
constexpr int kSteps = 16;
constexpr int kFirstStep = 23, kFirstTest = 39;

const QHash<QString, int>& ColourNames() {
    static const QHash<QString, int> names = [] {
        QHash<QString, int> table{{"FLOWCHART-YES", 17}, {"FLOWCHART-NO", 18}, {"WARNING", 19},
                                  {"CAUTION", 20},       {"ARTICLE-ID", 21},   {"VEHICLE", 22},
                                  {"FIGURE", 55},        {"HYPERLINK", 56}};
        // With the names above, this fills 1 to 56 without overlap: COLOR has 1 to 16, STEP 23 to
        // 38 and TEST 39 to 54. STEP3, for one, is 23 + 3 - 1 = 25. A larger kSteps would make the
        // ranges run into each other.
        for (int n = 1; n <= kSteps; ++n) {
            table.insert(QStringLiteral("COLOR%1").arg(n), n);
            table.insert(QStringLiteral("STEP%1").arg(n), kFirstStep + n - 1);
            table.insert(QStringLiteral("TEST%1").arg(n), kFirstTest + n - 1);
        }
        return table;
    }();
    return names;
}

const QHash<QString, int>& SymbolNames() {
    static const QHash<QString, int> names{{"triangle-right", 16},
                                           {"triangle-left", 17},
                                           {"arrow-up", 24},
                                           {"arrow-down", 25},
                                           {"arrow-right", 26},
                                           {"arrow-left", 27},
                                           {"arrow-left-right", 29},
                                           {"triangle-up", 30},
                                           {"triangle-down", 31},
                                           {"cent", 155},
                                           {"pound", 156},
                                           {"not-reversed", 169},
                                           {"not", 170},
                                           {"half", 171},
                                           {"quarter", 172},
                                           {"inverted-exclamation", 173},
                                           {"guillemet-left", 174},
                                           {"guillemet-right", 175},
                                           {"shade-light", 176},
                                           {"shade-medium", 177},
                                           {"shade-dark", 178}};
    return names;
}

// The code page table turned round, built on first use. Bytes below 0x20 are left out, so the
// arrows and triangles that sit there cannot be typed as characters and need {sym} or {byte}.
const QHash<char16_t, uint8_t>& Cp437Bytes() {
    static const QHash<char16_t, uint8_t> bytes = [] {
        QHash<char16_t, uint8_t> table;
        for (int b = kFirstPrintable; b <= 0xFF; ++b)
            table.insert(platform::Cp437ToUnicode(uchar(b)).unicode(), uint8_t(b));
        // This adds a second character for byte 0xA9; the code page's own character for it still
        // leads there too.
        table.insert(kCopyright, kCopyrightByte);  // the article font has the copyright sign here
        return table;
    }();
    return bytes;
}

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

// Leaves value untouched unless the text is a whole number within the range, so a caller can go on
// to try the text as a name.
bool ParseNumber(const QString& text, int low, int high, int* value) {
    bool ok = false;
    int number = text.toInt(&ok);
    if (!ok || number < low || number > high) return false;
    *value = number;
    return true;
}

bool AppendTag(const QString& tag, QByteArray& out, LineTags& tags, QString* error) {
    const QStringList words = tag.split(' ', Qt::SkipEmptyParts);
    const QString name = words.value(0);
    const QString argument = words.value(1);
    int number = 0;
    // Cut by position and not by words, because the repeated character may itself be a blank. In
    // {run - 20} the character is at index 4, a blank at 5 and the count from 6, which gives three
    // bytes: 0xF4, the dash and 20.
    if (tag.startsWith(QLatin1String("run ")) && tag.size() >= 7 && tag[5] == ' ') {
        auto character = ToCp437(tag.mid(4, 1));
        if (!character || !ParseNumber(tag.mid(6), 1, code::kLongestRun, &number))
            return Fail(error, "a run needs a character and a count of 1 to 127: {" + tag + "}");
        out.append(code::kRun).append(*character).append(char(number));
    } else if (name == "color" && words.size() == 2) {
        if (!ParseNumber(argument, 1, code::kColourMarkers, &number))
            number = ColourNames().value(argument.toUpper(), 0);
        // Markers start at 1, so 0 can mean not found. A number above 56 ends here as well,
        // because it is then looked up as a name.
        if (number == 0) return Fail(error, "no colour marker " + argument);
        out.append(Switch(code::kColour, char(number)));
    } else if (name == "/color" && words.size() == 1) {
        out.append(Switch(code::kColour, char(code::kColourBack)));
    } else if (name == "attr" && words.size() == 2 && argument.size() == 1 && argument[0].unicode() < 0x80) {
        out.append(Switch(code::kAttribute, argument[0].toLatin1()));
    } else if (name == "reverse" && words.size() == 1) {
        out.append(Switch(code::kAttribute, code::kReverse));
    } else if (name == "hide" && words.size() == 1) {
        // The same bytes as {to P}; {/hide} and {/to} also write the same switch, so the two pairs
        // differ only in the source.
        out.append(Switch(code::kAttribute, 'P'));
    } else if (name == "/hide" && words.size() == 1) {
        out.append(Switch(code::kAttribute, code::kHiddenOff));
    } else if (name == "sym" && words.size() == 2) {
        // 0 is a valid symbol code, so an unknown name is marked by -1 here, unlike the colours.
        // Symbol names must be in lower case.
        if (!ParseNumber(argument, 0, 255, &number)) number = SymbolNames().value(argument, -1);
        if (number < 0) return Fail(error, "no symbol " + argument);
        out.append(Switch(code::kSymbol, char(number)));
    } else if (name == "byte" && words.size() == 2) {
        bool ok = false;
        number = argument.toInt(&ok, 16);
        if (!ok || number < 0 || number > 0xFF) return Fail(error, "a byte is two hexadecimal digits");
        // Skips the code page lookup, so it can also write bytes below 0x20 and the code bytes
        // 0xF4 and 0xF5.
        out.append(char(number));
    } else if ((name == "link" && words.size() >= 2) || (name == "figref" && words.size() == 2)) {
        if (!tags.allowLinks) return Fail(error, "no links or figure references here");
        // A line record has one place for a target, either a file name or a figure position, so a
        // second one could not be stored.
        if (tags.hasLink || tags.hasFigureReference)
            return Fail(error, "one link or figure reference a line");
        if (name == "link") {
            tags.hasLink = true;
            tags.linkTarget = tag.mid(name.size() + 1).trimmed().toLatin1();  // a full name has a blank
        } else {
            tags.hasFigureReference = true;
            tags.figureLabel = argument;
        }
        out.append(Switch(code::kAttribute, code::kLinkStart));
    } else if ((name == "/link" || name == "/figref") && words.size() == 1) {
        out.append(Switch(code::kAttribute, code::kLinkEnd));
    } else if (name == "to" && words.size() == 2 && QStringLiteral("LNOPQR").contains(argument) &&
               argument.size() == 1) {
        // The length test in the condition is needed because contains would also accept a longer
        // piece such as NO.
        out.append(Switch(code::kAttribute, argument[0].toLatin1()));
    } else if (name == "/to" && words.size() == 1) {
        out.append(Switch(code::kAttribute, code::kHiddenOff));
    } else {
        return Fail(error, "unknown markup {" + tag + "}");
    }
    return true;
}

}  // namespace

// Adds to tags and never resets them, so each line needs a fresh LineTags; a used one would have
// its next link refused as a second one.
std::optional<QByteArray> ParseInline(const QString& text, LineTags& tags, QString* error) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            auto byte = ToCp437(text.mid(i, 1));
            if (!byte) {
                Fail(error, QStringLiteral("the character %1 has no place in code page 437").arg(text[i]));
                return std::nullopt;
            }
            out.append(*byte);
        } else if (i + 1 < text.size() && text[i + 1] == '{') {
            out.append('{');
            ++i;
        } else {
            // The first closing brace ends the tag, so a tag cannot contain one. Outside a tag a
            // single closing brace is plain text and needs no doubling.
            const qsizetype close = text.indexOf('}', i);
            if (close < 0) {
                Fail(error, "a { without its }");
                return std::nullopt;
            }
            if (!AppendTag(text.mid(i + 1, close - i - 1), out, tags, error)) return std::nullopt;
            // Leaves i on the closing brace; the loop's own step then moves past it.
            i = close;
        }
    }
    return out;
}

// All or nothing: one character without a byte drops the whole result. A character beyond U+FFFF
// arrives as two surrogate halves, neither of which is in the table.
std::optional<QByteArray> ToCp437(const QString& text) {
    QByteArray out;
    for (QChar c : text) {
        auto found = Cp437Bytes().constFind(c.unicode());
        if (found == Cp437Bytes().constEnd()) return std::nullopt;
        out.append(char(*found));
    }
    return out;
}

std::optional<QByteArray> ParseArticleText(const QString& text, QString* error) {
    LineTags tags;
    // Only the opening {link} and {figref} are refused by this; the closing tags and {to} still
    // write their codes.
    tags.allowLinks = false;
    return ParseInline(text, tags, error);
}

}  // namespace samplekit
