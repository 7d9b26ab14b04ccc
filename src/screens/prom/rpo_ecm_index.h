// The RPO texts (<year>rpo0.idx, 67-byte records) and ECM texts (<year>ecm0.idx, 71-byte records)
// of the model year that the PROM screens opened. One process-wide file of each kind, opened and
// closed with the year's PROM file (prom_year_files.h) and read by sequential search. Faults are
// reported as file exceptions (source 4) with the path; a look-up that fails gives the code itself
// as its text, so callers show the text whatever the result.
#pragma once

#include <QString>
#include <QStringList>

struct CRpoRecord {
    QString description;
};

struct CEcmEntry {
    QString description;
    QStringList lines;  // the further lines, in file order
};

bool OpenRpoIndex(const QString& year);
bool OpenEcmIndex(const QString& year);
void CloseRpoIndex();
void CloseEcmIndex();

// The description of the first record of the RPO code's first three characters.
bool LookupRpo(CRpoRecord& record, const QString& code);
// The "01" line of the ECM number as its description, its other lines in file order.
bool ReadEcmRecord(CEcmEntry& entry, const QString& ecmNumber);
