/*
 * Turns an error call into text and sends it to a message box, the log or both. Report reads the
 * settings first, then lets the mode and the verbose option choose between the full and the brief
 * text. The log gets the full text whatever the box showed. Texts are built with CR LF, which
 * suits the log, and are converted to plain line feeds just for the box.
 */
#include "shared/error_reporter.h"

#include <array>

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/file_handle.h"
#include "platform/message_box.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/error_report_settings.h"
#include "shared/error_texts.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kHeading = QStringLiteral("The following error has occurred:");
constexpr int kLogRuleLength = 33;

constexpr std::array<const char*, 7> kDayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// The box shows plain line feeds; the log keeps CR LF.
QString ForDisplay(QString text) {
    return text.replace(kCrLf, QStringLiteral("\n"));
}

// Text mode ignores the count and looks for the terminating NUL, so the NUL is appended here and
// the count passed is 0.
bool WriteText(CDosFile& file, const QString& text) {
    QByteArray bytes = platform::ToCp1252(text);
    bytes.append('\0');
    return file.Write(bytes.constData(), 0);
}

}  // namespace

QString CErrorReporter::FormatDate(const QDate& date) {
    // This check also protects the table lookups: an invalid date has day and month 0, which would
    // give index -1. Qt counts Monday as 1, hence the subtraction.
    if (!date.isValid()) return {};
    return QStringLiteral("%1, %2 %3, %4")
        .arg(QString::fromLatin1(kDayNames[date.dayOfWeek() - 1]))
        .arg(QString::fromLatin1(kMonthNames[date.month() - 1]))
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString CErrorReporter::ComposeFullText(const ErrorReportCall& call) {
    // The number is shown as signed, so 4294967295 appears as -1. An error without a known text
    // still gets a report, with "Unknown" in that place.
    const QStringList lines = {
        kHeading,
        QString(),
        ErrorText(call.source, call.number).value_or(QStringLiteral("Unknown")),
        call.message,
        QString(),
        QStringLiteral("Error number: %1").arg(static_cast<int32_t>(call.number)),
        QStringLiteral("Error source: %1").arg(ErrorSourceName(call.source)),
        FormatDate(platform::Clock::Now().date()),
        QString(),
        QStringLiteral("Line: %1").arg(call.line),
        QStringLiteral("In module: %1").arg(call.file),
        QStringLiteral("Released on: %1").arg(call.stamp),
    };
    return lines.join(kCrLf) + kCrLf;
}

QString CErrorReporter::ComposeBriefText(const ErrorReportCall& call, uint16_t mode) {
    QString text;
    // Full mode with verbose off also comes here and keeps the heading; brief mode starts directly
    // with the error's text.
    if (mode == kReportFull) text = kHeading + kCrLf + kCrLf;
    text += ErrorText(call.source, call.number)
                .value_or(QStringLiteral("Unknown %1 error number %2")
                              .arg(ErrorSourceName(call.source))
                              .arg(call.number));
    return text + kCrLf + call.message;
}

bool CErrorReporter::AppendToLog(const QString& logFileName, const QString& fullText) {
    if (logFileName.isEmpty()) return false;
    CDosFile file;
    // The last two arguments create a missing log and select text mode, in which each write goes
    // to the end of the file.
    if (!file.Open(logFileName, platform::OF_WRITE | platform::OF_SHARE_EXCLUSIVE, true, false)) return false;
    const QString frame = kCrLf + kCrLf + QString(kLogRuleLength, u'-') + kCrLf;
    const bool written = WriteText(file, frame) && WriteText(file, fullText);
    // Close comes first in the condition so that it runs even after a failed write; success needs
    // both.
    return file.Close() && written;
}

void CErrorReporter::Report(const ErrorReportCall& call, QWidget* owner, const CErrorReportSettings& settings,
                            uint16_t mode) const {
    ErrorLogOptions options;
    ErrorReportProduct product;
    settings.ReadLogOptions(options);
    settings.ReadProductInfo(product);

    // This mode logs without looking at logToFile and shows no box; an empty log file name still
    // means that nothing is written.
    if (mode == kReportLogOnly) {
        AppendToLog(options.logFileName, ComposeFullText(call));
        return;
    }
    const bool full = options.verbose && mode == kReportFull;
    const QString shown = full ? ComposeFullText(call) : ComposeBriefText(call, mode);
    platform::MessageBox(owner, ForDisplay(shown), product.caption, platform::MB_OK);
    // Brief mode never reaches the log. A full text already composed is reused, so box and log
    // carry the same date.
    if (mode == kReportFull && options.logToFile)
        AppendToLog(options.logFileName, full ? shown : ComposeFullText(call));
}
