/*
 * Resolves a setup INI and section to a checked program directory, the installed version and an
 * optional HOST.INI, and later writes a new version to the same places. FindInstallation() fills
 * the record that RecordVersion() works from, including the old version it needs to undo a
 * half-done write.
 */
#include "installation_record.h"

#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"

namespace update {

namespace {

constexpr int kPathLimit = 259;
const QString kHostIniName = QStringLiteral("HOST.INI");

QString WithoutTrailingBackslash(QString path) {
    while (path.size() > 3 && path.endsWith(u'\\'))
        path.chop(1);
    return path;
}

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

std::optional<InstallationRecord> FindInstallation(const QString& setupIni, const QString& section,
                                                   QString* error) {
    if (!platform::IsPlainFileName(setupIni) || section.trimmed().isEmpty()) {
        Fail(error, QStringLiteral("The update was started without the name of an installation."));
        return std::nullopt;
    }
    InstallationRecord record;
    record.setupIni = setupIni;
    record.section = section;
    const QString program = WithoutTrailingBackslash(
        platform::GetProfileString(setupIni, section, QStringLiteral("ProgramPath")).left(kPathLimit));
    const QString full = program.isEmpty() ? QString() : platform::FullDosPath(program);
    if (full.isEmpty() || !platform::DirectoryExists(full)) {
        Fail(error,
             QStringLiteral("%1 [%2] names no program directory of this machine.").arg(setupIni, section));
        return std::nullopt;
    }
    record.programDirectory = full;
    record.version = platform::GetProfileString(setupIni, section, QStringLiteral("VersionNumber"));

    const QString workstation =
        platform::GetProfileString(setupIni, section, QStringLiteral("WorkstationFile"));
    QString host;
    if (platform::IsPlainFileName(workstation))
        host = WithoutTrailingBackslash(
            platform::GetProfileString(workstation, QStringLiteral("Paths"), QStringLiteral("HostDirectory"))
                .left(kPathLimit));
    // Without a usable workstation file or host directory, HOST.INI is looked for in the program
    // directory.
    if (host.isEmpty()) host = full;
    QString hostIni = host + (host.endsWith(u'\\') ? QString() : QStringLiteral("\\")) + kHostIniName;
    // The field stays empty when the file does not exist, which tells RecordVersion() to leave out
    // the second write.
    if (platform::FileExists(hostIni)) record.hostIni = hostIni;
    return record;
}

bool RecordVersion(const InstallationRecord& installation, const QString& version, QString* error) {
    // The setup INI goes first: if this write fails, HOST.INI has not been touched.
    if (!platform::WriteProfileString(installation.setupIni, installation.section,
                                      QStringLiteral("VersionNumber"), version))
        return Fail(error,
                    QStringLiteral("The new version cannot be written into %1.").arg(installation.setupIni));
    if (!installation.hostIni.isEmpty() &&
        !platform::WriteProfileString(installation.hostIni, QStringLiteral("Version"),
                                      QStringLiteral("Package"), version)) {
        // The two must not disagree: the setup INI gets its old version back.
        platform::WriteProfileString(installation.setupIni, installation.section,
                                     QStringLiteral("VersionNumber"), installation.version);
        return Fail(error,
                    QStringLiteral("The new version cannot be written into %1.").arg(installation.hostIni));
    }
    return true;
}

}  // namespace update
