/*
 * Compares the version texts of the installed product with those in the host directory's HOST.INI,
 * and passes each library on the installed list to the minimum-version check. HostVersion reads
 * the host's side for both comparisons. Versions are compared as text, so "1.0" and "1.00" differ.
 * Section, key and file names for the two comparisons come from resource strings, which must be
 * loadable before either check runs.
 */
#include "shell/startup_checks.h"

#include "data/product_list.h"
#include "platform/ini_file.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/dll_versions.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shell/zov_app.h"

namespace {

constexpr unsigned kPackageFileString = 61375;
constexpr unsigned kPackageSectionString = 61376;
constexpr unsigned kProductKeyCountString = 61602;
constexpr unsigned kFirstProductKeyString = 61603;
constexpr int kVersionLimit = 30;
constexpr int kDllNameLimit = 80;
// The product keys are strings of one block; more than this cannot be there.
constexpr int kProductKeyLimit = 1000;

constexpr int kErrorVersionsDiffer = 124;
constexpr int kErrorResourceString = 122;

QString HostIniPath() {
    QString path = GetHostDirectory();
    AppendPathComponent(path, QStringLiteral("HOST.INI"));
    return path;
}

// Both sides of a comparison are cut to kVersionLimit, here and at the callers; cutting only one
// would make a longer text differ from itself.
QString HostVersion(const QString& key) {
    return platform::GetProfileString(HostIniPath(), QStringLiteral("Version"), key).left(kVersionLimit);
}

}  // namespace

bool CheckPackageVersion() {
    const QString section = LoadResString(kPackageSectionString);
    if (section.isEmpty()) {
        ReportError(kErrorResourceString, kSourceProgram,
                    QStringLiteral("(Section name from ") + GetResourceDllName() + u')', ZOV_APP_HERE);
        return false;
    }
    const QString file = LoadResString(kPackageFileString);
    if (file.isEmpty()) {
        ReportError(kErrorResourceString, kSourceProgram,
                    QStringLiteral("(Configuration file name from ") + GetResourceDllName() + u')',
                    ZOV_APP_HERE);
        return false;
    }
    // An entry missing on both sides reads as empty twice and so counts as equal; only a real
    // difference reaches error 124.
    const QString installed =
        platform::GetProfileString(file, section, QStringLiteral("VersionNumber")).left(kVersionLimit);
    if (installed == HostVersion(QStringLiteral("Package"))) return true;
    ReportErrorBrief(kErrorVersionsDiffer, kSourceProgram, QString(), ZOV_APP_HERE);
    return false;
}

void CheckDataUpdate() {
    bool ok = false;
    // Text that is not a number makes toInt clear ok and ends the check silently; a zero or
    // negative count simply skips the loop.
    const int count = std::min(LoadResString(kProductKeyCountString).toInt(&ok), kProductKeyLimit);
    if (!ok) return;
    for (int n = 0; n < count; ++n) {
        const QString key = LoadResString(kFirstProductKeyString + static_cast<unsigned>(n));
        if (key.isEmpty()) continue;
        const QString sequence =
            platform::GetProfileString(GetSharedIniPath(), key, QStringLiteral("SequenceNumber"))
                .left(kVersionLimit);
        // There is no break: two differing keys start the update twice, and each key's sequence is
        // read only when its turn comes.
        if (HostVersion(key) != sequence) RunSetupDataUpdate();
    }
}

void CheckInstalledDlls() {
    const QString list = GetDllListPath();
    const QString section = QStringLiteral("DLLs Installed");
    constexpr int kDllListLimit = 999;
    const int count =
        std::min(platform::GetProfileInt(list, section, QStringLiteral("NumberOfFiles"), 0), kDllListLimit);
    // The list numbers its entries from 1: a count of 3 reads File1, File2 and File3.
    for (int n = 1; n <= count; ++n) {
        const QString name =
            platform::GetProfileString(list, section, QStringLiteral("File%1").arg(n)).left(kDllNameLimit);
        CheckDllMinimumVersion(list, name);
    }
}
