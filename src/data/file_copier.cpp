/*
 * Copies pairs of files through one shared buffer, stopping at the first pair that fails or is
 * cancelled. OpenCopyProgress comes first when a box is wanted, then CopyFileWithProgress, then
 * CloseCopyProgress. The copy runs on the calling thread, so CopyOne pumps events after each block
 * to keep the box painted and its Cancel button working.
 */
#include "data/file_copier.h"

#include <QCoreApplication>
#include <QWidget>
#include <vector>

#include "data/copy_progress_dlg.h"
#include "data/temporary_target.h"
#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"

namespace {

constexpr uint32_t kErrorCopyFailed = 9;
constexpr const char* kModule = "copyfile";
constexpr int kPercent = 100;

// Cancel is kept apart from failure because only a failure is reported.
enum class CopyOutcome { kCopied, kFailed, kCancelled };

// Lets the box paint and take Cancel; true when the user cancelled.
bool PumpAndCheckCancel(CCopyProgressDlg* dialog) {
    // Without a box no events are processed, so the copy runs through without other handlers being
    // called in between.
    if (!dialog) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return dialog->IsCancelled();
}

CopyOutcome CopyOne(const QString& source, const QString& destination, std::vector<char>& buffer,
                    CCopyProgressDlg* dialog) {
    platform::FileHandle input;
    if (!input.open(source, platform::OF_READ | platform::OF_SHARE_DENY_WRITE)) return CopyOutcome::kFailed;
    TemporaryTarget output(destination);
    if (!output.Open()) return CopyOutcome::kFailed;
    for (;;) {
        // A negative count is an error and zero is the end of the file. An empty source ends at
        // the first read and still commits an empty destination.
        const int64_t count = input.read(buffer.data(), static_cast<int64_t>(buffer.size()));
        if (count < 0) return CopyOutcome::kFailed;
        if (count == 0) break;
        if (!output.Write(buffer.data(), count)) return CopyOutcome::kFailed;
        // Checked after the last block as well, so a cancel seen there still drops the pair before
        // the commit.
        if (PumpAndCheckCancel(dialog)) return CopyOutcome::kCancelled;
    }
    input.close();
    const auto modified = platform::GetDosFileTime(source);
    const auto attributes = platform::GetFileAttributes(source);
    if (!modified || !attributes) return CopyOutcome::kFailed;
    // The time goes on before the rename, the read-only bit after it (a read-only file is not replaced).
    if (!platform::SetDosFileTime(output.TemporaryPath(), modified->first, modified->second))
        return CopyOutcome::kFailed;
    if (!output.Commit()) return CopyOutcome::kFailed;
    // Only the read-only bit is carried over; other attributes of the source are not.
    if ((*attributes & platform::kAttrReadOnly) &&
        !platform::SetFileAttributes(destination, platform::kAttrReadOnly))
        return CopyOutcome::kFailed;
    return CopyOutcome::kCopied;
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr needs the complete
// CCopyProgressDlg to delete it.
CFileCopier::CFileCopier() = default;
CFileCopier::~CFileCopier() = default;

void OpenCopyProgress(CFileCopier& copier, bool showProgress) {
    copier.showProgress = showProgress;
    if (!showProgress) return;
    copier.dialog = std::make_unique<CCopyProgressDlg>(g_pScreenScaler);
    copier.dialog->show();
}

bool CopyFileWithProgress(CFileCopier& copier, const QStringList& sources, const QStringList& destinations) {
    CCopyProgressDlg* dialog = copier.showProgress ? copier.dialog.get() : nullptr;
    if (copier.showProgress && !dialog) return false;
    // Forgets a cancel from an earlier run, so the same copier and box can be used again.
    if (dialog) dialog->ClearCancel();
    if (sources.size() != destinations.size()) return false;

    std::vector<char> buffer(kCopyBlockSize);
    const qsizetype total = sources.size();
    for (qsizetype i = 0; i < total; ++i) {
        if (dialog) dialog->SetPaths(sources[i], destinations[i]);
        const CopyOutcome outcome = CopyOne(sources[i], destinations[i], buffer, dialog);
        if (outcome == CopyOutcome::kCancelled) return false;
        if (outcome == CopyOutcome::kFailed) {
            if (dialog) {
                ReportError(kErrorCopyFailed, kSourceProgram,
                            QStringLiteral("From: ") + sources[i] + QStringLiteral(" To: ") + destinations[i],
                            __LINE__, kModule, BuildStamp());
            }
            return false;
        }
        // The gauge counts files, not bytes: three files give 33, 66 and 100. Multiplying before
        // the division keeps the integer result from dropping to 0.
        if (dialog) dialog->SetPercent(static_cast<int>((i + 1) * kPercent / total));
    }
    return true;
}

void CloseCopyProgress(CFileCopier& copier) {
    if (!copier.showProgress || !copier.dialog) return;
    if (ShellLink* shell = Shell()) {
        if (QWidget* frame = shell->FrameWindow()) frame->setEnabled(true);
    }
    // showProgress stays set, so a further copy with this copier fails until OpenCopyProgress
    // makes a new box.
    copier.dialog.reset();
}
