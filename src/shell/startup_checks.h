// The checks of the start-up that compare what is installed with what the host directory expects.
// Each reports its own failure; the caller only acts on the result.
#pragma once

// Network workstation: the package version of the setup INI against HOST.INI [Version] Package.
// False after error 124 (versions differ) or 122 (a product string is missing).
bool CheckPackageVersion();

// Network workstation: for every product key whose HOST.INI version differs from the shared INI's
// SequenceNumber, runs the setup program's data update once.
void CheckDataUpdate();

// Every library that DLLLIST.ini lists goes through the minimum-version check; findings are logged.
void CheckInstalledDlls();
