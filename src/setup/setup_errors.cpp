#include "setup/setup_errors.h"

#include "shared/app_paths.h"
#include "shared/error_report.h"

namespace setup {

void ReportSetupError(QWidget* owner, uint32_t messageId, uint16_t source, const QString& text, int line,
                      const char* file, const char* stamp) {
    // The reporter finds its text by number, so the id goes in as the number that leads back to it.
    ReportErrorEx(ErrorNumberFromId(messageId, source), source, text, owner, GetErrorReportIniPath(), nullptr,
                  kReportFull, line, file, stamp);
}

}  // namespace setup
