/*
 * Turns questions about data paths, disc bindings and index directories into reads and writes of
 * single INI keys. The setup INI's section is read through ReadSetup, the workstation INI through
 * ReadWorkstation and WriteWorkstation. The constructor has to find the workstation file's name in
 * the setup INI first, because without that path the workstation helpers do nothing; with
 * localFlag it then copies the setup's paths across. The getters take an empty value as a missing
 * key, and GetDiscPath can write as well as read.
 */
#include "data/workstation_settings.h"

#include "data/disc_text.h"
#include "data/text_trim.h"
#include "platform/dos_path.h"
#include "platform/ini_document.h"
#include "platform/ini_file.h"
#include "platform/machine.h"

namespace {

constexpr int kPathBuffer = 260;
constexpr int kDataPathBuffer = 144;
constexpr int kDirectoryBuffer = 255;
constexpr int kFlagBuffer = 80;
constexpr int kDriveBuffer = 19;
// Path_n and Disc_n run from 1 to 26, one for each drive letter.
constexpr int kMaxPathKeys = 26;

const QString kDataPaths = QStringLiteral("DataPaths");
const QString kPaths = QStringLiteral("Paths");
const QString kParams = QStringLiteral("Params");
const QString kLumenar = QStringLiteral("Lumenar");
const QString kIndexDirectory = QStringLiteral("IndexDirectory");
const QString kHostIndexDirectory = QStringLiteral("HostIndexDirectory");
const QString kTrue = QStringLiteral("TRUE");

bool IsTrue(const QString& value) {
    return value.compare(kTrue, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString DataPathKey(int n) {
    return QStringLiteral("Path_%1").arg(n);
}
QString DiscKey(int n) {
    return QStringLiteral("Disc_%1").arg(n);
}

CWorkstationSettings::CWorkstationSettings(const QString& setupIniPath, const QString& sectionName,
                                           bool localFlag)
    : setupIniPath_(setupIniPath), sectionName_(sectionName) {
    // Leaving early keeps valid_ false and the workstation path empty, so that later workstation
    // reads come back empty and writes fail.
    workstationFileName_ = ReadSetup(QStringLiteral("WorkstationFile"), kPathBuffer);
    // The name is joined to the Windows directory and must stay there.
    if (workstationFileName_.isEmpty() || !platform::IsPlainFileName(workstationFileName_)) return;
    // This has to be set before ImportSetupPaths, whose writes go nowhere while the path is empty.
    workstationIniPath_ = JoinPath(platform::Machine::current().windowsDirectory(), workstationFileName_);
    if (localFlag) {
        ImportSetupPaths();
        // Only the word FALSE, in any case, locks the paths; a missing key leaves the default of
        // true.
        if (ReadSetup(QStringLiteral("AllowPathMod"), kPathBuffer).compare(u"FALSE", Qt::CaseInsensitive) ==
            0)
            pathChangesAllowed_ = false;
    }
    valid_ = true;
}

// A setup value is copied only when it is not empty, so a key the setup INI lacks keeps what the
// workstation INI already holds. This runs at every construction with localFlag, so setup values
// that are present replace changes made since. Failed writes are not reported.
void CWorkstationSettings::ImportSetupPaths() const {
    const QString lumenar = ReadSetup(kLumenar, kFlagBuffer);
    if (!lumenar.isEmpty()) WriteWorkstation(kParams, kLumenar, lumenar);

    const QString indexPath = ReadSetup(QStringLiteral("IndexPath"), kPathBuffer);
    if (!indexPath.isEmpty()) {
        WriteWorkstation(kPaths, kIndexDirectory, indexPath);
        WriteWorkstation(kPaths, kHostIndexDirectory, indexPath);
    }

    QChar drive;
    // The directory is read back rather than taken from indexPath, so the drive also applies to a
    // directory stored earlier when the setup names no IndexPath.
    if (GetIndexDrive(drive)) {
        QString directory = ReadWorkstation(kPaths, kIndexDirectory, kDirectoryBuffer);
        StripTrailingBackslash(directory);
        // The size test comes first because directory[1] needs two characters. With drive D,
        // C:\INDEX becomes D:\INDEX, a value of one character or none becomes just D, and a
        // directory without a drive is joined to the letter.
        if (directory.size() <= 1) {
            directory = drive;
        } else if (directory[1] == u':') {
            directory[0] = drive;
        } else {
            directory = JoinPath(QString(drive), directory);
        }
        WriteWorkstation(kPaths, kIndexDirectory, directory);
        WriteWorkstation(kPaths, kHostIndexDirectory, directory);
    }

    const QString programPath = ReadSetup(QStringLiteral("ProgramPath"), kPathBuffer);
    if (!programPath.isEmpty()) {
        WriteWorkstation(kPaths, QStringLiteral("WorkstationDirectory"), programPath);
        WriteWorkstation(kPaths, QStringLiteral("HostDirectory"), programPath);
    }
}

QString CWorkstationSettings::ReadWorkstation(const QString& section, const QString& key,
                                              int bufferSize) const {
    if (workstationIniPath_.isEmpty()) return {};
    return ReadIniValue(workstationIniPath_, section, key, bufferSize);
}

bool CWorkstationSettings::WriteWorkstation(const QString& section, const QString& key,
                                            const QString& value) const {
    return !workstationIniPath_.isEmpty() &&
           platform::WriteProfileString(workstationIniPath_, section, key, value);
}

QString CWorkstationSettings::ReadSetup(const QString& key, int bufferSize) const {
    return ReadIniValue(setupIniPath_, sectionName_, key, bufferSize);
}

bool CWorkstationSettings::GetDataPath(int n, QString& value) const {
    value = ReadWorkstation(kDataPaths, DataPathKey(n), kDataPathBuffer);
    return !value.isEmpty();
}

bool CWorkstationSettings::SetDataPath(int n, const QString& value) const {
    return WriteWorkstation(kDataPaths, DataPathKey(n), value);
}

bool CWorkstationSettings::DeleteDataPath(int n) const {
    return !workstationIniPath_.isEmpty() &&
           platform::DeleteProfileKey(workstationIniPath_, kDataPaths, DataPathKey(n));
}

bool CWorkstationSettings::ReplaceDataPaths(const QStringList& paths) const {
    if (workstationIniPath_.isEmpty()) return false;
    return platform::ModifyProfile(workstationIniPath_, [&](platform::IniDocument& document) {
        const QByteArray before = document.bytes();
        // Removal stops at the first missing or empty key: with Path_1, Path_2 and Path_4 present,
        // the first two go and Path_4 stays.
        for (int n = 1;
             n <= kMaxPathKeys && !document.value(kDataPaths, DataPathKey(n)).value_or(QString()).isEmpty();
             ++n)
            document.removeKey(kDataPaths, DataPathKey(n));
        // Keys count from 1 and the list from 0, so paths[0] becomes Path_1; an empty list only
        // removes.
        for (int n = 1; n <= paths.size(); ++n)
            document.setValue(kDataPaths, DataPathKey(n), paths[n - 1]);
        return document.bytes() != before;
    });
}

bool CWorkstationSettings::GetDiscPath(const QString& productSection, int n, QString& value,
                                       const QString& dataSourceIni) const {
    value = ReadWorkstation(productSection, DiscKey(n), kDataPathBuffer);
    if (!value.isEmpty()) return true;
    // The data-source value is only a sign that the disc is known; its text is not used.
    if (ReadIniValue(dataSourceIni, productSection, DiscKey(n), kDirectoryBuffer).isEmpty()) {
        value.clear();
        return false;
    }
    if (!GetDataPath(1, value)) value = QStringLiteral("DATAPATH");
    // The result is ignored: the caller still gets the value, and if the write failed the next
    // call works it out again.
    WriteWorkstation(productSection, DiscKey(n), value);
    return true;
}

// The marker's value is the key's own name, as in Disc_3=Disc_3, which is enough for GetDiscPath
// since that tests only for a non-empty value. If marking fails, the workstation INI is left as it
// was.
bool CWorkstationSettings::SetDiscPath(const QString& productSection, int n, const QString& value,
                                       const QString& dataSourceIni, bool markDataSource) const {
    if (markDataSource &&
        !platform::WriteProfileString(dataSourceIni, productSection, DiscKey(n), DiscKey(n)))
        return false;
    return WriteWorkstation(productSection, DiscKey(n), value);
}

bool CWorkstationSettings::GetHostIndexDirectory(QString& value) const {
    value = ReadWorkstation(kPaths, kHostIndexDirectory, kDirectoryBuffer);
    // Stripping comes before the test, so a value that it leaves empty counts as missing.
    StripTrailingBackslash(value);
    return !value.isEmpty();
}

bool CWorkstationSettings::GetIndexDirectory(QString& value) const {
    value = ReadWorkstation(kPaths, kIndexDirectory, kDirectoryBuffer);
    StripTrailingBackslash(value);
    return !value.isEmpty();
}

bool CWorkstationSettings::SetIndexDirectory(const QString& value) const {
    return WriteWorkstation(kPaths, kIndexDirectory, value);
}

bool CWorkstationSettings::SetHostIndexDirectory(const QString& value) const {
    return WriteWorkstation(kPaths, kHostIndexDirectory, value);
}

bool CWorkstationSettings::SetWorkstationDirectory(const QString& value) const {
    return WriteWorkstation(kPaths, QStringLiteral("WorkstationDirectory"), value);
}

bool CWorkstationSettings::SetHostDirectory(const QString& value) const {
    return WriteWorkstation(kPaths, QStringLiteral("HostDirectory"), value);
}

bool CWorkstationSettings::GetLumenarFlag(bool& flag) const {
    const QString value = ReadWorkstation(kParams, kLumenar, kFlagBuffer);
    // The flag is left alone when the key is missing, so the caller's default survives.
    if (value.isEmpty()) return false;
    flag = IsTrue(value);
    return true;
}

bool CWorkstationSettings::SetLumenarFlag(const QString& text) const {
    return WriteWorkstation(kParams, kLumenar, text);
}

bool CWorkstationSettings::GetDriveLetter(int n, QChar& letter) const {
    const QString value = ReadSetup(QStringLiteral("Drive%1").arg(n), kDriveBuffer);
    if (value.isEmpty()) return false;
    letter = value[0].toUpper();
    return true;
}

bool CWorkstationSettings::DeleteDriveEntry(int n) const {
    return platform::DeleteProfileKey(setupIniPath_, sectionName_, QStringLiteral("Drive%1").arg(n));
}

bool CWorkstationSettings::GetIndexDrive(QChar& letter) const {
    const QString value = ReadSetup(QStringLiteral("IndexDrive"), 2);
    if (value.isEmpty()) return false;
    letter = value[0].toUpper();
    return true;
}

// A missing workstation path and a missing key both count as a minimum install; only a stored
// value other than TRUE gives false.
bool CWorkstationSettings::IsMinimumInstall() const {
    const QString value = workstationIniPath_.isEmpty()
                              ? kTrue
                              : ReadIniValue(workstationIniPath_, QStringLiteral("Setup"),
                                             QStringLiteral("Minimum"), kFlagBuffer, kTrue);
    return IsTrue(value);
}
