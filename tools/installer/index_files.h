// Copies each product's index files (and PROM files) from its discs to the index directory, where
// the data sources say they lie. Every file of the disc's index directory is copied, whole or not at
// all, keeping its date and time; a file that two given discs carry comes from the lower disc
// number. A product whose discs given carry none of its index files gets a note, not a failure.
#pragma once

#include <QStringList>

#include "disc_survey.h"
#include "installation.h"

namespace installer {

void CopyIndexFiles(const Layout& layout, const QList<InstalledProduct>& products, QStringList* failures,
                    QStringList* notes);

// Where the product's index files are copied to (a DOS directory); empty when it has none.
QString IndexDestination(const Layout& layout, const InstalledProduct& installed);

}  // namespace installer
