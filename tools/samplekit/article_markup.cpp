/*
 * Reads an article source in two stages: ParseArticleSource takes the header up to the dashes,
 * then feeds the body lines to a BodyParser and calls finish once at the end. The parser picks a
 * handler by how a line starts, and lines are only ever appended, so an index into the body stays
 * valid. Figure labels and references are kept as such indexes and joined in finish, which lets a
 * reference come before its figure. The first fault stops the parse.
 */
#include "article_markup.h"

#include <QHash>
#include <QStringList>
#include <vector>

#include "article_inline.h"

namespace samplekit {

namespace code = article_code;

namespace {

constexpr uint8_t kCopyrightByte = 0xA9;
constexpr int kHighestLineType = 255;

ArticleLine NoticeLine() {
    ArticleLine line;
    line.text = Switch(code::kAttribute, 'D') + QByteArray(1, char(kCopyrightByte)) + " SAMPLE DATA";
    return line;
}

// Holds what has to last from one source line to the next: the open table, the labels and the
// unresolved references. After a false return, error has the reason and the body is incomplete.
class BodyParser {
public:
    bool line(const QString& source, int number);
    bool finish();
    ArticleBody body;
    QString error;

private:
    // Reports whatever lineNumber_ holds, so finish has to set it back to a reference's own source
    // line before failing.
    bool fail(const QString& reason) {
        error = QStringLiteral("line %1: %2").arg(lineNumber_).arg(reason);
        return false;
    }
    bool text(const QString& markup, uint8_t type, QByteArray fileName = {});
    bool figure(const QString& rest);

