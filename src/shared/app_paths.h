// Where this installation keeps its files, and the product's strings. The program's start-up fills
// these in (host directory, workstation directory, product resource library); every layer reads them.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace platform {
class ResourceLibrary;
}

// The host directory (DOS path, no trailing backslash): ZOV.INI, HOST.INI, erreport.ini, DLLLIST.ini,
// WATCH.TXT.
QString GetHostDirectory();
void SetHostDirectory(const QString& dosPath);
// The workstation directory from the shared INI's [Paths] WorkstationDirectory.
QString GetWorkstationDirectory();
void SetWorkstationDirectory(const QString& dosPath);

// The host directory joined with ZOV.INI and with erreport.ini; the workstation directory joined
// with partsloc.ini.
QString GetZovIniPath();
QString GetErrorReportIniPath();
QString GetPartsLocatorIniPath();

// The product resource library, loaded at start-up; null before.
platform::ResourceLibrary* ProductLibrary();
void SetProductLibrary(std::unique_ptr<platform::ResourceLibrary> library);
// The product resource library's file name; before it is loaded, the name that ZOV.INI gives it
// ([DLL Names] ApplicationDLLName, default RVKRES.DLL, at most 14 characters).
QString GetResourceDllName();
// The name of the shared INI (string 61377 of the product library; empty when missing)
// and its path in the Windows directory.
QString GetSharedIniName();
QString GetSharedIniPath();

// A string of the product library, cut to 254 characters; empty when missing.
QString LoadResString(unsigned id);
