// The PROM information screen's printout.
#include "platform/printers.h"
#include "screens/prom/prom_dlg3.h"
#include "screens/prom/prom_sheet.h"

void CPromDlg3::PrintPromInformation(const QString& device, const QString& driver, const QString& port,
                                     const platform::PrinterMode* mode) {
    // Without a block the page prints once.
    const int copies = mode ? mode->copies : 1;
    PrintPromSheet(device, driver, port, copies, prom_, info_, loaded_, recordNumber_, yearRef_);
}