    int lineNumber_ = 0;
    bool inTable_ = false;
    int tableStart_ = -1;
    QHash<QString, int> figureLabels_;
    struct Reference {
        int index;  // of the line in the body
        QString label;
        int sourceLine;
    };
    std::vector<Reference> references_;
};

bool BodyParser::text(const QString& markup, uint8_t type, QByteArray fileName) {
    LineTags tags;
    // A line written as @type 2 passes here but is refused below, with its own reason, if it opens
    // a link.
    tags.allowLinks = type == kTextLine || type == kFigureLine;
    QString reason;
    auto bytes = ParseInline(markup, tags, &reason);
    if (!bytes) return fail(reason);
    ArticleLine line;
    line.type = type;
    line.text = *bytes;
    line.fileName = std::move(fileName);
    // The markup decides the type: a plain line with {link SAME} becomes type 7 with the file name
    // SAME. Other types keep the type they were given.
    if (type == kTextLine && tags.hasLink) {
        line.type = kLinkLine;
        line.fileName = tags.linkTarget;
    } else if (type == kTextLine && tags.hasFigureReference) {
        line.type = kFigureReferenceLine;
        // The line is not in the body yet, so the present size is the index it will get.
        references_.push_back({int(body.lines.size()), tags.figureLabel, lineNumber_});
    } else if (tags.hasLink || tags.hasFigureReference) {
        return fail("a figure line holds no link of its own");
    }
    body.lines.push_back(std::move(line));
    return true;
}

bool BodyParser::figure(const QString& rest) {
    const QStringList parts = rest.split('|');
    if (parts.size() != 3) return fail("@figure NAME [LABEL] | caption | number");
    const QStringList names = parts[0].split(' ', Qt::SkipEmptyParts);
    if (names.isEmpty() || names.size() > 2) return fail("@figure needs a file name and may have a label");
    if (names.size() == 2) {
        if (figureLabels_.contains(names[1])) return fail("figure label " + names[1] + " is used twice");
        figureLabels_.insert(names[1], int(body.lines.size()));
    }
    // The link is there only for its opening and closing codes around the number; its target x is
    // dropped with tags. Since a text may open one link, a caption with a link or figure reference
    // of its own is refused.
    const QString markup = parts[1].trimmed() + " {link x}" + parts[2].trimmed() + "{/link}";
    LineTags tags;
    QString reason;
    auto bytes = ParseInline(markup, tags, &reason);
    if (!bytes) return fail(reason);
    ArticleLine line;
    line.type = kFigureLine;
    line.fileName = names[0].toLatin1();
    line.text = *bytes;
    body.lines.push_back(std::move(line));
    return true;
}

bool BodyParser::line(const QString& source, int number) {
    lineNumber_ = number;
    bool ok = true;
    if (source.startsWith(QLatin1String("\\"))) {
        ok = text(source.mid(1), kTextLine);
    } else if (source.startsWith(QLatin1String("## "))) {
        ok = text(source.mid(3), kSubheadingLine);
    } else if (source.startsWith(QLatin1String("# "))) {
        ok = text(source.mid(2), kHeadingLine);
    } else if (source.startsWith(QLatin1String("@figure "))) {
        ok = figure(source.mid(8));
    } else if (source.startsWith(QLatin1String("@anchor "))) {
        ok = text(source.mid(8), kTextLine);
        // Only after success, because a failed text adds nothing and back() would then be an
        // earlier line.
        if (ok) body.lines.back().anchor = true;
    } else if (source.startsWith(QLatin1String("@type "))) {
        const QString rest = source.mid(6);
        const qsizetype blank = rest.indexOf(' ');
        bool isNumber = false;
        // For "@type 5 abc" the rest is "5 abc" and the blank is at 1, which gives type 5 and the
        // text "abc". Without a blank the text is empty.
        const int type = rest.left(blank < 0 ? rest.size() : blank).toInt(&isNumber);
        if (!isNumber || type < 0 || type > kHighestLineType) return fail("@type needs a line type 0 to 255");
        ok = text(blank < 0 ? QString() : rest.mid(blank + 1), uint8_t(type));
    } else if (source.trimmed() == "@table") {
        if (inTable_) return fail("a table inside a table");
        inTable_ = true;
        // The index of a line that does not exist yet; it is used only at @end, once two lines are
        // known to follow.
        tableStart_ = int(body.lines.size());
    } else if (source.trimmed() == "@end") {
        if (!inTable_) return fail("@end without @table");
        if (int(body.lines.size()) - tableStart_ < 2) return fail("a table has at least two lines");
        body.lines[size_t(tableStart_)].tableStart = true;
        ArticleLine& last = body.lines.back();
        if (last.type != kTextLine) return fail("the last line of a table is a plain text line");
        last.type = kTableEndLine;
        inTable_ = false;
    } else if (source.startsWith('@')) {
        return fail("unknown directive " + source.section(' ', 0, 0) + " (write \\@ for the text)");
    } else {
        ok = text(source, kTextLine);
    }
    return ok;
}

bool BodyParser::finish() {
    if (inTable_) return fail("@table without @end");
    for (const Reference& reference : references_) {
        auto found = figureLabels_.constFind(reference.label);
        lineNumber_ = reference.sourceLine;
        if (found == figureLabels_.constEnd()) return fail("no figure labelled " + reference.label);
        body.lines[size_t(reference.index)].figureLine = *found;
    }
    return true;
}

}  // namespace

std::optional<ArticleSource> ParseArticleSource(const QByteArray& source, QString* error) {
    ArticleSource article;
    QStringList lines = QString::fromUtf8(source).split('\n');
    // A final newline leaves one empty piece after the split, which would otherwise become an
    // extra empty text line.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    int at = 0;
    for (; at < lines.size(); ++at) {
        QString line = lines[at];
        line.remove('\r');
        if (line.startsWith(QLatin1String("---"))) break;
        // In the header a # starts a comment, while in the body it starts a heading.
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            if (error) *error = QStringLiteral("line %1: a header line is \"Key: value\"").arg(at + 1);
            return std::nullopt;
        }
        // Cutting at the first colon keeps later colons in the value. A repeated key replaces the
        // earlier value.
        article.header.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    if (at == lines.size()) {
        if (error) *error = QStringLiteral("no line of dashes after the header");
        return std::nullopt;
    }
    BodyParser parser;
    // Must come before the first source line, which then has index 1. Added afterwards, it would
    // shift the lines away from the indexes kept for labels, references and tables.
    parser.body.lines.push_back(NoticeLine());
    for (++at; at < lines.size(); ++at) {
        QString line = lines[at];
        line.remove('\r');
        if (!parser.line(line, at + 1)) {
            if (error) *error = parser.error;
            return std::nullopt;
        }
    }
    parser.body.lines.push_back(NoticeLine());
    if (!parser.finish()) {
        if (error) *error = parser.error;
        return std::nullopt;
    }
    article.body = std::move(parser.body);
    // Keys were put in lower case but values were not, so only the exact words maker and yes
    // count.
    if (article.header.value("notice") == "maker") article.body.attributes.push_back(kMakerNotice);
    if (article.header.value("dimension") == "yes") article.body.attributes.push_back(kDimensionArticle);
    return article;
}

}  // namespace samplekit
