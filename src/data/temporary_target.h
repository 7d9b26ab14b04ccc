// A file that replaces its target only when it is finished: the bytes go to a temporary file beside
// the target, and Commit renames it over the target. Until then the target stays as it was; an object
// destroyed without a successful Commit deletes its temporary file. Move-free; one per target.
// A user's file is flushed to the disc before the rename; a scratch file of the program (an article's
// working copy) is not, since nothing is lost when it does not survive a crash.
#pragma once

#include <QString>

#include "platform/file_handle.h"

class TemporaryTarget {
public:
    explicit TemporaryTarget(const QString& targetDosPath, bool flushBeforeRename = true);
    ~TemporaryTarget();
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;

    // Creates the temporary file (empty); false when the target's directory cannot take it.
    bool Open();
    QString TemporaryPath() const { return temporaryPath_; }
    // All bytes or false; a short write is a failure.
    bool Write(const char* data, int64_t count);
    // Closes the temporary file and renames it over the target; false leaves the target untouched.
    bool Commit();
    // Closes and deletes the temporary file; the target stays as it was.
    void Discard();

private:
    QString targetPath_;
    QString temporaryPath_;
    platform::FileHandle handle_;
    bool pending_ = false;
    bool flushBeforeRename_ = true;
};
