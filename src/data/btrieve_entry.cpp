/*
 * Hands out the platform record manager's call only when both the module name and the entry name
 * match.
 */
#include <QString>

#include "data/btrieve_api.h"
#include "platform/module_table.h"
#include "platform/record_manager.h"

BtrCallEntry BuiltInEntryPoint(int libraryHandle, const char* name) {
    if (platform::ModuleName(libraryHandle) != QLatin1String("WBTRCALL.DLL")) return {};
    if (QLatin1String(name) != QLatin1String("BTRCALLID")) return {};
    return platform::BtrCall;
}
