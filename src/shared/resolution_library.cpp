/*
 * Chooses one of five string numbers from a screen size or a size type, reads the library's file
 * name from that string and loads the file from the program path. Both public loaders end in
 * LoadByString, which releases the previous library first and keeps the new one in g_resolution.
 * GetResolutionDllHandle lends out a pointer into that state, so callers must not hold it across a
 * load or a free.
 */
#include "shared/resolution_library.h"

#include <memory>

#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/module_table.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/dll_versions.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"

namespace {

// The viewer's start-up checks the libraries; their reports name its module.
constexpr const char* kModule = "zov";

constexpr unsigned kResolution640 = 61400;
constexpr unsigned kResolution800 = 61401;
constexpr unsigned kResolution1024 = 61402;
constexpr unsigned kResolution1280x960 = 61403;
constexpr unsigned kResolution1280x1024 = 61404;

constexpr int kErrorUsingDll = 22;
constexpr int kErrorResourceString = 122;
// The lowest handle that counts as a loaded module; smaller values are treated as failures.
constexpr int kModuleLoaded = 33;

// The module handle and the resource reader for the same file, set and cleared together; handle 0
// means that there is nothing to free.
struct LoadedResolutionLibrary {
    int handle = 0;
    std::unique_ptr<platform::ResourceLibrary> library;
};
LoadedResolutionLibrary g_resolution;

bool LoadByString(const QString& programPath, unsigned stringId) {
    FreeResolutionLibrary();
    const QString name = LoadResString(stringId);
    if (name.isEmpty()) {
        ReportError(kErrorResourceString, kSourceProgram,
                    QStringLiteral("(Resolution DLL name from ") + GetResourceDllName() + u')', __LINE__,
                    kModule, BuildStamp());
        return false;
    }
    QString path = programPath;
    AppendPathComponent(path, name);
    const int handle = platform::LoadModule(path);
    bool usable = false;
    if (handle >= kModuleLoaded) {
        auto library = platform::ResourceLibrary::Load(path);
        if (library) {
            g_resolution = {handle, std::move(library)};
            // CheckDLLs=0 in ZOV.INI skips the version check; a missing entry reads as 1, so the
            // check runs.
            usable = platform::GetProfileInt(GetZovIniPath(), QStringLiteral("DLL Names"),
                                             QStringLiteral("CheckDLLs"), 1) == 0 ||
                     CheckDllMinimumVersion(GetDllListPath(), name);
        } else {
            // The module did load, so its handle must be given back here: g_resolution never took
            // it over.
            platform::FreeModule(handle);
        }
    }
    if (!usable) ReportError(kErrorUsingDll, kSourceProgram, path, __LINE__, kModule, BuildStamp());
    return usable;
}

}  // namespace

unsigned ResolutionStringForScreen(const QSize& screen) {
    const int w = screen.width();
    const int h = screen.height();
    // Both width and height must reach a step, so the weaker one decides: 1024 by 600 gives the
    // 800 library, and 1920 by 1080 gives 1280 by 1024.
    if (w < 800 || h < 600) return kResolution640;
    if (w < 1024 || h < 768) return kResolution800;
    if (w < 1280 || h < 960) return kResolution1024;
    if (h < 1024) return kResolution1280x960;
    return kResolution1280x1024;
}

unsigned ResolutionStringForType(int type) {
    switch (type) {
        case 1:
            return kResolution800;
        case 2:
            return kResolution1024;
        case 3:
            return kResolution1280x960;
        case 4:
            return kResolution1280x1024;
        default:
            return kResolution640;
    }
}

bool LoadResolutionDllForScreen(const QString& programPath) {
    // Without a screen scaler the smallest size is assumed, which leads to string 61400.
    const QSize screen = g_pScreenScaler ? g_pScreenScaler->GetScreenSize() : QSize(640, 480);
    return LoadByString(programPath, ResolutionStringForScreen(screen));
}

bool LoadResolutionDll(const QString& programPath, int type) {
    return LoadByString(programPath, ResolutionStringForType(type));
}

platform::ResourceLibrary* GetResolutionDllHandle() {
    return g_resolution.library.get();
}

void FreeResolutionLibrary() {
    // Clearing the record afterwards destroys the reader and sets the handle to 0, so a repeated
    // call does nothing.
    if (g_resolution.handle != 0) platform::FreeModule(g_resolution.handle);
    g_resolution = {};
}
