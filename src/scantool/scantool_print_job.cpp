/*
 * Prints one page from within the constructor: it settles the content by dialog or by argument,
 * refuses while another print is in progress, and lets Print open the printer and lay out the
 * page. PrintHeader and PrintDataList share a running y that each moves below what it has drawn,
 * so the header has to come first. A view receives the same position in a ScantoolPrintPlace and
 * draws itself. The print-in-progress flag is raised before the printer is opened and is lowered
 * on both ways out of Print.
 */
#include "scantool/scantool_print_job.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include "documents/print/printer_helpers.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "scantool/scantool_interface.h"
#include "scantool/scantool_print_dlg.h"
#include "scantool/scantool_selected_view.h"
#include "scantool/scantool_view.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/wait_cursor.h"

namespace {

constexpr unsigned kProductLine = 59143;
constexpr int kHeaderPoints = 14;
constexpr int kListPoints = 12;
constexpr int kNormalWeight = 400;
constexpr int kTabEndGap = 40;

// The line step is the font height plus a fifth, in whole device units: a height of 50 gives 60.
int LineHeight(const QPainter& painter) {
    return QFontMetrics(painter.font(), painter.device()).height() * 12 / 10;
}

// Here y is the top of the text, while drawText expects the baseline, so the font's ascent is
// added.
void TextAt(QPainter& painter, int x, int y, const QString& text) {
    painter.drawText(QPoint(x, y + QFontMetrics(painter.font(), painter.device()).ascent()), text);
}

// Scales points by the resolution of the painter's own device: 12 points at 600 dpi give 12 * 600
// / 72 = 100 units, and 14 points give 116, rounded down.
QFont ArialPoints(int points, const QPainter& painter) {
    return platform::MakeFont(QStringLiteral("Arial"), points * painter.device()->logicalDpiY() / 72,
                              kNormalWeight);
}

// A missing file entry gives an empty name, and the header line then ends after its label.
QString ShopName() {
    QString hostIni = GetHostDirectory();
    AppendPathComponent(hostIni, QStringLiteral("HOST.INI"));
    return platform::GetProfileString(hostIni, QStringLiteral("CustomerInfo"), QStringLiteral("ShopName"),
                                      QString());
}

}  // namespace

CScantoolPrintJob::CScantoolPrintJob(CScantoolInterface* link, CScantoolView* view, QWidget* parent,
                                     bool runDialog, bool dataList)
    : link_(link), view_(view) {
    // Without a connection or a view the job does nothing, and Printed() stays false.
    if (!link_ || !view_) return;
    if (runDialog) {
        CScantoolPrintDlg dialog(this, view_, parent);
        const bool ok = dialog.exec() == QDialog::Accepted;
        // After Cancel both flags are false; after OK exactly one of them is true.
        dataList_ = ok && dialog.DataList();
        screen_ = ok && !dialog.DataList();
        // The screen repaints before the page is built.
        QCoreApplication::processEvents();
        if (!ok) return;
    } else {
        dataList_ = dataList;
        screen_ = !dataList;
    }
    // The test comes after the dialog, so a print that began while the dialog was open is noticed
    // too.
    if (IsPrintInProgress()) {
        platform::MessageBox(
            parent, QStringLiteral("Printer is busy.  Cancel or wait for current print job to finish."),
            QStringLiteral("PRINTER BUSY"), platform::MB_OK);
        return;
    }
    Print(parent);
}

void CScantoolPrintJob::Print(QWidget* /*parent*/) {
    WaitCursor cursor;
    QString device, port;
    GetCurrentPrinter(&device, &port, false);
    std::unique_ptr<platform::PrinterMode> mode = BuildPrinterDevMode(device, port, 1);
    SetPrintInProgress(true);
    std::unique_ptr<platform::PrinterDevice> printer =
        platform::PrinterDevice::Create(GetPrinterDriverName(device), device, port, mode.get());
    const QString document = dataList_ ? QStringLiteral("Varokin Scantool Print Data List")
                                       : QStringLiteral("Varokin Scantool Print Screen");
    // The steps run in this order and stop at the first failure, so a page is not started on a
    // document that was refused. A null printer skips the abort below.
    if (!printer || !printer->StartDoc(document) || !printer->StartPage()) {
        if (printer) printer->AbortDoc();
        // If the flag stayed set here, the constructor would turn away each later job as busy.
        if (IsPrintInProgress()) SetPrintInProgress(false);
        ReportError(kErrorNoDeviceContext, kSourceProgram, QString(), ZOV_HERE);
        return;
    }
    QPainter& painter = printer->Painter();
    painter.setPen(Qt::black);
    painter.setBackground(Qt::white);
    const int dpiX = printer->LogPixelsX(), dpiY = printer->LogPixelsY();
    const QPoint offset = printer->PrintingOffset();
    const QSize paper = printer->PhysicalSize();
    // Half an inch from the paper's edges, inside the printable area.
    const int left = std::max(dpiX / 2 - offset.x(), 0);
    const int top = std::max(dpiY / 2 - offset.y(), 0);
    // On paper 5100 units wide with an offset of 150 at 600 dpi this is 5100 - 150 - 300 = 4650,
    // cut back to the printable width if that is smaller.
    const int right = std::min(paper.width() - offset.x() - dpiX / 2, printer->HorzRes());
    int y = top;
    PrintHeader(painter, left, y);
    if (dataList_) {
        PrintDataList(painter, left, right, y);
    } else {
        ScantoolPrintPlace place{&painter, dpiX, dpiY, QPoint(left, y)};
        const QFont previous = painter.font();
        // CScantoolSelectedView::PrintScreen draws with whatever font the painter has, so its font
        // is set here and put back afterwards.
        if (qobject_cast<CScantoolSelectedView*>(view_)) painter.setFont(ArialPoints(kListPoints, painter));
        view_->PrintScreen(place);
        painter.setFont(previous);
    }
    // Success needs both the page and the document to end well; the output name is read after
    // that.
    printed_ = printer->EndPage() && printer->EndDoc();
    output_ = printer->LastOutput();
    if (IsPrintInProgress()) SetPrintInProgress(false);
    // A page that never reached its file or queue is no success either.
    if (!printed_) ReportError(kErrorNoDeviceContext, kSourceProgram, QString(), ZOV_HERE);
}

