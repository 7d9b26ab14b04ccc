// The printer helpers through which every print path reaches the printers: the printer list of the
// print dialogs, the current printer and the user's choice of it, the device-mode block a job hands
// to its printer, the paper preferences, and the one print-in-progress flag that locks the program's
// windows while a job runs.
//
// The `[devices]` list and the default printer come from the platform (platform/printers.h); the
// choice and the preferences live in the shared INI's [Printer] section. The lists and the flag are
// module state of the one thread; a device-mode block belongs to whoever asked for it. Failures of
// the INI calls give the stated defaults; only CheckDefaultPrinter reports (error 35) when asked to.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/printers.h"

class QComboBox;
class QWidget;

inline constexpr uint32_t kErrorNoPrinterInstalled = 35;
inline constexpr uint32_t kErrorOutOfMemory = 14;
inline constexpr uint32_t kErrorNoDeviceContext = 44;
inline constexpr uint32_t kErrorNoPrinterSelected = 46;

// One entry of the printer list: a device on one of its ports.
struct PrinterListEntry {
    QString device;
    QString port;  // as in [devices], colon included
    bool multiPort = false;
};

// The entries that `[devices]` keys and values give, in their order.
std::vector<PrinterListEntry> ParsePrinterDevices(const QList<std::pair<QString, QString>>& devices);
// The printer to preselect, from the saved choice, the `[devices]` value of the saved device and the
// `[windows] device` value; the port comes without its colon.
std::pair<QString, QString> ChooseCurrentPrinter(bool useWindowsDefault, const QString& savedDevice,
                                                 const QString& savedPort, const QString& savedDevicesValue,
                                                 const QString& windowsDevice);
// The resolution a job asks for: the first of 180 x 180 or 300 x 300 in the driver's order.
std::optional<QSize> ChoosePrintResolution(const QList<QSize>& offered);

// The printer list: one entry per printer and port of `[devices]`, in their order.
void BuildPrinterList();
void ClearPrinterList();
int32_t GetPrinterCount();
QString GetPrinterDeviceAt(int index);
QString GetPrinterPortAt(int index);
// Whether the entry's device is listed with more than one port.
bool IsMultiPortPrinterEntry(int index);
// What the printer box of a dialog shows for an entry: the device, or "device on port".
QString PrinterEntryText(int index);

QString GetPrinterDriverName(const QString& device);
bool CheckDefaultPrinter(bool report);
void GetCurrentPrinter(QString* device, QString* port, bool useWindowsDefault);
void SavePrinterChoice(const QString& device, const QString& port);
// The block for device and port (port without colon), or null when the driver cannot be used.
std::unique_ptr<platform::PrinterMode> BuildPrinterDevMode(const QString& device, const QString& port,
                                                           uint16_t copies);
// The three parts of the `[windows] device` value: device, driver and port.
void GetDefaultPrinterParts(QString* device, QString* driver, QString* port);

void SetPrintInProgress(bool inProgress);
bool IsPrintInProgress();
// The window to activate when the flag is next cleared (the figure window that started a print).
void SetPrintReturnWindow(QWidget* window);

bool GetPaperSizeIsLegal();
void SetPaperSizeLegal(bool legal);
bool GetLoadedPaperIsLegal();
void SetLoadedPaperLegal(bool legal);

// The print dialogs' printer box: filled with the entries (item data: the entry index) and the
// current printer selected. The selected entry's device and port (port cut at its ':'); false when
// nothing is selected.
void FillPrinterBox(QComboBox* box);
bool SelectedPrinter(const QComboBox* box, QString* device, QString* port);
// "1" when the text is not a positive number.
uint16_t CopiesFromText(const QString& text);
