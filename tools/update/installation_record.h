// The installation whose programs an update replaces, found from the two names that the viewer passes
// to UPDATE.EXE: the setup INI (a plain name, so it lies in the Windows directory) and the viewer's
// section in it. The section's ProgramPath is the program directory and its VersionNumber the
// installed version; HOST.INI [Version] Package of the host directory (the workstation INI's
// [Paths] HostDirectory, the workstation INI being the section's WorkstationFile) repeats that
// version, and the start-up of a network workstation compares the two.
//
// Nothing here reports; failures give a reason.
#pragma once

#include <QString>
#include <optional>

namespace update {

struct InstallationRecord {
    QString setupIni;
    QString section;
    QString programDirectory;  // DOS path, no trailing backslash
    QString hostIni;           // DOS path of HOST.INI; empty when the installation has none
    QString version;           // as installed, may be empty
};

std::optional<InstallationRecord> FindInstallation(const QString& setupIni, const QString& section,
                                                   QString* error);

// Writes the version into the setup INI and, when there is one, HOST.INI.
bool RecordVersion(const InstallationRecord& installation, const QString& version, QString* error);

}  // namespace update
