/*
 * Holds the product lists and what is derived from them, and runs the setup program when a
 * workstation's data has to be refreshed. FillProductLists copies the constant tables into the
 * lists and maps; the look-ups and BuildDataSetMask then work on those copies, choosing by product
 * type. The mask does not follow by itself: BuildDataSetMask has to run again after the type or
 * the lists change. ResetVehicleSelection clears the shared vehicle choice and may start the data
 * update.
 */
#include "data/product_list.h"

#include <QWidget>
#include <array>

#include "data/current_vehicle.h"
#include "data/product_configuration.h"
#include "platform/programs.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

QString g_strCurrentProductType;
QString g_strCurrentProduct;
uint16_t g_nDataSetMask = 0;

namespace {

constexpr uint32_t kErrorSetupNotStarted = 32;
constexpr const char* kModule = "register";
constexpr int kToolbarDisabled = 0;
constexpr int kToolbarEnabled = 1;

struct ProductCodeVersion {
    const char* code;
    const char* version;
};
constexpr std::array kRepairList = {
    ProductCodeVersion{"VYD", "102"}, ProductCodeVersion{"VYI", "102"}, ProductCodeVersion{"KPD", "100"},
    ProductCodeVersion{"KPI", "100"}, ProductCodeVersion{"VYU", "100"}, ProductCodeVersion{"PLX", "100"},
    ProductCodeVersion{"GNR", "100"},
};
constexpr ProductCodeVersion kMaintenanceProduct{"ZLR", "101"};
constexpr const char* kMaintenanceAfter = "KPI";
constexpr ProductCodeVersion kEstimateList[] = {{"KOBUL", "101"}};

struct ProductState {
    ProductCodes repair;
    ProductCodes estimate;
    QStringList repairMap;
    QStringList estimateMap;
};
ProductState g_state;
// The one disc library of the run, set by the start.
CDiscMediator* g_pDiscLibrary = nullptr;

// Codes and versions are parallel lists: AppendText pairs them by index, so an entry must always
// be added to both.
void Append(ProductCodes& list, const ProductCodeVersion& entry) {
    list.codes << QString::fromLatin1(entry.code);
    list.versions << QString::fromLatin1(entry.version);
}

void AppendText(QString& text, const ProductCodes& list) {
    for (qsizetype i = 0; i < list.codes.size(); ++i) {
        if (!text.isEmpty()) text += u' ';
        text += list.codes[i] + u' ' + list.versions[i];
    }
}

bool IsEstimateType(const QString& productType) {
    return productType == QLatin1String(kEstimateProductType);
}

// Codes not named here, ZLR and KOBUL among them, count for both data sets, so a new product
// offers domestic and import vehicles unless it gets a line of its own.
uint16_t DataSetsOf(const QString& code) {
    if (code == QLatin1String("VYD") || code == QLatin1String("KPD")) return kDomesticDataSet;
    if (code == QLatin1String("VYI") || code == QLatin1String("KPI")) return kImportDataSet;
    return kDomesticDataSet | kImportDataSet;
}

void EnableToolbar(int mode) {
    if (ShellLink* shell = Shell()) shell->EnableToolbar(mode);
}

}  // namespace

CProductCodeList::CProductCodeList() {
    g_strCurrentProductType = QString::fromLatin1(kRepairProductType);
    g_state.repair = {};
    g_state.estimate = {};
    g_state.repairMap = QStringList(kDataSetMapSize, QStringLiteral(" "));
    g_state.estimateMap = g_state.repairMap;
}

