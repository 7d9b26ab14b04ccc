// The host of a network installation: a host directory in a shared folder that every workstation
// maps as its drive N. The host's own machine ($ZOV_HOME, or the home given) maps the folder the same
// way, so the host directory is N:\ZOV for all of them.
//
// The host directory is a full installation of the programs, the libraries and the index files (in
// INDEXES, where the workstation setup looks for them), plus what the workstation setup reads:
// COPYLIST.INI (what a minimum and a standard workstation copy, the index files marked for the data
// update), DELLIST.INI, Wspklist.ini, BTI.INI, and the users and usage files of the User List with
// their number of slots. ZOV.INI says that the programs run as network workstations. While the host
// is laid out, repairlck.ini is held so that no workstation setup runs meanwhile.
//
// Running it again keeps every setting that is there and follows the discs, as the single-PC
// installation does; the copy list gains the files that are new.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "installation.h"

namespace installer {

inline constexpr char16_t kHostDrive = u'N';
// The host directory inside the shared folder, and as the programs name it.
inline const char kHostFolderName[] = "ZOV";
QString HostDirectoryDos();  // N:\ZOV

struct HostRequest {
    QString home;          // the host's machine (real folder)
    QString sharedFolder;  // real folder that the workstations map as drive N
    QStringList discFolders;
    QString programsFolder;
    int slotCount = 10;  // workstations the User List can show
};

InstallResult InstallHost(const HostRequest& request);

}  // namespace installer
