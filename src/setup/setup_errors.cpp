#include "setup/setup_errors.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "shared/app_paths.h"
#include "shared/error_report.h"

namespace setup {

void ReportSetupError(QWidget* owner, uint32_t messageId, uint16_t source, const QString& text, int line,
                      const char* file, const char* stamp) {
    // The frame's own boxes (a progress box) step aside while the report is shown.
    QList<QPointer<QDialog>> hidden;
    if (owner) {
        for (QDialog* box : owner->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
            if (!box->isVisible() || box->isModal()) continue;
            box->hide();
            hidden.append(box);
        }
    }
    // The reporter finds its text by number, so the id goes in as the number that leads back to it.
    ReportErrorEx(ErrorNumberFromId(messageId, source), source, text, owner, GetErrorReportIniPath(), nullptr,
                  kReportFull, line, file, stamp);
    for (const QPointer<QDialog>& box : hidden) {
        if (box) box->show();
    }
}

}  // namespace setup
