/*
 * Answers the sections screen's questions from the settings, the section list and
 * g_navigationState. Names are compared without trailing blanks and regardless of case, and the
 * loops stop at the smaller of count and the list's size, so a count that is too large does no
 * harm. The functions that list sections keep each row's position in the full list, and the
 * finders return such positions, not rows. GetSectionScreenCommand alone changes shared state: it
 * sets the list mode that goes with the command it returns.
 */
#include "screens/sections/section_choice.h"

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "platform/ini_file.h"
#include "screens/sections/category_buttons.h"
#include "screens/sections/category_navigation.h"
#include "shared/app_paths.h"

namespace {

constexpr int kSettingLength = 80;
const QString kPromSection = QStringLiteral("ECM/PROM");
const QString kBulletinSection = QStringLiteral("TECH SERVICE BULLETINS");
const QString kQuickFixSection = QStringLiteral("QUICK FIX");
const QString kTechTipsSection = QStringLiteral("TECH TIPS");

// A missing key reads as FALSE, and so does another value such as "1" or "YES".
bool IsTrue(const QString& section, const QString& key) {
    return platform::GetProfileString(GetZovIniPath(), section, key, QStringLiteral("FALSE"))
               .left(kSettingLength)
               .compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

bool Is(const QString& name, const QString& special) {
    return name.compare(special, Qt::CaseInsensitive) == 0;
}

QString TrimmedName(const CodeNameEntry& entry) {
    QString name = entry.nameText();
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

}  // namespace

SectionScreenSettings ReadSectionScreenSettings() {
    return {IsTrue(QStringLiteral("Category Screen"), QStringLiteral("CategoryOnTitleScreen")),
            IsTrue(QStringLiteral("Section Screen"), QStringLiteral("UseDropDowns"))};
}

// UseDropDowns has no say here while the categories are off; the dialog itself then reads it to
// choose between list and drop-down for template 151.
int SectionsTemplateFor(const SectionScreenSettings& settings) {
    if (!settings.categoryOnTitleScreen) return kSectionsOnlyTemplate;
    return settings.useDropDowns ? kDropDownsTemplate : kCategoryListsTemplate;
}

bool IsOwnScreenSection(const QString& name) {
    return Is(name, kPromSection) || Is(name, kBulletinSection) || Is(name, kQuickFixSection) ||
           Is(name, kTechTipsSection);
}

// Returns -1 for an entry that was left out. With BRAKES, QUICK FIX and ENGINE listed by
// ListedSections, entries is {0, 2}: RowOf(2) is 1 and RowOf(1) is -1.
int SectionRows::RowOf(int entry) const {
    for (size_t row = 0; row < entries.size(); ++row) {
        if (entries[row] == entry) return int(row);
    }
    return -1;
}

SectionRows ListedSections(const std::vector<CodeNameEntry>& sections, int count) {
    SectionRows listed;
    for (int i = 0; i < count && i < int(sections.size()); ++i) {
        const QString name = TrimmedName(sections[size_t(i)]);
        if (IsOwnScreenSection(name)) continue;
        listed.rows << name;
        // Rows and entries must grow together, since RowOf takes an index in one as the index in
        // the other.
        listed.entries.push_back(i);
    }
    return listed;
}

SectionRows ListedSectionsWithOwnScreens(const std::vector<CodeNameEntry>& sections, int count,
                                         bool skipQuickFix) {
    SectionRows listed;
    for (int i = 0; i < count && i < int(sections.size()); ++i) {
        const QString name = TrimmedName(sections[size_t(i)]);
        if (skipQuickFix && Is(name, kQuickFixSection)) continue;
        listed.rows << name;
        listed.entries.push_back(i);
    }
    return listed;
}

OwnScreenSections FindOwnScreenSections(const std::vector<CodeNameEntry>& sections, int count) {
    OwnScreenSections found;
    for (int i = 0; i < count && i < int(sections.size()); ++i) {
        const QString name = TrimmedName(sections[size_t(i)]);
        found.prom = found.prom || Is(name, kPromSection);
        found.bulletins = found.bulletins || Is(name, kBulletinSection);
        found.quickFix = found.quickFix || Is(name, kQuickFixSection);
        found.techTips = found.techTips || Is(name, kTechTipsSection);
    }
    return found;
}

int FindSectionBeginning(const std::vector<CodeNameEntry>& sections, int count, const QString& text) {
    for (int i = 0; i < count && i < int(sections.size()); ++i) {
        if (TrimmedName(sections[size_t(i)]).startsWith(text, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

// Empty text must be turned away first, because every name begins with it and the first section
// would be found.
int FindSectionByText(const std::vector<CodeNameEntry>& sections, int count, const QString& text) {
    if (text.isEmpty()) return -1;
    int firstBeginning = -1;
    for (int i = 0; i < count && i < int(sections.size()); ++i) {
        const QString name = TrimmedName(sections[size_t(i)]);
        if (name.compare(text, Qt::CaseInsensitive) == 0) return i;
        // The search goes on after a first partial match, as a whole match may follow: for "AIR"
        // with AIR BAGS at 0 and AIR at 2 the result is 2, not 0.
        if (firstBeginning < 0 && name.startsWith(text, Qt::CaseInsensitive)) firstBeginning = i;
    }
    return firstBeginning;
}

QString SectionsLabelText(const QString& categoryTitle, int categoryIndex, bool categoriesOnScreen) {
    if (categoryIndex == kAllCategories) return QString();
    const QString title = DoubleFirstAmpersand(categoryTitle);
    if (!title.isEmpty() && !categoriesOnScreen) return QStringLiteral("Sections for ") + title;
    return QStringLiteral("Sections");
}

unsigned GetSectionScreenCommand() {
    NavigationState& state = g_navigationState;
    // Tested before the title, because sectionTitle can still hold text while no section is
    // chosen.
    if (state.sectionIndex < 0) {
        state.listMode = kListArticles;
        return kSectionsCommand;
    }
    const QString& title = state.sectionTitle;
    // This branch leaves listMode as it was; the others set it.
    if (Is(title, kPromSection)) return kPromSelectionCommand;
    if (Is(title, kBulletinSection)) {
        state.listMode = g_currentVehicle.makePrefix == 1 ? kListPrefixedBulletins : kListBulletins;
        return kBulletinFilterCommand;
    }
    if (Is(title, kQuickFixSection)) {
        state.listMode = kListQuickFix;
        return kBulletinFilterCommand;
    }
    if (Is(title, kTechTipsSection)) {
        state.listMode = kListTechTips;
        return kBulletinFilterCommand;
    }
    state.listMode = kListArticles;
    return kSectionsCommand;
}
