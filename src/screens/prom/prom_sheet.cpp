/*
 * Lays out and prints the PROM sheet with a painter on the printer device. PrintPromSheet first
 * fixes the measures, fonts and customer data and reads the supersession chain, then draws the
 * same page once per copy. SheetWriter carries the current position, so the order of the calls is
 * the layout: headings, rules, labelled fields, groups and last the table of successors. Reading
 * the chain goes through the shared year files and can leave another year's file open.
 */
#include "screens/prom/prom_sheet.h"

#include <QFontMetrics>
#include <QPainter>

#include "data/current_vehicle.h"
#include "documents/print/print_page.h"
#include "documents/print/printing_dlg.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "screens/prom/prom_year_files.h"
#include "screens/prom/rpo_ecm_index.h"
#include "shared/app_paths.h"

namespace {

constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
// Rule widths are fractions of the bold font's height: at a height of 100 dots the thick rule is
// 20 dots and the thin one 14.
constexpr int kRuleDivisor = 5;
constexpr int kThinRuleDivisor = 7;
constexpr int kBodiesPerLine = 9;
constexpr unsigned kRightsNotice = 59150;
const QString kSection = QStringLiteral("Printer Prom");

struct Column {
    double inches;
    const char* first;
    const char* second;
};
// The inches are column centres measured from the left of the printable area. A null first word
// marks a heading of one line, which is printed in the lower of the two heading rows.
constexpr Column kColumns[] = {{0.4, "Model", "Year"},          {1.6, "External", "ID"},
                               {2.7, "Scan Tool", "ID (Aldl)"}, {3.7, nullptr, "Prom No."},
                               {4.7, "Calibration", "Date"},    {5.7, nullptr, "ECM No."},
                               {7.0, "Release", "Status"}};

// A missing entry takes the fallback text, and so does one that is no number: "wide" for
// LeftBorder gives 0.5. Zero and negative numbers are accepted as they are.
double Inches(const char* key, const char* fallback) {
    bool ok = false;
    const double value = platform::GetProfileString(GetZovIniPath(), kSection, QString::fromLatin1(key),
                                                    QString::fromLatin1(fallback))
                             .toDouble(&ok);
    return ok ? value : QString::fromLatin1(fallback).toDouble();
}

// Draws at the current position, as text that advances it.
class SheetWriter {
public:
    SheetWriter(QPainter& painter, int dpi, const QFont& bold, const QFont& normal, int step)
        : painter_(painter), dpi_(dpi), bold_(bold), normal_(normal), step_(step) {}
    // The position is in printer dots, with y on the text baseline. Callers may set both directly,
    // as Group does to indent and the rules do to move down.
    int x = 0;
    int y = 0;
    void NewLine() {
        y += step_;
        x = 0;
    }
    // Sets x from the left edge whatever has been drawn on the line: 2.0 inches at 600 dpi is dot
    // 1200.
    void At(double inches) { x = int(inches * dpi_); }
    void Text(const QString& text, bool bold) {
        const QFont& font = bold ? bold_ : normal_;
        painter_.setFont(font);
        painter_.drawText(QPoint(x, y), text);
        // Measured with the font just drawn, so a value in normal type starts exactly where its
        // bold label ends.
        x += QFontMetrics(font).horizontalAdvance(text);
    }
    void Field(const QString& label, const QString& value) {
        Text(label, true);
        Text(value, false);
    }
    // Leaves x alone, so the cells of a table row can be placed in any order on one line.
    void CentredAt(int centre, const QString& text, bool bold) {
        const QFont& font = bold ? bold_ : normal_;
        painter_.setFont(font);
        painter_.drawText(QPoint(centre - QFontMetrics(font).horizontalAdvance(text) / 2, y), text);
    }

private:
    QPainter& painter_;
    int dpi_;
    QFont bold_, normal_;
    int step_;
};

// A group: its label before the first item, every further item a line lower under the first.
void Group(SheetWriter& out, const QString& label, const QStringList& items) {
    // An empty list prints nothing at all, not even the label; a list of blank items still prints
    // the label and its lines.
    bool first = true;
    int itemX = 0;
    for (const QString& raw : items) {
        const QString item = raw.trimmed();
        if (first) {
            out.NewLine();
            out.Text(label, true);
            // Taken after the label has been drawn, so that later items align with the first item,
            // not with the label.
            itemX = out.x;
            first = false;
        } else {
            out.NewLine();
            out.x = itemX;
        }
        out.Text(item, false);
    }
}

}  // namespace

PromSheetRow PromRowOf(const CPromRecord& r) {
    return {r.ModelYear,
            r.BroadcastCode + u'/' + r.ExternalId,
            r.ScanToolId,
            r.PromNumber,
            FormatCalibrationDate(r.CalibrationDate),
            r.EcmNumber,
            ReleaseStatusText(r.ReleaseStatus)};
}

