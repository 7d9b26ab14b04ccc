/*
 * Draws a numbered list of text lines one row each and keeps three things in step: the layout's
 * top line, the document's line cache and the scroll bar. A document update reaches OnUpdate,
 * which builds the fonts and hands on to RecalcLayout; until then there is no text font and
 * painting stops at a white background. Scroll bar input passes through OnScrollAction or
 * OnScrollValue to the layout, and only a real move goes on to TopLineMoved. Line numbers start at
 * 1, and 0 stands for no line.
 */
#include "documents/article/article_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cstdlib>

#include "documents/article/abort_search.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_set.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/points_to_pixels.h"
#include "documents/article/search_phrases.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "shared/app_paths.h"

namespace {

const QString kTextSection = QStringLiteral("Article Text");
constexpr int kFaceNameLength = 32;
// Default heights are in points; OnUpdate turns them into pixels for the screen's resolution.
constexpr int kDefaultTitleHeight = 12;
constexpr int kDefaultNormalHeight = 12;
constexpr int kDefaultSmallHeight = 10;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 500;
// Rows start this far right of the text rectangle's left edge.
constexpr int kRowIndent = 5;

// A face name longer than kFaceNameLength characters is cut, whether it came from the file or from
// the fallback.
QString IniFace(const QString& key, const QString& fallback) {
    return platform::GetProfileString(GetZovIniPath(), kTextSection, key, fallback).left(kFaceNameLength);
}

int IniInt(const QString& key, int fallback) {
    return platform::GetProfileInt(GetZovIniPath(), kTextSection, key, fallback);
}

}  // namespace

CArticleView::CArticleView(CArticleDoc* document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), colours_(ArticleViewColours::FromMarkers()) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // The view paints every pixel itself, white below the rows, whatever the palette.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    QScrollBar* bar = verticalScrollBar();
    // A range of one value leaves nothing to scroll until SyncScrollBar sets the real one.
    bar->setRange(1, 1);
    bar->setSingleStep(1);
    // The thumb moves the text when it is let go.
    bar->setTracking(false);
    connect(bar, &QAbstractSlider::actionTriggered, this, &CArticleView::OnScrollAction);
    connect(bar, &QAbstractSlider::valueChanged, this, &CArticleView::OnScrollValue);
    if (document_) connect(document_, &CArticleDoc::ViewsUpdated, this, &CArticleView::OnUpdate);
    abortWaitSeconds_ = SearchAbortWaitSeconds();
    hasPhrases_ = LoadSearchPhrases(&phrases_);
}

CArticleView::~CArticleView() {
    // The figure window opened from this view goes with it.
    delete figureFrame_.data();
    // Both windows are held by QPointer, so one that has already been destroyed reads as null here
    // and is not deleted twice.
    delete abortBox_.data();
}

// The settings are asked for again at each document update, so the fonts can change between two
// articles. The mark is cleared first because it is held by line number, and the same numbers may
// now belong to other text.
void CArticleView::OnUpdate() {
    marking_.ClearMark();
    const int dpi = logicalDpiY();
    titleFont_ =
        platform::MakeFont(IniFace(QStringLiteral("TitleFontName"), QStringLiteral("Arial")),
                           PointsToPixels(IniInt(QStringLiteral("TitleHeight"), kDefaultTitleHeight), dpi),
                           IniInt(QStringLiteral("TitleBold"), 1) != 0 ? kBoldWeight : kNormalWeight);
    titleHeight_ = QFontMetrics(titleFont_).height();
    const QString face = IniFace(QStringLiteral("FontName"), QStringLiteral("VYTable"));
    const bool small = document_ && document_->HasMakerNotice();
    const int points = small ? IniInt(QStringLiteral("SmallHeight"), kDefaultSmallHeight)
                             : IniInt(QStringLiteral("NormalHeight"), kDefaultNormalHeight);
    const QFont font =
        platform::MakeFont(face, PointsToPixels(points, dpi),
                           IniInt(QStringLiteral("FontBold"), 0) != 0 ? kBoldWeight : kNormalWeight);
    // The font must be in place before RecalcLayout, which returns at once without one and takes
    // the row height from it.
    textFont_.emplace(font, platform::IsVyTableFace(face));
    RecalcLayout();
}

// The order matters: the layout settles the number of visible rows and the top line, the cache is
// then sized and filled from these, and the scroll bar follows. Without a document the layout is
// computed for 0 lines.
void CArticleView::RecalcLayout() {
    if (!textFont_) return;
    const uint16_t lines = document_ ? document_->LineCount() : 0;
    layout_.Recalc(lines, 0, viewport()->height(), textFont_->lineHeight());
    if (document_) {
        document_->ResetCache(layout_.visibleLines());
        document_->ScrollCache(layout_.topLine());
    }
    SyncScrollBar();
    DestroyAbortBox();
    viewport()->update();
}

void CArticleView::SyncScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    // Signals stay blocked because a new range can clamp the old value. With value 80 and a range
    // shrinking to 1..40, the bar would report 40 to OnScrollValue and move the layout before
    // setValue gives the right line.
    const QSignalBlocker blocker(bar);
    bar->setRange(1, layout_.maxTopLine());
    bar->setPageStep(std::max<int>(1, layout_.visibleLines()));
    bar->setValue(layout_.topLine());
}

void CArticleView::GoToLine(uint16_t line, bool centre) {
    layout_.GoToLine(line, centre);
    if (document_) document_->ScrollCache(layout_.topLine());
    SyncScrollBar();
    viewport()->update();
}

void CArticleView::GoToPosition(StoredPosition position, bool centre) {
    if (document_) GoToLine(document_->LineFromPosition(position), centre);
}

