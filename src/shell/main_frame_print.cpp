// The frame's print commands: File/Print opens the Print dialog that fits the current screen, "Print
// prom information" the screen Print dialog for the PROM page; Printer Preferences and Company
// Information run modally with the tool bar off.
#include <QApplication>
#include <QMouseEvent>
#include <QStatusBar>

#include "documents/article/article_view.h"
#include "documents/print/article_print_dlg.h"
#include "documents/print/print_dim_dlg.h"
#include "documents/print/printer_helpers.h"
#include "documents/print/printer_prefs_dlg.h"
#include "documents/print/screen_print_dlg.h"
#include "screens/bulletin/tsb_titles_dlg.h"
#include "screens/prom/prom_dlg3.h"
#include "screens/sections/sections_dialog.h"
#include "shell/company_info_dlg.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

namespace {

constexpr int kPrintPauseMs = 250;
constexpr int kStatusMessageMs = 20000;

// While the waiting messages are handled, a left-button press only beeps.
class LeftClickEater : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            QApplication::beep();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void CMainFrame::ShowStatusMessage(const QString& text) {
    if (statusBar_) statusBar_->showMessage(text, kStatusMessageMs);
}

bool CMainFrame::IsPrintCommand(unsigned command) {
    return command == shell::kCmdPrint || command == shell::kCmdPrintPromInformation ||
           command == shell::kCmdPrintPreferences || command == shell::kCmdCompanyInformation;
}

// An article, a title list that holds titles, or a scan-tool screen with a snapshot loaded.
bool CMainFrame::IsPrintableScreen() const {
    QWidget* screen = currentScreen_;
    if (CurrentArticleView()) return true;
    if (auto* sections = qobject_cast<CSectionsDialog*>(screen)) return !sections->IsTitleListEmpty();
    if (auto* titles = qobject_cast<CTSBTitlesDlg*>(screen)) return !titles->IsTitleListEmpty();
    return IsScantoolSnapshotPrintable();
}

CMainFrame::CommandState CMainFrame::OnUpdatePrint(unsigned) const {
    const bool enabled = IsPrintableScreen() && !IsPrintInProgress() && CheckDefaultPrinter(false);
    return enabled ? CommandState::Enabled : CommandState::Disabled;
}

CMainFrame::CommandState CMainFrame::OnUpdatePrintProm(unsigned) const {
    const bool enabled =
        qobject_cast<CPromDlg3*>(currentScreen_.data()) && !IsPrintInProgress() && CheckDefaultPrinter(false);
    return enabled ? CommandState::Enabled : CommandState::Disabled;
}

CMainFrame::CommandState CMainFrame::OnUpdatePrintPreferences(unsigned) const {
    return !currentScreen_ && CheckDefaultPrinter(false) ? CommandState::Enabled : CommandState::Disabled;
}

bool CMainFrame::OnPrintCommand(unsigned command) {
    switch (command) {
        case shell::kCmdPrint:
            OnPrint();
            return true;
        case shell::kCmdPrintPromInformation:
            OnPrintPromInformation();
            return true;
        case shell::kCmdPrintPreferences:
            OnPrintPreferences();
            return true;
        case shell::kCmdCompanyInformation:
            OnCompanyInformation();
            return true;
        default:
            return false;
    }
}

void CMainFrame::OnPrintPreferences() {
    RunSetupDialog([this] {
        CPrinterPrefsDlg preferences(this);
        preferences.exec();
    });
}

void CMainFrame::OnCompanyInformation() {
    RunSetupDialog(
        [this] {
            CCompanyInfoDlg company(this);
            company.exec();
        },
        true, false);
}

void CMainFrame::OnPrint() {
    // Clicks made while the command was on its way are not taken for the dialog: after a pause the
    // waiting messages are handled, all but left-button presses.
    WaitMilliseconds(kPrintPauseMs);
    {
        LeftClickEater eater;
        qApp->installEventFilter(&eater);
        // Posted messages first: a nested round of the event loop may leave them to the outer one.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&eater);
    }
    CloseFloatingDialog();
    QWidget* screen = currentScreen_;
    if (auto* sections = qobject_cast<CSectionsDialog*>(screen)) {
        SetFloatingDialog(new CScreenPrintDlg(
            sections, this, [sections](auto&&... printer) { sections->PrintTitleList(printer...); }));
        return;
    }
    if (auto* titles = qobject_cast<CTSBTitlesDlg*>(screen)) {
        SetFloatingDialog(new CScreenPrintDlg(
            titles, this,
            [titles](const QString& device, const QString& driver, const QString& port,
                     const platform::PrinterMode*) { titles->PrintTitleList(device, driver, port); }));
        return;
    }
    CArticleView* view = CurrentArticleView();
    if (!view) return;
    if (view->IsDimensionArticle())
        SetFloatingDialog(new CPrintDimDlg(view, this));
    else
        SetFloatingDialog(new CArticlePrintDlg(view, this));
}

void CMainFrame::OnPrintPromInformation() {
    if (!CheckDefaultPrinter(true)) return;
    CloseFloatingDialog();
    auto* prom = qobject_cast<CPromDlg3*>(currentScreen_.data());
    if (!prom) return;
    SetFloatingDialog(new CScreenPrintDlg(
        prom, this, [prom](auto&&... printer) { prom->PrintPromInformation(printer...); }));
}
