/*
 * Cross-checks a finished sample set and gathers the problems it finds instead of stopping at the
 * first. CheckSampleSet() first indexes figures and articles by name, then runs through links,
 * index entries, bulletins, carburettors, PROMs and products and looks their references up. For a
 * link it finds the target article, then LinkTarget() takes the wanted text out of the line and
 * NamesLine() searches the target article for it. The set itself is not changed.
 */
#include "sample_set_check.h"

#include <QHash>
#include <QSet>

#include "article_body.h"
#include "vehicle_index_files.h"

namespace samplekit {

namespace code = article_code;

namespace {

// The dot's position in a name equals the stem's length, so these two limits are compared with
// that position directly.
constexpr int kShortestStem = 3;
constexpr int kLongestStem = 8;
constexpr int kArticleNameLength = 12;

QString Text(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

// Line text as links compare it: switches dropped except symbols, blank runs made single, leading
// blanks removed, letters in upper case.
QByteArray Comparable(const QByteArray& text) {
    // Both sides of a comparison pass through here, so "  Oil   pan" and "OIL PAN" come out equal.
    // A run of blanks at the end still leaves one blank.
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == code::kSwitch) {
            if (i + 1 < text.size() && text[i + 1] == code::kSymbol) out.append(text.mid(i, 3));
            // A switch is three bytes long: two are skipped here and the third by the loop's own
            // step.
            i += 2;
            continue;
        }
        if (text[i] == ' ' && (out.isEmpty() || out.endsWith(' '))) continue;
        out.append(text[i]);
    }
    return out.toUpper();
}

// The link kind and target text of a link line, when both are in the line itself.
bool LinkTarget(const QByteArray& text, char* kind, QByteArray* target) {
    const qsizetype start = text.indexOf(Switch(code::kAttribute, code::kLinkStart));
    if (start < 0) return false;
    // The search starts behind the three bytes of the link start and stops at the first attribute
    // switch. If that switch carries none of the kind letters, the function returns false and the
    // caller leaves the target text unchecked.
    for (qsizetype i = start + 3; i + 2 < text.size(); ++i) {
        if (text[i] != code::kSwitch || text[i + 1] != code::kAttribute) continue;
        if (!QByteArray("LNOPQR").contains(text[i + 2])) return false;
        // The target runs from behind the kind switch up to the hidden-off switch: with these at
        // 10 and 20, mid(13, 7) takes the seven bytes between them.
        const qsizetype end = text.indexOf(Switch(code::kAttribute, code::kHiddenOff), i + 3);
        if (end < 0) return false;
        *kind = text[i + 2];
        *target = text.mid(i + 3, end - i - 3);
        return true;
    }
    return false;
}

// The kind decides which lines can match: headings for L and P, anchors for N and Q, table starts
// for O and R. The target needs to be just the beginning of the line, so "Oil" finds the heading
// "Oil pan".
bool NamesLine(const ArticleFile& file, char kind, const QByteArray& target) {
    const QByteArray wanted = Comparable(target);
    for (const ArticleLine& line : file.body.lines) {
        const bool candidate = ((kind == 'L' || kind == 'P') && line.type == kHeadingLine) ||
                               ((kind == 'N' || kind == 'Q') && line.anchor) ||
                               ((kind == 'O' || kind == 'R') && line.tableStart);
        if (candidate && Comparable(line.text).startsWith(wanted)) return true;
    }
    return false;
}

}  // namespace

QByteArray FigureFileName(const QByteArray& lineName) {
    // The set's figures and the figure lines both go through this function, so "gate1" and
    // "GATE1.VY4" meet under one name.
    QByteArray name = lineName.trimmed().toUpper();
    return name.contains('.') ? name : name + ".VY4";
}

