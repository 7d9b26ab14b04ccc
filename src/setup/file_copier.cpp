/*
 * Installs or deletes a list of files while a progress box follows along. CopyFileList hands each
 * entry to CopyOne, which splits the path, gets the target from FindDestination, compares
 * versions, asks the user where needed, copies and then calls the recorder. The first false from
 * CopyOne ends the list, whether it came from an error, a cancel or an abort. The deleter instead
 * remembers a failure and carries on.
 */
#include "setup/file_copier.h"

#include <QCoreApplication>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "setup/copy_file.h"
#include "setup/path_helpers.h"
#include "setup/setup_errors.h"
#include "setup/setup_progress_dlg.h"
#include "setup/version_compare.h"
#include "shared/browse_dir_dlg.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace setup {
namespace {

constexpr int kFullGauge = 100;

QString Joined(QString directory, const QString& name) {
    AppendPathComponent(directory, name);
    return directory;
}

// Multiplies before dividing so the integer result keeps its steps: 1 of 3 gives 33 and 3 of 3
// gives 100. The total must not be 0; the callers are inside loops over the list, so it is at
// least 1.
int GaugeValue(qsizetype done, qsizetype total) {
    return static_cast<int>(done * kFullGauge / total);
}

}  // namespace

// The lambda holds its own copy of the path and so may outlive the argument. For an empty path the
// returned function is empty, which CopyOne tests before calling it.
InstalledFileRecorder PackageListRecorder(const QString& packageListPath) {
    if (packageListPath.isEmpty()) return {};
    return [packageListPath](const QString& path, bool shared, bool maximum) {
        RecordInstalledFile(packageListPath, path, shared, maximum);
    };
}

CFileCopier::CFileCopier(bool withDialog, QWidget* owner, InstalledFileRecorder recorder)
    : withDialog_(withDialog), owner_(owner), recorder_(std::move(recorder)) {
    if (withDialog_) {
        dialog_ = std::make_unique<CSetupCopyProgressDlg>(owner);
        dialog_->show();
    }
}

// Defined here because unique_ptr needs the complete dialog type to destroy it, and the header
// only declares that type.
CFileCopier::~CFileCopier() = default;

// Returns true when the user has cancelled. The state is read again after the events have run,
// since the click may arrive in that very call; without a box nothing can be cancelled.
bool CFileCopier::PumpMessages() {
    if (!dialog_) return false;
    if (!dialog_->IsCancelled()) QCoreApplication::processEvents();
    return dialog_->IsCancelled();
}

// Here applicationDirectory already includes the entry's subdirectory, so subDirectory is appended
// only for the system and Windows kinds.
bool CFileCopier::FindDestination(int kind, const QString& subDirectory, const QString& applicationDirectory,
                                  QString* destination) {
    if (kind == kKindSystem || kind == kKindWindows) {
        *destination = kind == kKindSystem ? WindowsSystemDirectory() : WindowsDirectory();
        if (!subDirectory.isEmpty()) {
            AppendPathComponent(*destination, subDirectory);
            if (!platform::DirectoryExists(*destination)) MakeDirectoryPath(*destination);
        }
        return true;
    }
    // When the first attempt gives false, the directory is made directly, and whether it then
    // exists decides the result. Shared files pass this check as well, although they go to the
    // system directory.
    if (!setup::CheckOrCreateDirectory(applicationDirectory, owner_)) {
        MakeDirectoryPath(applicationDirectory);
        if (!platform::DirectoryExists(applicationDirectory)) {
            ReportSetupError(owner_, kMsgCannotCreateDirectory, kSourceSetup, applicationDirectory, ZOV_HERE);
            return false;
        }
    }
    // Shared files go to the system directory; the others are placed in the application directory.
    *destination = kind == kKindShared ? WindowsSystemDirectory() : applicationDirectory;
    return true;
}

