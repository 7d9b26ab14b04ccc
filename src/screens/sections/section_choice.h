// What the sections screen decides without its widgets: which of its three templates the settings
// ask for, which sections its list shows, which section a chosen text names, the label over the
// sections, the rows of the title list, and which screen the frame opens for a chosen section.
//
// ZOV.INI [Category Screen] CategoryOnTitleScreen and [Section Screen] UseDropDowns ("TRUE", any case)
// choose the template: neither 151 (sections only), the first 12155 (category and section lists),
// both 12157 (category and section drop-downs).
//
// The sections of their own screens (ECM/PROM, TECH SERVICE BULLETINS, QUICK FIX, TECH TIPS) are
// reached through buttons where the template has them, and listed as sections where it has none. The
// positions that the screen keeps (g_navigationState.sectionIndex) are those of g_pSectionList; rows
// map to them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "data/vehicle_lists.h"

inline constexpr int kSectionsOnlyTemplate = 151;
inline constexpr int kCategoryListsTemplate = 12155;
inline constexpr int kDropDownsTemplate = 12157;

// Frame commands for a chosen section.
inline constexpr unsigned kPromSelectionCommand = 32784;
inline constexpr unsigned kOpenArticleCommand = 32785;
inline constexpr unsigned kBulletinFilterCommand = 32791;

struct SectionScreenSettings {
    bool categoryOnTitleScreen = false;
    bool useDropDowns = false;
};
SectionScreenSettings ReadSectionScreenSettings();
int SectionsTemplateFor(const SectionScreenSettings& settings);

// The whole name is one of the four that have screens of their own (case ignored).
bool IsOwnScreenSection(const QString& name);

struct SectionRows {
    QStringList rows;
    std::vector<int> entries;  // the g_pSectionList position of each row

    int RowOf(int entry) const;
};
SectionRows ListedSections(const std::vector<CodeNameEntry>& sections, int count);
// Every section, those of their own screens included, but QUICK FIX when skipQuickFix.
SectionRows ListedSectionsWithOwnScreens(const std::vector<CodeNameEntry>& sections, int count,
                                         bool skipQuickFix);

// Which of the own-screen sections the category has, for their buttons.
struct OwnScreenSections {
    bool prom = false, bulletins = false, quickFix = false, techTips = false;
};
OwnScreenSections FindOwnScreenSections(const std::vector<CodeNameEntry>& sections, int count);
inline const QString kPromSectionName = QStringLiteral("ECM/PROM");
inline const QString kBulletinSectionName = QStringLiteral("TECH SERVICE BULLETINS");
inline const QString kQuickFixSectionName = QStringLiteral("QUICK FIX");
inline const QString kTechTipsSectionName = QStringLiteral("TECH TIPS");
// The first section whose name begins with the text (case ignored); -1 none.
int FindSectionBeginning(const std::vector<CodeNameEntry>& sections, int count, const QString& text);

// The section that a chosen text names: one whose whole name equals it (case ignored) wins; else the
// first whose name begins with it. -1 none.
int FindSectionByText(const std::vector<CodeNameEntry>& sections, int count, const QString& text);

// The label over the sections: empty for every category, "Sections for " and the category's title
// where the screen shows no categories, else "Sections". The title's first "&" shows as itself.
QString SectionsLabelText(const QString& categoryTitle, int categoryIndex, bool categoriesOnScreen);

// The command that the frame posts for the chosen section, with the list mode it needs.
unsigned GetSectionScreenCommand();
