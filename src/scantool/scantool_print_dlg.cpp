/*
 * Asks for the printer and for what to print, and hands the second answer to the caller through
 * DataList() once the dialog has closed. The printer is not handed back: SaveChoice stores it as
 * the current choice, where the print job looks it up, so a printer picked before Cancel stays
 * chosen.
 */
#include "scantool/scantool_print_dlg.h"

#include "documents/print/printer_helpers.h"
#include "platform/ini_file.h"
#include "scantool/scantool_all_view.h"
#include "shared/app_paths.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_scantool_print_dlg.h"

CScantoolPrintDlg::CScantoolPrintDlg(CScantoolPrintJob* job, CScantoolView* view, QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CScantoolPrintDlg>()),
      job_(job),
      view_(view) {
    ui_->setupUi(this);
    // A missing entry counts as 1, which means the Windows default printer is used.
    const bool useWindowsDefault = platform::GetProfileInt(GetSharedIniPath(), QStringLiteral("Printer"),
                                                           QStringLiteral("UseWinPrinter"), 1) == 1;
    QString port;
    GetCurrentPrinter(&device_, &port, useWindowsDefault);
    connect(ui_->okButton, &QPushButton::clicked, this, &CScantoolPrintDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CScantoolPrintDlg::reject);
    // The activated signal comes from the user's own choice, so filling the box from code does not
    // save anything.
    connect(ui_->printerCombo, &QComboBox::activated, this, &CScantoolPrintDlg::SaveChoice);
}

CScantoolPrintDlg::~CScantoolPrintDlg() = default;

bool CScantoolPrintDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (Shell()) Shell()->EnableToolbar(0);
    CenterOverParent();
    const bool table = qobject_cast<CScantoolAllView*>(view_) != nullptr;
    ui_->dataListRadio->setChecked(table);
    ui_->screenRadio->setChecked(!table);
    FillPrinterBox(ui_->printerCombo);
    return result;
}

void CScantoolPrintDlg::SaveChoice() {
    QString device, port;
    if (SelectedPrinter(ui_->printerCombo, &device, &port)) {
        device_ = device;
        SavePrinterChoice(device, port);
    } else {
        // With no printer selected in the box, the last known device is stored with an empty port.
        SavePrinterChoice(device_, QString());
    }
}

void CScantoolPrintDlg::OnOK() {
    SaveChoice();
    dataList_ = ui_->dataListRadio->isChecked();
    CScalingDialog::OnOK();
}

void CScantoolPrintDlg::done(int result) {
    // QDialog ends through done() for both accept and reject, so the tool bar comes back either
    // way.
    CScalingDialog::done(result);
    if (Shell()) Shell()->EnableToolbar(1);
}
