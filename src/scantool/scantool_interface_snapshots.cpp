// The connection object's snapshot files: chosen through the file hook, read into and written from
// the held snapshot, deleted once the user agrees; and what the held snapshot names.
#include "platform/code_page.h"
#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "scantool/scantool_interface.h"
#include "scantool/scantool_interface_errors.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"

using namespace scantool;
using namespace scantool_errors;

QString CScantoolInterface::SnapshotDirectory() {
    QString directory = GetWorkstationDirectory();
    AppendPathComponent(directory, QStringLiteral("SNAPSHOT"));
    return directory;
}

std::optional<QString> CScantoolInterface::ChooseFile(FileMode mode) {
    // With no hook installed the answer is the same as when the hook returns nothing, so the
    // callers need a single test for both.
    return fileHook_ ? fileHook_(mode) : std::nullopt;
}

// The result is 0 on every path; a failed read shows through Report and through held_ being empty
// afterwards.
int CScantoolInterface::LoadSnapshot() {
    std::optional<QString> path = ChooseFile(kLoadFile);
    if (!path) return 0;
    snapshotName_ = *path;
    // The old snapshot is let go before the new file is read, so a failed load leaves nothing held
    // instead of old data under a new name.
    Hold(nullptr);
    std::unique_ptr<ScanToolSnapshot> snapshot;
    int code = table_.ScanToolReadSnapshotFile(platform::RealPath(*path), snapshot);
    // A header whose last frame lies before its first holds nothing to show or step through.
    if (code == kOk && snapshot->frames.empty()) {
        Report(kErrorBadSnapshotFile);
    } else if (code == kOk) {
        Hold(std::move(snapshot));
    } else {
        Report(code == kNotSnapshotFile      ? kErrorBadSnapshotFile
               : code == kSnapshotOpenFailed ? kErrorSnapshotNotFound
               : code == kOutOfMemory        ? kErrorOutOfMemory
                                             : kErrorReadingSnapshot);
    }
    // This runs after a failed load as well, so TakeOnHeld also has to work with nothing held.
    TakeOnHeld();
    return 0;
}

int CScantoolInterface::SaveSnapshot() {
    std::optional<QString> path = ChooseFile(kSaveFile);
    if (!path) return 0;
    snapshotName_ = *path;
    // With nothing held no file is written and no error is reported.
    if (!held_) return 0;
    // The first save of an installation makes the directory.
    const QString directory = platform::DosDirectory(*path);
    if (!platform::DirectoryExists(directory)) platform::MakeDirectory(directory);
    if (table_.ScanToolWriteSnapshotFile(platform::RealPath(*path), *held_) != kOk)
        Report(kErrorSavingSnapshot);
    return 0;
}

void CScantoolInterface::DeleteSnapshot() {
    std::optional<QString> path = ChooseFile(kDeleteFile);
    if (!path) return;
    // The file goes only on an explicit OK; any other answer keeps it.
    if (platform::MessageBox(owner_, QStringLiteral("OK to delete file ") + *path + QStringLiteral("?"),
                             QStringLiteral("Delete Snapshot"), platform::MB_OKCANCEL) == platform::IDOK)
        platform::DeleteFile(*path);
}

QString CScantoolInterface::GetSnapshotName() const {
    // snapshotName_ can be the name of a file that failed to load, so held_ decides whether it
    // counts.
    return held_ ? snapshotName_ : QString::fromLatin1(kNoSnapshot);
}

QString CScantoolInterface::GetSnapshotTitle() const {
    // The texts stay in code page 437 inside held_ and are converted only for the caller; with
    // nothing held the result is an empty string.
    return held_ ? platform::FromCp437(held_->title) : QString();
}

QString CScantoolInterface::GetSnapshotHeaderText() const {
    return held_ ? platform::FromCp437(held_->headerText) : QString();
}

QString CScantoolInterface::GetSnapshotVinText() const {
    return held_ ? platform::FromCp437(held_->vinText) : QString();
}
