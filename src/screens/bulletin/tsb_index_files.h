// The flat bulletin index files of the current vehicle (g_nVehicleIndex) in the vehicle data
// directory, in three families chosen by the list mode: QF for Quick Fix, TT for Tech Tips, INDEX
// for the bulletins. This file builds the vehicle's bulletin categories and the symptoms, systems
// and others of one category; names come from INDEX2.IDX through the vehicle database, which must
// be open. Results are 0 or a TsbIndexCode (error source Index); a failure returns at once with the
// entries reached so far and every file closed. A record the file does not hold whole is the
// file's read code.
#pragma once

#include <QString>
#include <vector>

#include "data/vehicle_lists.h"

enum TsbIndexCode : int {
    kTsbNoMemory = 7015,
    kTsbOpen4B = 7107,
    kTsbSeek4B = 7108,
    kTsbRead4B = 7109,
    kTsbOpen5B = 7110,
    kTsbSeek5B = 7111,
    kTsbRead5B = 7112,
    kTsbOpen6 = 7113,
    kTsbSeek6 = 7114,
    kTsbRead6 = 7115,
    kTsbOpen5C = 7116,
    kTsbSeek5C = 7117,
    kTsbRead5C = 7118,
    kTsbOpen7B = 7119,
    kTsbSeek7B = 7120,
    kTsbRead7B = 7121,
    kTsbOpen9 = 7122,
    kTsbSeek9 = 7123,
    kTsbRead9 = 7124,
    kTsbOpen10 = 7125,
    kTsbSeek10 = 7126,
    kTsbRead10 = 7127,
    kTsbOpen3B = 7128,
    kTsbSeek3B = 7129,
    kTsbRead3B = 7130,
    kTsbOpen20 = 7131,
    kTsbNoTitles = 7132,
    kTsbSeek20 = 7164,
    kTsbRead20 = 7165,
    kTsbNoCategories = 7211,
    kTsbNoSymptoms = 7212,
    kTsbNoSystems = 7213,
    kTsbNoOthers = 7214,
};

inline constexpr int kTsbCategoryCodes = 32;
inline constexpr int64_t kTsbFacetRecordLength = 19;

extern std::vector<CodeNameEntry> TsbCategoryList;
extern std::vector<CodeNameEntry> TsbSymptomList;
extern std::vector<CodeNameEntry> TsbSystemList;
extern std::vector<CodeNameEntry> TsbOtherList;

// "QF4B.IDX" for Quick Fix and suffix "4B", and so on.
QString TsbFileName(uint16_t listMode, const char* suffix);

int BuildTsbCategoryList(uint16_t listMode, int& count);
// Others only in list mode 1; in the other modes their count is 0.
int BuildTsbFacetLists(uint16_t listMode, uint8_t categoryCode, int& symptomCount, int& systemCount,
                       int& otherCount);
