// The removal, and the directory list it empties.
#include "platform/file_system.h"
#include "setup/file_copier.h"
#include "setup/main_frame.h"
#include "setup/path_helpers.h"
#include "setup/setup_app.h"
#include "setup/setup_errors.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace setup {
namespace {

constexpr unsigned kProgramString = 61409;
constexpr int kWorkstationBuffer = 261;
constexpr qsizetype kDriveRootLength = 3;

// "C:\QNZ\A.EXE" gives "C:\QNZ" and "C:\A.EXE" gives "C:". A path without a backslash gives an
// empty string. InsertDirectoryByLength turns away both the empty string and the bare drive.
QString ParentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'\\');
    return slash < 0 ? QString() : path.left(slash);
}

// "C:" or "C:\": a drive's root, which is never removed.
bool IsDriveRoot(const QString& path) {
    return path.size() <= kDriveRootLength && path.size() >= 2 && path[1] == u':' &&
           (path.size() == 2 || path[2] == u'\\');
}

}  // namespace

bool CMainFrame::ContainsDirectory(const QStringList& directories, const QString& directory) {
    return directories.contains(directory, Qt::CaseSensitive);
}

// A subdirectory's path is longer than its parent's, so ordering by length puts children before
// parents. Into C:\QNZ\DATA (11 characters) and C:\QNZ (6), C:\QNZ\LIB (10) goes between the two;
// equal lengths keep their order of arrival.
void CMainFrame::InsertDirectoryByLength(QStringList& directories, const QString& directory) {
    if (directory.isEmpty() || IsDriveRoot(directory) || ContainsDirectory(directories, directory)) return;
    qsizetype at = 0;
    while (at < directories.size() && directories[at].size() >= directory.size())
        ++at;
    directories.insert(at, directory);
}

// Consumes the list, which is empty on return. A directory that cannot be removed, for instance
// because it still holds files, is dropped and its parent is not queued on its account. Each
// success queues at most one shorter path, so the loop ends: C:\QNZ\DATA leads to C:\QNZ, and that
// to "C:", which is refused.
void CMainFrame::RemoveEmptyDirectories(QStringList& directories) {
    while (!directories.isEmpty()) {
        const QString directory = directories.takeFirst();
        if (IsDriveRoot(directory) || !platform::RemoveDirectory(directory)) continue;
        InsertDirectoryByLength(directories, ParentOf(directory));
    }
}

bool CMainFrame::DeletePackListSection(const QString& directory, const QString& section,
                                       QStringList& directories) {
    // Also a result for the callers: OnRemoveWorkstation later deletes the list through this
    // member.
    packageListPath_ = directory + QStringLiteral("\\PACKLIST.INI");
    const QStringList files = ReadNumberedFiles(packageListPath_, section);
    // Directories are collected before the deletion, so they are listed even when a file cannot be
    // deleted.
    for (const QString& file : files)
        InsertDirectoryByLength(directories, ParentOf(file));
    return CFileDeleter(true, this).DeleteFileList(QStringLiteral("Deleting Files"), files);
}

bool CMainFrame::DeleteWorkstationFiles(const QString& workstation, QStringList& directories) {
    QString list = session_.hostDirectory;
    AppendPathComponent(list, QStringLiteral("Wspklist.ini"));
    if (!platform::FileExists(list)) return true;
    QStringList files;
    for (const QString& path :
         ReadRelativeFiles(list, QStringLiteral("Workstation Files"), workstation, true)) {
        const QString directory = ParentOf(path);
        // A pattern is replaced by the names it matches, each put behind the pattern's directory.
        // When nothing matches, no file is added, but the directory is still listed.
        if (path.contains(u'*')) {
            for (const platform::DirEntry& match : platform::FindFiles(path, platform::kAttrDirectory))
                files.append(directory + u'\\' + match.name);
        } else {
            files.append(path);
        }
        InsertDirectoryByLength(directories, directory);
    }
    return CFileDeleter(true, this).DeleteFileList(QStringLiteral("Deleting Workstation Files"), files);
}

void CMainFrame::OnRemoveWorkstation() {
    if (IsHostSetupRunning()) return Stop();
    if (!OpenInstallLibrary(platform::InstallMode::Remove)) return;
    if (!CheckGaugeControl()) return Stop();
    LoadProductKeys();
    QString workstation = session_.installation->Item(platform::kItemWorkstationDirectory, kWorkstationBuffer)
                              .value_or(QString());
    setup::StripTrailingBackslashes(workstation);
    // An empty directory would turn every relative entry into a path from the drive's root.
    if (workstation.isEmpty()) {
        ReportSetupError(this, kMsgNoWorkstationDirectory, kSourceSetup, QString(), ZOV_HERE);
        return Stop();
    }
    const bool minimum = IsMinimumInstall();
    QStringList directories;
    QStringList workstationDirectories;  // not climbed: only the package lists' directories are
    DeleteWorkstationFiles(workstation, workstationDirectories);
    const bool applicationFiles =
        DeletePackListSection(workstation, QStringLiteral("Application Files"), directories);
    const bool maximumFiles =
        DeletePackListSection(workstation, QStringLiteral("Maximum Application Files"), directories);
    // Both sections are worked through before either result is tested, so a failure in the first
    // does not keep the second's files. Stopping here leaves the package list in place, and the
    // removal can be started again from it.
    if (!applicationFiles || !maximumFiles) return Stop();
    // Mirrors the install's choice, so the "DELETE" item names the same program path that was
    // handed over with "ADD".
    QString programPath = minimum ? session_.hostDirectory : workstation;
    AppendPathComponent(programPath, CSetupApp::LoadProductString(kProgramString));
    WriteHandoffItems(programPath, QStringLiteral("DELETE"));
    // The package list lies in the workstation directory, so it must go before the empty
    // directories do; otherwise that directory could not become empty.
    DeleteFileForce(packageListPath_);
    RemoveEmptyDirectories(directories);
    Finish(QStringLiteral("3"));
}

}  // namespace setup
