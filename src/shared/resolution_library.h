// The resolution library: the resource library of pictures for the screen's size, named by one of the
// product library's strings 61400 to 61404 and loaded from the program path. The front screen and the
// category screen take their pictures from it. One is loaded at a time; the module owns it until
// FreeResolutionLibrary or the next load. A failed load reports (error 122 for a missing name, 22 for
// a library that does not load or is older than DLLLIST.ini asks) and leaves none loaded.
#pragma once

#include <QSize>
#include <QString>

namespace platform {
class ResourceLibrary;
}

// The string of the library's name for a screen size, and for a size type (1 to 4; others 61400).
unsigned ResolutionStringForScreen(const QSize& screen);
unsigned ResolutionStringForType(int type);

// programPath: the product's program path (with or without its trailing backslash).
bool LoadResolutionDllForScreen(const QString& programPath);
bool LoadResolutionDll(const QString& programPath, int type);

// The loaded library (where the front screen and the category screen take their pictures), or null.
platform::ResourceLibrary* GetResolutionDllHandle();
void FreeResolutionLibrary();
