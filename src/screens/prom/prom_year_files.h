// The open model year of the PROM screens: one year's roms.idx held open for the process, with the
// year's RPO and ECM files (rpo_ecm_index.h). The PROM Selection screen opens the year and closes
// it when it goes; a look-up of a record of another year moves the PROM file to that year. One
// thread. Faults are reported (source 4 file exceptions, program error 2 for a year opened by a
// look-up) and the look-up gives false with its target unchanged.
#pragma once

#include <QString>
#include <cstdint>

#include "screens/prom/prom_record.h"

// Opens the four-digit year's roms.idx, then its RPO file and, when that opened, its ECM file.
// True only when all three opened.
bool OpenPromYearFiles(const QString& year);
void ClosePromYearFiles();
// The open year's reference, or kNoYear.
int OpenPromYear();

// Reads record recordNumber (from 1) of the year; record 0 and a record the file does not hold
// whole are failures.
bool LookupPromRecord(uint32_t recordNumber, int yearRef, CPromRecord& record);
// Replaces the record by the PROM whose key is its successor key, searched from the record's own
// place to the end of the file and then from the start. False when it has no successor, the key
// names no year or no record has it.
bool LookupPromRecordByCode(CPromRecord& record);
