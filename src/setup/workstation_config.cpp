/*
 * Configures the workstation: it fills the shared INI from the session and HOST.INI, places or
 * removes a few libraries, and adjusts BTI.ini and SYSTEM.INI. The functions that return bool have
 * already reported a failure when they return false, so a caller need not report it again. Btrieve
 * options pass from UpdateBtrieveSettings through AdjustBtrieveOptions and RaiseClientOptions to
 * EnsureOptionMinimum, which works on text alone. Values written before a failure are not taken
 * back.
 */
#include "setup/workstation_config.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/installation.h"
#include "setup/copy_file.h"
#include "setup/main_frame.h"
#include "setup/path_helpers.h"
#include "setup/setup_errors.h"
#include "setup/setup_files.h"
#include "setup/version_compare.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace setup {
namespace {

constexpr int kSharedIniNameBuffer = 81;
constexpr int kInterfaceBuffer = 40;
constexpr int kValueLimit = 29;
constexpr int kPathLimit = 255;
constexpr int kOptionLimit = 143;
constexpr int kDefaultTasks = 30;
// The high half holds the major number and the low half the minor one: 1 * 65536 + 4 = 65540.
constexpr uint32_t kViewerVersionMs = 65540;  // 1.4
constexpr uint32_t kViewerVersionLs = 0;

const QString kBtrieve = QStringLiteral("Btrieve");
const QString kBtrieveClient = QStringLiteral("Btrieve Client");

QString Joined(QString directory, const QString& name) {
    AppendPathComponent(directory, name);
    return directory;
}

// A copy status reported once: its first message, with both paths.
void ReportCopyOnce(const SetupSession& session, uint32_t status, const QString& from, const QString& to) {
    ReportSetupError(session.owner, CopyStatusMessageId(status), kSourceLocal,
                     QStringLiteral("Copying From: ") + from + QStringLiteral(" To: ") + to, ZOV_HERE);
}

// The leading decimal number of a text, blanks skipped; 0 when there is none. A huge number stays
// huge: it is held at a cap rather than wrapped.
int64_t LeadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    int64_t value = 0;
    // The cap is applied after each digit, so the product before it stays near ten times the cap,
    // far within 64 bits, however many digits follow.
    constexpr int64_t kCap = 1'000'000'000'000;
    for (; i < text.size() && text[i].isDigit(); ++i)
        value = std::min(value * 10 + text[i].digitValue(), kCap);
    return value;
}

}  // namespace

QString GetProductIniPath(const SetupSession& session) {
    const std::optional<QString> name =
        session.installation ? session.installation->Item(platform::kItemSharedIniName, kSharedIniNameBuffer)
                             : std::nullopt;
    // Only a plain file name is accepted, so the item cannot point the INI outside the Windows
    // directory.
    if (!name || !platform::IsPlainFileName(*name)) {
        ReportSetupError(session.owner, kMsgNoProductIni, kSourceLocal, QString(), ZOV_HERE);
        return {};
    }
    return Joined(WindowsDirectory(), *name);
}

bool WriteProductIni(const SetupSession& session, bool minimum, const QString& hostIndexDirectory,
                     const QString& indexDirectory) {
    const QString ini = GetProductIniPath(session);
    // GetProductIniPath has already reported the reason.
    if (ini.isEmpty()) return false;
    struct Value {
        QString section;
        QString key;
        QString text;
    };
    QList<Value> values = {
        {QStringLiteral("Paths"), QStringLiteral("IndexDirectory"), indexDirectory},
        {QStringLiteral("Paths"), QStringLiteral("HostDirectory"), session.hostDirectory},
        {QStringLiteral("Paths"), QStringLiteral("HostIndexDirectory"), hostIndexDirectory},
        {QStringLiteral("Setup"), QStringLiteral("Minimum"),
         minimum ? QStringLiteral("TRUE") : QStringLiteral("FALSE")},
    };
    // Each product key gets its own section, filled from the [Version] value of the same name in
    // HOST.INI. A key that HOST.INI lacks is written with an empty number.
    for (const QString& key : session.productKeys)
        values.append({key, QStringLiteral("SequenceNumber"),
                       HostVersionValue(session.hostDirectory, key, kValueLimit)});
    // The first failure ends the loop, so one report is shown and not one for each value.
    for (const Value& value : values) {
        if (!platform::WriteProfileString(ini, value.section, value.key, value.text)) {
            ReportSetupError(session.owner, kMsgConfigNotUpdated, kSourceLocal, ini, ZOV_HERE);
            return false;
        }
    }
    return true;
}

