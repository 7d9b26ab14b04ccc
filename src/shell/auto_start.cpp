/*
 * Takes over a vehicle that another program left in an INI file, and starts other programs of the
 * family with the current vehicle. ReadPickListHandOver lets FindSource copy the entry into a
 * HandOver, passes it to TakeVehicle if the product is accepted, then switches the entry off.
 * TakeVehicle resolves year, make, model, category and section in that order; each step needs the
 * codes of the one before, and the first that fails decides which screen opens. The results go
 * into g_currentVehicle and g_navigationState, which LaunchExternalProduct later reads for the
 * vehicle it passes on.
 */
#include "shell/auto_start.h"

#include <memory>
#include <optional>

#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/family_products.h"
#include "data/navigation_state.h"
#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/vehicle_database.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "screens/vehicle/pick_list_handover.h"
#include "screens/vehicle/vehicle_resolution.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"
#include "shell/loading_dlg.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

constexpr unsigned kProgramTitleString = 0xE000;
constexpr int kValueLimit = 255;
// Category and section names are compared over their first 24 characters only, so names that
// differ later count as equal.
constexpr int kNameLimit = 24;
constexpr uint32_t kLaunchError = 32;
// The launcher's reports name its module.
constexpr const char* kLauncherModule = "autostrt";
const QString kOff = QStringLiteral("OFF");
const QString kOn = QStringLiteral("ON");
const QString kControl = QStringLiteral("Control");

// Where the hand-over was found, and what it says.
struct HandOver {
    // The file and section whose Control key is switched off afterwards; section_ below is
    // something else, the title of the vehicle's section.
    QString file;
    QString section;
    QString product;
    QString year, make, model, category, section_;
    unsigned yearCode = 0, makeCode = 0, modelGroupCode = 0, categoryCode = 0, sectionCode = 0;
};

QString Value(const QString& file, const QString& section, const char* key) {
    return platform::GetProfileString(file, section, QString::fromLatin1(key), QString()).left(kValueLimit);
}
// A missing or negative number becomes 0, which the callers take as "no code given"; without the
// clamp, -1 would turn into a huge unsigned code.
unsigned Code(const QString& file, const QString& section, const char* key) {
    return static_cast<unsigned>(
        std::max(platform::GetProfileInt(file, section, QString::fromLatin1(key), 0), 0));
}

// A missing Control key reads as OFF, so a file without the section is passed over.
bool ControlIs(const QString& file, const QString& section, const QString& wanted) {
    return platform::GetProfileString(file, section, kControl, kOff)
               .left(kValueLimit)
               .compare(wanted, Qt::CaseInsensitive) == 0;
}

