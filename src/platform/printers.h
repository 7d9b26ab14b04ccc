// The printers of the machine, seen the way the programs expect them: a `[devices]` list of device
// names with their driver and port, a default printer, a device-mode block per driver, and a printer
// device that takes pages. The printers are every CUPS queue and one PDF printer that always exists;
// the PDF printer is the default when CUPS has none.
//
// The PDF printer writes each document to a file named after the document in the folder that
// machine.ini [Printers] PdfFolder names (default: the user's documents folder). It never overwrites
// a file: "Title List.pdf" taken, the next is "Title List (2).pdf". A CUPS document is rendered to a
// temporary PDF and handed to its queue only when the document ends, so an aborted document never
// reaches the printer; an aborted PDF document leaves no file.
//
// Everything draws at 300 dots per inch. The printable area leaves out the printer's unprintable
// margins (the PPD's for a CUPS queue, a quarter inch for the PDF printer); painter coordinates start
// at the printable area's top left.
//
// Ownership: the caller owns the PrinterDevice. Failures are results: a device that cannot be made is
// null, output calls after an abort or a failed start return false and draw into a scratch picture.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace platform {

inline constexpr char kPdfPrinterName[] = "PDF Printer";
inline constexpr char kPdfDriverName[] = "PDF";
inline constexpr char kPdfPortName[] = "FILE:";
inline constexpr char kCupsDriverName[] = "CUPS";
inline constexpr char kCupsPortName[] = "CUPS:";
inline constexpr int kPrinterDpi = 300;

struct InstalledPrinter {
    QString device;
    QString driver;
    QString port;  // with its colon
};

// Every CUPS queue in CUPS's order, then the PDF printer.
QList<InstalledPrinter> InstalledPrinters();
// The `[devices]` view: device names in that order, and one device's value "driver,port" (empty when
// the device is not installed).
QStringList PrinterDeviceNames();
QString PrinterDevicesValue(const QString& device);
// The `[windows] device` view: "device,driver,port" of CUPS's default queue, else of the PDF printer.
QString DefaultPrinterValue();
// Where the PDF printer writes (a real folder; created on the first document).
QString PdfOutputFolder();

// The device-mode block: what a job asks of the driver. Its bytes (kPrinterModeSize, little-endian
// 16-bit fields in this order) are what a .DEV file holds.
enum PrinterPaper : int16_t { kPaperLetter = 1, kPaperLegal = 5 };
enum PrinterOrientation : int16_t { kPortrait = 1, kLandscape = 2 };
struct PrinterMode {
    int16_t copies = 1;
    int16_t orientation = kPortrait;
    int16_t paperSize = kPaperLetter;
    int16_t printQuality = kPrinterDpi;  // dots per inch across
    int16_t yResolution = kPrinterDpi;
};
inline constexpr int kPrinterModeSize = 10;
QByteArray EncodePrinterMode(const PrinterMode& mode);
// None unless the bytes are exactly one block.
std::optional<PrinterMode> DecodePrinterMode(QByteArrayView bytes);

// The driver's two entry points. The size of its block (0: no such driver), its current settings for
// a device (none when the device is not one of its own), and the resolutions it offers, in its order.
int DriverModeSize(const QString& driver);
std::optional<PrinterMode> DriverCurrentMode(const QString& driver, const QString& device);
QList<QSize> DriverResolutions(const QString& driver, const QString& device);

// One printer device: a document at a time, page by page.
class PrinterDevice {
public:
    // Null when the device is not installed under that driver. An absent mode takes the driver's.
    static std::unique_ptr<PrinterDevice> Create(const QString& driver, const QString& device,
                                                 const QString& port, const PrinterMode* mode);
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    // The printable area in device units, the resolution, the whole sheet and where the printable
    // area lies on it.
    int HorzRes() const { return printable_.width(); }
    int VertRes() const { return printable_.height(); }
    int LogPixelsX() const { return kPrinterDpi; }
    int LogPixelsY() const { return kPrinterDpi; }
    QSize PhysicalSize() const { return physical_; }
    QPoint PrintingOffset() const { return offset_; }
    const QString& Device() const { return device_; }
    bool IsPdfPrinter() const { return pdf_; }

    // Called between pages with error 0 (and by QueryAbort); false aborts the document.
    void SetAbortProc(std::function<bool(int error)> proc) { abortProc_ = std::move(proc); }
    bool StartDoc(const QString& name);
    bool StartPage();
    bool EndPage();
    // Finishes the document: the PDF file gets its name, a CUPS document goes to its queue.
    bool EndDoc();
    // Ends the document at once; nothing of it is kept or printed.
    void AbortDoc();
    // Asks the abort procedure; false (and the document aborted) when it says stop.
    bool QueryAbort();
    bool IsAborted() const { return aborted_; }
    bool InDocument() const { return inDocument_; }
    // The painter of the current page (a scratch painter outside a page or after an abort).
    QPainter& Painter();
    // The file the last document became (PDF printer), or the queue it went to.
    const QString& LastOutput() const { return lastOutput_; }

private:
    PrinterDevice() = default;
    struct Output;
    std::unique_ptr<Output> out_;
    QString device_;
    bool pdf_ = false;
    PrinterMode mode_;
    QSize printable_;
    QSize physical_;
    QPoint offset_;
    std::function<bool(int)> abortProc_;
    QString docName_;
    QString lastOutput_;
    bool inDocument_ = false;
    bool inPage_ = false;
    bool pageStarted_ = false;
    bool aborted_ = false;
};

}  // namespace platform
