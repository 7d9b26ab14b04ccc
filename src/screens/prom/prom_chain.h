// The supersession list's data: the start PROM and each PROM that supersedes the one before, as
// the list shows them. The walk ends at a PROM without successor, at a successor that cannot be
// found, at a line already listed (a chain that leads back), at a PROM already visited and in any
// case after kMostChainEntries, so that no data can make it run on. It moves the open PROM file
// (prom_year_files.h) to whatever year the chain reaches.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "screens/prom/prom_record.h"

inline constexpr int kMostChainEntries = 256;

struct PromChainEntry {
    uint32_t recordNumber = 0;
    int yearRef = kNoYear;
    QString line;  // tab-separated columns
};

// "DESIGN_LEVEL" ... "UNKNOWN".
QString ChainStatusText(uint16_t releaseStatus);
// Year, BCC/external ID, scan-tool ID, PROM number, date, ECM number and status, tab-separated.
QString FormatChainLine(const CPromRecord& record);
// Empty when the start record cannot be read.
std::vector<PromChainEntry> BuildSupersessionChain(uint32_t recordNumber, int yearRef);
