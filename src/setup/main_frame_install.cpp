// The install and the data update.
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "setup/file_copier.h"
#include "setup/main_frame.h"
#include "setup/path_helpers.h"
#include "setup/setup_app.h"
#include "setup/setup_errors.h"
#include "setup/workstation_config.h"
#include "setup/workstation_setup_dlg.h"
#include "shared/app_paths.h"
#include "shared/browse_dir_dlg.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace setup {
namespace {

// The unnamed constants in this block are used by the install alone. Two of the limits bound
// version texts and one bounds the workstation directory read from the installation.
constexpr unsigned kTitleString = 57344;
constexpr unsigned kProgramString = 61409;
constexpr int kWorkstationBuffer = 261;
constexpr int kInstalledVersionBuffer = 20;
constexpr int kHostVersionLimit = 19;
constexpr int kInterfaceProduct = 3;
constexpr unsigned kGroupString = 61408;
constexpr unsigned kGroupFileString = 61410;
// Order matters: CopySections pairs these kinds by index with the section names, so both section
// lists below must stay in the order program, shared, system, Windows.
const QList<int> kSectionKinds = {kKindProgram, kKindShared, kKindSystem, kKindWindows};

QString Joined(QString directory, const QString& name) {
    AppendPathComponent(directory, name);
    return directory;
}

// The installed version as a real number: its text up to the second ".".
double InstalledVersion(const QString& text) {
    const qsizetype first = text.indexOf(u'.');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'.', first + 1);
    const QString number = second < 0 ? text : text.left(second);
    double value = 0;
    double scale = 0;
    for (const QChar c : number) {
        if (c == u'.' && scale == 0) {
            scale = 1;
        } else if (c.isDigit() && c.unicode() < 128) {
            if (scale == 0) {
                value = value * 10 + c.digitValue();
            } else {
                scale /= 10;
                value += scale * c.digitValue();
            }
        } else {
            break;
        }
    }
    return value;
}