bool CFileCopier::CopyOne(const CopyEntry& entry, const QString& sourceDirectory,
                          const QString& destinationDirectory, bool maximum) {
    QString file = entry.file;
    // A trailing backslash would otherwise leave an empty file name after the split below.
    setup::StripTrailingBackslashes(file);
    QString source = sourceDirectory;
    QString application = destinationDirectory;
    QString subDirectory;
    // An entry "BIN\A.DLL" becomes subdirectory "BIN" and file "A.DLL", and "BIN" is added to both
    // the source and the application directory.
    const qsizetype slash = file.lastIndexOf(u'\\');
    if (slash >= 0) {
        subDirectory = file.left(slash);
        file = file.mid(slash + 1);
        AppendPathComponent(source, subDirectory);
        AppendPathComponent(application, subDirectory);
    }
    // The lists' readers leave such entries out; a caller's list is held to the same rule.
    if (!IsContainedRelativePath(slash >= 0 ? subDirectory + u'\\' + file : file)) return false;
    QString destination;
    // Comes after the containment check because FindDestination may create directories from the
    // entry's path.
    if (!FindDestination(entry.kind, subDirectory, application, &destination)) return false;
    if (dialog_) dialog_->SetFile(file, destination);
    if (PumpMessages()) return false;

    // Only the source path is lower-cased, which also lets the .ini test below match any case; the
    // destination keeps the entry's spelling.
    const QString sourcePath = Joined(source, file).toLower();
    const QString destinationPath = Joined(destination, file);
    // An .ini path counts as the same version, so the question about an older file is not asked
    // for it.
    const int comparison = sourcePath.indexOf(QStringLiteral(".ini"), 1) > 0
                               ? kSame
                               : CompareForInstall(sourcePath, destinationPath);
    uint32_t status = kCopyOk;
    // Set before the sign is tested, so a missing source is reported as an error and does not lead
    // to the older-version question.
    if (comparison == kMissing) status = VIF_CANNOTREADSRC;
    if (comparison < 0 && status == kCopyOk) {
        const QString question = QStringLiteral("The version of ") + file +
                                 QStringLiteral(
                                     " being installed is older than the one already on your "
                                     "system.  Skip this file?");
        // Yes keeps the installed file; No leaves the status at kCopyOk and the older file is
        // copied.
        if (platform::MessageBox(owner_, question, QString(),
                                 platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES)
            status = kCopySkipped;
        if (PumpMessages()) return false;
    }
    // Retry changes nothing and so tests the file again, Ignore ends the loop through the status,
    // and Abort ends the whole list.
    while (status == kCopyOk && IsFileInUse(destinationPath)) {
        const int answer = platform::MessageBox(owner_, file + QStringLiteral(" is in use."), QString(),
                                                platform::MB_ABORTRETRYIGNORE | platform::MB_ICONEXCLAMATION);
        if (answer == platform::IDIGNORE) status = kCopySkipped;
        if (answer == platform::IDABORT) return false;
    }
    if (status == kCopyOk) status = CopyFileKeepTime(sourcePath, destinationPath);
    if (status != kCopyOk && status != kCopySkipped) {
        const QString text = QStringLiteral("Copying From: ") + file + QStringLiteral(" To: ") + destination;
        // Each call clears at least one flag, so the loop reports them one by one and ends at 0.
        while (status != 0)
            ReportSetupError(owner_, CopyStatusMessageId(status), kSourceLocal, text, ZOV_HERE);
        return false;
    }
    // A skipped file reaches this point too: it is recorded and the list goes on.
    if (recorder_) recorder_(destinationPath, entry.shared, maximum);
    return true;
}

bool CFileCopier::CopyFileList(const QString& title, const QList<CopyEntry>& entries,
                               const QString& sourceDirectory, const QString& destinationDirectory,
                               bool maximum) {
    if (withDialog_) {
        if (!dialog_) return false;
        // A cancel left from an earlier list would otherwise stop this one at its first file.
        dialog_->ClearCancel();
        dialog_->setWindowTitle(title);
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!CopyOne(entries[i], sourceDirectory, destinationDirectory, maximum)) return false;
        // Counts finished files, so the gauge reaches 100 only after the last one; an empty list
        // succeeds without moving it.
        if (dialog_) dialog_->SetPercent(GaugeValue(i + 1, entries.size()));
    }
    return true;
}

CFileDeleter::CFileDeleter(bool withDialog, QWidget* owner) : withDialog_(withDialog), owner_(owner) {
    if (withDialog_) {
        dialog_ = std::make_unique<CDeleteProgressDlg>(owner);
        dialog_->show();
    }
}

CFileDeleter::~CFileDeleter() = default;

bool CFileDeleter::DeleteFileList(const QString& title, const QStringList& paths) {
    if (withDialog_) {
        if (!dialog_) return false;
        dialog_->ClearCancel();
        dialog_->setWindowTitle(title);
    }
    bool result = true;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (dialog_) {
            dialog_->SetFile(paths[i]);
            // The list cannot be cancelled, so nothing is taken from the user; the box is painted.
            platform::Clock::KeepPainted();
        }
        if (DeleteFileForce(paths[i]) != 0) {
            ReportSetupError(owner_, kMsgCannotDeleteFile, kSourceSetup, paths[i], ZOV_HERE);
            result = false;
        }
        // The gauge moves on after a failed file too, since it counts files handled and not files
        // deleted.
        if (dialog_) dialog_->SetPercent(GaugeValue(i + 1, paths.size()));
    }
    return result;
}

}  // namespace setup
