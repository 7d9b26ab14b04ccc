/*
 * Finds bulletin references in comment text by searching for BulletinMarker and reading the number
 * up to a stop character. Collecting lets only a blank end the number, while filtering also stops
 * at an opening parenthesis to get at the division. Both clear their output argument before
 * reading the input, so the two must not be the same object.
 */
#include "screens/prom/bulletin_references.h"

#include "data/make_prefix_ini.h"

namespace {

constexpr int kLinesSearched = 2;

// The end of the number that starts at from: the first of the stop characters, or the end.
qsizetype NumberEnd(const QString& text, qsizetype from, bool parenthesisEnds) {
    qsizetype end = from;
    while (end < text.size() && text[end] != QLatin1Char(' ') &&
           !(parenthesisEnds && text[end] == QLatin1Char('(')))
        ++end;
    return end;
}

}  // namespace

bool HasBulletinReference(const QString& text) {
    return text.contains(BulletinMarker);
}

void CollectBulletinNumbers(const QStringList& lines, QStringList& numbers) {
    numbers.clear();
    for (int i = 0; i < kLinesSearched && i < lines.size(); ++i) {
        const QString& line = lines[i];
        qsizetype at = 0;
        while ((at = line.indexOf(BulletinMarker, at)) >= 0) {
            const qsizetype start = at + BulletinMarker.size();
            const qsizetype end = NumberEnd(line, start, false);
            // A division stays attached, as the parenthesis does not end the number here: "S/B
            // 95-02-02(HARLAN) x" yields "95-02-02(HARLAN)". A marker at the end of the line
            // yields an empty entry.
            numbers.append(line.mid(start, end - start).left(kBulletinNumberLimit));
            at = end;
        }
    }
}

void FilterBulletinReferences(const QString& makePrefix, const QString& line, QString& filtered) {
    filtered.clear();
    const CMakePrefixIni prefixes;
    QString rest = line;
    qsizetype at = 0;
    // Each round cuts the handled part off the front of rest, so the search starts at 0 again and
    // the loop advances past at least one marker.
    while ((at = rest.indexOf(BulletinMarker)) >= 0) {
        filtered += rest.left(at);
        const qsizetype numberEnd = NumberEnd(rest, at + BulletinMarker.size(), true);
        if (numberEnd < rest.size() && rest[numberEnd] == QLatin1Char('(')) {
            const qsizetype close = rest.indexOf(QLatin1Char(')'), numberEnd + 1);
            // Without a closing parenthesis the division, and the reference with it, runs to the
            // end of the line.
            const qsizetype divisionEnd = close < 0 ? rest.size() : close;
            const qsizetype referenceEnd = close < 0 ? rest.size() : close + 1;
            QString prefix;
            prefixes.GetDivisionPrefix(rest.mid(numberEnd + 1, divisionEnd - numberEnd - 1), prefix);
            // A reference of another make is dropped with its parentheses, but the text around it
            // stays: "see S/B 95-02-02(HARLAN) now" becomes "see  now", with both blanks.
            if (prefix.compare(makePrefix, Qt::CaseInsensitive) == 0)
                filtered += rest.mid(at, referenceEnd - at);
            rest = rest.mid(referenceEnd);
        } else {
            filtered += rest.mid(at, numberEnd - at);
            rest = rest.mid(numberEnd);
        }
    }
    filtered += rest;
}