// Step 1: the source, or none.
std::optional<HandOver> FindSource(const QString& title) {
    HandOver handOver;
    const QString named = platform::GetProfileString(kPickListIni, title, kControl, kOff).left(kValueLimit);
    // Control holds a section name here, not ON, so anything but OFF is followed. Without a title
    // there is no section of our own to look in.
    if (!title.isEmpty() && named.compare(kOff, Qt::CaseInsensitive) != 0) {
        handOver.file = kPickListIni;
        // Our own section is recorded, not the one Control names, because it is our Control key
        // that has to be switched off later.
        handOver.section = title;
        // The product is the one this program wrote; the vehicle is the named program's.
        handOver.product = Value(kPickListIni, title, "ProductOption");
        const QString& from = named;
        handOver.year = Value(kPickListIni, from, "Year");
        handOver.make = Value(kPickListIni, from, "Make");
        handOver.category = Value(kPickListIni, from, "Category");
        handOver.section_ = Value(kPickListIni, from, "Section");
        handOver.categoryCode = Code(kPickListIni, from, "CategoryCode");
        handOver.sectionCode = Code(kPickListIni, from, "SectionCode");
        // The generic model is only the fallback: a Model entry replaces its name here, and a
        // ModelCode replaces its code below.
        handOver.model = Value(kPickListIni, from, "GenericModel");
        if (const QString model = Value(kPickListIni, from, "Model"); !model.isEmpty())
            handOver.model = model;
        handOver.yearCode = Code(kPickListIni, from, "YearCode");
        handOver.makeCode = Code(kPickListIni, from, "MakeCode");
        // Generic codes are shifted by kFirstGenericGroup so that they share one field with the
        // model codes. GenericModelCode 3 alone gives kFirstGenericGroup + 3; with ModelCode 120
        // beside it the field ends as 120.
        if (const unsigned generic = Code(kPickListIni, from, "GenericModelCode"); generic != 0)
            handOver.modelGroupCode = generic + kFirstGenericGroup;
        if (const unsigned code = Code(kPickListIni, from, "ModelCode"); code != 0)
            handOver.modelGroupCode = code;
        return handOver;
    }
    const QString section = QString::fromLatin1(kStartHandOverSection);
    // The shared INI goes first, and the first file with Control ON ends the search. No category
    // or section is read here, so a vehicle from this source gets no further than the repair
    // screen in TakeVehicle.
    for (const QString& file : {GetSharedIniPath(), GetZovIniPath()}) {
        if (!ControlIs(file, section, kOn)) continue;
        handOver.file = file;
        handOver.section = section;
        handOver.product = Value(file, section, "Product");
        handOver.year = Value(file, section, "Year");
        handOver.make = Value(file, section, "Make");
        handOver.model = Value(file, section, "GenericModel");
        if (const QString model = Value(file, section, "Model"); !model.isEmpty()) handOver.model = model;
        handOver.yearCode = Code(file, section, "YearCode");
        handOver.makeCode = Code(file, section, "MakeCode");
        if (const unsigned generic = Code(file, section, "GenericModelCode"); generic != 0)
            handOver.modelGroupCode = generic + kFirstGenericGroup;
        if (const unsigned code = Code(file, section, "ModelCode"); code != 0) handOver.modelGroupCode = code;
        return handOver;
    }
    return std::nullopt;
}

// Products outside this list are refused, and KOBUL is accepted only in the configuration that
// uses vehicle list files. The comparison is exact, including case.
bool ProductTaken(const QString& product) {
    if (product == u"VYC" || product == u"VYD" || product == u"VYI") return true;
    return CurrentProductConfiguration().vehicleListFiles && product == u"KOBUL";
}

// Run before a new vehicle is resolved, so that a step that fails leaves no names or codes of the
// previous vehicle beside the new ones. The index -1 stands for no category or section chosen.
void ForgetCurrentVehicle() {
    CurrentVehicle& vehicle = g_currentVehicle;
    vehicle.yearName.clear();
    vehicle.makeName.clear();
    vehicle.modelName.clear();
    vehicle.saved.modelName.clear();
    vehicle.yearCode = vehicle.makeCode = 0;
    vehicle.modelGroupCode = vehicle.modelCode = vehicle.saved.modelCode = VehicleCode{};
    g_navigationState.categoryTitle.clear();
    g_navigationState.sectionTitle.clear();
    g_navigationState.categoryIndex = g_navigationState.sectionIndex = -1;
}

