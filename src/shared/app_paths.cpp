/*
 * Holds the host directory, the workstation directory and the product library in globals and
 * builds INI paths and strings from them on demand. The paths are not cached, so each call
 * reflects the latest setter. Start-up must set the directories before the path getters are used,
 * and the library before the shared INI's name can be found.
 */
#include "shared/app_paths.h"

#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/string_table.h"
#include "shared/dos_file.h"

namespace {
constexpr unsigned kSharedIniNameString = 61377;
constexpr int kResStringLimit = 254;
constexpr int kDllNameLimit = 14;

QString g_hostDirectory;
QString g_workstationDirectory;
std::unique_ptr<platform::ResourceLibrary> g_productLibrary;
}  // namespace

QString GetHostDirectory() {
    return g_hostDirectory;
}
void SetHostDirectory(const QString& dosPath) {
    g_hostDirectory = dosPath;
}
QString GetWorkstationDirectory() {
    return g_workstationDirectory;
}
void SetWorkstationDirectory(const QString& dosPath) {
    g_workstationDirectory = dosPath;
}

QString GetZovIniPath() {
    QString path = g_hostDirectory;
    AppendPathComponent(path, QStringLiteral("ZOV.INI"));
    return path;
}

QString GetErrorReportIniPath() {
    QString path = g_hostDirectory;
    AppendPathComponent(path, QStringLiteral("erreport.ini"));
    return path;
}

QString GetPartsLocatorIniPath() {
    QString path = g_workstationDirectory;
    AppendPathComponent(path, QStringLiteral("partsloc.ini"));
    return path;
}

platform::ResourceLibrary* ProductLibrary() {
    return g_productLibrary.get();
}
// Takes ownership and destroys the library held before, so a pointer taken earlier from
// ProductLibrary() must not be used afterwards.
void SetProductLibrary(std::unique_ptr<platform::ResourceLibrary> library) {
    g_productLibrary = std::move(library);
}

// The limit applies to the INI value: the 16 characters of LONGRESOURCE.DLL come back as
// LONGRESOURCE.D, while a loaded library's name is not cut here.
QString GetResourceDllName() {
    if (g_productLibrary) return platform::DosFileName(g_productLibrary->fileName());
    return platform::GetProfileString(GetZovIniPath(), QStringLiteral("DLL Names"),
                                      QStringLiteral("ApplicationDLLName"), QStringLiteral("RVKRES.DLL"))
        .left(kDllNameLimit);
}

// A missing library, a missing string and an empty string look the same to the caller.
QString LoadResString(unsigned id) {
    if (!g_productLibrary) return {};
    return g_productLibrary->string(id).value_or(QString()).left(kResStringLimit);
}

QString GetSharedIniName() {
    return LoadResString(kSharedIniNameString);
}

QString GetSharedIniPath() {
    QString path = platform::Machine::current().windowsDirectory().left(260);
    AppendPathComponent(path, GetSharedIniName());
    return path;
}
