/*
 * Ties a running print job to its Cancel box through one module-wide record of the current box and
 * device. PrintJobFrame fills the record and installs PrintAbortProc on the device; the procedure
 * handles waiting events, learns from the box whether Cancel was pressed and answers whether to go
 * on. A second frame opened meanwhile would replace the first one's entries, so jobs must not
 * overlap.
 */
#include "documents/print/printing_dlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

#include "documents/print/printer_helpers.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_printing_dlg.h"

namespace {

// The waiting events are handled at most this often: a job asks between every two lines.
constexpr int kPumpIntervalMs = 15;

// The box pointer clears itself when the box is destroyed; the device pointer does not and has to
// be reset before the device goes.
struct AbortState {
    QPointer<CPrintingDlg> box;
    platform::PrinterDevice* device = nullptr;
    QElapsedTimer sincePump;
};

AbortState& Abort() {
    static AbortState state;
    return state;
}

}  // namespace

CPrintingDlg::CPrintingDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CPrintingDlg>()) {
    ui_->setupUi(this);
    setModal(false);
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
    show();
}

CPrintingDlg::~CPrintingDlg() = default;

bool CPrintingDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    CenterOverParent();
    return result;
}

// The box stays open; the job closes it.
void CPrintingDlg::OnCancel() {
    // Nothing stops here: PrintAbortProc reads the flag right after the event handling that
    // delivered the click.
    cancelled_ = true;
}

void CPrintingDlg::SetPageNumber(int page) {
    ui_->pageNumber->setText(QString::number(page));
}
QString CPrintingDlg::PageText() const {
    return ui_->pageNumber->text();
}

void SetCurrentPrintingBox(CPrintingDlg* box) {
    Abort().box = box;
}
CPrintingDlg* CurrentPrintingBox() {
    return Abort().box;
}
void SetAbortPrinterDC(platform::PrinterDevice* device) {
    Abort().device = device;
}

bool PrintAbortProc(platform::PrinterDevice* /*device*/, int error) {
    AbortState& state = Abort();
    // An invalid timer means no events were handled yet, so the first call does it at once; after
    // that a call 10 ms later skips them and one at 15 ms does not.
    if (error == 0 && state.box && !state.box->IsCancelled() &&
        (!state.sincePump.isValid() || state.sincePump.elapsed() >= kPumpIntervalMs)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.sincePump.start();
    }
    // Asked again because the events just handled may have set the flag or destroyed the box.
    const bool cancelled = state.box && state.box->IsCancelled();
    if (cancelled) {
        if (state.device) state.device->AbortDoc();
        if (IsPrintInProgress()) SetPrintInProgress(false);
    }
    return !cancelled && error == 0;
}

PrintJobFrame::PrintJobFrame(const QString& device, const QString& driver, const QString& port,
                             const platform::PrinterMode* mode) {
    QString name = device, driverName = driver, portName = port;
    // An empty name replaces driver and port too, whatever the caller passed.
    if (name.isEmpty()) GetDefaultPrinterParts(&name, &driverName, &portName);
    device_ = platform::PrinterDevice::Create(driverName, name, portName, mode);
    if (!device_) {
        ReportError(kErrorNoDeviceContext, kSourceProgram, QStringLiteral("Unable to create Device Context."),
                    ZOV_HERE);
        return;
    }
    // Without a parent widget no other object owns the box, so the destructor deletes it.
    box_ = new CPrintingDlg(nullptr);
    SetCurrentPrintingBox(box_);
    SetAbortPrinterDC(device_.get());
    platform::PrinterDevice* raw = device_.get();
    device_->SetAbortProc([raw](int error) { return PrintAbortProc(raw, error); });
}

PrintJobFrame::~PrintJobFrame() {
    if (device_ && device_->InDocument()) device_->AbortDoc();
    // The PDF printer's files are the user's to find.
    if (device_ && device_->IsPdfPrinter() && !device_->LastOutput().isEmpty() && Shell())
        Shell()->ShowStatusMessage(
            QStringLiteral("Printed to %1").arg(QDir::toNativeSeparators(device_->LastOutput())));
    // Has to happen in the body: device_ is freed right after it, and the record would keep a
    // dangling pointer.
    SetAbortPrinterDC(nullptr);
    SetCurrentPrintingBox(nullptr);
    delete box_.data();
    if (IsPrintInProgress()) SetPrintInProgress(false);
}

void PrintJobFrame::ShowPage(int page) {
    if (box_) box_->SetPageNumber(page);
}
