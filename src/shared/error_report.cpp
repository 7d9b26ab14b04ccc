#include "shared/error_report.h"

#include <QApplication>

#include "shared/app_paths.h"
#include "shared/error_report_settings.h"
#include "shared/error_reporter.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"

namespace {

// Chooses the owner of the report, keeps the frame's tool bar and floating windows out of the way
// while a box may be up, and passes the report on.
void ReportFromFrontEnd(uint32_t number, uint16_t source, const QString& message, uint16_t mode, int line,
                        const char* file, const char* stamp) {
    ShellLink* shell = Shell();
    // A frame still being built has no tool bar to hold back and is not yet on the screen.
    QWidget* frame = shell && shell->IsCreated() ? shell->FrameWindow() : nullptr;
    const bool guardFrame = frame && mode != kReportLogOnly;
    QWidget* owner = frame;
    if (!frame) {
        if (TitleWindowLink* title = TitleWindow()) title->CloseTitleWindow();
        owner = QApplication::activeWindow();
    }
    if (guardFrame) {
        shell->EnableToolbar(0);
        shell->ShowOwnedPopups(false);
    }
    ReportErrorEx(number, source, message, owner, GetErrorReportIniPath(), g_pScreenScaler, mode, line, file,
                  stamp);
    if (guardFrame) {
        shell->ShowOwnedPopups(true);
        shell->EnableToolbar(2);
    }
}

}  // namespace

const char* BuildStamp() {
    return __DATE__ " " __TIME__;
}

void ReportError(uint32_t number, uint16_t source, const QString& message, int line, const char* file,
                 const char* stamp) {
    ReportFromFrontEnd(number, source, message, kReportFull, line, file, stamp);
}

void ReportErrorBrief(uint32_t number, uint16_t source, const QString& message, int line, const char* file,
                      const char* stamp) {
    ReportFromFrontEnd(number, source, message, kReportBrief, line, file, stamp);
}

void LogError(uint32_t number, uint16_t source, const QString& message, int line, const char* file,
              const char* stamp) {
    ReportFromFrontEnd(number, source, message, kReportLogOnly, line, file, stamp);
}

void ReportErrorEx(uint32_t number, uint16_t source, const QString& message, QWidget* owner,
                   const QString& errorReportIniPath, CScreenScaler* /*scaler: the report does not scale*/,
                   uint16_t mode, int line, const char* file, const char* stamp) {
    const auto settings = CreateErrorReportSettings(errorReportIniPath);
    if (!settings) return;
    const ErrorReportCall call{number,
                               source,
                               message,
                               line,
                               QString::fromLocal8Bit(file ? file : ""),
                               QString::fromLocal8Bit(stamp ? stamp : "")};
    CErrorReporter().Report(call, owner, *settings, mode);
}
