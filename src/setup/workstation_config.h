// The workstation's configuration after an install or a data update: the shared INI that the
// viewer reads, the package version, the 3-D control library, the interface version of one product,
// the libraries beside an older viewer, the CD-audio driver entry and the record manager's client
// settings in BTI.INI. Failures are reported here; the callers only decide whether to go on.
#pragma once

#include <QString>

#include "setup/setup_session.h"

namespace setup {

// [Paths] IndexDirectory, HostDirectory, HostIndexDirectory, [Setup] Minimum and each product key's
// SequenceNumber, in that order; the first failed write reports 22964 and ends it.
bool WriteProductIni(const SetupSession& session, bool minimum, const QString& hostIndexDirectory,
                     const QString& indexDirectory);
// HOST.INI [Version] Package; an empty value reports 25312 and gives false (the value is still set).
bool GetPackageVersion(const SetupSession& session, QString* version);
// Copies CTL3D.DLL of the host into the system directory when it has none; a failed copy is reported.
bool InstallCtl3d(const SetupSession& session);
// Writes InterfaceVersion=100 into the file and section that the install library names (items 302,
// 303); a name that is not a plain file name, or a failed write, reports 22964.
bool WriteInterfaceVersion(const SetupSession& session);
// Deletes CRPE.DLL and CTL3D.DLL beside a viewer older than 1.4 (or missing) that DIZIZIRU.INI names,
// unless that is the host directory.
void RemoveLibrariesBesideOlderViewer(const SetupSession& session);
// SYSTEM.INI [mci] CDAudio=mcicda.drv when it is empty.
void EnsureCdAudioDriver();
// BTI.INI of the Windows directory: copied from the host when missing, else its options raised to
// their minimums (CMainFrame::AdjustBtrieveOptions); SharingOnLocalFiles becomes MultiEngine in both
// cases.
void UpdateBtrieveSettings(const SetupSession& session);
// The client options lower-cased, each option raised to its minimum and "/o" put in front when absent.
QString RaiseClientOptions(const QString& options);

}  // namespace setup
