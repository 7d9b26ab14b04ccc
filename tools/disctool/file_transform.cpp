/*
 * Wraps the two files in read and write callbacks, hands them to the transform and turns its
 * status into an exit code.
 */
#include "file_transform.h"

#include <QFile>
#include <QSaveFile>

#include "commands.h"

namespace disctool {

int TransformFile(const QString& inPath, const QString& outPath, const Transform& transform) {
    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly)) return Fail(inPath + ": " + in.errorString());
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) return Fail(outPath + ": " + out.errorString());

    platform::StreamRead read = [&](char* buffer, int64_t capacity) -> int64_t {
        return in.read(buffer, capacity);
    };
    platform::StreamWrite write = [&](const char* data, int64_t count) {
        // A short write counts as a failure, not only an error.
        return out.write(data, count) == count;
    };
    platform::CompressionStatus status = transform(read, write);
    if (status != platform::CompressionStatus::kOk) {
        out.cancelWriting();
        return Fail(inPath + ": " + platform::CompressionStatusText(status));
    }
    // The result must be checked: an earlier write error on the QSaveFile also makes the commit
    // fail.
    if (!out.commit()) return Fail(outPath + ": " + out.errorString());
    return 0;
}

}  // namespace disctool
