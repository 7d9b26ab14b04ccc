/*
 * Turns a figure's source text into a Figure in one pass over its lines. The first word of a line
 * and its word count choose a branch, which sets a field or appends a shape, so shapes keep the
 * order of the source. The first line that cannot be read ends the parse. Name and size are tested
 * after the last line, because statements may come in any order.
 */
#include "figure_source.h"

#include <QStringList>

#include "stroke_font.h"

namespace samplekit {

namespace {

constexpr int kDefaultPen = 2;
constexpr int kLargestSide = 32767;

// A missing word reads as an empty one and fails like any other non-number, so a short list gives
// false; out may then be partly filled.
bool Numbers(const QStringList& words, int from, int count, int* out) {
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = words.value(from + i).toInt(&ok);
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::optional<Figure> ParseFigureSource(const QByteArray& source, QString* error) {
    Figure figure;
    const QStringList lines = QString::fromUtf8(source).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].section('#', 0, 0).trimmed();
        if (line.isEmpty()) continue;
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        const QString& verb = words[0];
        // The fifth number starts as the default pen: a line or rect with four numbers leaves it
        // at 2, one with five overwrites it.
        int n[5] = {0, 0, 0, 0, kDefaultPen};
        bool ok = true;
        FigureShape shape;
        if (verb == "name" && words.size() == 2) {
            figure.name = words[1].toLatin1();
        } else if (verb == "variant" && words.size() == 2) {
            if (words[1] == "text")
                figure.variant = FigureVariant::kTextHeader;
            else if (words[1] == "numeric")
                figure.variant = FigureVariant::kNumericHeader;
            else if (words[1] == "tiff")
                figure.variant = FigureVariant::kTiff;
            else
                ok = false;
        } else if (verb == "size" && words.size() == 3 && Numbers(words, 1, 2, n)) {
            figure.width = n[0];
            figure.height = n[1];
            // A width of 640 passes; 644 leaves a remainder of 4 and is refused, which discards
            // the figure with the values just set.
            ok = n[0] > 0 && n[0] % 8 == 0 && n[1] > 0 && n[0] <= kLargestSide && n[1] <= kLargestSide;
        } else if (verb == "dpi" && words.size() == 2 && Numbers(words, 1, 1, n)) {
            figure.dpi = n[0];
            ok = n[0] >= 0 && n[0] <= 999;
        } else if ((verb == "line" || verb == "rect") && (words.size() == 5 || words.size() == 6) &&
                   Numbers(words, 1, int(words.size()) - 1, n)) {
            shape = {verb == "line" ? FigureShape::Kind::kLine : FigureShape::Kind::kRectangle,
                     n[0],
                     n[1],
                     n[2],
                     n[3],
                     n[4],
                     {}};
            figure.shapes.push_back(shape);
        } else if (verb == "fill" && words.size() == 5 && Numbers(words, 1, 4, n)) {
            figure.shapes.push_back({FigureShape::Kind::kFilledRectangle, n[0], n[1], n[2], n[3], 0, {}});
        } else if (verb == "circle" && (words.size() == 4 || words.size() == 5) &&
                   Numbers(words, 1, int(words.size()) - 1, n)) {
            // The pen is the fourth number here, where n starts as 0, so the word count decides on
            // the default.
            const int pen = words.size() == 5 ? n[3] : kDefaultPen;
            figure.shapes.push_back({FigureShape::Kind::kCircle, n[0], n[1], n[2], 0, pen, {}});
        } else if (verb == "text" && words.size() >= 5 && Numbers(words, 1, 3, n)) {
            // Joining with single blanks shrinks a run of blanks in the source to one.
            const QByteArray text = words.mid(4).join(' ').toLatin1();
            ok = n[2] > 0 && StrokeFontCovers(text);
            figure.shapes.push_back({FigureShape::Kind::kText, n[0], n[1], 0, 0, n[2], text});
        } else {
            // A number that does not parse also ends here, since Numbers is part of the conditions
            // above.
            ok = false;
        }
        if (!ok) {
            if (error) *error = QStringLiteral("line %1: cannot read \"%2\"").arg(i + 1).arg(line);
            return std::nullopt;
        }
    }
    if (figure.name.isEmpty() || figure.width == 0) {
        if (error) *error = QStringLiteral("a figure needs a name and a size");
        return std::nullopt;
    }
    return figure;
}

}  // namespace samplekit
