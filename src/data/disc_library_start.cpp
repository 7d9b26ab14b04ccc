// The start of the disc library and the product selection that goes through it.
#include <array>

#include "data/disc_lib.h"
#include "data/product_configuration.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"

namespace {

constexpr const char* kModule = "register";
constexpr uint32_t kErrorNoDiscLibrary = 10;
constexpr uint32_t kErrorMissingString = 122;
constexpr unsigned kSetupIniNameString = 61375;
constexpr unsigned kSetupSectionString = 61376;
constexpr unsigned kSoftwareCodeString = 61406;
constexpr int kEstimateSelectedLength = 79;
constexpr int kAskLength = 20;
// The application turns a dialog's help context (kind, identifier) into kind << 16 + identifier.
constexpr int kHelpContextKindShift = 16;

// The product library's string, or empty after reporting which one is missing ("what" opens the message).
QString RequiredString(unsigned id, const char* what) {
    QString text = LoadResString(id);
    if (text.isEmpty()) {
        ReportError(kErrorMissingString, kSourceProgram,
                    QLatin1String(what) + GetResourceDllName() + QStringLiteral(")"), __LINE__, kModule,
                    BuildStamp());
    }
    return text;
}

// The shell is looked up at each call, so a help request does nothing while no shell exists. Kind
// 2 with identifier 5 gives 2 * 65536 + 5 = 131077.
void SetHelpContextThroughShell(int kind, int context) {
    if (ShellLink* shell = Shell())
        shell->SetHelpContext((uint32_t(kind) << kHelpContextKindShift) + context);
}

void ShowHelpThroughShell() {
    if (ShellLink* shell = Shell()) shell->ShowHelp();
}

}  // namespace

// Returns 1 once the library is created and set up, and 0 after the failure has been reported.
// Everything that can be missing is read before DiscLibCreate, so an early return has no handle to
// give back.
int StartDiscLibrary() {
    // Cleared before anything can fail; SelectProduct has the mask built again once a product is
    // chosen.
    g_nDataSetMask = 0;
    const ProductConfiguration& configuration = CurrentProductConfiguration();
    QString productList = FillProductLists(configuration.maintenanceEdition);

    // The three strings are read one at a time, so a start stops at the first missing one and the
    // user gets a single message.
    const QString setupIni = RequiredString(kSetupIniNameString, "(Configuration file name from ");
    if (setupIni.isEmpty()) return 0;
    const QString section = RequiredString(kSetupSectionString, "(Section name from ");
    if (section.isEmpty()) return 0;
    const QString softwareCode = RequiredString(kSoftwareCodeString, "(Software code from ");
    if (softwareCode.isEmpty()) return 0;

    const bool singlePc = !configuration.IsNetworkWorkstation();
    const DiscLibHandle handle = DiscLibCreate(g_pScreenScaler, GetHostDirectory(), GetErrorReportIniPath(),
                                               softwareCode, productList, setupIni, section, GetZovIniPath(),
                                               SetHelpContextThroughShell, ShowHelpThroughShell, singlePc);
    if (!handle) {
        ReportError(kErrorNoDiscLibrary, kSourceProgram, QStringLiteral("Registration Object"), __LINE__,
                    kModule, BuildStamp());
        return 0;
    }
    // Stored before the selection step, because SelectProductFromIni fetches the library through
    // GetDiscLibrary.
    SetDiscLibrary(handle);
    QString vehicleDataDirectory;
    DiscLibGetCurrentDataPath(handle, vehicleDataDirectory);
    SetVehicleDataDir(vehicleDataDirectory);

    // On a network workstation both questions are switched off and the INI entry is not read.
    if (!singlePc) {
        DiscLibSetAskSoftwareUpdate(handle, 0);
        DiscLibSetCheckNewData(handle, 0);
    } else {
        DiscLibSetCheckNewData(handle, 1);
        // A missing entry counts as TRUE. Case does not matter, so "true" also turns the question
        // on, while other text such as "yes" turns it off.
        const QString ask = platform::GetProfileString(GetZovIniPath(), QStringLiteral("Software Update"),
                                                       QStringLiteral("Ask"), QStringLiteral("TRUE"))
                                .left(kAskLength);
        DiscLibSetAskSoftwareUpdate(handle,
                                    ask.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ? 1 : 0);
    }
    return 1;
}

// An empty productName selects the first code listed for the type. With no code either, the result
// is 0: the type is already stored by then, but the current product, the library's selection and
// the mask are left as they were.
int SelectProduct(CDiscMediator* discLibrary, const QString& productType, const QString& productName) {
    g_strCurrentProductType = productType;
    QString product = productName;
    if (product.isEmpty()) {
        const QStringList& codes = ProductsOfType(productType).codes;
        if (!codes.isEmpty()) product = codes.first();
    }
    if (product.isEmpty()) return 0;
    // The current product is stored before the library and the mask builder are called, so both
    // run with the new selection in place.
    g_strCurrentProduct = product;
    DiscLibSelectProduct(discLibrary, product);
    BuildDataSetMask();
    return 1;
}

// Returns the product type even when that type has no product to select, since the result of
// SelectProduct is not passed on. A value other than TRUE, or no entry at all, means the repair
// type.
QString SelectProductFromIni() {
    const QString selected =
        platform::GetProfileString(GetSharedIniPath(), QStringLiteral("Setup"),
                                   QStringLiteral("EstimateSelected"), QStringLiteral("FALSE"))
            .left(kEstimateSelectedLength);
    QString type = QString::fromLatin1(selected.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0
                                           ? kEstimateProductType
                                           : kRepairProductType);
    SelectProduct(GetDiscLibrary(), type, QString());
    return type;
}
