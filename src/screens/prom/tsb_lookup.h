// The article of a bulletin that a PROM comment names ("95-02-02" or "95-02-02(HARLAN)"), found in
// TSBLKUP.IDX of the PROM index directory by division code and number. The division code comes from
// DAVUVIR.INI: [Division to Code] of the division in parentheses (default "1"), else [Unmapped Codes]
// of the PROM's first division (default the division itself, "1" when the PROM names none).
//
// On success g_navigationState names the article (its chosen title emptied) and the result is 0. A
// superseded bulletin asks first and names its successor's article; Cancel gives -1. Not found: a
// database fault is reported with the path, a missing bulletin is told in a box owned by owner; -1.
#pragma once

#include <QString>

#include "screens/prom/prom_record.h"

class QWidget;

int LookupTsbBulletin(const QString& bulletinText, const CPromRecord& prom, QWidget* owner);

// The parts of a bulletin text: the letters and digits before "(", and the division text inside.
struct BulletinParts {
    QString number;
    QString division;
};
BulletinParts SplitBulletinText(const QString& text);
