// The per-vehicle flat index files of the vehicle data directory, for the vehicle that
// LookupVehicle found (g_nVehicleIndex, 1-based): its categories (INDEX43.IDX), the sections of a
// category, the article titles of a section or of every regular section (INDEX5A.IDX,
// INDEX7A.IDX, INDEX3A.IDX), and the file name of an article (INDEX3A.IDX, or the bulletin files).
// Names come from INDEX2.IDX through the vehicle database's name slot.
//
// It belongs to the vehicle-database module: the lists are g_pCategoryList, g_pSectionList and
// g_pArticleList of vehicle_lists.h. Results are 0 or an IndexCode; a failed build keeps the
// entries reached so far with the count that matches them, and closes every file it opened.
#pragma once

#include <QString>
#include <cstdint>

#include "data/vehicle_code.h"

enum IndexCode : int {
    kIdxNoMemory = 7015,
    kIdxOpen5A = 7095,
    kIdxSeek5A = 7096,
    kIdxRead5A = 7097,
    kIdxOpen7A = 7098,
    kIdxSeek7A = 7099,
    kIdxRead7A = 7100,
    kIdxOpen3A = 7104,
    kIdxSeek3A = 7105,
    kIdxRead3A = 7106,
    kIdxNoTitles = 7132,
    kIdxOpen43 = 7200,
    kIdxSeek43 = 7201,
    kIdxRead43 = 7202,
    kIdxNoCategories = 7205,
    kIdxNoSections = 7206,
    kIdxOpenArticleIndex = 7221,
};

// Sections whose name begins with "TECH SERVICE BULLETIN", "QUICK FIX", "TECH TIPS" or "ECM/PROM"
// (case counts) have screens of their own; the 40-character name need not be NUL-ended.
bool IsSpecialSection(const char* name);

// Looks the vehicle up, then lists its categories in code order.
int BuildVehicleCategoryList(uint8_t year, uint8_t make, VehicleCode modelCode, int& count);
// The sections of one category (1 to 32) of the current vehicle, in code order.
int BuildCategorySectionList(uint8_t categoryCode, int& count);
// The articles of one section, after the titleCount entries already listed; the list is then
// sorted by title and cleared of repeated entries, and titleCount follows.
int BuildArticleList(uint8_t sectionCode, uint16_t& titleCount);
// The articles of every regular section in one large list, sorted and without repeats.
int BuildAllSectionsArticleList(uint16_t& titleCount);
// How many of the vehicle's article entries carry the section code.
int CountSectionArticles(uint8_t sectionCode, int& count);
// The 12-character file name of an article (1-based number) from the file of the list mode:
// bulletins INDEX3B.IDX, Quick Fix QF3B.IDX, Tech Tips TT3B.IDX, articles INDEX3A.IDX. When that
// file cannot be opened the vehicle files are closed as well.
int ReadArticleIndexRecord(uint32_t articleNumber, uint16_t listMode, QString& fileName);
