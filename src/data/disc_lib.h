// The disc library's handle interface: where each product's data lies and whether the right disc is
// reachable. DiscLibCreate makes the one library at start-up; its caller owns the handle and gives it
// back to DiscLibDestroy. Every operation takes the handle first and does nothing on a null handle:
// it returns 0 (DiscLibIsPathChangeAllowed returns 1) without a report.
//
// Disc calls answer 0 (cancelled or not found), 1 (found) or 2 (a software update was started and
// the program is ending: every caller stops). DiscLibEnsureDiscFor never prompts.
// Errors are reported through the error reporter with the library's erreport.ini and scaler.
// No prompt may be open when the library is destroyed.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "data/disc_mediator.h"

class QWidget;
class CScreenScaler;

using DiscLibHandle = CDiscMediator*;

// The paths of the data just confirmed by DiscLibIsDataAvailable (text, figures, help) and the
// current product's PROM index path; each empty when its data source is missing.
struct DiscLibProductPaths {
    std::optional<QString> text;
    std::optional<QString> promIndex;
    std::optional<QString> figure;
    std::optional<QString> lumenar;
};

// productCodeList is trimmed in place. Null when the workstation settings are not valid or the drive
// set-up failed (reported).
DiscLibHandle DiscLibCreate(CScreenScaler* scaler, const QString& libraryDirectory,
                            const QString& errorReportIniPath, const QString& softwareCode,
                            QString& productCodeList, const QString& setupIniName,
                            const QString& setupSection, const QString& zovIniPath,
                            SetHelpContextCallback helpContext, ShowHelpCallback help, bool singlePc);
int DiscLibDestroy(DiscLibHandle handle);

int DiscLibSelectProduct(DiscLibHandle handle, const QString& productCode);
int DiscLibGetProductCount(DiscLibHandle handle);
// The installation's product code (QDCDREG.INI [ProductCode] Product); empty on a null handle.
QString DiscLibGetProductCode(DiscLibHandle handle);
// The current data source's index directory (or "NONE"); the buffer is left alone without one.
int DiscLibGetCurrentDataPath(DiscLibHandle handle, QString& buffer);
// DestPromIndexPath of the current data source as read; none when there is no current one.
std::optional<QString> DiscLibGetPromIndexPath(DiscLibHandle handle);
int DiscLibGetProductPaths(DiscLibHandle handle, DiscLibProductPaths& paths);
int DiscLibIsDataAvailable(DiscLibHandle handle, uint8_t discNumber);

// One search without a prompt (empty codes: the first product's).
int DiscLibEnsureDiscFor(DiscLibHandle handle, uint8_t discNumber, const QString& setCode,
                         const QString& productCode);
// Prompts until disc n of the first product's set is in, or the user cancels.
int DiscLibEnsureDisc(DiscLibHandle handle, uint8_t discNumber);
// Selects the product, then prompts for its disc n.
int DiscLibEnsureProductDisc(DiscLibHandle handle, uint8_t discNumber, const QString& productCode);
// Prompts for any disc of the first product's set: in, the disc wanted (0 any) and a product code;
// out, the disc found and its product.
int DiscLibRequestDisc(DiscLibHandle handle, uint8_t* discNumber, QString* productCode);
int DiscLibGetCurrentDisc(DiscLibHandle handle, uint8_t* discNumber, QString* productCode);

int DiscLibGetStatusText(DiscLibHandle handle, QString& buffer);
int DiscLibGetDataPathCount(DiscLibHandle handle);
int DiscLibIsPathChangeAllowed(DiscLibHandle handle);
int DiscLibGetLumenarSetting(DiscLibHandle handle, bool* flag);
// driveNumber 0 is A:.
int DiscLibIsCDRomDrive(DiscLibHandle handle, int driveNumber);
// Runs the Index Path dialog when QDCDREG.INI says the local CD drive is used, else the Data Paths
// dialog; the dialog's result (1 OK).
int DiscLibEditDataPaths(DiscLibHandle handle, SetHelpContextCallback helpContext, ShowHelpCallback help,
                         QWidget* owner);
int DiscLibShowCDPreferences(DiscLibHandle handle, SetHelpContextCallback helpContext, ShowHelpCallback help,
                             QWidget* owner);
// The start-up disc check: 2 when a software update was started, else 0.
int DiscLibCheckForNewDisc(DiscLibHandle handle, QWidget* owner);
int DiscLibSetCheckNewData(DiscLibHandle handle, int flag);
int DiscLibSetAskSoftwareUpdate(DiscLibHandle handle, int flag);
