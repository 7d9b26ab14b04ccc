/*
 * Keeps the list of installed printers, picks the current one, prepares the driver settings for a
 * job and switches windows off while printing. The list, the in-progress flag and the return
 * window live in one shared state object. BuildPrinterList has to run before anything that takes
 * an entry index, and rebuilding gives the indexes new meaning. The user's choice and the paper
 * settings are kept in the [Printer] section of the shared INI and read again at each call.
 */
#include "documents/print/printer_helpers.h"

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QWidget>

#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_template.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

namespace {

constexpr int kProfileValueLimit = 100;
constexpr int kPaperValueLimit = 63;
constexpr int kDeviceValueLimit = 79;
const QString kPrinterSection = QStringLiteral("Printer");
const QString kLegal = QStringLiteral("Legal");
const QString kLetter = QStringLiteral("Letter");
constexpr QSize kDraftResolution(180, 180);
constexpr QSize kFineResolution(300, 300);

struct PrinterHelperState {
    std::vector<PrinterListEntry> entries;
    bool inProgress = false;
    // QPointer becomes null by itself if the window is destroyed during the job, so the end of the
    // job does not touch a deleted widget.
    QPointer<QWidget> returnWindow;
};

PrinterHelperState& State() {
    static PrinterHelperState state;
    return state;
}

// The pointer refers into the vector and is valid until the list is next rebuilt or cleared.
const PrinterListEntry* EntryAt(int index) {
    const auto& entries = State().entries;
    return index >= 0 && size_t(index) < entries.size() ? &entries[size_t(index)] : nullptr;
}

QString DevicesValue(const QString& device) {
    return platform::PrinterDevicesValue(device).left(kProfileValueLimit);
}

QString SharedValue(const QString& key, const QString& fallback = {}, int limit = kProfileValueLimit) {
    return platform::GetProfileString(GetSharedIniName(), kPrinterSection, key, fallback).left(limit);
}

void EnableWindow(QWidget* window, bool enable) {
    if (window) window->setEnabled(enable);
}

}  // namespace

// Each value is a driver name followed by one or more ports. "DRV,LPT1:,LPT2:" has three parts and
// gives two entries for the device, both marked multiPort; "DRV,LPT1:" gives one, unmarked.
std::vector<PrinterListEntry> ParsePrinterDevices(const QList<std::pair<QString, QString>>& devices) {
    std::vector<PrinterListEntry> entries;
    for (const auto& [device, value] : devices) {
        const QStringList parts = value.split(u',');
        // A value without a port part adds no entry.
        if (parts.size() < 2) continue;
        const bool multi = parts.size() > 2;
        for (int i = 1; i < parts.size(); ++i)
            entries.push_back({device, parts[i], multi});
    }
    return entries;
}

std::pair<QString, QString> ChooseCurrentPrinter(bool useWindowsDefault, const QString& savedDevice,
                                                 const QString& savedPort, const QString& savedDevicesValue,
                                                 const QString& windowsDevice) {
    // The saved printer counts while its port still occurs in the device's current value. The test
    // is for a substring, so a port saved as "LPT1" matches "DRV,LPT1:". If any condition fails,
    // the choice falls to the Windows default.
    if (!useWindowsDefault && !savedDevice.isEmpty() && !savedDevicesValue.isEmpty() &&
        !savedPort.isEmpty() && savedDevicesValue.contains(savedPort))
        return {savedDevice, savedPort};
    if (windowsDevice.isEmpty()) return {};
    const QStringList parts = windowsDevice.split(u',');
    // The default reads device, driver, port. Joining the rest keeps a port name that itself
    // contains commas, and the cut at the colon turns "LPT1:" into "LPT1", the form
    // SelectedPrinter returns.
    const QString port = parts.size() > 2 ? parts.mid(2).join(u',').section(u':', 0, 0) : QString();
    return {parts[0], port};
}

// The order of the offered list decides, not a preference between the two: 600, 300, 180 gives
// 300. With neither on offer, the caller leaves the mode's resolution alone.
std::optional<QSize> ChoosePrintResolution(const QList<QSize>& offered) {
    for (const QSize& pair : offered)
        if (pair == kDraftResolution || pair == kFineResolution) return pair;
    return std::nullopt;
}

void BuildPrinterList() {
    ClearPrinterList();
    QList<std::pair<QString, QString>> devices;
    for (const QString& name : platform::PrinterDeviceNames())
        devices.append({name, DevicesValue(name)});
    State().entries = ParsePrinterDevices(devices);
}

