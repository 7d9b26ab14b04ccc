// The service index files of a disc. In the PROM index directory: for each model year Y the flat
// files Yroms.idx (473-byte PROM records in the order given), Yrpo0.idx (67-byte RPO texts) and
// Yecm0.idx (71-byte ECM text lines), the record file PROMIDX.IDX (71 bytes: which PROMs fit which
// vehicle, engine, scan-tool ID and broadcast code) and the record file TSBLKUP.IDX (30 bytes: the
// article of a service bulletin by division and number). In the vehicle data directory: the record
// file CARBIDX.IDX (20 bytes: the article of a carburettor part number).
#pragma once

#include <QByteArray>
#include <QString>

#include "disc_files.h"
#include "sample_set.h"

namespace samplekit {

constexpr int kPromRecordLength = 473;
constexpr int kRpoRecordLength = 67;
constexpr int kEcmRecordLength = 71;
constexpr int kPromIndexRecordLength = 71;
constexpr int kBulletinLookupLength = 30;
constexpr int kCarburettorRecordLength = 20;
constexpr int kFirstModelYear = 1980;

// The model-year code of a year (its first character of PROM keys), or 0 for a year without one.
char ModelYearCode(int year);

bool WritePromFiles(const SampleSet& set, NamedFiles* out, QString* error);
bool WriteBulletinLookupFile(const SampleSet& set, NamedFiles* out, QString* error);
bool WriteCarburettorFile(const SampleSet& set, NamedFiles* out, QString* error);

}  // namespace samplekit