bool GetPackageVersion(const SetupSession& session, QString* version) {
    *version = HostVersionValue(session.hostDirectory, QStringLiteral("Package"), kValueLimit);
    // On failure *version has been set as well, to an empty string.
    if (!version->isEmpty()) return true;
    ReportSetupError(session.owner, kMsgHostIniValue, kSourceSetup, QStringLiteral("Package version"),
                     ZOV_HERE);
    return false;
}

bool InstallCtl3d(const SetupSession& session) {
    const QString name = QStringLiteral("CTL3D.DLL");
    const QString destination = Joined(WindowsSystemDirectory(), name);
    // A copy already in place is kept whatever its version or time; the host's file only fills a
    // gap.
    if (platform::FileExists(destination)) return true;
    const QString source = Joined(session.hostDirectory, name);
    const uint32_t status = CopyFileKeepTime(source, destination);
    if (status == kCopyOk) return true;
    ReportCopyOnce(session, status, source, destination);
    return false;
}

// The session must have its installation set, since both names come from it. An item that is not
// available becomes an empty string, which the test below turns into the reported failure before
// anything is written.
bool WriteInterfaceVersion(const SetupSession& session) {
    const QString section =
        session.installation->Item(platform::kItemInterfaceSection, kInterfaceBuffer).value_or(QString());
    const QString file =
        session.installation->Item(platform::kItemInterfaceFile, kInterfaceBuffer).value_or(QString());
    // A bare name lies in the Windows directory; nothing else is written.
    if (!platform::IsPlainFileName(file) || section.isEmpty() ||
        !platform::WriteProfileString(file, section, QStringLiteral("InterfaceVersion"),
                                      QStringLiteral("100"))) {
        ReportSetupError(session.owner, kMsgConfigNotUpdated, kSourceLocal, file, ZOV_HERE);
        return false;
    }
    return true;
}

void RemoveLibrariesBesideOlderViewer(const SetupSession& session) {
    QString directory =
        platform::GetProfileString(QStringLiteral("diziziru.ini"), QStringLiteral("Varokin for Windows"),
                                   QStringLiteral("ProgramPath"))
            .left(kPathLimit);
    if (directory.isEmpty()) return;
    // A minimum workstation runs the host's programs: the host's files serve every workstation and
    // are not this one's to delete.
    QString stripped = directory;
    QString host = session.hostDirectory;
    StripTrailingBackslashes(stripped);
    StripTrailingBackslashes(host);
    if (stripped.compare(host, Qt::CaseInsensitive) == 0) return;
    // Zero or more means version 1.4 or newer, which ends the work. The negative results include
    // kNoVersion and kMissing, so the libraries are also deleted when the viewer has no readable
    // version or is not there.
    if (CompareFileVersion(Joined(directory, QStringLiteral("zov.exe")), kViewerVersionMs,
                           kViewerVersionLs) >= 0)
        return;
    for (const char* library : {"CRPE.DLL", "CTL3D.DLL"}) {
        const QString path = Joined(directory, QString::fromLatin1(library));
        if (platform::FileExists(path)) DeleteFileForce(path);
    }
}

void EnsureCdAudioDriver() {
    const QString ini = Joined(WindowsDirectory(), QStringLiteral("SYSTEM.INI"));
    const QString section = QStringLiteral("mci");
    const QString key = QStringLiteral("CDAudio");
    // Only a missing or empty value is filled in; a driver that is already set stays.
    if (platform::GetProfileString(ini, section, key).left(kPathLimit).isEmpty())
        platform::WriteProfileString(ini, section, key, QStringLiteral("mcicda.drv"));
}

