/*
 * Turns an article's stored positions into line numbers and tests line ranges for figures and
 * tables. Positions come from the headings record, and HeadingRange pairs them into a start and an
 * end that RangeLines resolves against the document. The view's tests each get an inclusive first
 * and last line from the screen, the mark or such a range, then look for a match in the document's
 * figure or table line list.
 */
#include "documents/print/print_ranges.h"

#include "documents/article/article_doc.h"
#include "documents/article/article_records.h"
#include "documents/article/article_view.h"
#include "documents/article/inline_codes.h"
#include "documents/print/article_print_request.h"
#include "platform/code_page.h"
#include "platform/record_status.h"
#include "shared/error_report.h"

std::vector<PrintHeading> ReadPrintHeadings(CArticleDoc& doc) {
    QByteArray record;
    const int16_t status = doc.GetSpecialRecord(kHeadingListKey, &record);
    const std::vector<StoredPosition> positions =
        status == platform::kStatusOk ? ParsePositionList(record) : std::vector<StoredPosition>();
    // A failed read and a record that yields no positions both end here; the error carries the
    // status the read returned.
    if (positions.empty()) {
        ReportError(uint32_t(status), kSourceDatabase, QStringLiteral("Unable to get headings."), ZOV_HERE);
        return {};
    }
    std::vector<PrintHeading> headings;
    for (size_t i = 0; i < positions.size(); ++i) {
        QByteArray line;
        const uint16_t number = doc.LineFromPosition(positions[i]);
        QString text;
        // A heading whose line cannot be read still gets an entry, with empty text, so that an
        // entry's place in the vector stays equal to its index in the record.
        if (doc.ReadLineRecord(number, &line)) {
            text = platform::FromCp437(ShownArticleText(ParseLineRecord(line).text));
            while (text.startsWith(u' '))
                text.remove(0, 1);
        }
        headings.push_back({int(i), positions[i], text});
    }
    return headings;
}

std::pair<StoredPosition, StoredPosition> HeadingRange(CArticleDoc& doc,
                                                       const std::vector<PrintHeading>& headings, int i) {
    // An index outside the list gives the whole article instead of an error.
    if (i < 0 || size_t(i) >= headings.size()) return {kWholeArticlePosition, kWholeArticlePosition};
    const StoredPosition start = headings[size_t(i)].position;
    if (size_t(i) + 1 >= headings.size()) return {start, kWholeArticlePosition};
    const uint16_t next = doc.LineFromPosition(headings[size_t(i) + 1].position);
    if (next <= 1) return {start, kWholeArticlePosition};
    return {start, doc.PositionFromLine(uint16_t(next - 1))};
}

namespace {

// A line of the list (in article order) within first to last; the walk ends at the first line not
// below last.
bool ListHasLineIn(const std::vector<uint16_t>& lines, uint16_t first, uint16_t last) {
    // The early exit relies on ascending order. For the list 5, 12, 40 and the range 13 to 20, 5
    // and 12 are passed over and 40 ends the walk with false.
    for (uint16_t line : lines) {
        if (line >= first && line <= last) return true;
        if (line >= last) break;
    }
    return false;
}

}  // namespace

std::pair<uint16_t, uint16_t> RangeLines(CArticleDoc& doc, StoredPosition start, StoredPosition end) {
    const uint16_t first = start == kWholeArticlePosition ? 1 : doc.LineFromPosition(start);
    const uint16_t last = end == kWholeArticlePosition ? doc.LineCount() : doc.LineFromPosition(end);
    return {first, last};
}

// The view's range tests for the print dialogs: the lines shown, the marked block (an unset end is the
// first or the last line) and a stored-position range.
namespace {

std::pair<uint16_t, uint16_t> ScreenLines(const CArticleView& view) {
    const uint16_t top = view.layout().topLine();
    // Both ends are inclusive: a top line of 21 with 20 visible lines gives 21 to 40.
    return {top, uint16_t(top + view.layout().visibleLines() - 1)};
}

std::pair<uint16_t, uint16_t> MarkLines(const CArticleView& view) {
    const ArticleMark& mark = view.mark();
    // Zero stands for an unset end, so a mark with neither end set covers the whole article.
    const uint16_t first = mark.first() ? mark.first() : 1;
    const uint16_t last = mark.last() ? mark.last() : view.GetDocument()->LineCount();
    return {first, last};
}

}  // namespace

bool CArticleView::ScreenHasFigure() const {
    const auto [first, last] = ScreenLines(*this);
    return ListHasLineIn(document_->FigureLines(), first, last);
}

bool CArticleView::MarkHasFigure() const {
    const auto [first, last] = MarkLines(*this);
    return ListHasLineIn(document_->FigureLines(), first, last);
}

// The arguments have the form HeadingRange returns, so a heading's pair can be passed on directly.
bool CArticleView::RangeHasFigure(StoredPosition start, StoredPosition end) const {
    const auto [first, last] = RangeLines(*document_, start, end);
    return ListHasLineIn(document_->FigureLines(), first, last);
}

bool CArticleView::ScreenHasTable() const {
    const auto [first, last] = ScreenLines(*this);
    return ListHasLineIn(document_->TableLines(), first, last);
}

bool CArticleView::MarkHasTable() const {
    const auto [first, last] = MarkLines(*this);
    return ListHasLineIn(document_->TableLines(), first, last);
}

bool CArticleView::RangeHasTable(StoredPosition start, StoredPosition end) const {
    const auto [first, last] = RangeLines(*document_, start, end);
    return ListHasLineIn(document_->TableLines(), first, last);
}
