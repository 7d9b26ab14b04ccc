// The installation's settings files: the family INI, the setup INI, the shared INI (also the
// workstation INI), ZOV.INI, HOST.INI, erreport.ini and QDCDREG.INI. Every setting is only added
// where it is missing; the paths that the start-up copies from the setup INI into the shared INI,
// and the package version, are set on every run.
#pragma once

#include <QStringList>
#include <optional>

#include "disc_survey.h"
#include "installation.h"

namespace installer {

// Writes the INI files of the Windows directory (family, setup and shared INI) and gives the places
// they name; nothing when a place names no usable directory (the reason is in failures). Needs the
// installation's machine and the viewer's row of the product table. hostDirectory and indexFolder are
// where a fresh installation puts them.
std::optional<Layout> WriteLocations(const ProductStrings& strings, const QList<InstalledProduct>& products,
                                     const QString& hostDirectory, const QString& indexFolder,
                                     QStringList* failures);
// Writes ZOV.INI, HOST.INI, erreport.ini and QDCDREG.INI into the host directory, which exists.
void WriteHostSettings(const Layout& layout, const ProductStrings& strings, QStringList* failures);

// A directory as the programs use it: full DOS form, no trailing backslash but at a drive root;
// empty when it names no drive of the machine.
QString UsableDirectory(const QString& dosPath);

}  // namespace installer
