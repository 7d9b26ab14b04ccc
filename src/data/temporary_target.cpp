/*
 * Writes a file under a temporary name and swaps it in at the end: Open, any number of Write
 * calls, then Commit. The flag pending_ says that a temporary file of this object exists; Write
 * and Commit refuse without it, and Discard deletes only with it.
 */
#include "data/temporary_target.h"

#include <QCoreApplication>
#include <atomic>

#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "shared/dos_file.h"

namespace {

constexpr int kNameAttempts = 100;

std::atomic<unsigned> g_serial{0};

// The process id keeps programs apart and the serial keeps objects apart: process 1234 starts with
// ~1234_0.TMP.
QString CandidateName() {
    return QStringLiteral("~%1_%2.TMP").arg(QCoreApplication::applicationPid()).arg(g_serial++);
}

}  // namespace

TemporaryTarget::TemporaryTarget(const QString& targetDosPath, bool flushBeforeRename)
    : targetPath_(targetDosPath), flushBeforeRename_(flushBeforeRename) {}

TemporaryTarget::~TemporaryTarget() {
    Discard();
}

bool TemporaryTarget::Open() {
    Discard();
    const QString full = platform::FullDosPath(targetPath_);
    if (full.isEmpty()) return false;
    const QString directory = platform::DosDirectory(full);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QString candidate = directory;
        AppendPathComponent(candidate, CandidateName());
        if (platform::FileExists(candidate)) continue;
        // Only a name already taken leads to another attempt; a failed create ends the search.
        if (!handle_.create(candidate)) return false;
        temporaryPath_ = candidate;
        pending_ = true;
        return true;
    }
    return false;
}

bool TemporaryTarget::Write(const char* data, int64_t count) {
    return pending_ && handle_.write(data, count) == count;
}

bool TemporaryTarget::Commit() {
    if (!pending_) return false;
    const bool flushed = !flushBeforeRename_ || handle_.flush();
    // Closes even after a failed flush, and before the rename, which works on the path.
    const bool closed = handle_.close();
    if (!flushed || !closed || !platform::RenameFile(temporaryPath_, targetPath_)) {
        Discard();
        return false;
    }
    // From here the destructor has nothing left to delete.
    pending_ = false;
    return true;
}

void TemporaryTarget::Discard() {
    handle_.close();
    if (pending_) platform::DeleteFile(temporaryPath_);
    pending_ = false;
}
