// Libraries that the programs load by name ("WBTRCALL.DLL", "gear16pw.dll", "GLFREE.DLL", ...).
// Their code is built into the programs: this table lists the providers that exist. Loading one by
// name still needs its file where the name leads (the installer lays the files out), so that a
// missing library is reported as the programs expect. Nothing is ever loaded from a file.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Load errors, as the old loader numbered them: 2 file not found, 3 path not found,
// 11 not a library, 0 out of memory. A load that succeeds gives a handle above 32.
enum ModuleLoadError : int { kModuleNotFound = 2, kModulePathNotFound = 3, kModuleInvalid = 11 };

// Names of the built-in providers (upper case file names). Resource libraries (Qt resource files)
// load under any name, since ResourceLibrary reads them; any other file is not a library (11).
QStringList BuiltInModules();

// Loads a library by DOS path, or by bare name through the search path (the program's directory,
// the current directory, the Windows directory). Returns a handle above 32, or a load error.
int LoadModule(const QString& dosPathOrName);
// Frees a handle; false when it was not loaded.
bool FreeModule(int handle);
// The file name (upper case, without directory) of a loaded handle; empty when not loaded.
QString ModuleName(int handle);
// How many loads of that name are outstanding.
int ModuleUsage(const QString& name);
// The DOS path that a loaded library of that name was loaded from; empty when it is not loaded.
QString LoadedModulePath(const QString& name);

// The program's directory as a DOS path (where ZOV.EXE or DRAVLIN.EXE was started from).
QString ProgramDirectory();
void SetProgramDirectory(const QString& dosPath);

}  // namespace platform