// Draws from y downwards and leaves y at the first free line. A step of two lines leaves a blank
// line between the groups.
void CScantoolPrintJob::PrintHeader(QPainter& painter, int left, int& y) const {
    const QFont previous = painter.font();
    painter.setFont(ArialPoints(kHeaderPoints, painter));
    const int line = LineHeight(painter);
    TextAt(painter, left, y, QStringLiteral("Printed For: ") + ShopName());
    y += 2 * line;
    TextAt(painter, left, y, LoadResString(kProductLine));
    y += line;
    TextAt(painter, left, y, platform::Clock::Now().toString(QStringLiteral("dddd, MMMM dd, yyyy  hh:mmAP")));
    y += 2 * line;
    const QString name = link_->GetSnapshotName();
    if (!name.isEmpty()) {
        TextAt(painter, left, y,
               name + QStringLiteral(": ") + QString::number(link_->GetSnapshotNumber()) + QLatin1Char(' ') +
                   link_->GetSnapshotTitle() + QLatin1Char(' ') + link_->GetSnapshotHeaderText() +
                   QLatin1Char(' ') + link_->GetSnapshotVinText());
        y += 2 * line;
    }
    TextAt(painter, left, y,
           QStringLiteral("Sensors: %1       Frames: %2 to %3       Current Frame: %4")
               .arg(link_->GetSensorCount())
               .arg(link_->GetFirstFrame())
               .arg(link_->GetLastFrame())
               .arg(link_->CurrentFrame()));
    y += 2 * line;
    painter.setFont(previous);
}

// Lays the sensors out in two pairs of name and value per line, with all columns placed from the
// widest name.
void CScantoolPrintJob::PrintDataList(QPainter& painter, int left, int right, int& y) const {
    const QFont previous = painter.font();
    painter.setFont(ArialPoints(kListPoints, painter));
    const QFontMetrics metrics(painter.font(), painter.device());
    const int line = LineHeight(painter);
    const QStringList names = link_->GetSensorNames();
    QStringList values;
    // Values are fetched once, in the order of the names, so the same index serves both lists
    // below.
    for (int i = 0; i < names.size(); ++i)
        values.append(link_->FormatSensorValue(i));
    qsizetype widest = 0;
    // Starting at 1 with index 0 as the first candidate works for lists of no or one name; of
    // equally wide names the first is kept.
    for (qsizetype i = 1; i < names.size(); ++i) {
        if (metrics.horizontalAdvance(names[i]) > metrics.horizontalAdvance(names[widest])) widest = i;
    }
    // For an empty list value() returns an empty string where names[widest] would be out of range.
    const QString named = names.value(widest) + QStringLiteral(":   ");
    // With a left margin of 150 and a label width of 700 the first values start at 850.
    const int firstValue = left + metrics.horizontalAdvance(named);
    // The second pair starts as far right as the page allows, never before the first pair ends.
    const int secondName =
        std::max(metrics.horizontalAdvance(named + values.value(widest) + QStringLiteral("     ")),
                 (right - left) - (metrics.horizontalAdvance(named + values.value(widest)) + kTabEndGap));
    const int secondValue = secondName + metrics.horizontalAdvance(named);
    // The three tab stops count from the page's left edge (tab origin 0); each column is drawn at its stop.
    for (int i = 0; i < names.size(); i += 2) {
        TextAt(painter, left, y, names[i] + QLatin1Char(':'));
        TextAt(painter, firstValue, y, values[i]);
        // With an odd number of sensors the last line has a left pair only: five sensors take
        // three lines, and i + 1 = 5 is not read.
        if (i + 1 < names.size()) {
            TextAt(painter, secondName, y, names[i + 1] + QLatin1Char(':'));
            TextAt(painter, secondValue, y, values[i + 1]);
        }
        y += line;
    }
    painter.setFont(previous);
}
