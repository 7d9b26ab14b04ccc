// What the installation knows of its discs, set again on every run from the survey: DATASRC.INI
// (one data source section per product), DISCINFO.TXT (the silk-screen descriptions of every disc
// the labels describe), the CD-ROM drive letters of the setup INI and the data paths of the shared
// INI, each product's disc roots and sequence number in the shared INI, and its version in HOST.INI.
//
// A product's index files are copied to its code under the index directory (PROM files to
// <code>\PROM), which is what DestIndexPath and DestPromIndexPath say.
#pragma once

#include <QStringList>

#include "disc_survey.h"
#include "installation.h"

namespace installer {

void WriteDiscFiles(const Layout& layout, const Survey& survey, const QList<InstalledProduct>& products,
                    QStringList* failures);

// Where a product's index files and PROM files go, relative to the index directory ("NONE" when
// its discs have none).
QString DestIndexPath(const InstalledProduct& installed);
QString DestPromIndexPath(const InstalledProduct& installed);

}  // namespace installer
