/*
 * Follows a PROM's successors from record to record and formats each as one tab-separated line.
 * BuildSupersessionChain() reuses a single CPromRecord: it is turned into an entry first and then
 * replaced by its successor.
 */
#include "screens/prom/prom_chain.h"

#include <algorithm>

#include "screens/prom/prom_year_files.h"

QString ChainStatusText(uint16_t releaseStatus) {
    static const char* const kTexts[] = {"DESIGN_LEVEL", "FIELD_FIX_ONLY", "INITIAL_RELEASE", "SUPERCESSION"};
    // The status is the position in the table: 0 gives "DESIGN_LEVEL", 3 "SUPERCESSION", and 4 or
    // more "UNKNOWN".
    return releaseStatus < std::size(kTexts) ? QLatin1String(kTexts[releaseStatus])
                                             : QStringLiteral("UNKNOWN");
}

QString FormatChainLine(const CPromRecord& record) {
    const QChar tab = QLatin1Char('\t');
    return record.ModelYear + tab + record.BroadcastCode + QLatin1Char('/') + record.ExternalId + tab +
           record.ScanToolId + tab + record.PromNumber + tab + FormatCalibrationDate(record.CalibrationDate) +
           tab + record.EcmNumber + tab + ChainStatusText(record.ReleaseStatus);
}

std::vector<PromChainEntry> BuildSupersessionChain(uint32_t recordNumber, int yearRef) {
    std::vector<PromChainEntry> chain;
    CPromRecord record;
    if (!LookupPromRecord(recordNumber, yearRef, record)) return chain;
    while (int(chain.size()) < kMostChainEntries) {
        PromChainEntry entry{record.RecordNumber, record.YearRef, FormatChainLine(record)};
        // The text is compared as well as the record's identity, so a different record that would
        // show the same line also ends the chain.
        const bool seen = std::any_of(chain.begin(), chain.end(), [&](const PromChainEntry& e) {
            return e.line == entry.line ||
                   (e.recordNumber == entry.recordNumber && e.yearRef == entry.yearRef);
        });
        if (seen) break;
        chain.push_back(entry);
        // The lookup takes the code from record and puts the successor in its place, so the entry
        // has to be stored before this call.
        if (!record.HasSuccessor || !LookupPromRecordByCode(record)) break;
    }
    return chain;
}
