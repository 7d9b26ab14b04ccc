/*
 * Turns the bytes of one article line into runs with fixed positions and colours, then paints
 * them. A LineWriter serves for a single line: it takes the decoded pieces in order, makes a run
 * from each piece that has characters and lets the codes between them change the state that the
 * next run copies. PaintArticleLine works from the finished layout alone and steps by the same
 * per-character widths, so it must get the font that the layout was made with.
 */
#include "documents/article/article_view_paint.h"

#include <QPainter>

#include "documents/article/article_markers.h"
#include "documents/article/article_records.h"
#include "documents/article/box_drawing.h"
#include "documents/article/inline_codes.h"
#include "platform/code_page.h"
#include "platform/fonts.h"

namespace {

// Walks the pieces of one line as the view draws them, keeping the colours and the link part.
class LineWriter {
public:
    LineWriter(uint8_t lineType, int x, const ArticleViewColours& colours, const ArticleTextFont& font)
        : type_(lineType), colours_(colours), font_(font), x_(x) {
        current_ = colours.normal;
        // A figure line is clickable from its first character, so its link part is open before any
        // code is read.
        if (type_ == kFigureLine) {
            current_ = colours.figure;
            layout_.linkStartX = x_;
            linkPart_ = true;
        }
    }

    void Write(QByteArrayView text) {
        for (const ArticleTextPiece& piece : DecodeArticleText(text)) {
            switch (piece.kind) {
                case ArticleTextPieceKind::kCharacters:
                case ArticleTextPieceKind::kSymbol:
                    Flush(piece.characters);
                    break;
                case ArticleTextPieceKind::kAttribute:
                    ApplyAttribute(piece.value);
                    break;
                case ArticleTextPieceKind::kColourMarker:
                    ApplyColourMarker(piece.value);
                    break;
            }
        }
        // A link part that no switch ended runs to the end of the text.
        if (linkPart_) EndLink();
        layout_.endX = x_;
    }

    ArticleLineLayout Take() { return std::move(layout_); }

private:
    void Flush(const QByteArray& bytes) {
        if (bytes.isEmpty()) return;
        // Set again for each run, so attribute letters and colour markers inside the link part of
        // a figure line leave its colours as they are.
        if (type_ == kFigureLine && linkPart_) current_ = colours_.figure;
        const QString characters = font_.Characters(bytes);
        const int width = font_.Width(characters);
        layout_.runs.push_back({x_, width, characters, current_});
        x_ += width;
    }

    void BeginLink() {
        // The layout has room for one link: a second start on the same line overwrites this value.
        layout_.linkStartX = x_;
        linkPart_ = true;
    }
    void EndLink() {
        layout_.linkEndX = x_;
        linkPart_ = false;
    }

    void ApplyAttribute(uint8_t letter) {
        if (letter == kLinkStart) {
            // On a figure line the start letter works the other way round: it closes the part that
            // the constructor opened, and the text after it goes back to the normal colours.
            if (type_ == kFigureLine && linkPart_) {
                current_ = colours_.normal;
                EndLink();
            } else if (type_ == kLinkLine || type_ == kFigureReferenceLine) {
                current_ = type_ == kLinkLine ? colours_.link : colours_.figure;
                BeginLink();
            }
        } else if (letter == kLinkEnd) {
            if ((type_ == kLinkLine && linkPart_) || type_ == kFigureReferenceLine) {
                current_ = colours_.normal;
                EndLink();
            }
        } else if (letter == kReverse) {
            reverse_ = !reverse_;
            if (reverse_) {
                stack_.push_back(current_);
                // Swaps the normal pair, not the current one, so reversed text looks the same
                // whatever colours were in force before.
                current_ = {colours_.normal.background, colours_.normal.text};
            } else {
                PopColours(true);
            }
        } else if (const ArticleColourPair* pair = colours_.ForAttribute(letter)) {
            current_ = *pair;
        }
    }

    void ApplyColourMarker(uint8_t marker) {
        if (IsColourMarkerReturn(marker)) {
            // In reverse, a return takes an entry off the stack but leaves the colours alone. Take
            // marker, reverse on, return, reverse off: the stack holds normal and then the
            // marker's pair, the return drops the marker's pair, and reverse off restores normal.
            PopColours(!reverse_);
            return;
        }
        // Saved even in reverse or when the marker has no scheme, so that markers and returns stay
        // in step on the stack.
        stack_.push_back(current_);
        if (reverse_) return;
        if (const CArticleMarker* scheme = GetArticleMarker(kColourMarker, marker)) {
            scheme->GetForeground(current_.text);
            scheme->GetBackground(current_.background);
        }
    }

