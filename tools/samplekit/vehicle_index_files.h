// The per-vehicle flat index files of a disc, little-endian, addressed by vehicle index:
// INDEX43.IDX (256 bytes a vehicle: the sections of each of 32 categories as bits), INDEX5A.IDX
// (6 bytes: the vehicle's first INDEX7A.IDX record and their count), INDEX7A.IDX (5 bytes: article
// number and section code) and INDEX3A.IDX (64 bytes an article: file name and title). A vehicle
// gets the special sections (bulletins, quick fixes, tech tips, ECM/PROM) when it has such data.
#pragma once

#include <QString>

#include "disc_files.h"
#include "sample_set.h"

namespace samplekit {

constexpr int kCategoryBlockLength = 256;
constexpr int kVehicleEntryLength = 6;
constexpr int kArticleEntryLength = 5;
constexpr int kArticleIndexLength = 64;
constexpr int kMostEntriesPerVehicle = 13107;
constexpr int kCategories = 32;
constexpr int kSectionsPerCategory = 64;

// The special section names; a section whose name begins with one of them is special.
extern const char* const kSpecialSectionNames[4];  // bulletins, quick fix, tech tips, ECM/PROM

bool WriteVehicleIndexFiles(const SampleSet& set, NamedFiles* out, QString* error);

}  // namespace samplekit
