// The flat index files of the three bulletin families (service bulletins INDEX*, quick fixes QF*,
// tech tips TT*), little-endian, bit maps most significant bit first:
//   4B  4 bytes a vehicle: the bulletin categories the vehicle has
//   5B  5 bytes a vehicle: first record of 6 and their count
//   6   19 bytes: category, then the symptom, system and other maps of the vehicle's bulletins
//   5C  6 bytes a vehicle: first entry of 7B and their count
//   7B  4 bytes: a bulletin number (the bulletin's record in 9 and 3B)
//   9   5 bytes a bulletin: first record of 10 and their count
//   10  19 bytes: as 6, for the bulletin itself
//   3B  86 bytes a bulletin: article name, offset and count of its lines in 20, number, title
//   20  the lines: vehicle index (2 bytes), a text of at most 38 characters and a line feed
// Bulletins are numbered per family in the order given. Vehicle indexes must have been assigned.
#pragma once

#include <QString>

#include "disc_files.h"
#include "sample_set.h"

namespace samplekit {

constexpr int kBulletinIndexLength = 86;
constexpr int kFacetRecordLength = 19;
constexpr int kMostFacets = 48;
constexpr int kLongestBulletinLine = 38;

// "INDEX", "QF" or "TT".
QString BulletinFilePrefix(BulletinFamily family);

bool WriteBulletinFiles(const SampleSet& set, NamedFiles* out, QString* error);

}  // namespace samplekit
