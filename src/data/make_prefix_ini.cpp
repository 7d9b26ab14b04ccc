/*
 * Looks up make and division prefixes in an INI file. Both public methods differ only in the
 * section they give to Lookup.
 */
#include "data/make_prefix_ini.h"

#include "platform/ini_file.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"

namespace {
constexpr int kPrefixLength = 14;
}

// The path is fixed at construction, while the file's contents are read anew on each lookup.
CMakePrefixIni::CMakePrefixIni() : path_(GetHostDirectory()) {
    AppendPathComponent(path_, QStringLiteral("DAVUVIR.INI"));
}

bool CMakePrefixIni::GetDivisionPrefix(const QString& divisionName, QString& prefix) const {
    return Lookup(QStringLiteral("Division to Prefix"), divisionName, prefix);
}

bool CMakePrefixIni::GetMakePrefix(const QString& makeName, QString& prefix) const {
    return Lookup(QStringLiteral("Makes to Prefix"), makeName, prefix);
}

bool CMakePrefixIni::Lookup(const QString& section, const QString& key, QString& prefix) const {
    prefix.clear();
    if (key.isEmpty()) return false;
    // Longer values are cut to 14 characters; an entry with no value counts as not found.
    prefix = platform::GetProfileString(path_, section, key).left(kPrefixLength);
    return !prefix.isEmpty();
}
