// The vehicle's flat index files: with any one of the vehicle files or flat indexes damaged, the
// years, makes and models are listed and one vehicle of them (chosen by the input) is walked through
// its categories, sections, titles and article file names; each build ends in its result with its
// list's count matching.
#include <cstdlib>

#include "data/article_list.h"
#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "fuzz_disc.h"
#include "fuzz_vehicles.h"

namespace {

const fuzz::DiscFile kFiles[] = {
    {"INDEX", "INDEX43.IDX"}, {"INDEX", "INDEX5A.IDX"}, {"INDEX", "INDEX7A.IDX"},
    {"INDEX", "INDEX3A.IDX"}, {"INDEX", "INDEX3B.IDX"}, {"INDEX", "QF3B.IDX"},
    {"INDEX", "TT3B.IDX"},    {"INDEX", "VEHICLE.DAT"}, {"INDEX", "INDEX2.IDX"},
};

// Enough of each list to reach every vehicle of the samples, few enough to keep inputs quick.
constexpr int kMostWalked = 16;

void WalkArticles(uint16_t titleCount) {
    if (titleCount > g_pArticleList.size()) std::abort();
    for (uint16_t i = 0; i < titleCount && i < kMostWalked; ++i) {
        QString name;
        for (uint16_t mode : {kListArticles, kListBulletins, kListQuickFix, kListTechTips})
            (void)ReadArticleIndexRecord(g_pArticleList[i].articleNumber, mode, name);
    }
}

void WalkVehicle(uint8_t year, uint8_t make, VehicleCode model) {
    int categories = 0;
    if (BuildVehicleCategoryList(year, make, model, categories) != 0) return;
    if (size_t(categories) != g_pCategoryList.size()) std::abort();
    const std::vector<CodeNameEntry> categoryList = g_pCategoryList;
    for (const CodeNameEntry& category : categoryList) {
        int sections = 0;
        (void)BuildCategorySectionList(category.code, sections);
        if (size_t(sections) != g_pSectionList.size()) std::abort();
        const std::vector<CodeNameEntry> sectionList = g_pSectionList;
        for (const CodeNameEntry& section : sectionList) {
            int count = 0;
            (void)CountSectionArticles(section.code, count);
            uint16_t titleCount = 0;
            (void)BuildArticleList(section.code, titleCount);
            WalkArticles(titleCount);
        }
    }
    uint16_t titleCount = 0;
    (void)BuildAllSectionsArticleList(titleCount);
    WalkArticles(titleCount);
    // An article number that the files do not hold is refused, not read.
    QString name;
    for (uint32_t number : {0u, 0xFFFFFFFFu})
        if (ReadArticleIndexRecord(number, kListArticles, name) == 0) std::abort();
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
    // The vehicles of the samples in list order, and the one to walk.
    const int chosen = input.choice() % kMostWalked;
    int vehicle = 0;
    fuzz::ForEachListedVehicle(kMostWalked, [&](uint8_t year, uint8_t make, VehicleCode model) {
        if (vehicle++ % kMostWalked == chosen) WalkVehicle(year, make, model);
    });
    fuzz::ReleaseDiscVehicles();
    return 0;
}
