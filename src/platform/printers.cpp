// The printer list comes from Qt's view of CUPS, cached briefly, since menus ask for the default
// printer whenever the program goes idle. Pages are drawn by a QPrinter writing PDF at 300 dpi.
#include "platform/printers.h"

#include <cups/cups.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/binary_reader.h"
#include "platform/machine.h"

namespace platform {

namespace {

constexpr qint64 kListLifetimeMs = 2000;
constexpr double kPdfUnprintableInches = 0.25;
constexpr int kMaxSameNames = 9999;
// Two bytes for each field: a block of 10 bytes gives 5 fields.
constexpr int kFieldCount = kPrinterModeSize / 2;

struct PrinterCache {
    QList<InstalledPrinter> printers;
    QString defaultDevice;
    QElapsedTimer age;
};

// Rebuilds the list on the first call and when it is more than two seconds old. The PDF printer is
// appended last, so the list is never empty, and DefaultPrinterValue relies on that position.
PrinterCache& Cache() {
    static PrinterCache cache;
    if (!cache.age.isValid() || cache.age.elapsed() > kListLifetimeMs) {
        cache.printers.clear();
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
            cache.printers.append({info.printerName(), QString::fromLatin1(kCupsDriverName),
                                   QString::fromLatin1(kCupsPortName)});
        cache.defaultDevice = QPrinterInfo::defaultPrinterName();
        cache.printers.append({QString::fromLatin1(kPdfPrinterName), QString::fromLatin1(kPdfDriverName),
                               QString::fromLatin1(kPdfPortName)});
        cache.age.start();
    }
    return cache;
}

// The pointer leads into the cached list and holds only until a later call to Cache rebuilds it.
// Names compare without regard to case, and the first match wins, so a CUPS queue comes before the
// PDF printer.
const InstalledPrinter* Find(const QString& device) {
    for (const InstalledPrinter& printer : Cache().printers)
        if (printer.device.compare(device, Qt::CaseInsensitive) == 0) return &printer;
    return nullptr;
}

bool IsDriver(const QString& driver, const char* name) {
    return driver.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QPageSize PageSizeOf(const PrinterMode& mode) {
    return QPageSize(mode.paperSize == kPaperLegal ? QPageSize::Legal : QPageSize::Letter);
}

// A file name made of the document's name: no folder separators, no leading dots.
QString SafeFileStem(const QString& name) {
    // "A/B: 1" becomes "A_B_ 1". A name of nothing but dots or blanks ends up empty and becomes
    // "Document".
    QString stem;
    for (QChar c : name)
        stem += (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) ? u'_' : c;
    while (stem.startsWith(u'.'))
        stem.remove(0, 1);
    return stem.trimmed().isEmpty() ? QStringLiteral("Document") : stem.trimmed();
}

// Moves the finished file to the first free name of the stem; false when none is free.
bool MoveToFreeName(const QString& from, const QString& folder, const QString& stem, QString* placed) {
    // The first try is the plain stem, the second "stem (2)", and so on up to 9999. A rename that
    // fails moves on to the next number, and placed is written only on success.
    for (int n = 1; n <= kMaxSameNames; ++n) {
        const QString name = n == 1 ? stem + ".pdf" : QStringLiteral("%1 (%2).pdf").arg(stem).arg(n);
        const QString target = QDir(folder).filePath(name);
        // rename() refuses an existing name, so a file made meanwhile by someone else is never replaced.
        if (QFileInfo::exists(target)) continue;
        if (QFile::rename(from, target)) {
            *placed = target;
            return true;
        }
    }
    return false;
}

}  // namespace

QList<InstalledPrinter> InstalledPrinters() {
    return Cache().printers;
}

QStringList PrinterDeviceNames() {
    QStringList names;
    for (const InstalledPrinter& printer : Cache().printers)
        names.append(printer.device);
    return names;
}

// For "pdf printer" this gives "PDF,FILE:".
QString PrinterDevicesValue(const QString& device) {
    const InstalledPrinter* printer = Find(device);
    return printer ? printer->driver + u',' + printer->port : QString();
}

QString DefaultPrinterValue() {
    const PrinterCache& cache = Cache();
    // A default queue that CUPS names but the list does not hold is treated like no default at
    // all.
    const InstalledPrinter* printer = cache.defaultDevice.isEmpty() ? nullptr : Find(cache.defaultDevice);
    if (!printer) printer = &cache.printers.last();
    return printer->device + u',' + printer->driver + u',' + printer->port;
}

QString PdfOutputFolder() {
    QString folder = Machine::current().value(QStringLiteral("Printers"), QStringLiteral("PdfFolder"));
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    // A relative folder is taken from the machine's home, not from the process's current
    // directory, which may change.
    if (QDir::isRelativePath(folder)) folder = QDir(Machine::current().home()).filePath(folder);
    return QDir::cleanPath(folder);
}

// The low byte comes first: 300 is 0x012C and is stored as 2C 01. Going through uint16_t keeps the
// bit pattern of negative values, so -4 is stored as FC FF. The field order must match
// DecodePrinterMode.
QByteArray EncodePrinterMode(const PrinterMode& mode) {
    QByteArray bytes;
    for (int16_t field :
         {mode.copies, mode.orientation, mode.paperSize, mode.printQuality, mode.yResolution}) {
        bytes.append(char(uint16_t(field) & 0xFF));
        bytes.append(char(uint16_t(field) >> 8));
    }
    return bytes;
}

std::optional<PrinterMode> DecodePrinterMode(QByteArrayView bytes) {
    if (bytes.size() != kPrinterModeSize) return std::nullopt;
    BinaryReader reader(bytes);
    int16_t fields[kFieldCount] = {};
    for (int16_t& field : fields)
        field = int16_t(reader.u16le());
    return PrinterMode{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

int DriverModeSize(const QString& driver) {
    return IsDriver(driver, kPdfDriverName) || IsDriver(driver, kCupsDriverName) ? kPrinterModeSize : 0;
}

std::optional<PrinterMode> DriverCurrentMode(const QString& driver, const QString& device) {
    const InstalledPrinter* printer = Find(device);
    // The device has to be listed under this very driver; naming the other known driver gives no
    // mode.
    if (!printer || !IsDriver(driver, printer->driver.toLatin1().constData())) return std::nullopt;
    PrinterMode mode;
    if (IsDriver(driver, kCupsDriverName)) {
        const QPageSize size = QPrinterInfo::printerInfo(printer->device).defaultPageSize();
        // Only Legal is carried over from the queue; any other default size leaves the mode at
        // Letter.
        if (size.id() == QPageSize::Legal) mode.paperSize = kPaperLegal;
    }
    return mode;
}

QList<QSize> DriverResolutions(const QString& driver, const QString& device) {
    if (!Find(device) || DriverModeSize(driver) == 0) return {};
    // The pages are always drawn at 300 dpi; a queue's finer resolutions are its own business.
    return {QSize(600, 600), QSize(kPrinterDpi, kPrinterDpi)};
}

// Members are destroyed in reverse order, so each painter goes before the printer or picture it
// draws on. Keep each device declared ahead of its painter.
struct PrinterDevice::Output {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    QString partPath;
    QImage scratch{1, 1, QImage::Format_RGB32};
    QPainter scratchPainter;
};

std::unique_ptr<PrinterDevice> PrinterDevice::Create(const QString& driver, const QString& device,
                                                     const QString& /*port*/, const PrinterMode* mode) {
    const InstalledPrinter* printer = Find(device);
    if (!printer || !IsDriver(driver, printer->driver.toLatin1().constData())) return nullptr;
    std::unique_ptr<PrinterDevice> made(new PrinterDevice);
    made->device_ = printer->device;
    made->pdf_ = IsDriver(driver, kPdfDriverName);
    made->mode_ = mode ? *mode : DriverCurrentMode(driver, device).value_or(PrinterMode{});
    // A mode decoded from bytes may hold zero or a negative count; at least one copy is made.
    if (made->mode_.copies < 1) made->mode_.copies = 1;
    made->out_ = std::make_unique<Output>();

    const QPageSize size = PageSizeOf(made->mode_);
    QMarginsF margins(kPdfUnprintableInches, kPdfUnprintableInches, kPdfUnprintableInches,
                      kPdfUnprintableInches);
    if (!made->pdf_) {
        QPrinter queue(QPrinterInfo::printerInfo(printer->device), QPrinter::HighResolution);
        queue.setPageSize(size);
        margins = queue.pageLayout().minimumMargins();
        // Passing the margins through a layout in points converts them to inches: 18 points come
        // back as 0.25.
        margins =
            QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Point).margins(QPageLayout::Inch);
    }
    QPrinter& out = made->out_->printer;
    out.setOutputFormat(QPrinter::PdfFormat);
    out.setResolution(kPrinterDpi);
    // With full page off, the painter's origin is the corner of the printable area, not of the
    // sheet.
    out.setFullPage(false);
    const QPageLayout::Orientation orientation =
        made->mode_.orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    out.setPageLayout(QPageLayout(size, orientation, margins, QPageLayout::Inch));
    // For a Letter sheet on the PDF printer the paper is 2550 x 3300 pixels. Margins of 75 pixels
    // leave 2400 x 3150 printable, at offset (75, 75).
    made->printable_ = out.pageRect(QPrinter::DevicePixel).toRect().size();
    made->physical_ = out.paperRect(QPrinter::DevicePixel).toRect().size();
    made->offset_ = out.pageRect(QPrinter::DevicePixel).toRect().topLeft();
    // Started here so that Painter can hand out an active painter before any document begins.
    made->out_->scratchPainter.begin(&made->out_->scratch);
    return made;
}

// A document still open here counts as abandoned, so its partial file is removed.
PrinterDevice::~PrinterDevice() {
    if (inDocument_) AbortDoc();
}

bool PrinterDevice::StartDoc(const QString& name) {
    if (inDocument_) return false;
    aborted_ = false;
    docName_ = name;
    // The PDF printer's partial file lies in the output folder itself, so giving it the final name
    // is a rename within one folder.
    const QString folder = pdf_ ? PdfOutputFolder() : QDir::tempPath();
    if (!QDir().mkpath(folder)) return false;
    QTemporaryFile part(QDir(folder).filePath(QStringLiteral(".printing-XXXXXX.part")));
    // The file must outlive this object: it holds the unique name until the printer writes to that
    // path.
    part.setAutoRemove(false);
    if (!part.open()) return false;
    out_->partPath = part.fileName();
    part.close();
    out_->printer.setOutputFileName(out_->partPath);
    out_->printer.setDocName(name);
    out_->printer.setCreator(QStringLiteral("ZOV"));
    inDocument_ = true;
    pageStarted_ = false;
    inPage_ = false;
    return true;
}

bool PrinterDevice::StartPage() {
    if (!inDocument_ || aborted_) return false;
    // A second call within a page succeeds without starting another sheet.
    if (inPage_) return true;
    // The painter's begin opens the first sheet and newPage each later one, so three pages take
    // one begin and two newPage calls.
    if (!pageStarted_) {
        if (!out_->painter.begin(&out_->printer)) {
            AbortDoc();
            return false;
        }
        pageStarted_ = true;
    } else if (!out_->printer.newPage()) {
        AbortDoc();
        return false;
    }
    // Line drawings stay sharp on paper: no lossy compression of pictures.
    out_->painter.setRenderHint(QPainter::LosslessImageRendering);
    inPage_ = true;
    return true;
}

bool PrinterDevice::EndPage() {
    if (!inDocument_ || aborted_ || !inPage_) return false;
    // Only the flag changes; the next sheet is opened by the following StartPage, so no blank page
    // trails the last one.
    inPage_ = false;
    return QueryAbort();
}

bool PrinterDevice::QueryAbort() {
    if (aborted_) return false;
    // Without an abort procedure printing goes on. Outside a document a refusal only sets the
    // flag, which the next StartDoc clears.
    if (abortProc_ && !abortProc_(0)) {
        if (inDocument_) AbortDoc();
        aborted_ = true;
        return false;
    }
    // The procedure may itself have called AbortDoc and still returned true, so the flag is read
    // again.
    return !aborted_;
}

void PrinterDevice::AbortDoc() {
    // The painter has to finish before the file is removed, since ending it makes the printer
    // complete its output.
    if (out_->painter.isActive()) out_->painter.end();
    if (!out_->partPath.isEmpty()) QFile::remove(out_->partPath);
    out_->partPath.clear();
    inDocument_ = inPage_ = pageStarted_ = false;
    // Stays set until the next StartDoc; until then the page calls return false and Painter gives
    // the scratch painter.
    aborted_ = true;
}

bool PrinterDevice::EndDoc() {
    if (!inDocument_ || aborted_) return false;
    inDocument_ = inPage_ = false;
    if (!pageStarted_) out_->painter.begin(&out_->printer);  // an empty document is one blank page
    // Also catches a failed begin on the line above, because ending an inactive painter returns
    // false. The partial path is still set here, so AbortDoc can delete the file.
    if (!out_->painter.end()) {
        AbortDoc();
        return false;
    }
    const QString part = out_->partPath;
    // From here on this function disposes of the file itself; with the path cleared, a later
    // AbortDoc has nothing to delete.
    out_->partPath.clear();
    if (pdf_) {
        const QString folder = QFileInfo(part).absolutePath();
        if (!MoveToFreeName(part, folder, SafeFileStem(docName_), &lastOutput_)) {
            QFile::remove(part);
            return false;
        }
        // Each further copy is a file of its own.
        for (int copy = 1; copy < mode_.copies; ++copy) {
            // The copy is written under a working name and renamed when complete. With 3 copies of
            // "List" in an empty folder, the files are "List.pdf", "List (2).pdf" and "List
            // (3).pdf", and LastOutput keeps naming the first.
            const QString extra = part + ".copy";
            QString placed;
            if (!QFile::copy(lastOutput_, extra) ||
                !MoveToFreeName(extra, folder, SafeFileStem(docName_), &placed)) {
                QFile::remove(extra);
                return false;
            }
        }
        return true;
    }
    cups_option_t* options = nullptr;
    // Each cupsAddOption call returns the new number of options, which the next call needs: 0,
    // then 1, then 2. Orientation is not among them, as the pages of the PDF already have it.
    int count = cupsAddOption("copies", QByteArray::number(mode_.copies).constData(), 0, &options);
    count = cupsAddOption("media", mode_.paperSize == kPaperLegal ? "Legal" : "Letter", count, &options);
    const int job = cupsPrintFile(device_.toUtf8().constData(), part.toLocal8Bit().constData(),
                                  docName_.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    // The file's contents have gone to the CUPS server by the time cupsPrintFile returns, so the
    // temporary can be deleted whether or not a job was made.
    QFile::remove(part);
    lastOutput_ = device_;
    return job > 0;
}

// Fetch the painter anew for each page: which one is returned depends on the page state, and
// outside a page drawing lands in a picture of one pixel.
QPainter& PrinterDevice::Painter() {
    return inPage_ && !aborted_ ? out_->painter : out_->scratchPainter;
}

}  // namespace platform