void ClearPrinterList() {
    State().entries.clear();
}

int32_t GetPrinterCount() {
    return int32_t(State().entries.size());
}
QString GetPrinterDeviceAt(int index) {
    return EntryAt(index) ? EntryAt(index)->device : QString();
}
QString GetPrinterPortAt(int index) {
    return EntryAt(index) ? EntryAt(index)->port : QString();
}

bool IsMultiPortPrinterEntry(int index) {
    const PrinterListEntry* entry = EntryAt(index);
    return entry && entry->multiPort;
}

// The port is shown just for devices with several ports, where the device name alone would give
// identical rows.
QString PrinterEntryText(int index) {
    const QString device = GetPrinterDeviceAt(index);
    return IsMultiPortPrinterEntry(index) ? device + QStringLiteral(" on ") + GetPrinterPortAt(index)
                                          : device;
}

QString GetPrinterDriverName(const QString& device) {
    return DevicesValue(device).section(u',', 0, 0);
}

bool CheckDefaultPrinter(bool report) {
    if (!platform::DefaultPrinterValue().left(kProfileValueLimit).isEmpty()) return true;
    if (report)
        ReportError(kErrorNoPrinterInstalled, kSourceProgram,
                    QStringLiteral(
                        "No printer installed.  Refer to the Windows User Manual for installing a printer."),
                    ZOV_HERE);
    return false;
}

// Both outputs are written in every case, and are empty when there is neither a usable saved
// printer nor a Windows default.
void GetCurrentPrinter(QString* device, QString* port, bool useWindowsDefault) {
    const QString saved = SharedValue(QStringLiteral("Device"));
    const QString savedPort = SharedValue(QStringLiteral("Port"));
    const auto [chosenDevice, chosenPort] = ChooseCurrentPrinter(
        useWindowsDefault, saved, savedPort, saved.isEmpty() ? QString() : DevicesValue(saved),
        platform::DefaultPrinterValue().left(kProfileValueLimit));
    *device = chosenDevice;
    *port = chosenPort;
}

void SavePrinterChoice(const QString& device, const QString& port) {
    platform::WriteProfileString(GetSharedIniPath(), kPrinterSection, QStringLiteral("Device"), device);
    platform::WriteProfileString(GetSharedIniPath(), kPrinterSection, QStringLiteral("Port"), port);
}

std::unique_ptr<platform::PrinterMode> BuildPrinterDevMode(const QString& device, const QString& /*port*/,
                                                           uint16_t copies) {
    const QString driver = GetPrinterDriverName(device);
    const int size = platform::DriverModeSize(driver);
    // A size of 0 means there is no driver mode to build, and the caller gets null.
    if (size == 0) return nullptr;
    std::optional<platform::PrinterMode> mode;
    // An administrator's .DEV file of exactly the driver's size replaces the driver's settings.
    QString devFile = GetWorkstationDirectory();
    AppendPathComponent(devFile, driver + QStringLiteral(".DEV"));
    QFile file(platform::RealPath(devFile));
    // The exact size check keeps a file made for a different mode layout from being decoded. A
    // missing or mismatched file leaves mode unset, and the driver's current settings are used
    // next.
    if (file.open(QIODevice::ReadOnly) && file.size() == size)
        mode = platform::DecodePrinterMode(file.read(size));
    if (!mode) mode = platform::DriverCurrentMode(driver, device);
    if (!mode) return nullptr;
    // The resolution pair is written as a unit, width to printQuality and height to yResolution.
    if (const auto resolution = ChoosePrintResolution(platform::DriverResolutions(driver, device))) {
        mode->printQuality = int16_t(resolution->width());
        mode->yResolution = int16_t(resolution->height());
    }
    // Copies, orientation and paper are set last, so they override both the .DEV file and the
    // driver's settings. The paper follows LoadedPaperSize, not PaperSize.
    mode->copies = int16_t(copies);
    mode->orientation = platform::kPortrait;
    mode->paperSize = GetLoadedPaperIsLegal() ? platform::kPaperLegal : platform::kPaperLetter;
    return std::make_unique<platform::PrinterMode>(*mode);
}

