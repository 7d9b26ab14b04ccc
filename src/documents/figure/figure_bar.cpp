/*
 * Draws up to two centred caption lines above a separator and asks the layout for the height they
 * need. SetCaptions stores the texts, fetches the look from the frame's article view and requests
 * a new size; painting fetches the look again, so changed colours show at the next paint.
 * TextHeight is the common measure behind both the size hint and the separator's place.
 */
#include "documents/figure/figure_bar.h"

#include <QFontMetrics>
#include <QPainter>

#include "documents/article/article_view.h"
#include "documents/figure/figure_frame.h"

CFigureBar::CFigureBar(CFigureFrame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
    setObjectName(QStringLiteral("figureBar"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CFigureBar::SetCaptions(const QString& first, const QString& second) {
    first_ = first;
    second_ = second;
    FetchLook();
    updateGeometry();
}

void CFigureBar::FetchLook() {
    CArticleView* view = frame_.GetArticleView();
    // The font is taken once, from the first view found laid out, and then kept; the colours are
    // read again on each call.
    if (!font_ && view && view->IsLaidOut()) font_ = view->titleFont();
    if (view) {
        text_ = view->colours().attributeI.text;
        background_ = view->colours().attributeI.background;
    } else {
        text_ = QColor(255, 0, 0);
        background_ = QColor(255, 255, 255);
    }
}

int CFigureBar::TextHeight() const {
    if (!font_) return 0;
    const QFontMetrics metrics(*font_);
    int height = 0;
    for (const QString* line : {&first_, &second_})
        if (!line->isEmpty()) height += metrics.height();
    // Two lines of 16 pixels give 34: sizeHint then asks for 35, and the separator is drawn at y =
    // 33, just below the text.
    return height + 2;
}

QSize CFigureBar::sizeHint() const {
    // The caption lines, and one pixel below them for the separator.
    return {1, font_ ? TextHeight() + 1 : 1};
}

void CFigureBar::paintEvent(QPaintEvent* /*event*/) {
    FetchLook();
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (!font_) return;
    painter.setFont(*font_);
    painter.setPen(text_);
    const QFontMetrics metrics(*font_);
    int y = 0;
    for (const QString* line : {&first_, &second_}) {
        if (line->isEmpty()) continue;
        painter.drawText(QRect(0, y, width(), metrics.height()), Qt::AlignHCenter | Qt::TextSingleLine,
                         *line);
        y += metrics.height();
    }
    const int separator = TextHeight() - 1;
    painter.drawLine(0, separator, width(), separator);
    // The font may first turn up during a paint, when the bar still has its one-pixel height. The
    // comparison asks for a new layout only while the height is out of step, not at each paint.
    if (height() != TextHeight() + 1) updateGeometry();
}
