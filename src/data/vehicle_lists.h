// The selection lists of the vehicle database and their entries. The lists are owned by the
// vehicle-database module (vehicle_database.h, vehicle_index_files.h): each build replaces its own
// list, a build that fails keeps the entries reached so far, and FreeVehicleLists empties them all.
// Screens read them directly.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "data/vehicle_code.h"

inline constexpr int kShortNameLength = 24;
inline constexpr int kLongNameLength = 40;
inline constexpr int kArticleTitleLength = 90;

// Years, makes, categories and sections: the name is NUL-padded and not NUL-ended when all 24
// characters are used.
struct CodeNameEntry {
    std::array<char, kShortNameLength> name{};
    uint8_t code = 0;

    QByteArray nameBytes() const;  // up to the first NUL
    QString nameText() const;      // code page 1252
};

// Models, model groups and the models of a group.
struct ModelNameEntry {
    std::array<char, kLongNameLength> name{};
    VehicleCode code;

    QByteArray nameBytes() const;
    QString nameText() const;
};

// Article and bulletin titles; the number is the 1-based record of the article index files.
struct ArticleTitleEntry {
    std::array<char, kArticleTitleLength> title{};
    uint32_t articleNumber = 0;

    QByteArray titleBytes() const;
    QString titleText() const;
    friend bool operator==(const ArticleTitleEntry&, const ArticleTitleEntry&) = default;
};

extern std::vector<CodeNameEntry> g_pYearList;
extern std::vector<CodeNameEntry> g_pMakeList;
extern std::vector<ModelNameEntry> g_pModelList;  // models, or model groups
extern std::vector<ModelNameEntry> g_pGroupModelList;
extern std::vector<CodeNameEntry> g_pCategoryList;
extern std::vector<CodeNameEntry> g_pSectionList;
// The title list. Its count is the caller's (the title count it passes to the builders); in the
// large form the list holds its allocated number of entries, of which the count are in use.
extern std::vector<ArticleTitleEntry> g_pArticleList;

// Compares two fixed-width names as text without regard to case (A to Z as a to z): a name that is
// the beginning of another sorts first. Negative, 0 or positive.
int CompareNamesNoCase(const char* a, const char* b, int width);

// Every list of the vehicle database emptied and its memory given back.
void FreeVehicleLists();
