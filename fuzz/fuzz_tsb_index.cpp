// The bulletin index files of the three families: with any one of them damaged, the bulletin
// categories of one vehicle (chosen by the input; one past the samples' last included), their
// symptoms, systems and others, and the title lists by number, by filter and with Select All are
// built, each ending in its result with a list its count names.
#include <cstdlib>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/vehicle_lists.h"
#include "fuzz_disc.h"
#include "fuzz_vehicles.h"
#include "screens/bulletin/tsb_filter_state.h"
#include "screens/bulletin/tsb_index_files.h"
#include "screens/bulletin/tsb_title_list.h"

namespace {

#define ZOV_FAMILY(prefix)                                                                 \
    {"INDEX", prefix "4B.IDX"}, {"INDEX", prefix "5B.IDX"}, {"INDEX", prefix "6.IDX"},     \
        {"INDEX", prefix "5C.IDX"}, {"INDEX", prefix "7B.IDX"}, {"INDEX", prefix "9.IDX"}, \
        {"INDEX", prefix "10.IDX"}, {"INDEX", prefix "3B.IDX"}, {                          \
        "INDEX", prefix "20.IDX"                                                           \
    }
const fuzz::DiscFile kFiles[] = {ZOV_FAMILY("INDEX"), ZOV_FAMILY("QF"), ZOV_FAMILY("TT")};
#undef ZOV_FAMILY

// The sample discs have 13 vehicles; one more lies past the files' ends.
constexpr uint16_t kVehicles = 14;

void CheckTitles(uint16_t titleCount) {
    if (titleCount > g_pArticleList.size()) std::abort();
}

void WalkCategory(uint16_t mode, uint8_t category) {
    int symptoms = 0, systems = 0, others = 0;
    (void)BuildTsbFacetLists(mode, category, symptoms, systems, others);
    // The counts name the entries built; a build that failed early leaves the lists as they were.
    if (size_t(symptoms) > TsbSymptomList.size() || size_t(systems) > TsbSystemList.size() ||
        size_t(others) > TsbOtherList.size())
        std::abort();
    // Every facet built is chosen.
    TsbFilterState filter;
    int position = 0;
    const auto choose = [&position](FilterTable& table, const std::vector<CodeNameEntry>& list, int count) {
        for (int i = 0; i < count && position < kFilterPositions; ++i)
            table[size_t(position++)] = list[size_t(i)].code;
    };
    choose(filter.symptoms, TsbSymptomList, symptoms);
    choose(filter.systems, TsbSystemList, systems);
    choose(filter.others, TsbOtherList, others);
    for (bool selectAll : {false, true}) {
        g_navigationState.selectAll = selectAll;
        uint16_t titleCount = 0;
        (void)BuildTsbTitleList(false, mode, category, filter, titleCount);
        CheckTitles(titleCount);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(kFiles);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareDiscDrive();
    fuzz::DiscInput input(kFiles, data, size);
    if (!input.valid()) return 0;
    if (!fuzz::OpenDiscVehicleIndexes()) return 0;
    g_navigationState = NavigationState();
    // The rest of the selector and the input's length choose the vehicle, so that every one is reached.
    g_nVehicleIndex = uint16_t(1 + (input.choice() + size) % kVehicles);
    for (uint16_t mode : {kListBulletins, kListQuickFix, kListTechTips}) {
        g_navigationState.listMode = mode;
        int categories = 0;
        (void)BuildTsbCategoryList(mode, categories);
        if (size_t(categories) > TsbCategoryList.size()) std::abort();
        const std::vector<CodeNameEntry> categoryList(TsbCategoryList.begin(),
                                                      TsbCategoryList.begin() + categories);
        for (const CodeNameEntry& category : categoryList)
            WalkCategory(mode, category.code);
        uint16_t titleCount = 0;
        (void)BuildTsbTitleList(true, mode, 0, g_tsbFilterState, titleCount);
        CheckTitles(titleCount);
    }
    fuzz::ReleaseDiscVehicles();
    return 0;
}