// The entry of a list by code when the code is not 0, else by name; -1.
int FindEntry(const std::vector<CodeNameEntry>& list, int count, unsigned code, const QString& name) {
    // The count comes from the list builder, so it is held to the real size of the vector before
    // it is used as a bound.
    const int limit = std::min(count, static_cast<int>(list.size()));
    // With neither code nor name there is nothing to look for; an empty name would otherwise match
    // an entry whose own name is empty.
    if (code == 0 && name.isEmpty()) return -1;
    for (int i = 0; i < limit; ++i) {
        const CodeNameEntry& entry = list[static_cast<size_t>(i)];
        // A code that is not 0 decides alone: if it is not in the list the result is -1, even
        // where the name would have matched.
        if (code != 0
                ? entry.code == code
                : entry.nameText().left(kNameLimit).compare(name.left(kNameLimit), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString ProgramPath() {
    QString path;
    GetProgramPath(&path);
    return path;
}

// Steps 5 to 7: the vehicle, then its category and section.
unsigned TakeVehicle(const HandOver& handOver, CDiscMediator* discLibrary) {
    // Cleared before any check, so the previous vehicle is gone even when this returns 0 because
    // there are no products or the pick files do not open.
    ForgetCurrentVehicle();
    if (DiscLibGetProductCount(discLibrary) == 0) return 0;
    QWidget* frame = Shell() ? Shell()->FrameWindow() : nullptr;
    const bool estimate = handOver.product.compare(u"KOBUL", Qt::CaseInsensitive) == 0;
    if (frame) platform::SendMessage(frame, estimate ? kMsgSetEstimateMode : kMsgSetRepairMode);
    const bool listFiles = CurrentProductConfiguration().vehicleListFiles;
    // The data mode is set before OpenPickFiles is called; keep that order when changing either.
    SetVehicleDataMode(ProgramPath(), listFiles ? kVehicleListFiles : 0);
    if (OpenPickFiles() == 0) return 0;

    CurrentVehicle& vehicle = g_currentVehicle;
    // The resolvers work on these local copies, and what the copies hold afterwards goes into the
    // current vehicle. Year and make codes are narrowed to 8 bits, the group code to 16.
    uint8_t yearCode = static_cast<uint8_t>(handOver.yearCode);
    uint8_t makeCode = static_cast<uint8_t>(handOver.makeCode);
    uint16_t groupCode = static_cast<uint16_t>(handOver.modelGroupCode);
    uint16_t modelCode = 0;
    QString year = handOver.year, make = handOver.make, model = handOver.model;
    int modelCount = 0;
    if (ResolveYear(yearCode, year, vehicle.yearIndex) != 1) return kCmdSelectVehicle;
    // Stored at once, so that if the make fails next, vehicle selection opens with the year
    // already set; the make code below is handled the same way.
    vehicle.yearCode = yearCode;
    if (ResolveMake(yearCode, makeCode, make, vehicle.makeIndex) != 1) return kCmdSelectVehicle;
    vehicle.makeCode = makeCode;
    int resolved = ResolveModel(yearCode, makeCode, model, groupCode, vehicle.modelIndex, modelCount);
    // Only the result 0 leads to the second attempt, through the model group; any other result
    // except 1 goes straight to vehicle selection.
    if (resolved == 0)
        resolved = ResolveGroupModel(yearCode, makeCode, model, groupCode, modelCode, vehicle.modelIndex,
                                     modelCount);
    if (resolved != 1) return kCmdSelectVehicle;
    vehicle.modelName = model;
    int selected = 0;
    // A group code selects by group and model together, otherwise the model code stands alone.
    // ResolveModel is not given modelCode, so after it succeeds by itself that code is still 0.
    if (groupCode != 0) {
        vehicle.modelGroupCode = VehicleCode::fromValue(groupCode);
        vehicle.modelCode = VehicleCode::fromValue(modelCode);
        selected = SelectVehicle(true);
    } else {
        vehicle.modelCode = VehicleCode::fromValue(modelCode);
        selected = SelectVehicle(false);
    }
    if (selected != 1) return kCmdSelectVehicle;

    int count = 0;
    BuildVehicleCategoryList(vehicle.yearCode, vehicle.makeCode, vehicle.modelCode, count);
    const int category = FindEntry(g_pCategoryList, count, handOver.categoryCode, handOver.category);
    // The vehicle is selected by now, so a missing category or section no longer leads back to
    // vehicle selection but to the nearest screen that can be shown.
    if (category < 0) return kCmdRepairScreen;
    NavigationState& navigation = g_navigationState;
    const CodeNameEntry& categoryEntry = g_pCategoryList[static_cast<size_t>(category)];
    // The name handed over is preferred as the title, even when the entry was found by its code;
    // the list's own name is used when only a code came.
    navigation.categoryTitle = handOver.category.isEmpty() ? categoryEntry.nameText() : handOver.category;
    navigation.categoryIndex = static_cast<int16_t>(category);
    // From here count is the length of the section list, no longer that of the category list.
    BuildCategorySectionList(categoryEntry.code, count);
    const int section = FindEntry(g_pSectionList, count, handOver.sectionCode, handOver.section_);
    if (section < 0) return kCmdSections;
    navigation.sectionTitle = handOver.section_.isEmpty()
                                  ? g_pSectionList[static_cast<size_t>(section)].nameText()
                                  : handOver.section_;
    navigation.sectionIndex = static_cast<int16_t>(section);
    return kCmdOpenSections;
}

}  // namespace

unsigned CAutoStart::ReadPickListHandOver(CDiscMediator* discLibrary) {
    const std::optional<HandOver> handOver = FindSource(LoadResString(kProgramTitleString));
    if (!handOver) return 0;
    std::unique_ptr<CLoadingDlg> loading;
    if (!CurrentProductConfiguration().vehicleListFiles) {
        loading = std::make_unique<CLoadingDlg>(Shell() ? Shell()->FrameWindow() : nullptr);
    }
    // A refused product gives 0, yet its entry is still switched off below; left on, it would be
    // found again on the next call.
    const unsigned result = ProductTaken(handOver->product) ? TakeVehicle(*handOver, discLibrary) : 0;
    platform::WriteProfileString(handOver->file, handOver->section, kControl, kOff);
    if (loading) loading->reject();
    return result;
}

void CAutoStart::LaunchExternalProduct(int familyPosition) {
    FamilyProductEntry product;
    // GetNextFamilyProduct moves on from the position it is given, so it gets the place before the
    // wanted one: 2 for the third product.
    int position = familyPosition - 1;
    if (GetNextFamilyProduct(kViewerProductId, &product, &position) != kFamilyProductFound) return;
    QString path = product.programPath;
    // An empty path stays empty; adding the backslash to it would name the root of the current
    // drive.
    if (!path.isEmpty() && !path.endsWith(u'\\')) path += u'\\';
    const CurrentVehicle& vehicle = g_currentVehicle;
    VehicleCode group;
    // When no group is found, the empty code is passed on, whatever the search may have left in
    // the variable.
    if (!FindModelGroup(vehicle.yearCode, vehicle.makeCode, vehicle.modelCode, group)) group = VehicleCode{};
    const int result = LaunchFamilyProduct(vehicle.yearCode, vehicle.makeCode, group.value(), product.section,
                                           path, product.executable, product.workstationIni);
    if (result == kFamilyLaunched) return;
    ReportError(kLaunchError, kSourceProgram, LaunchFailureText(result, path, product.executable), __LINE__,
                kLauncherModule, BuildStamp());
}

// The plain numbers are WinExec's own error results, the named ones the launcher's trouble with
// the working directory or drive. Result 2 names the executable, 3 the directory, and a number not
// listed is shown as it is, such as "WinExec error: 11".
QString LaunchFailureText(int result, const QString& programPath, const QString& executable) {
    switch (result) {
        case 0:
            return QStringLiteral(
                "System was out of memory,\nexecutable file was corrupt,\nor relocations were invalid.");
        case 2:
            return QStringLiteral("File %1 was not found.").arg(executable);
        case 3:
            return QStringLiteral("Path %1 was not found.").arg(programPath);
        case 5:
            return QStringLiteral(
                "Attempt was made to dynamically link to a task,\nor there was a sharing or "
                "network-protection "
                "error.");
        case 8:
            return QStringLiteral("There was insufficient memory to start the application.");
        case kLaunchNoDirectory:
            return QStringLiteral("Unable to retrieve the current working directory.");
        case kLaunchCannotChangeDirectory:
            return QStringLiteral("Unable to change directories.");
        case kLaunchCannotChangeDrive:
            return QStringLiteral("Unable to change drives.");
        case kLaunchCannotRestoreDrive:
            return QStringLiteral("Unable to restore the working drive.");
        case kLaunchCannotRestoreDirectory:
            return QStringLiteral("Unable to restore the working directory.");
        default:
            return QStringLiteral("WinExec error: %1").arg(result);
    }
}

CHistoryIniPath::CHistoryIniPath(const QString& name) : path_(name.isEmpty() ? GetSharedIniPath() : name) {}