// The host's major version: the number before its first ".".
int HostMajorVersion(const QString& text) {
    int value = 0;
    constexpr int kCap = 100'000'000;
    for (const QChar c : text) {
        // The cap is tested before the multiplication, so the largest possible result is
        // 1,000,000,009, which still fits a 32-bit int. Digits beyond that are ignored.
        if (!c.isDigit() || c.unicode() >= 128 || value > kCap) break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

}  // namespace

// All sections are gathered into one read result and copied by a single CopyFileList call under
// one title. The kinds list must be at least as long as the sections list, since both use the same
// index.
bool CMainFrame::CopySections(const QString& title, const QStringList& sections, const QList<int>& kinds,
                              const QString& copyList, const QString& source, const QString& destination,
                              bool maximum) {
    CopySectionRead read;
    for (qsizetype i = 0; i < sections.size(); ++i)
        ReadCopySection(copyList, sections[i], kinds[i], commandLine_.dataUpdate, read);
    // Kept only when this group of sections names a tool. Otherwise the maximum or index copy
    // would wipe a path found by an earlier call, and WriteHandoffItems would lose the "Show
    // Modules" item.
    if (!read.moduleToolPath.isEmpty()) moduleToolPath_ = read.moduleToolPath;
    CFileCopier copier(true, this, [this](const QString& path, bool shared, bool maximumFile) {
        RecordInstalledFile(path, shared, maximumFile);
    });
    return copier.CopyFileList(title, read.entries, source, destination, maximum);
}

bool CMainFrame::CopyMinimumFiles(const QString& copyList, const QString& workstation) {
    return CopySections(QStringLiteral("Copying Files"),
                        {QStringLiteral("Minimum Program Files"), QStringLiteral("Minimum Shared Files"),
                         QStringLiteral("Minimum System Files"), QStringLiteral("Minimum Windows Files")},
                        kSectionKinds, copyList, session_.hostDirectory, workstation, false);
}

bool CMainFrame::CopyMaximumFiles(const QString& copyList, const QString& workstation) {
    return CopySections(QStringLiteral("Copying Executables"),
                        {QStringLiteral("Maximum Program Files"), QStringLiteral("Maximum Shared Files"),
                         QStringLiteral("Maximum System Files"), QStringLiteral("Maximum Windows Files")},
                        kSectionKinds, copyList, session_.hostDirectory, workstation, true);
}

bool CMainFrame::CopyIndexFiles(const QString& copyList, const QString& hostIndex, const QString& index) {
    return CopySections(QStringLiteral("Copying Index Files"), {QStringLiteral("Maximum Index Files")},
                        {kKindIndex}, copyList, hostIndex, index, true);
}

void CMainFrame::RecordInstalledFile(const QString& path, bool shared, bool maximum) {
    // The setup:: prefix is needed: inside the class the bare name finds this member, not the free
    // function that writes the list.
    if (!packageListPath_.isEmpty()) setup::RecordInstalledFile(packageListPath_, path, shared, maximum);
}

// Compares the host's whole major version with the installed version as a decimal. Host "5.2"
// against installed "4.20.1" is 5 against 4.2, so the old files go; host "5.3" against "5.1" is 5
// against 5.1, so nothing is deleted. A workstation without a stored version counts as 0. This
// must run before OnInstallWorkstation stores the new package version, or the comparison would see
// that one. The deletion's result does not stop the install.
void CMainFrame::DeleteOldProgramFiles(const QString& workstation) {
    const QString installed =
        session_.installation->Item(platform::kItemPackageVersion, kInstalledVersionBuffer)
            .value_or(QString());
    const int hostMajor = HostMajorVersion(
        HostVersionValue(session_.hostDirectory, QStringLiteral("Package"), kHostVersionLimit));
    const QString deleteList = Joined(session_.hostDirectory, QStringLiteral("DELLIST.INI"));
    if (hostMajor <= InstalledVersion(installed) || !platform::FileExists(deleteList)) return;
    const QStringList files =
        ReadRelativeFiles(deleteList, QStringLiteral("Program Files"), workstation, false);
    CFileDeleter(true, this).DeleteFileList(QStringLiteral("Deleting Old Program Files"), files);
}

QString CMainFrame::GetHandoffFileName() {
    const QString temporary = Joined(WindowsDirectory(), QStringLiteral("TEMP"));
    if (!platform::DirectoryExists(temporary)) MakeDirectoryPath(temporary);
    return Joined(temporary, QStringLiteral("QNZWSPRG.INI"));
}

void CMainFrame::WriteHandoffHeader() {
    HandoffIni(GetHandoffFileName()).WriteHeader(caption_);
}

void CMainFrame::AddProgramItem(const QString& programPath, const QString& title) {
    HandoffIni(GetHandoffFileName())
        .AddProgramItem(CSetupApp::LoadProductString(kGroupString),
                        CSetupApp::LoadProductString(kGroupFileString), programPath, title);
}

void CMainFrame::WriteHandoffType(const QString& type) {
    HandoffIni(GetHandoffFileName()).WriteType(type);
}

// Shared by install and removal. The type also decides the items: the module tool is listed only
// for "ADD" and only when a copy list named one.
void CMainFrame::WriteHandoffItems(const QString& programPath, const QString& type) {
    WriteHandoffHeader();
    AddProgramItem(programPath, CSetupApp::LoadProductString(kTitleString));
    if (type == u"ADD" && !moduleToolPath_.isEmpty())
        AddProgramItem(moduleToolPath_, QStringLiteral("Show Modules"));
    WriteHandoffType(type);
}

// One procedure serves both modes. The interactive install asks for the directory and the kind of
// installation, renews the package list and writes the hand-off items; the data update takes its
// choices from the existing installation and skips those steps.
void CMainFrame::OnInstallWorkstation() {
    const bool interactive = !commandLine_.dataUpdate;
    if (interactive && IsHostSetupRunning()) return Stop();
    if (!OpenInstallLibrary(platform::InstallMode::Install)) return;
    if (!CheckGaugeControl()) return Stop();
    LoadProductKeys();

    QString workstation = session_.installation->Item(platform::kItemWorkstationDirectory, kWorkstationBuffer)
                              .value_or(QString());
    setup::StripTrailingBackslashes(workstation);
    // Without its workstation directory a data update would write into whatever an empty path means.
    if (!interactive && workstation.isEmpty()) {
        ReportSetupError(this, kMsgNoWorkstationDirectory, kSourceSetup, QString(), ZOV_HERE);
        return Stop();
    }
    QString host = session_.hostDirectory;
    setup::StripTrailingBackslashes(host);
    // The workstation must not share the host's directory. With both at C:\QNZ, in whatever case,
    // the files go to C:\QNZ\STATION; for an interactive install this is only the dialog's first
    // proposal.
    if (workstation.compare(host, Qt::CaseInsensitive) == 0)
        AppendPathComponent(workstation, QStringLiteral("STATION"));
    const QString hostIndex = session_.hostDirectory + QStringLiteral("\\INDEXES");

    bool minimum = true;
    if (interactive) {
        CWorkstationSetupDlg dialog(workstation, session_.hostDirectory, this);
        dialog.exec();
        // The dialog's own exit flag decides, not the value exec returns.
        if (dialog.exited()) return Stop();
        workstation = dialog.workstationPath();
        minimum = dialog.minimum();
        if (!session_.installation->SetItem(platform::kItemWorkstationDirectory, workstation)) {
            ReportSetupError(this, kMsgConfigNotUpdated, kSourceLocal, GetProductIniPath(session_), ZOV_HERE);
            return Stop();
        }
        // A minimum installation runs the program from the host, a maximum one from the
        // workstation. Trailing backslashes are stripped first so that the stored value ends in
        // exactly one.
        QString programDirectory = minimum ? session_.hostDirectory : workstation;
        setup::StripTrailingBackslashes(programDirectory);
        session_.installation->SetItem(platform::kItemProgramDirectory, programDirectory + u'\\');
    } else {
        minimum = IsMinimumInstall();
    }
    // A minimum installation reads the host's indexes in place; a maximum one gets its own copy
    // under the workstation directory.
    const QString index = minimum ? hostIndex : workstation + QStringLiteral("\\INDEXES");

    // The copy list is looked for before anything is deleted.
    const QString copyList = session_.hostDirectory + QStringLiteral("\\COPYLIST.INI");
    if (!platform::FileExists(copyList)) {
        ReportSetupError(this, kMsgCopyListMissing, kSourceSetup, copyList, ZOV_HERE);
        return Stop();
    }
    if (interactive) {
        QStringList directories;
        const QString packageList = workstation + QStringLiteral("\\PACKLIST.INI");
        // The earlier installation's maximum files go first, as the new choice may be a minimum
        // one. The list itself must go too, because RecordInstalledFile appends and old entries
        // would otherwise remain. The collected directories are not removed here; only the removal
        // does that.
        if (platform::FileExists(packageList)) {
            DeletePackListSection(workstation, QStringLiteral("Maximum Application Files"), directories);
            DeleteFileForce(packageList);
        }
        // Needed even though DeletePackListSection sets the same path, since that call is skipped
        // when no list exists yet. From here on, copied files are recorded.
        packageListPath_ = packageList;
        DeleteOldProgramFiles(workstation);
    }

    // The minimum files are copied for both kinds of installation; a maximum one adds its
    // executables and, when the host has an INDEXES directory, the index files.
    if (!CopyMinimumFiles(copyList, workstation)) return Stop();
    QString programDirectory = session_.hostDirectory;
    if (!minimum) {
        programDirectory = workstation;
        if (!CopyMaximumFiles(copyList, workstation)) return Stop();
        if (platform::DirectoryExists(hostIndex) && !CopyIndexFiles(copyList, hostIndex, index))
            return Stop();
    }
    const QString programPath = Joined(programDirectory, CSetupApp::LoadProductString(kProgramString));
    if (!InstallCtl3d(session_)) return Stop();
    if (interactive) WriteHandoffItems(programPath, QStringLiteral("ADD"));

    QString version;
    GetPackageVersion(session_, &version);
    // Stored only after the copying has succeeded. After a failed copy the old version still
    // stands, so a repeated install makes the same decision about old program files.
    if (!session_.installation->SetItem(platform::kItemPackageVersion, version)) {
        ReportSetupError(this, kMsgVersionNotSaved, kSourceSetup, QString(), ZOV_HERE);
        return Stop();
    }
    if (!WriteProductIni(session_, minimum, hostIndex, index)) return Stop();
    if (session_.productCode == kInterfaceProduct && !WriteInterfaceVersion(session_)) return Stop();
    RemoveLibrariesBesideOlderViewer(session_);
    EnsureCdAudioDriver();
    UpdateBtrieveSettings(session_);
    // The return value tells the procedures apart: "2" for an install, "1" for a data update; the
    // removal uses "3".
    Finish(interactive ? QStringLiteral("2") : QStringLiteral("1"));
}

}  // namespace setup
