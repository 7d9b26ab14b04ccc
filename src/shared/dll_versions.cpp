/*
 * Compares a library's file version with the minimum listed in an INI file and logs an error when
 * it is older. The check prefers the path of the module already loaded and falls back to the bare
 * library name. It then reads the version text, compares it with the minimum and reports the
 * outcome as a bool, leaving any further action to the caller.
 */
#include "shared/dll_versions.h"

#include "platform/ini_file.h"
#include "platform/module_table.h"
#include "platform/version_info.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace {

// The viewer's start-up checks the libraries; their reports name its module.
constexpr const char* kModule = "zov";

constexpr int kErrorOlderDll = 123;
constexpr int kIniValueLimit = 80;
const QString kDllSection = QStringLiteral("DLLs Installed");

// The text before the first point, or all of it.
QString FirstPart(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? text : text.left(point);
}

// The text after the first point; "0" when there is none.
QString AfterFirstPoint(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? QStringLiteral("0") : text.mid(point + 1);
}

}  // namespace

FileVersionAnswer GetFileVersionText(const QString& dosPath, QString* text) {
    const auto info = platform::ReadVersionInfo(dosPath);
    if (!info) return FileVersionAnswer::NoResource;
    if (info->fileVersionText.isEmpty()) return FileVersionAnswer::QueryFailed;
    if (text) *text = QString(info->fileVersionText).replace(u',', u'.');
    return FileVersionAnswer::Found;
}

bool IsOlderVersionText(const QString& minimum, const QString& installed) {
    QString min = minimum;
    QString have = installed;
    // Minimum "4.5" against "4.3.1" ties on "4", then "5" sorts after "3.1", so the result is
    // older. Against "4.5.2" both stages tie and the loop ends, so the third part has no say.
    for (int stage = 0; stage < 2; ++stage) {
        const QString minFirst = FirstPart(min);
        if (minFirst.compare(have, Qt::CaseInsensitive) > 0) return true;
        if (minFirst.compare(FirstPart(have), Qt::CaseInsensitive) != 0) return false;
        min = AfterFirstPoint(min);
        have = AfterFirstPoint(have);
    }
    return false;
}

bool CheckDllMinimumVersion(const QString& dllListPath, const QString& libraryName) {
    const QString loadedPath = platform::LoadedModulePath(libraryName);
    const bool loaded = !loadedPath.isEmpty();
    const QString path = loaded ? loadedPath : libraryName;
    const QString minimum =
        platform::GetProfileString(dllListPath, kDllSection, libraryName).left(kIniValueLimit);
    if (minimum.isEmpty()) return true;

    QString installed;
    const FileVersionAnswer answer = GetFileVersionText(path, &installed);
    // Without a loaded module or a version resource there is nothing to compare, so the check
    // passes. A loaded module without a version counts as "0.0" instead, which fails a minimum
    // such as "4.1".
    if (answer == FileVersionAnswer::NoResource && !loaded) return true;
    if (answer != FileVersionAnswer::Found) installed = QStringLiteral("0.0");
    if (!IsOlderVersionText(minimum, installed)) return true;

    QString message = minimum + QStringLiteral(" is the minimum version expected for ") + libraryName +
                      QStringLiteral("\nThe older version installed is ") + installed;
    if (loaded) message += QStringLiteral(" and was found in ") + loadedPath;
    // The report carries this statement's own line number, so moving the code changes what is
    // logged.
    LogError(kErrorOlderDll, kSourceProgram, message, __LINE__, kModule, BuildStamp());
    return false;
}

QString GetDllListPath() {
    QString path = GetHostDirectory();
    AppendPathComponent(path, QStringLiteral("DLLLIST.ini"));
    return path;
}