void PrintPromSheet(const QString& device, const QString& driver, const QString& port, int copies,
                    const CPromRecord& record, const PromInformation& info, bool reread,
                    uint32_t recordNumber, int yearRef) {
    PrintJobFrame job(device, driver, port, nullptr);
    if (!job.IsOpen()) return;
    platform::PrinterDevice& printer = job.Device();
    const int dpiX = printer.LogPixelsX(), dpiY = printer.LogPixelsY();
    const int points = platform::GetProfileInt(GetZovIniPath(), kSection, QStringLiteral("PointSize"), 14);
    const double spacing = Inches("VerticalSpacing", "1.2");
    // At 600 dpi, with a printable width of 4800 dots and both borders at 0.5, rightEdge is 4500
    // and usable is 4200.
    const int rightEdge = printer.HorzRes() - int(Inches("RightBorder", "0.5") * dpiX);
    const int usable = rightEdge - int(Inches("LeftBorder", "0.5") * dpiX);
    // Points become dots by 72 to the inch: 14 points at 600 dpi give 14 * 600 / 72 = 116 in whole
    // numbers.
    const QFont bold = platform::MakeFont(QStringLiteral("Arial"), points * dpiY / 72, kBoldWeight);
    const QFont normal = platform::MakeFont(QStringLiteral("Arial"), points * dpiY / 72, kNormalWeight);
    const int boldHeight = QFontMetrics(bold).height();
    // The line step follows the bold font for both weights: a height of 100 and a spacing of 1.2
    // give 120 dots.
    const int step = int(boldHeight * spacing);
    // At least one dot, since a pen of width 0 has a special meaning in Qt and no longer follows
    // the font size.
    const int rulePen = std::max(1, boldHeight / kRuleDivisor),
              thinPen = std::max(1, boldHeight / kThinRuleDivisor);
    const CustomerInfo customer = ReadCustomerInfo();

    CPromRecord again;
    // Without reread, or when the record cannot be read, the sheet is printed from the given
    // record alone and the list of successors is left out.
    const bool haveAgain = reread && LookupPromRecord(recordNumber, yearRef, again);
    std::vector<CPromRecord> chain;
    // The walk works on its own copy, so again still tells below whether the PROM has a successor.
    // It is done once, before the loop, and serves all copies.
    if (haveAgain) chain = SupersessionChain(again, [](CPromRecord& r) { return LookupPromRecordByCode(r); });

    // Cancelling takes effect between copies; a page already begun is finished. A count of zero or
    // less prints nothing.
    for (int copy = 1; copy <= copies && !job.Cancelled(); ++copy) {
        if (!printer.StartDoc(QStringLiteral("Prom Print")) || !printer.StartPage()) break;
        job.ShowPage(1);
        QPainter& painter = printer.Painter();
        painter.setPen(Qt::black);
        // Text stands on its baseline at y; the first line's top is the page top.
        SheetWriter out(painter, dpiX, bold, normal, step);
        out.y = QFontMetrics(bold).ascent();
        const auto header = [&](const QString& text) {
            // Text wider than rightEdge is shortened with an ellipsis; centring alone would push
            // both of its ends off the page.
            out.CentredAt(rightEdge / 2, QFontMetrics(bold).elidedText(text, Qt::ElideRight, rightEdge),
                          true);
            out.y += step;
        };
        header(g_currentVehicle.yearName + u' ' + g_currentVehicle.makeName + u' ' +
               g_currentVehicle.modelName + u' ');
        const QString a =
            QStringLiteral("Prom Information for ") + customer.shopName + u' ' + customer.street + u' ';
        const QString b = customer.city + u' ' + customer.state + u' ' + customer.zip;
        // Shop and address share one line only if they fit between the borders; otherwise the line
        // breaks before the city.
        if (QFontMetrics(bold).horizontalAdvance(a + b) > usable) {
            header(a);
            header(b);
        } else {
            header(a + b);
        }
        header(LoadResString(kRightsNotice));
        header(PrintDateText(platform::Clock::Now()));
        const auto rule = [&](int width) {
            // y is the baseline of the next line, so going up by the ascent puts the rule at the
            // top of that line. The pen is set back to black at its default width after drawing.
            const int ruleY = out.y - QFontMetrics(bold).ascent();
            painter.setPen(QPen(Qt::black, width));
            painter.drawLine(0, ruleY, rightEdge, ruleY);
            painter.setPen(Qt::black);
            // Moves down by the thick rule's width even after a thin rule.
            out.y += int(rulePen * spacing);
        };
        rule(rulePen);

        out.NewLine();
        out.Field(QStringLiteral("Model Year: "), record.ModelYear);
        out.At(2.0);
        out.Field(QStringLiteral("External ID: "), record.BroadcastCode + u'/' + record.ExternalId);
        out.At(5.0);
        out.Field(QStringLiteral("Scan Tool ID (Aldl): "), record.ScanToolId);
        out.NewLine();
        out.Field(QStringLiteral("Prom No.: "), record.PromNumber);
        out.At(2.0);
        out.Field(QStringLiteral("Calibration Date: "), info.calibrationDate);
        out.At(5.0);
        out.Field(QStringLiteral("ECM No.: "), record.EcmNumber);
        out.NewLine();
        out.Field(QStringLiteral("Release Status: "), info.releaseStatus);
        out.NewLine();
        out.Field(QStringLiteral("Vehicle: "), info.vehicleType);
        out.NewLine();
        out.Text(QStringLiteral("Bodies:"), true);
        QStringList bodies;
        // Two blanks mark an unused body slot; leaving them out keeps gaps from taking up places
        // in the rows below.
        for (const QString& code : record.BodyCodes)
            if (code != QStringLiteral("  ")) bodies << code;
        // Twenty codes make rows of 9, 9 and 2; mid() stops at the end of the list by itself.
        for (int i = 0; i < bodies.size(); i += kBodiesPerLine) {
            out.NewLine();
            out.At(0.5);
            out.Text(bodies.mid(i, kBodiesPerLine).join(QStringLiteral("  ")), false);
        }
        out.NewLine();
        out.Field(QStringLiteral("ECM: "), info.ecm);
        out.NewLine();
        out.Field(QStringLiteral("Engine: "), info.engine);
        out.NewLine();
        out.Field(QStringLiteral("Release Comments: "), record.ReleaseComments);
        QStringList divisions;
        for (const QString& division : record.Divisions) {
            // An empty entry is looked up as a blank, since taking character 0 of an empty string
            // is not allowed.
            const QString name = DivisionName(division.isEmpty() ? QChar(u' ') : division[0]);
            if (!name.isEmpty()) divisions << name;
        }
        out.NewLine();
        out.Field(QStringLiteral("Divisions: "), divisions.join(QStringLiteral(", ")));
        Group(out, QStringLiteral("Transmissions: "), RpoItemTexts(record.Transmissions));
        Group(out, QStringLiteral("Emissions: "), RpoItemTexts(record.Emissions));
        Group(out, QStringLiteral("Axle Ratios: "), RpoItemTexts(record.AxleRatios));
        Group(out, QStringLiteral("Tires: "), RpoItemTexts(record.Tires));
        Group(out, QStringLiteral("Specials: "), RpoItemTexts(record.Specials));
        CEcmEntry ecm;
        ReadEcmRecord(ecm, record.EcmNumber);
        // When the ECM record yields no lines, Group leaves out the CalPaks label as well.
        Group(out, QStringLiteral("CalPaks: "), ecm.lines);
        QStringList comments;
        for (const QString& comment : info.comments)
            comments << comment.trimmed();
        // Only blank lines at the end are dropped; those between comments stay as empty lines.
        // "a", "", "b", "" prints as "a", "", "b".
        while (!comments.isEmpty() && comments.last().isEmpty())
            comments.removeLast();
        if (!comments.isEmpty()) Group(out, QStringLiteral("Comments: "), comments);

        if (haveAgain && again.HasSuccessor) {
            out.NewLine();
            out.Text(QStringLiteral("Supercession List"), true);
            out.NewLine();
            rule(rulePen);
            out.NewLine();
            // The headings take two rows from one table: this pass skips columns without a first
            // word, the next one prints the second word of every column.
            for (const Column& column : kColumns)
                if (column.first)
                    out.CentredAt(int(column.inches * dpiX), QString::fromLatin1(column.first), true);
            out.NewLine();
            for (const Column& column : kColumns)
                out.CentredAt(int(column.inches * dpiX), QString::fromLatin1(column.second), true);
            out.y += step / 2;
            rule(thinPen);
            // Compared with the baseline, so a row standing just above the bottom is still drawn.
            const int bottom = printer.VertRes();
            for (const CPromRecord& successor : chain) {
                out.NewLine();
                // What lies below the page is not printed.
                if (out.y > bottom) break;
                const PromSheetRow row = PromRowOf(successor);
                // The cells are matched to kColumns by position, so order and count must stay the
                // same in both; an extra column without a cell would read past this array.
                const QString cells[] = {row.modelYear,    row.externalId,      row.scanToolId,
                                         row.promNumber,   row.calibrationDate, row.ecmNumber,
                                         row.releaseStatus};
                for (size_t i = 0; i < std::size(kColumns); ++i)
                    out.CentredAt(int(kColumns[i].inches * dpiX), cells[i], false);
            }
        }
        // Every copy is a print document of its own, begun and ended inside the loop.
        printer.EndPage();
        printer.EndDoc();
    }
}
