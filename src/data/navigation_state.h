// Where the user is below the chosen vehicle: category, section and title, the kind of title list
// and the article to open. The category, sections and bulletin screens write it and post a command
// to the frame; the frame, its status bar and the article documents read it. The program owns one
// instance, g_navigationState.
#pragma once

#include <QString>
#include <cstdint>

// What the title list holds, and so which article index file names its articles.
enum ListMode : uint16_t {
    kListArticles = 0,
    kListBulletins = 1,
    kListQuickFix = 2,
    kListPrefixedBulletins = 3,  // bulletins of a make with a number prefix, or of an equipment maker
    kListEquipmentBulletins = kListPrefixedBulletins,
    kListTechTips = 6,
};

// categoryIndex of "every category".
inline constexpr int16_t kAllCategories = 255;

struct NavigationState {
    int16_t categoryIndex = -1;  // into g_pCategoryList; kAllCategories; -1 none
    int16_t sectionIndex = -1;   // into g_pSectionList; -1 none
    uint16_t titleIndex = 0;     // the chosen title in the title list
    uint16_t categoryCount = 0;  // entries of g_pCategoryList
    uint8_t categoryCode = 0;    // 0 for every category
    QString categoryTitle;
    QString sectionTitle;
    bool tsbCategory = false;  // the category title contains "TSB"
    uint16_t listMode = kListArticles;
    bool tsbNumberListing = false;  // bulletins listed by number; cleared by every category choice
    bool selectAll = false;         // the bulletin filter selects everything; set by every category choice
    uint16_t titleCount = 0;        // entries of the title list
    QString chosenTitle;            // at most 90 characters
    QString chosenFileName;         // 8.3 name of the chosen article
};

extern NavigationState g_navigationState;