    // Back to the colours saved last; the normal colours when nothing is saved.
    void PopColours(bool apply) {
        ArticleColourPair saved = colours_.normal;
        if (!stack_.empty()) {
            saved = stack_.back();
            stack_.pop_back();
        }
        if (apply) current_ = saved;
    }

    uint8_t type_;
    const ArticleViewColours& colours_;
    const ArticleTextFont& font_;
    int x_;
    ArticleColourPair current_;
    std::vector<ArticleColourPair> stack_;
    bool reverse_ = false;
    bool linkPart_ = false;
    ArticleLineLayout layout_;
};

}  // namespace

namespace {

// Full hinting gives whole-pixel advances, so the text that QPainter lays out lands where the runs
// and box characters are placed.
QFont WholePixelFont(QFont font) {
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

// font_ is declared before metrics_ and is therefore set first; the metrics must measure the
// adjusted font, not the one passed in.
ArticleTextFont::ArticleTextFont(const QFont& font, bool tableFace)
    : font_(WholePixelFont(font)), metrics_(font_), tableFace_(tableFace) {}

QString ArticleTextFont::Characters(QByteArrayView bytes) const {
    if (!tableFace_) return platform::FromCp1252(bytes);
    // One character per byte. The string starts uninitialised, so the loop has to fill every
    // position.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = platform::VyTableChar(uint8_t(bytes[i]));
    return text;
}

int ArticleTextFont::Width(QChar c) const {
    return metrics_.horizontalAdvance(c);
}

int ArticleTextFont::Width(const QString& text) const {
    // Adds up single advances instead of measuring the string as a whole, where kerning could
    // change the sum; the total then equals the steps that PaintArticleLine takes.
    int width = 0;
    for (QChar c : text)
        width += Width(c);
    return width;
}

ArticleLineLayout LayOutArticleLine(uint8_t lineType, QByteArrayView text, int x,
                                    const ArticleViewColours& colours, const ArticleTextFont& font) {
    LineWriter writer(lineType, x + kAnnotationColumnWidth, colours, font);
    writer.Write(text);
    return writer.Take();
}

ArticleLineLayout LayOutCentredLine(QByteArrayView text, int width, const ArticleViewColours& colours,
                                    const ArticleTextFont& font) {
    // With a width of 300 and 100 pixels of text the line starts at 100. Text wider than the width
    // gets a negative start.
    const int textWidth = font.Width(font.Characters(ShownArticleText(text)));
    // As kTextLine the writer opens no link part, so link letters in the text have no effect.
    LineWriter writer(kTextLine, (width - textWidth) / 2, colours, font);
    writer.Write(text);
    return writer.Take();
}

void PaintArticleLine(QPainter& painter, const ArticleLineLayout& layout, int y,
                      const ArticleTextFont& font) {
    const int height = font.lineHeight();
    const int baseline = y + font.ascent();
    painter.setFont(font.font());
    for (const ArticleRun& run : layout.runs) {
        painter.fillRect(QRect(run.x, y, run.width, height), run.colours.background);
        painter.setPen(run.colours.text);
        // Text between box characters goes out in one call; each box character is drawn in its cell.
        int x = run.x;
        qsizetype start = 0;
        int startX = x;
        // Reads start and startX at the time of the call, so it has to run before they move past a
        // box character. A run at 40 with 8-pixel characters, made of two letters, a box character
        // and two letters, puts text at 40, the box at 56 and text at 64. Between adjacent box
        // characters there is nothing to draw.
        auto flushText = [&](qsizetype end) {
            if (end > start) painter.drawText(QPoint(startX, baseline), run.text.mid(start, end - start));
        };
        for (qsizetype i = 0; i < run.text.size(); ++i) {
            const QChar c = run.text[i];
            const int w = font.Width(c);
            if (IsBoxCharacter(c)) {
                flushText(i);
                DrawBoxCharacter(painter, c, QRect(x, y, w, height), run.colours.text);
                start = i + 1;
                startX = x + w;
            }
            x += w;
        }
        flushText(run.text.size());
    }
}
