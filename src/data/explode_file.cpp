/*
 * Expands or compresses one file, with the checks and questions for the user placed before any
 * output is opened. ExplodeFile runs the steps in order and stops at the first that fails; the
 * disk space steps write their own status, while a failure in RunExplode becomes kExplodeFailed.
 * The data itself streams from the input handle through the platform's codec into a temporary
 * target.
 */
#include "data/explode_file.h"

#include <QCursor>
#include <QGuiApplication>

#include "data/temporary_target.h"
#include "platform/compression.h"
#include "platform/dos_path.h"
#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "shared/wait_cursor.h"

namespace {

// Any answer but Yes counts as a refusal.
bool AskToGoOn(const QString& text, const QString& caption) {
    return platform::MessageBox(nullptr, text, caption, platform::MB_YESNO | platform::MB_ICONQUESTION) ==
           platform::IDYES;
}

bool IsExistingFile(const QString& path) {
    return platform::FileExists(path) && !platform::DirectoryExists(path);
}

}  // namespace

// Without a result to write to, nothing is done at all. The status starts as kExplodeOk and is
// changed only by a step that fails. The destination is checked before the source, so two empty
// names give kExplodeBadOutput.
void ExplodeFile(const QString& source, const QString& destination, bool compress, bool askOverwrite,
                 ExplodeResult* result, int64_t outputLimit, bool scratch) {
    if (!result) return;
    *result = ExplodeResult{kExplodeOk, 0, static_cast<uint16_t>(compress ? 1 : 0)};
    if (destination.isEmpty()) {
        result->status = kExplodeBadOutput;
        return;
    }
    if (source.isEmpty() || !IsExistingFile(source)) {
        result->status = kExplodeBadInput;
        return;
    }
    if (!CheckExplodeDiskSpace(destination, result)) return;
    if (askOverwrite && platform::FileExists(destination)) {
        const QString caption =
            compress ? QStringLiteral("Compression Warning") : QStringLiteral("Decompression Warning");
        const QString text = QStringLiteral("Destination file, ") + destination.toUpper() +
                             QStringLiteral(", already exists.  Continue?");
        if (!AskToGoOn(text, caption)) {
            result->status = kExplodeUserAbort;
            return;
        }
    }
    if (!RunExplode(source, destination, compress, result, outputLimit, scratch))
        result->status = kExplodeFailed;
}

// The position of the colon picks the drive: "d:\x" uses d, a name without a colon uses the
// current drive, and "ab:\x" is refused as a bad output name.
bool CheckExplodeDiskSpace(const QString& destination, ExplodeResult* result) {
    QChar drive = platform::CurrentDrive().toLower();
    const qsizetype colon = destination.indexOf(u':');
    if (colon == 1) {
        drive = destination[0].toLower();
        if (drive < u'a' || drive > u'z') {
            result->status = kExplodeBadOutput;
            return false;
        }
    } else if (colon > 1) {
        result->status = kExplodeBadOutput;
        return false;
    }
    const int64_t freeBytes = platform::FreeDiskSpace(QString(drive) + QStringLiteral(":\\"));
    // A negative count means that the drive could not be asked, which is different from a full
    // one.
    if (freeBytes < 0) {
        result->status = kExplodeBadDrive;
        return false;
    }
    return ConfirmFreeDiskSpace(freeBytes, result);
}

// Exactly 2000000 free bytes still brings up the question; one byte more does not.
bool ConfirmFreeDiskSpace(int64_t freeBytes, ExplodeResult* result) {
    if (freeBytes > kLowDiskSpaceBytes) return true;
    if (AskToGoOn(QStringLiteral("Available disk space is below 2 MB.  Continue?"),
                  QStringLiteral("Disk Space Warning")))
        return true;
    result->status = kExplodeUserAbort;
    return false;
}

bool RunExplode(const QString& source, const QString& destination, bool compress, ExplodeResult* result,
                int64_t outputLimit, bool scratch) {
    Q_UNUSED(result);
    WaitCursor cursor;
    platform::FileHandle input;
    // Exclusive sharing keeps other programs from changing the source while it is read. If it
    // cannot be opened, no output has been created yet.
    if (!input.open(source, platform::OF_READ | platform::OF_SHARE_EXCLUSIVE)) return false;
    TemporaryTarget output(destination, !scratch);
    if (!output.Open()) return false;

    // Both callbacks hold references to the local handles, so they may be used only during the
    // call below.
    const platform::StreamRead read = [&input](char* buffer, int64_t capacity) {
        return input.read(buffer, capacity);
    };
    const platform::StreamWrite write = [&output](const char* data, int64_t count) {
        return output.Write(data, count);
    };
    // The output limit applies to expansion only; compression runs without one.
    const platform::CompressionStatus status =
        compress ? platform::Implode(read, write, platform::ImplodeOptions{})
                 : platform::Explode(read, write, outputLimit);
    // Closed before the commit, so that the exclusive handle is not in the way if source and
    // destination are the same file.
    input.close();
    // Returning without Commit is what keeps an incomplete stream from replacing the destination.
    if (status != platform::CompressionStatus::kOk) return false;
    return output.Commit();
}
