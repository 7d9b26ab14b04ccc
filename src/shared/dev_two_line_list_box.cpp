/*
 * Draws each list item either as one clipped line or as two lines sharing column stops, depending
 * on whether its text holds a line feed. The padding read at initialisation feeds both the
 * measured item height and the text rectangle, so it has to be read before the height is measured.
 * Splitting yields strings with tabs, and drawing places them at stops computed afresh from the
 * item font.
 */
#include "shared/dev_two_line_list_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionViewItem>

#include "platform/ini_file.h"
#include "shared/tabbed_text.h"

namespace {
constexpr int kDefaultPadding = 5;
constexpr int kTextLeft = 16;
constexpr int kTextRightMargin = 5;
// The first column holds this much text.
const QString kFirstColumnSample = QStringLiteral("1234567890123456789012345");
}  // namespace

CDevTwoLineListBox::CDevTwoLineListBox() : CDevListBox(false) {}

void CDevTwoLineListBox::InitializeTwoLine() {
    Initialize(true);
    // The INI section and file have to be set before this runs, since both are used here; until
    // then the padding is 0.
    padding_ =
        platform::GetProfileInt(IniFile(), IniSection(), QStringLiteral("Vertical Padding"), kDefaultPadding);
}

int CDevTwoLineListBox::MeasureLineHeight(int lines) {
    QStyleOptionViewItem option;
    if (Control()) option.font = Control()->font();
    // Two lines of a font 14 pixels high with padding 5 give 2 * 14 + 10 = 38. A count of 0 is
    // taken as 1, and 5 as 2.
    const int height = std::clamp(lines, 1, 2) * QFontMetrics(ItemFont(option)).height() + 2 * padding_;
    SetItemHeight(height);
    return height;
}

bool CDevTwoLineListBox::SplitTwoLineText(const QString& text, QString* first, QString* second) {
    const qsizetype lineFeed = text.indexOf(u'\n');
    if (lineFeed < 0) return false;
    QString top = text.left(lineFeed);
    // For "12   Title\nSub" the run starts at 2 and ends before 5, so the results are
    // "12\tTitle\t" and "\tSub\t". Single blanks and later runs stay as they are.
    const qsizetype run = top.indexOf(QStringLiteral("  "));
    if (run >= 0) {
        qsizetype end = run;
        while (end < top.size() && top[end] == u' ')
            ++end;
        top.replace(run, end - run, u'\t');
    }
    QString bottom = text.mid(lineFeed + 1);
    qsizetype blanks = 0;
    while (blanks < bottom.size() && bottom[blanks] == u' ')
        ++blanks;
    *first = top + u'\t';
    // A second line with a tab of its own has a first column too.
    const QString rest = bottom.mid(blanks);
    *second = (rest.contains(u'\t') ? rest : u'\t' + rest) + u'\t';
    return true;
}

void CDevTwoLineListBox::DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QRect& item = option.rect;
    const QRect textRect(QPoint(item.left() + kTextLeft, item.top() + padding_),
                         QPoint(item.right() - kTextRightMargin, item.bottom() - padding_));
    const QString itemText = index.data(Qt::DisplayRole).toString();
    const QFont font = ItemFont(option);
    const QFontMetrics metrics(font);

    painter->save();
    painter->setClipRect(item);
    // The whole item gets the base colour first, because the selection colour is applied only to
    // the text area further down.
    painter->fillRect(item, option.palette.color(QPalette::Base));
    if (!BulletText().isEmpty()) DrawBullet(painter, option, index, textRect.top());
    const bool selected = option.state & QStyle::State_Selected;
    const QColor background = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    const QColor foreground =
        selected ? option.palette.color(QPalette::HighlightedText) : ItemTextColour(option, itemText);
    painter->setFont(font);
    painter->setPen(foreground);

    QRect focus;
    QString first;
    QString second;
    if (!SplitTwoLineText(itemText, &first, &second)) {
        const QString text = DisplayText(itemText);
        // The intersection keeps the highlight and the focus frame inside the padding when the
        // text is wider than the item.
        focus =
            QRect(textRect.topLeft(), QSize(metrics.horizontalAdvance(text), metrics.height())) & textRect;
        painter->fillRect(focus, background);
        painter->setClipRect(textRect, Qt::IntersectClip);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    } else {
        // Conversion for display comes after the split, so the line feed, blanks and tabs are
        // looked for in the original text.
        first = DisplayText(first);
        second = DisplayText(second);
        const int firstStop = metrics.horizontalAdvance(kFirstColumnSample);
        // Both lines are measured with the first stop alone, and the wider one fixes the second
        // stop. With a first stop of 150 and a longest line of 300, the stops are 150 and 301, and
        // the focus frame is 301 wide.
        const int longest = std::max(tabbed_text::Width(metrics, first, {firstStop}),
                                     tabbed_text::Width(metrics, second, {firstStop}));
        const QList<int> stops = {firstStop, longest + 1};
        tabbed_text::Draw(painter, textRect.topLeft(), first, stops, &background);
        tabbed_text::Draw(painter, textRect.topLeft() + QPoint(0, metrics.height()), second, stops,
                          &background);
        focus = QRect(textRect.left(), textRect.top(), stops[1], 2 * metrics.height());
    }
    if (option.state & QStyle::State_HasFocus) DrawFocusRect(painter, focus, foreground);
    painter->restore();
}