void GetDefaultPrinterParts(QString* device, QString* driver, QString* port) {
    // value() gives an empty string for a part that is absent, so a short or empty default needs
    // no length check.
    const QStringList parts = platform::DefaultPrinterValue().left(kDeviceValueLimit).split(u',');
    *device = parts.value(0);
    *driver = parts.value(1);
    *port = parts.value(2);
}

// Call with true before the job and false after it. The windows are enabled again before one is
// activated, because a disabled window cannot take the user's input.
void SetPrintInProgress(bool inProgress) {
    PrinterHelperState& state = State();
    state.inProgress = inProgress;
    ShellLink* shell = Shell();
    if (shell) shell->EnableMainWindow(!inProgress);
    // The figure window goes off with the main window (its tool bar with it).
    if (CFigureFrame* figures = GetFigureFrame()) figures->setEnabled(!inProgress);
    EnableWindow(state.returnWindow, !inProgress);
    if (inProgress) {
        if (shell && shell->FrameWindow()) shell->FrameWindow()->activateWindow();
        return;
    }
    // The target is taken before the return window is cleared; clearing it keeps the next job from
    // returning to this job's window. Without a return window, the main frame is activated.
    QWidget* target =
        state.returnWindow ? state.returnWindow.data() : (shell ? shell->FrameWindow() : nullptr);
    state.returnWindow = nullptr;
    if (target) target->activateWindow();
}

bool IsPrintInProgress() {
    return State().inProgress;
}
// Set this before SetPrintInProgress(true), which disables the window along with the main one; a
// window set later stays usable during the job.
void SetPrintReturnWindow(QWidget* window) {
    State().returnWindow = window;
}

bool GetPaperSizeIsLegal() {
    // A missing key counts as Letter. The match is case-sensitive and accepts "Legal" anywhere in
    // the value.
    return SharedValue(QStringLiteral("PaperSize"), kLetter, kPaperValueLimit).contains(kLegal);
}

void SetPaperSizeLegal(bool legal) {
    platform::WriteProfileString(GetSharedIniPath(), kPrinterSection, QStringLiteral("PaperSize"),
                                 legal ? kLegal : kLetter);
}

bool GetLoadedPaperIsLegal() {
    return SharedValue(QStringLiteral("LoadedPaperSize"), kLetter, kPaperValueLimit).contains(kLegal);
}

void SetLoadedPaperLegal(bool legal) {
    platform::WriteProfileString(GetSharedIniPath(), kPrinterSection, QStringLiteral("LoadedPaperSize"),
                                 legal ? kLegal : kLetter);
}

void FillPrinterBox(QComboBox* box) {
    // This replaces the shared list, so entry indexes held by a box filled earlier then refer to
    // the new entries.
    BuildPrinterList();
    box->clear();
    for (int i = 0; i < GetPrinterCount(); ++i)
        box->addItem(PrinterEntryText(i), i);
    // Sorting moves rows away from entry order. Each row therefore carries its entry index as item
    // data, and code must go through that data, not the row number.
    box->model()->sort(0);
    // A missing UseWinPrinter key reads as 1, which selects the Windows default.
    const bool useDefault =
        platform::GetProfileInt(GetSharedIniName(), kPrinterSection, QStringLiteral("UseWinPrinter"), 1) == 1;
    QString device, port;
    GetCurrentPrinter(&device, &port, useDefault);
    // The first row is the fallback when no entry matches the current printer; an empty box gets
    // no selection.
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    for (int i = 0; i < GetPrinterCount(); ++i) {
        // Entries keep the port's colon while the current port comes without one, so the entry's
        // is cut before comparing.
        if (GetPrinterDeviceAt(i) != device || GetPrinterPortAt(i).section(u':', 0, 0) != port) continue;
        box->setCurrentIndex(box->findData(i));
        break;
    }
}

bool SelectedPrinter(const QComboBox* box, QString* device, QString* port) {
    if (box->currentIndex() < 0) return false;
    const int entry = box->currentData().toInt();
    // The list may have been cleared or shortened since the box was filled. On false, the outputs
    // are left untouched.
    if (!EntryAt(entry)) return false;
    *device = GetPrinterDeviceAt(entry);
    *port = GetPrinterPortAt(entry).section(u':', 0, 0);
    return true;
}

uint16_t CopiesFromText(const QString& text) {
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    // Anything unusable becomes one copy: " 3 " gives 3, while "0", "-1", "abc" and "70000" each
    // give 1.
    return ok && value > 0 && value <= 0xFFFF ? uint16_t(value) : 1;
}
