// Minimum versions of the libraries, as DLLLIST.ini in the host directory lists them:
//   [DLLs Installed]  NumberOfFiles=n, File1..Filen = library names, and <library name>=minimum version
// A library older than its minimum is only logged (error 123); the caller decides what follows.
#pragma once

#include <QString>

// The FileVersion text of a file's version resource, commas turned into points.
enum class FileVersionAnswer { NoResource = 0, Found = 1, QueryFailed = 2 };
FileVersionAnswer GetFileVersionText(const QString& dosPath, QString* text);

// Whether an installed version text is older than a minimum, compared as text part by part (the first
// two parts only), so "2.10" is not older than "2.9".
bool IsOlderVersionText(const QString& minimum, const QString& installed);

// False (after logging error 123) when an older version of the library is installed; true when it is
// new enough, has no minimum, or is neither loaded nor carries a version resource.
bool CheckDllMinimumVersion(const QString& dllListPath, const QString& libraryName);

// The host directory's DLLLIST.ini.
QString GetDllListPath();