StoredPosition CArticleView::GetTopLinePosition() const {
    return document_ ? document_->PositionFromLine(layout_.topLine()) : kNoStoredPosition;
}

void CArticleView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    RecalcLayout();
}

// The scroll bar is driven from OnScrollAction and OnScrollValue; the area itself moves nothing.
void CArticleView::scrollContentsBy(int, int) {}

// Qt sends this signal after it has moved the slider position but before that becomes the value.
// The layout decides the new top line, and the last statement puts the position back to it, so the
// value Qt then takes agrees with the rows shown.
void CArticleView::OnScrollAction(int action) {
    QScrollBar* bar = verticalScrollBar();
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            Scroll(ScrollStep::kLineUp);
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            Scroll(ScrollStep::kLineDown);
            break;
        case QAbstractSlider::SliderPageStepSub:
            Scroll(ScrollStep::kPageUp);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            Scroll(ScrollStep::kPageDown);
            break;
        case QAbstractSlider::SliderToMinimum:
        case QAbstractSlider::SliderToMaximum: {
            const int old = layout_.topLine();
            if (layout_.ScrollTo(action == QAbstractSlider::SliderToMinimum ? 1 : layout_.maxTopLine()))
                TopLineMoved(layout_.topLine() - old);
            break;
        }
        default:
            return;  // dragging the thumb moves nothing until it is let go
    }
    bar->setSliderPosition(layout_.topLine());
}

// Reached when the bar's value changes by itself, as when the thumb is let go. A value equal to
// the top line needs no work.
void CArticleView::OnScrollValue(int value) {
    const int old = layout_.topLine();
    if (value != old && layout_.ScrollTo(value)) TopLineMoved(layout_.topLine() - old);
}

void CArticleView::Scroll(ScrollStep step) {
    const int old = layout_.topLine();
    bool moved = false;
    switch (step) {
        case ScrollStep::kLineUp:
            moved = layout_.LineUp();
            break;
        case ScrollStep::kLineDown:
            moved = layout_.LineDown();
            break;
        case ScrollStep::kPageUp:
            moved = layout_.PageUp();
            break;
        case ScrollStep::kPageDown:
            moved = layout_.PageDown();
            break;
    }
    if (moved) TopLineMoved(layout_.topLine() - old);
}

// A positive count means the text moved towards its end, so the pixels go up. With rows 16 pixels
// high, a move of 3 lines shifts them by -48 and only the uncovered strip is painted; with 20
// visible rows, a move of 20 or more leaves nothing to reuse. The cache must be moved first, since
// painting reads its lines.
void CArticleView::TopLineMoved(int lines) {
    if (document_) document_->ScrollCache(layout_.topLine());
    SyncScrollBar();
    const QRect rows(0, layout_.textTop(), viewport()->width(), layout_.textBottom() - layout_.textTop());
    if (std::abs(lines) < layout_.visibleLines())
        viewport()->scroll(0, -lines * layout_.lineHeight(), rows);
    else
        viewport()->update();
}

void CArticleView::RepaintLines(uint16_t from, uint16_t to) {
    if (from == 0 && to == 0) return;
    if (from == 0) from = to;
    if (to == 0) to = from;
    const int first = std::max<int>(std::min(from, to), layout_.topLine());
    const int last = std::min<int>(std::max(from, to), layout_.bottomLine());
    if (first > last) return;
    const int top = layout_.RowTop(uint16_t(first));
    viewport()->update(0, top, viewport()->width(), (last - first + 1) * layout_.lineHeight());
}

void CArticleView::paintEvent(QPaintEvent* event) {
    // The search dispatches events between its steps; what is shown waits for its end.
    if (searching_) return;
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    if (!textFont_ || !document_) return;
    const int width = viewport()->width();
    const int height = layout_.lineHeight();
    for (int i = 0; i < layout_.visibleLines(); ++i) {
        CArticleLine* line = document_->GetLine(uint16_t(layout_.topLine() + i));
        if (!line) break;
        const int y = layout_.textTop() + i * height;
        // QRect's bottom is its last pixel row, hence the <= comparison. Rows outside the exposed
        // area are still fetched but not laid out.
        if (y <= event->rect().bottom() && y + height >= event->rect().top())
            DrawLine(painter, *line, y, width);
    }
}

void CArticleView::DrawLine(QPainter& painter, CArticleLine& line, int y, int width) {
    const QByteArray& text =
        hitShown_ && hit_.IsHitLine(line.number) ? hit_.GetHitText(line.number) : line.text;
    const ArticleLineLayout row = line.centred
                                      ? LayOutCentredLine(text, width, colours_, *textFont_)
                                      : LayOutArticleLine(line.type, text, kRowIndent, colours_, *textFont_);
    // The link's extent is stored in the document's line as a by-product of drawing, so it matches
    // the text and width last painted.
    line.linkStartX = int16_t(row.linkStartX);
    line.linkEndX = int16_t(row.linkEndX);
    PaintArticleLine(painter, row, y, *textFont_);
    // A note on the first or the last line shows as well, beside the centred notice.
    if (line.annotationType > 0) DrawAnnotationIcon(painter, line, y);
    // Difference with white turns each colour channel c into 255 - c, so white becomes black. It
    // has to follow the text, and it starts right of the annotation column so icons keep their
    // colours. The mode is then restored because the same painter draws the rows that follow.
    if (marking_.mark().Contains(line.number)) {
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(
            QRect(kAnnotationColumnWidth, y, width - kAnnotationColumnWidth, layout_.lineHeight()),
            Qt::white);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}