QString FillProductLists(bool maintenanceEdition) {
    g_state.repair = {};
    g_state.estimate = {};
    for (const ProductCodeVersion& entry : kRepairList) {
        Append(g_state.repair, entry);
        // Adding inside the loop puts the extra product directly behind its neighbour, which gives
        // "KPI 100 ZLR 101 VYU 100" in the returned text.
        if (maintenanceEdition && QLatin1String(entry.code) == QLatin1String(kMaintenanceAfter))
            Append(g_state.repair, kMaintenanceProduct);
    }
    for (const ProductCodeVersion& entry : kEstimateList)
        Append(g_state.estimate, entry);
    // Every map entry starts as the first code of its list, VYD for repair and KOBUL for
    // estimating, so the table order matters. first() needs a list that is not empty, hence the
    // maps come after the filling.
    g_state.repairMap = QStringList(kDataSetMapSize, g_state.repair.codes.first());
    g_state.estimateMap = QStringList(kDataSetMapSize, g_state.estimate.codes.first());
    QString text;
    AppendText(text, g_state.repair);
    AppendText(text, g_state.estimate);
    return text;
}

const ProductCodes& RepairProducts() {
    return g_state.repair;
}

const ProductCodes& EstimateProducts() {
    return g_state.estimate;
}

const ProductCodes& ProductsOfType(const QString& productType) {
    return IsEstimateType(productType) ? g_state.estimate : g_state.repair;
}

const QStringList& DataSetProductMap(const QString& productType) {
    return IsEstimateType(productType) ? g_state.estimateMap : g_state.repairMap;
}

CDiscMediator* GetDiscLibrary() {
    return g_pDiscLibrary;
}

void SetDiscLibrary(CDiscMediator* discLibrary) {
    g_pDiscLibrary = discLibrary;
}

bool IsProductAvailable(CDiscMediator* /*discLibrary: the lists alone decide*/, const QString& productType) {
    return !ProductsOfType(productType).codes.isEmpty();
}

// Starts from zero so that no bits of the former type remain. The full repair list gives 0x80 |
// 0x40 = 0xC0; an empty list leaves 0, which shares a bit with no vehicle.
void BuildDataSetMask() {
    g_nDataSetMask = 0;
    for (const QString& code : ProductsOfType(g_strCurrentProductType).codes)
        g_nDataSetMask |= DataSetsOf(code);
}

int RunSetupDataUpdate() {
    EnableToolbar(kToolbarDisabled);
    QString program = GetHostDirectory();
    AppendPathComponent(program, QStringLiteral("DRAVLIN.EXE"));
    ShellLink* shell = Shell();
    QWidget* frame = shell ? shell->FrameWindow() : nullptr;
    // The setup program gets the frame's window handle as a decimal number; without a frame it is
    // told HWND=0. The split below makes two arguments of the text, DATAUPDATE and HWND=n.
    const quint64 window = frame ? static_cast<quint64>(frame->winId()) : 0;
    const QStringList arguments = QStringLiteral("DATAUPDATE HWND=%1").arg(window).split(u' ');
    const int64_t process = platform::StartProgram(program, arguments);
    // The start result has two meanings: up to kLastStartFailure it is an error number, which the
    // report shows, and above that it identifies the process to wait for.
    const bool started = process > platform::kLastStartFailure;
    if (started) {
        platform::WaitForProgram(process);
    } else {
        ReportError(kErrorSetupNotStarted, kSourceProgram,
                    QStringLiteral("WinExec error: %1\nWorkstation Setup needs to be run.").arg(process),
                    __LINE__, kModule, BuildStamp());
    }
    // Reached after a failed start as well, so the tool bar never stays disabled.
    EnableToolbar(kToolbarEnabled);
    return started ? 1 : 0;
}

// The choice is cleared before anything can fail, so a result of 0 also leaves no vehicle
// selected. An index of -1 stands for nothing chosen. A single PC is done at that point, without a
// data update.
int ResetVehicleSelection() {
    g_currentVehicle.yearIndex = g_currentVehicle.makeIndex = g_currentVehicle.modelIndex = -1;
    g_currentVehicle.yearName.clear();
    g_currentVehicle.makeName.clear();
    g_currentVehicle.modelName.clear();
    if (!CurrentProductConfiguration().IsNetworkWorkstation()) return 1;
    if (RunSetupDataUpdate() == 0) return 0;
    ShellLink* shell = Shell();
    if (QWidget* frame = shell ? shell->FrameWindow() : nullptr) frame->activateWindow();
    return 1;
}