QStringList CheckSampleSet(const SampleSet& set) {
    QStringList problems;
    // The hashes hold pointers into set.files, which stay valid because the set is const and
    // outlives this call.
    QHash<QByteArray, const ArticleFile*> byName, byStem;
    QSet<QByteArray> figures;
    for (const Figure& figure : set.figures)
        figures.insert(FigureFileName(figure.name));
    for (const ArticleFile& file : set.files) {
        const qsizetype dot = file.name.indexOf('.');
        // A name without a dot starts as false, and the loop can turn the value off but not on, so
        // such a name is refused whatever its letters are.
        bool discKnown = dot > 0;
        // The disc letters are the first and third characters behind the dot, and both must belong
        // to discs of the set. "BRAKES.A B" has its dot at 6 and a size of 10, which is dot + 4,
        // and needs discs 1 and 2.
        for (int letter : {1, 3}) {
            const int disc = dot + letter < file.name.size() ? file.name[dot + letter] - 'A' + 1 : 0;
            bool known = false;
            for (const DiscPrint& print : set.discs)
                known = known || print.number == disc;
            discKnown = discKnown && known;
        }
        if (dot < kShortestStem || dot > kLongestStem || file.name.size() != dot + 4 || !discKnown)
            problems << file.origin + ": the name " + Text(file.name) +
                            " is no STEM.D D of a disc of the set";
        if (byStem.contains(file.stem()))
            problems << file.origin + ": the stem " + Text(file.stem()) + " is used twice";
        // After a repeated stem has been reported, the later file takes its place in byStem.
        byName.insert(file.name, &file);
        byStem.insert(file.stem(), &file);
    }
    // This needs a second pass, because a link may name an article that comes later in the list.
    for (const ArticleFile& file : set.files) {
        for (const ArticleLine& line : file.body.lines) {
            if (line.type == kFigureLine && !figures.contains(FigureFileName(line.fileName)))
                problems << file.origin + ": no figure " + Text(line.fileName);
            if (line.type != kLinkLine) continue;
            // SAME leads to the file itself, a name of full length to the article of exactly that
            // name, and anything else is taken as a stem, which counts when the article found has
            // the same first disc letter as this one.
            const ArticleFile* target = nullptr;
            if (line.fileName.startsWith("SAME"))
                target = &file;
            else if (line.fileName.size() == kArticleNameLength)
                target = byName.value(line.fileName);
            else if (const ArticleFile* stem = byStem.value(line.fileName);
                     stem && stem->disc() == file.disc())
                target = stem;
            if (!target) {
                problems << file.origin + ": the link to " + Text(line.fileName) +
                                " names no article it can reach";
                continue;
            }
            char kind = 0;
            QByteArray text;
            if (LinkTarget(line.text, &kind, &text) && !NamesLine(*target, kind, text))
                problems << file.origin + ": " + Text(target->name) + " has no " + kind + " target " +
                                Text(text);
        }
    }
    for (const ArticleEntry& entry : set.articles) {
        if (!byName.contains(entry.fileName))
            problems << "the entry " + Text(entry.title) + " names no article file";
        for (uint8_t code : entry.sections) {
            const Section* section = set.section(code);
            if (!section)
                problems << QStringLiteral("the entry %1 names section %2, which is not listed")
                                .arg(Text(entry.title))
                                .arg(code);
            for (const char* special : kSpecialSectionNames)
                if (section && section->name.startsWith(special))
                    problems << "the entry " + Text(entry.title) + " is listed in a special section";
        }
    }
    for (const Bulletin& bulletin : set.bulletins) {
        if (!byName.contains(bulletin.fileName))
            problems << "bulletin " + Text(bulletin.number) + " names no article file";
        for (const BulletinFacets& facets : bulletin.facets) {
            // Set by a matching category and afterwards cleared by a facet that has no name, so
            // one category adds one problem at most.
            bool named = false;
            for (const CodeName& category : set.categories)
                named = named || category.code == facets.category;
            const std::pair<const std::vector<uint8_t>*, const std::vector<Facet>*> kinds[] = {
                {&facets.symptoms, &set.symptoms},
                {&facets.systems, &set.systems},
                {&facets.others, &set.others}};
            for (const auto& [codes, names] : kinds)
                for (uint8_t code : *codes) {
                    // A facet's code counts within its category: code 3 listed under category 1
                    // does not name code 3 of category 2.
                    bool found = false;
                    for (const Facet& facet : *names)
                        found = found || (facet.category == facets.category && facet.code == code);
                    named = named && found;
                }
            if (!named)
                problems << "bulletin " + Text(bulletin.number) + " has a category or facet without a name";
        }
    }
    for (const Carburettor& carburettor : set.carburettors)
        if (!byName.contains(carburettor.fileName))
            problems << "carburettor " + Text(carburettor.partNumber) + " names no article file";
    // The keys are gathered first so that a successor may stand before or after the PROM it
    // replaces, and under another model year.
    QSet<QByteArray> promKeys;
    for (const Prom& prom : set.proms)
        promKeys.insert(prom.key);
    for (const Prom& prom : set.proms)
        if (!prom.successorKey.isEmpty() && !promKeys.contains(prom.successorKey))
            problems << "PROM " + Text(prom.key) + " names a successor that is not given";
    for (const Product& product : set.products)
        for (int disc : product.discs) {
            bool known = false;
            for (const DiscPrint& print : set.discs)
                known = known || print.number == disc;
            if (!known)
                problems << QStringLiteral("product %1 is on disc %2, which the set does not have")
                                .arg(Text(product.code))
                                .arg(disc);
        }
    return problems;
}

}  // namespace samplekit
