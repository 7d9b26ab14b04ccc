// The edition an installation is of: the [Product] keys of ZOV.INI that the viewer reads once at
// start-up, given as "standard" or a comma-separated list of tsb, list-files, maintenance and
// olvenmark. An installation whose ZOV.INI asks for the list-file mode also gets the four vehicle
// list files in its program directory, copied from the index files of its main product on every run.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "disc_survey.h"
#include "installation.h"

namespace installer {

struct Edition {
    bool tsb = false;
    bool listFiles = false;
    bool maintenance = false;
    bool olvenmark = false;
};

// Nothing, and the reason, when a name is not an edition.
std::optional<Edition> ParseEdition(const QString& text, QString* error);

// Sets the edition keys of ZOV.INI (each one, so that an earlier edition does not linger).
void WriteEdition(const Layout& layout, const Edition& edition, QStringList* failures);

// When ZOV.INI asks for the list-file mode: copies YMMLIST.DAT, YEARSTR.DAT, MAKESTR.DAT and
// MODELSTR.DAT from the first product's copied index files into the program directory.
void CopyVehicleListFiles(const Layout& layout, const QList<InstalledProduct>& products,
                          QStringList* failures);

}  // namespace installer
