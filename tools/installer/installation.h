// The single-PC installation that zov-install lays out in a home folder ($ZOV_HOME) from the labels
// of the disc folders given, and what each part of it writes.
//
// Layout of a fresh installation (DOS paths; an existing one keeps the paths its INI files name):
//   machine.ini            drive C = home/c, one CD-ROM drive per disc folder (D, E, ...)
//   C:\WINDOWS             the family INI DIZIZIRU.INI, the setup INI and the shared INI, which is
//                          also the workstation INI (the setup INI's WorkstationFile names it)
//   C:\ZOV                 host, program and workstation directory: ZOV.INI, HOST.INI, erreport.ini,
//                          DLLLIST.ini, DATASRC.INI, QDCDREG.INI, DISCINFO.TXT, ZOVBTN.INI; the
//                          product and resolution libraries, the library files whose presence and
//                          version the programs check, ZOV.EXE and DRAVLIN.EXE copied from the build;
//                          lumenar.ini, ADVERT.INI and the help buttons' pictures from the discs'
//                          Lumenar directories; SNAPSHOT\; annot.dat and sound files when the
//                          viewer has made them
//   C:\ZOV\INDEX\<code>    each product's index files, copied from its disc (PROM files in PROM\)
//
// Running again keeps every file and every setting that is there: settings are only added where
// missing. What follows the discs is set again: drive letters, data paths, disc roots, data sources,
// disc descriptions, sequence numbers, versions and the copied index files.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class ResourceLibrary;
}

namespace installer {

struct InstallRequest {
    QString home;             // real folder
    QStringList discFolders;  // real folders, in drive order
    QString programsFolder;   // the build's bin folder: libraries and programs
    // Where a fresh installation puts its host and program directory, and the folder of the index
    // files in it (an existing installation keeps what its INI files name).
    QString hostDirectory = QStringLiteral("C:\\ZOV");
    QString indexFolder = QStringLiteral("INDEX");
    QString scanToolDevice;  // when set: COM1 is this device and the scan tool is enabled on it
    QString edition;         // when set: the edition (edition.h) that ZOV.INI is switched to
};

struct InstallResult {
    QString error;      // one line; empty on success
    QStringList notes;  // what was installed, and warnings
};

// Nothing in the home changes when a folder is no disc (or any other check before the first write
// fails); a failure after that leaves what was written so far.
InstallResult Install(const InstallRequest& request);

// The installation's places, as its INI files now name them (DOS paths without trailing backslash).
struct Layout {
    QString hostDirectory;
    QString programDirectory;
    QString workstationDirectory;
    QString indexDirectory;
    QString setupIni;  // bare names: they lie in the Windows directory
    QString setupSection;
    QString sharedIni;
};

// The product library strings the installation is made from.
struct ProductStrings {
    QString title;
    QString setupIni;
    QString setupSection;
    QString sharedIni;
    QStringList resolutionLibraries;
    QString softwareCode;
    QStringList productKeys;
};
ProductStrings ReadProductStrings(const platform::ResourceLibrary& library);

// The version of this build, as the package version of HOST.INI and the setup INI.
QString PackageVersion();

}  // namespace installer
