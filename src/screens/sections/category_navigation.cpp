/*
 * Keeps the category fields of g_navigationState in step with the user's choice. LoadCategoryList
 * fills the list and its count first; a choice then stores categoryIndex, from which the title,
 * code and flags follow. ChosenCategory is the one place that turns the index into a list entry,
 * and the queries and BuildCategoryTitle go through it. The state and the list are global, so an
 * index has a meaning only for the list that was built last.
 */
#include "screens/sections/category_navigation.h"

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "platform/string_table.h"
#include "screens/bulletin/tsb_filter_state.h"
#include "screens/screen_support.h"
#include "screens/sections/category_buttons.h"
#include "screens/vehicle/pick_toggle_state.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

namespace {

const QString kAllCategoriesTitle = QStringLiteral("All Categories");
constexpr unsigned kSelectVehicleCommand = 704;
constexpr unsigned kRepairScreenCommand = 705;

// Returns nullptr for no choice, for "All Categories" and for an index past the list's end, so
// callers need only one test. The pointer refers to an element of g_pCategoryList and must not be
// kept across a rebuild of the list.
const CodeNameEntry* ChosenCategory() {
    const int index = g_navigationState.categoryIndex;
    if (index < 0 || index == kAllCategories || index >= int(g_pCategoryList.size())) return nullptr;
    return &g_pCategoryList[size_t(index)];
}

}  // namespace

void LoadCategoryList() {
    int count = 0;
    const CurrentVehicle& vehicle = g_currentVehicle;
    const int status = BuildVehicleCategoryList(vehicle.yearCode, vehicle.makeCode, vehicle.modelCode, count);
    if (status != 0) {
        ReportError(uint32_t(status), kSourceIndex, QString(), ZOV_HERE);
        count = 0;
    }
    // The count is raised to at least zero before the cast, because -1 would turn into 65535 as an
    // unsigned 16-bit number.
    g_navigationState.categoryCount = uint16_t(std::max(count, 0));
}

void BuildCategoryTitle() {
    // A new category's bulletins start with no marks.
    ResetTsbFilterState();
    NavigationState& state = g_navigationState;
    state.selectAll = true;
    state.tsbNumberListing = false;
    // Code and flag are cleared before the branches, so both early returns leave them at 0 and
    // false.
    state.categoryCode = 0;
    state.tsbCategory = false;
    if (state.categoryIndex == kAllCategories) {
        state.categoryTitle = kAllCategoriesTitle;
        return;
    }
    const CodeNameEntry* category = ChosenCategory();
    if (!category) {
        state.categoryTitle.clear();
        return;
    }
    state.categoryCode = category->code;
    state.categoryTitle = category->nameText();
    // The test regards case and looks anywhere in the title: "TSBs & Recalls" sets the flag,
    // "Tsbs" would not.
    state.tsbCategory = state.categoryTitle.contains(QLatin1String("TSB"));
}

bool IsIndexCategory() {
    const CodeNameEntry* category = ChosenCategory();
    if (!category) return false;
    const QString name = category->nameText();
    return name.compare(QLatin1String("COMPONENT INDEX"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("TOP TEN"), Qt::CaseInsensitive) == 0;
}

// Reads the list through the index, not state.categoryCode, so "All Categories" gives 0 here as
// well.
uint8_t GetSelectedCategoryCode() {
    const CodeNameEntry* category = ChosenCategory();
    return category ? category->code : 0;
}

void ChooseAllCategories() {
    ResetTsbFilterState();
    NavigationState& state = g_navigationState;
    state.categoryTitle = kAllCategoriesTitle;
    state.categoryIndex = kAllCategories;
    state.tsbCategory = false;
    state.tsbNumberListing = false;
    state.selectAll = true;
}

// The title comes from the program's strings, not from the list entry. The index is stored as it
// is given; with -1 ChosenCategory finds nothing.
void ChooseTopTen(int topTenIndex) {
    NavigationState& state = g_navigationState;
    state.categoryTitle = platform::ProgramString(kTopTenTitleString);
    state.categoryIndex = int16_t(topTenIndex);
    state.tsbCategory = false;
    state.tsbNumberListing = false;
}

bool ChooseCategoryButton(const QString& buttonName, bool showAllCategories) {
    // The old choice is dropped before the search, so a refused button leaves no category chosen,
    // not the previous one.
    g_navigationState.categoryIndex = -1;
    const int found = FindButtonCategory(buttonName, g_pCategoryList, g_navigationState.categoryCount);
    if (found < 0 && showAllCategories) return false;
    // found may be -1 here; BuildCategoryTitle then clears the title and the result is still true.
    g_navigationState.categoryIndex = int16_t(found);
    BuildCategoryTitle();
    return true;
}

void ReturnToVehicleSelection() {
    CurrentVehicle& vehicle = g_currentVehicle;
    vehicle.yearName.clear();
    vehicle.yearIndex = vehicle.makeIndex = vehicle.modelIndex = -1;
    ResetPickToggleState();
    // Without a shell the vehicle is still reset and the command still posted. The command goes
    // last, so that its handler finds all of this state already changed.
    if (ShellLink* shell = Shell()) {
        shell->SetPreviousScreenCommand(kRepairScreenCommand);
        shell->ClearSkipPickScreen();
    }
    PostFrameCommand(kSelectVehicleCommand);
}