// Finds the first occurrence of the key, case-sensitively, and replaces its value only when that
// is below the minimum. With "/f:10 /h:30", "/f:" and "20", the value runs from position 3 to the
// blank at 5, and the result is "/f:20 /h:30". A missing key is put in front with the minimum.
QString CMainFrame::EnsureOptionMinimum(const QString& options, const QString& key, const QString& minimum) {
    const qsizetype at = options.indexOf(key);
    if (at < 0) return key + minimum + u' ' + options;
    const qsizetype valueStart = at + key.size();
    const qsizetype blank = options.indexOf(u' ', valueStart);
    // Without a following blank the value runs to the end of the text, which the length -1 asks
    // for.
    const QString value = options.mid(valueStart, blank < 0 ? -1 : blank - valueStart);
    // Compared as numbers, since as text "100" would sort below "20". A value without leading
    // digits counts as 0 and is raised.
    if (LeadingNumber(minimum) <= LeadingNumber(value)) return options;
    QString raised = options.left(valueStart) + minimum;
    if (blank >= 0) raised += u' ' + options.mid(blank + 1);
    return raised;
}

void CMainFrame::AdjustBtrieveOptions(const QString& btiIni) {
    // A value of 0 is left alone. Any other number becomes 30, and a missing key reads as the
    // default 30 and is written out.
    if (platform::GetProfileInt(btiIni, kBtrieve, QStringLiteral("tasks"), kDefaultTasks) != 0)
        platform::WriteProfileString(btiIni, kBtrieve, QStringLiteral("tasks"),
                                     QString::number(kDefaultTasks));
    const QString options = platform::GetProfileString(btiIni, kBtrieveClient, QStringLiteral("options"));
    // The text is cut before the minimums are applied, so added options are not cut off and the
    // result may exceed the limit.
    platform::WriteProfileString(btiIni, kBtrieveClient, QStringLiteral("options"),
                                 RaiseClientOptions(options.left(kOptionLimit)));
}

QString RaiseClientOptions(const QString& options) {
    // Lower case comes first because the searches for the keys and for "/o" are case-sensitive;
    // "/F:30" would otherwise be missed and a second "/f:" added.
    QString raised = options.toLower();
    struct Minimum {
        const char* key;
        const char* value;
    };
    constexpr std::array kMinimums = {Minimum{"/f:", "20"}, Minimum{"/h:", "20"}, Minimum{"/l:", "20"},
                                      Minimum{"/t:", "15"}, Minimum{"/m:", "512"}};
    // Missing options go in front one by one, so they end up in reverse order: "/f:10" becomes
    // "/m:512 /t:15 /l:20 /h:20 /f:20", and the step below puts "/o " before it.
    for (const Minimum& minimum : kMinimums)
        raised = CMainFrame::EnsureOptionMinimum(raised, QString::fromLatin1(minimum.key),
                                                 QString::fromLatin1(minimum.value));
    if (!raised.contains(QStringLiteral("/o"))) raised.prepend(QStringLiteral("/o "));
    return raised;
}

void UpdateBtrieveSettings(const SetupSession& session) {
    const QString workstationFile = Joined(WindowsDirectory(), QStringLiteral("BTI.ini"));
    // A freshly copied file keeps the host's options; only one that was already there has them
    // raised. A failed copy is reported but does not stop the caller.
    if (!platform::FileExists(workstationFile)) {
        const QString source = Joined(session.hostDirectory, QStringLiteral("BTI.INI"));
        const uint32_t status = CopyFileKeepTime(source, workstationFile);
        if (status != kCopyOk) ReportCopyOnce(session, status, source, workstationFile);
    } else {
        CMainFrame::AdjustBtrieveOptions(workstationFile);
    }
    const QString key = QStringLiteral("SharingOnLocalFiles");
    const QString sharing =
        platform::GetProfileString(workstationFile, kBtrieveClient, key).left(kOptionLimit);
    // Only SingleEngine is replaced; a missing key or another value stays. After a failed copy the
    // value reads as empty, so nothing is written.
    if (sharing.compare(QStringLiteral("SingleEngine"), Qt::CaseInsensitive) == 0)
        platform::WriteProfileString(workstationFile, kBtrieveClient, key, QStringLiteral("MultiEngine"));
}

}  // namespace setup
