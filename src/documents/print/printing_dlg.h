// The Printing box that every print job shows while it prints: the page number and a Cancel button;
// and the job's frame around it, written once for every job. PrintJobFrame opens the printer (an empty
// device name means the default printer), shows the box, installs the abort procedure and, however
// the job ends, aborts an unfinished document, closes the box and clears the print-in-progress flag,
// so that no way out of a job leaves the program's windows locked.
//
// The abort procedure keeps the program responsive between pages: it handles the events that are
// waiting (the other windows are disabled by the print-in-progress flag, so only the box and other
// programs get input) and stops the document once Cancel or Escape has been pressed.
//
// Ownership: the frame owns the printer device and the box; the module only points at the box and the
// device of the one running job. Failures: no printer device reports error 44, source Program Local,
// and the frame is not open.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "platform/printers.h"
#include "shared/scaling_dialog.h"

namespace Ui {
class CPrintingDlg;
}

class CPrintingDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 1157;
    static constexpr int kPageNumberId = 269;

    // Shows the modeless box at once.
    explicit CPrintingDlg(QWidget* parent = nullptr);
    ~CPrintingDlg() override;

    bool IsCancelled() const { return cancelled_; }
    void SetPageNumber(int page);
    QString PageText() const;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    std::unique_ptr<Ui::CPrintingDlg> ui_;
    bool cancelled_ = false;
};

// The box and the device that the abort procedure acts on.
void SetCurrentPrintingBox(CPrintingDlg* box);
CPrintingDlg* CurrentPrintingBox();
void SetAbortPrinterDC(platform::PrinterDevice* device);
// True to go on; false ends the document (Cancel pressed, or a non-zero error of the device).
bool PrintAbortProc(platform::PrinterDevice* device, int error);

class PrintJobFrame {
public:
    PrintJobFrame(const QString& device, const QString& driver, const QString& port,
                  const platform::PrinterMode* mode);
    ~PrintJobFrame();
    PrintJobFrame(const PrintJobFrame&) = delete;
    PrintJobFrame& operator=(const PrintJobFrame&) = delete;

    bool IsOpen() const { return device_ != nullptr; }
    platform::PrinterDevice& Device() { return *device_; }
    CPrintingDlg* Box() { return box_; }
    // The page number shown in the box.
    void ShowPage(int page);
    bool Cancelled() const { return box_ && box_->IsCancelled(); }
    // True while the job may go on (the abort check of the device).
    bool GoOn() { return device_ && device_->QueryAbort(); }

private:
    std::unique_ptr<platform::PrinterDevice> device_;
    QPointer<CPrintingDlg> box_;
};
