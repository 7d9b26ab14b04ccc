// How the article view lays out and draws one line: the runs of characters between inline codes,
// each in the colours in force where it stands, and the clickable part of figure, link and figure
// reference lines. Layout and drawing are apart so that the first computes without a window.
//
// Attribute switches set colour pairs; reverse and colour markers save the colours on a stack that
// lives for one line. Text of the table face is shown through the code-page-437 table of the
// platform and its box-drawing characters are drawn as geometry, so that table lines meet across
// rows and columns.
#pragma once

#include <QByteArrayView>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <cstdint>
#include <vector>

#include "documents/article/article_view_colours.h"

class QPainter;

// The left column of every row, kept for annotation icons.
inline constexpr int kAnnotationColumnWidth = 40;

// The text font of the view and how bytes of article text show in it.
class ArticleTextFont {
public:
    // tableFace: the bytes are code page 437 with the moved symbols (the table face), else 1252.
    ArticleTextFont(const QFont& font, bool tableFace);

    const QFont& font() const { return font_; }
    int lineHeight() const { return metrics_.height(); }
    int ascent() const { return metrics_.ascent(); }
    QString Characters(QByteArrayView bytes) const;
    // Widths are whole pixels per character, so that the same text lands on the same columns in
    // every row.
    int Width(QChar c) const;
    int Width(const QString& text) const;

private:
    QFont font_;
    QFontMetrics metrics_;
    bool tableFace_;
};

struct ArticleRun {
    int x = 0;
    int width = 0;
    QString text;
    ArticleColourPair colours;
};

struct ArticleLineLayout {
    std::vector<ArticleRun> runs;
    int endX = 0;
    // The clickable part (figure, link and figure reference lines); both 0 when there is none.
    int linkStartX = 0;
    int linkEndX = 0;
};

// The layout of a line whose row starts at x: the text begins behind the annotation column.
ArticleLineLayout LayOutArticleLine(uint8_t lineType, QByteArrayView text, int x,
                                    const ArticleViewColours& colours, const ArticleTextFont& font);
// A notice line: centred in the width, without the annotation column.
ArticleLineLayout LayOutCentredLine(QByteArrayView text, int width, const ArticleViewColours& colours,
                                    const ArticleTextFont& font);

// Draws the runs of a line into the row at y: each run on its own background.
void PaintArticleLine(QPainter& painter, const ArticleLineLayout& layout, int y, const ArticleTextFont& font);
