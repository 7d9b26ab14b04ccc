/*
 * Hides the dialog around whatever it shows itself and holds a busy flag meanwhile, so that the
 * loss of activation this causes does not send the close command.
 */
#include "documents/print/floating_print_dialog.h"

#include <QComboBox>
#include <QEvent>

#include "documents/print/printer_helpers.h"
#include "documents/print/printer_prefs_dlg.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

namespace {

constexpr unsigned kCloseFloatingDialog = 32783;

}  // namespace

void FloatingPrintDialog::changeEvent(QEvent* event) {
    CScalingDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && !busy_) AskToClose();
}

void FloatingPrintDialog::AskToClose() {
    // Without a shell there is no frame to post the command to, so the dialog only hides itself.
    if (Shell())
        Shell()->PostFrameCommand(kCloseFloatingDialog);
    else
        hide();
}

void FloatingPrintDialog::WhileHidden(const std::function<void()>& show) {
    // Raised before hide() and lowered only after the dialog is back, so both activation changes
    // fall inside it. The flag is no count: a nested call would lower it for the outer one.
    busy_ = true;
    hide();
    show();
    this->show();
    busy_ = false;
}

void FloatingPrintDialog::RunPrinterPreferences() {
    WhileHidden([this] {
        if (Shell()) Shell()->EnableToolbar(0);
        CPrinterPrefsDlg preferences(ParentWindow());
        preferences.exec();
        if (Shell()) Shell()->EnableToolbar(1);
    });
}

bool FloatingPrintDialog::CheckPrinterSelected(const QComboBox* box) {
    if (box->currentIndex() >= 0) return true;
    WhileHidden([] {
        ReportErrorBrief(kErrorNoPrinterSelected, kSourceProgram, QStringLiteral("No printer selected."),
                         ZOV_HERE);
    });
    return false;
}
