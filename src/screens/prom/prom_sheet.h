// The printed PROM information sheet, computed without widgets: the PROM's fields and the PROMs that
// supersede it, laid out on one page per copy. The supersession walk stops at the first PROM already
// printed, so a chain that leads back on itself ends.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "screens/prom/prom_information.h"
#include "screens/prom/prom_record.h"

struct PromSheetRow {
    QString modelYear, externalId, scanToolId, promNumber, calibrationDate, ecmNumber, releaseStatus;
};

// The successors of a PROM as its record names them, in chain order; readNext moves the record to
// its successor (false at the end).
template <typename ReadNext>
std::vector<CPromRecord> SupersessionChain(CPromRecord record, ReadNext readNext) {
    std::vector<CPromRecord> chain;
    QStringList seen{QString::fromLatin1(record.PromKey)};
    while (record.HasSuccessor && readNext(record)) {
        const QString key = QString::fromLatin1(record.PromKey);
        if (seen.contains(key)) break;
        seen << key;
        chain.push_back(record);
    }
    return chain;
}

PromSheetRow PromRowOf(const CPromRecord& record);

// Prints on the printer (an empty device: the default); the print-in-progress flag is cleared at the end.
void PrintPromSheet(const QString& device, const QString& driver, const QString& port, int copies,
                    const CPromRecord& record, const PromInformation& info, bool reread,
                    uint32_t recordNumber, int yearRef);
