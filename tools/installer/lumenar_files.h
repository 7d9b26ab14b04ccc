// The host directory's files of the Lumenar help: lumenar.ini (the sections screen's help buttons),
// ADVERT.INI (the advertisers of the Lumenar menu) and the buttons' pictures (.BMP). A disc carries
// them in its products' Lumenar directory, beside the help files (.HLP) that stay on the disc. Each
// is copied into the host directory when no file of its name is there, so a run never replaces what
// an administrator has changed; a disc whose Lumenar directory holds none of them adds nothing.
#pragma once

#include <QStringList>

#include "disc_survey.h"
#include "installation.h"

namespace installer {

void InstallLumenarFiles(const Layout& layout, const QList<InstalledProduct>& products, QStringList* failures,
                         QStringList* notes);

}  // namespace installer
