/*
 * Turns list titles into print lines and prints them under a header, one document per copy.
 * FormatPrintLine makes the first gap in a title a tab, and PrintTitleListJob expands that tab at
 * stops measured in the line font. The job works in printer pixels and carries one vertical
 * position, y, down the header and the lines, setting it back to the top margin on each new page.
 * The header appears on the first page of each document only.
 */
#include "screens/title_list_print.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextOption>

#include "documents/print/print_page.h"
#include "documents/print/printer_helpers.h"
#include "documents/print/printing_dlg.h"
#include "platform/clock.h"
#include "platform/fonts.h"

namespace {

constexpr int kHeaderPoints = 14;
constexpr int kLinePoints = 12;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
constexpr double kLineSpacing = 1.2;
constexpr int kRuleDivisor = 7;
const QString kTabMeasure = QStringLiteral("1234567890123456789012345");

int LineStep(const QFont& font) {
    // Multiplying before dividing keeps the added fifth in whole numbers: a height of 33 gives 396
    // / 10 = 39.
    return QFontMetrics(font).height() * 12 / 10;
}

void DrawCentred(QPainter& painter, const QFont& font, const QRect& margins, int y, const QString& text) {
    painter.setFont(font);
    painter.drawText(QRect(margins.left(), y, margins.width(), LineStep(font)),
                     Qt::AlignHCenter | Qt::AlignTop, text);
}

}  // namespace

// For example "A   B  C  " loses its trailing blanks and becomes "A", a tab, then "B C". A run of
// blanks at the very start counts as the first run and takes the tab.
QString FormatPrintLine(const QString& text) {
    QString line = text;
    while (line.endsWith(u' '))
        line.chop(1);
    if (const int lineBreak = line.indexOf(u'\n'); lineBreak >= 0) {
        QString first = line.left(lineBreak), second = line.mid(lineBreak + 1);
        while (first.endsWith(u' '))
            first.chop(1);
        while (second.startsWith(u' '))
            second.remove(0, 1);
        // Blanks around the break were cut first, so "Pads  \n  Front" becomes "Pads Front". The
        // single blank is too short for the pattern below and never turns into the tab.
        line = first + u' ' + second;
    }
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    bool first = true;
    QString out;
    int from = 0;
    for (auto match = blanks.globalMatch(line); match.hasNext();) {
        const auto found = match.next();
        out += line.mid(from, found.capturedStart() - from) + (first ? u'\t' : u' ');
        first = false;
        from = int(found.capturedEnd());
    }
    return out + line.mid(from);
}

void PrintTitleListJob(const QString& device, const QString& driver, const QString& port, int copies,
                       const TitleListHeader& header, const QStringList& lines) {
    PrintJobFrame job(device, driver, port, nullptr);
    if (!job.IsOpen()) return;
    platform::PrinterDevice& printer = job.Device();
    const QRect margins = BorderedPageRect(printer, PageBorders{});
    const int dpi = printer.LogPixelsY();
    // Points become pixels at 72 to the inch: at 600 dpi, 14 points give 14 * 600 / 72 = 116.
    const QFont headerFont =
        platform::MakeFont(QStringLiteral("Arial"), kHeaderPoints * dpi / 72, kBoldWeight);
    const QFont lineFont = platform::MakeFont(QStringLiteral("Arial"), kLinePoints * dpi / 72, kNormalWeight);
    const int headerStep = LineStep(headerFont), lineStep = LineStep(lineFont);
    const CustomerInfo customer = ReadCustomerInfo();
    QTextOption tabs;
    const int tabWidth = QFontMetrics(lineFont).horizontalAdvance(kTabMeasure);
    // The stops lie 25 and 50 digits from the left margin, measured in the line font, so they keep
    // their proportion to the text at any resolution.
    tabs.setTabArray({qreal(tabWidth), qreal(2 * tabWidth)});
    tabs.setWrapMode(QTextOption::NoWrap);

    // Each pass is a document of its own with its own page numbers. A count below 1 prints
    // nothing.
    for (int copy = 1; copy <= copies && !job.Cancelled(); ++copy) {
        if (!printer.StartDoc(QStringLiteral("Title List")) || !printer.StartPage()) break;
        int page = 1;
        job.ShowPage(page);
        QPainter& painter = printer.Painter();
        painter.setPen(Qt::black);
        int y = margins.top();
        DrawCentred(painter, headerFont, margins, y, header.vehicleLine);
        y += headerStep;
        const QString a =
            QStringLiteral("Title List for ") + customer.shopName + u' ' + customer.street + u' ';
        const QString b = customer.city + u' ' + customer.state + u' ' + customer.zip + u' ';
        // The shop's line is split in two when it is wider than the margins, which moves
        // everything below it down one more step.
        if (QFontMetrics(headerFont).horizontalAdvance(a + b) > margins.width()) {
            DrawCentred(painter, headerFont, margins, y, a);
            y += headerStep;
            DrawCentred(painter, headerFont, margins, y, b);
        } else {
            DrawCentred(painter, headerFont, margins, y, a + b);
        }
        y += headerStep;
        DrawCentred(painter, headerFont, margins, y, header.noticeLine);
        y += headerStep;
        DrawCentred(painter, headerFont, margins, y, PrintDateText(platform::Clock::Now()));
        y += headerStep;
        // The rule is a seventh of the font height, at least one pixel. With a height of 130 it is
        // 18 wide, and y then moves on by int(18 * 1.2) = 21, which clears the half of the stroke
        // lying below y.
        const int penWidth = std::max(1, QFontMetrics(headerFont).height() / kRuleDivisor);
        painter.setPen(QPen(Qt::black, penWidth));
        painter.drawLine(margins.left(), y, margins.right(), y);
        painter.setPen(Qt::black);
        y += int(penWidth * kLineSpacing);

        for (const QString& line : lines) {
            // Leaving the loop here still reaches EndPage and EndDoc, so a stopped job closes its
            // document.
            if (!job.GoOn()) break;
            // The page is changed only when a further line needs the room, so a list that just
            // fits leaves no blank page behind it.
            if (y + lineStep > margins.bottom()) {
                if (!printer.EndPage() || !printer.StartPage()) break;
                job.ShowPage(++page);
                y = margins.top();
            }
            // The painter, font and pen are taken anew for each line, so a line after a page
            // change relies on nothing set on the page before.
            QPainter& current = printer.Painter();
            current.setFont(lineFont);
            current.setPen(Qt::black);
            current.drawText(QRectF(margins.left(), y, margins.width(), lineStep), line, tabs);
            y += lineStep;
        }
        printer.EndPage();
        printer.EndDoc();
    }
}
