/*
 * Reads the list of files to install and swaps them into the program directory as one step that
 * can be undone. ReadUpdateList() checks the names, the constructor pairs each with its source and
 * target, StageNext() is called once per file, and Replace() then renames the copies into place.
 * After that either Finish() keeps the result or Restore() takes it back. The replaced flag of
 * each file carries the state between these calls and decides which old copies may be deleted.
 */
#include "program_files_update.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "platform/dos_path.h"
#include "platform/ini_document.h"
#include "platform/version_info.h"

namespace update {

namespace {

constexpr int kMostFiles = 100;
constexpr qint64 kMostListBytes = 64 * 1024;
constexpr qint64 kCopyChunk = 256 * 1024;
const QString kListName = QStringLiteral("UPDATE.INI");
const QString kFilesSection = QStringLiteral("Program Files");

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

// The entry of that name in any case, else the name as given.
QString EntryPath(const QString& directory, const QString& name) {
    // The System filter is needed for links that point nowhere, which Qt otherwise leaves out of
    // the listing.
    const QStringList entries = QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return directory + u'/' + entry;
    }
    return directory + u'/' + name;
}

bool RenameOver(const QString& from, const QString& to) {
    // QFile::rename() refuses a name that is already taken; std::rename() replaces the file there
    // in one step.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A whole copy under a new name: never through a file or link that is already there.
bool CopyWhole(const QString& source, const QString& destination) {
    // The removal clears a leftover of an earlier run, since NewOnly below makes the open fail if
    // the name exists.
    QFile::remove(destination);
    QFile in(source);
    QFile out(destination);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    bool written = true;
    while (written && !in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunk);
        // An empty read before the end of the file counts as a failure, which also keeps the loop
        // from running forever. An empty source never enters the loop and gives an empty copy.
        written = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    // The data must be on the disk before the rename gives it the real name, or a crash could
    // leave a damaged file there.
    written = written && out.flush() && ::fsync(out.handle()) == 0;
    out.close();
    written = written && out.setPermissions(in.permissions() | QFile::ReadOwner | QFile::WriteOwner);
    if (!written) QFile::remove(destination);
    return written;
}

}  // namespace

std::optional<UpdateList> ReadUpdateList(const QString& updateDirectory, QString* error) {
    QFile file(EntryPath(updateDirectory, kListName));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostListBytes) {
        Fail(error,
             QStringLiteral("The update disc has no readable list of program files (%1).").arg(kListName));
        return std::nullopt;
    }
    const platform::IniDocument list = platform::IniDocument::parse(file.readAll());
    UpdateList update;
    update.program = list.value(QStringLiteral("Update"), QStringLiteral("Program")).value_or(QString());
    // A missing or unreadable number gives 0; the list then stays empty and the program check
    // below refuses it.
    const int count = list.value(kFilesSection, QStringLiteral("NumberOfFiles")).value_or(QString()).toInt();
    for (int n = 1; n <= count && n <= kMostFiles; ++n) {
        const QString name = list.value(kFilesSection, QStringLiteral("File%1").arg(n)).value_or(QString());
        // Gaps in the numbering are passed over: with a count of 3 and no File2, File1 and File3
        // are taken.
        if (name.isEmpty()) continue;
        if (!platform::IsPlainFileName(name)) {
            Fail(error,
                 QStringLiteral("The update disc lists a file outside the program directory: %1").arg(name));
            return std::nullopt;
        }
        // Two spellings of one name could lead to the same target and temporary name; the first
        // rename would use up the copy and the second would fail.
        if (!update.files.contains(name, Qt::CaseInsensitive)) update.files << name;
    }
    if (!platform::IsPlainFileName(update.program) ||
        !update.files.contains(update.program, Qt::CaseInsensitive)) {
        Fail(error,
             QStringLiteral("The list of the update disc (%1) does not name its program.").arg(kListName));
        return std::nullopt;
    }
    return update;
}

QString ProgramFileVersion(const QString& realPath) {
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto info = platform::ParseVersionInfo(file.readAll());
    if (!info) return {};
    // Each half of the two 32-bit words is one part of the version: 0x00020005 and 0x00030007 give
    // 2.5.3, the last part being left out.
    return QStringLiteral("%1.%2.%3")
        .arg(info->fileVersionMs >> 16)
        .arg(info->fileVersionMs & 0xFFFF)
        .arg(info->fileVersionLs >> 16);
}

ProgramFilesUpdate::ProgramFilesUpdate(const QString& sourceDirectory, const QString& targetDirectory,
                                       const QStringList& files)
    : sourceDirectory_(sourceDirectory) {
    for (const QString& name : files) {
        File file;
        file.source = EntryPath(sourceDirectory, name);
        // An existing file keeps its own spelling, so the update replaces it instead of adding a
        // second one that differs in case.
        file.target = EntryPath(targetDirectory, name);
        files_.push_back(file);
    }
}

ProgramFilesUpdate::~ProgramFilesUpdate() {
    if (!finished_) Restore();
}

QString ProgramFilesUpdate::SourceOf(const QString& name) const {
    const QString path = EntryPath(sourceDirectory_, name);
    return QFileInfo(path).isFile() ? path : QString();
}

bool ProgramFilesUpdate::StageNext(QString* error) {
    if (staged_ >= count()) return true;
    const File& file = files_[size_t(staged_)];
    if (!QFileInfo(file.source).isFile())
        return Fail(
            error,
            QStringLiteral("The update disc does not hold %1.").arg(QFileInfo(file.source).fileName()));
    if (!CopyWhole(file.source, NewName(file)))
        return Fail(error,
                    QStringLiteral("%1 cannot be written.").arg(QDir::toNativeSeparators(NewName(file))));
    // Counted only after a whole copy, so a failed file is the one that the next call tries again.
    ++staged_;
    return true;
}

bool ProgramFilesUpdate::Replace(QString* error) {
    if (staged_ != count()) return Fail(error, QStringLiteral("Not every file was copied."));
    for (File& file : files_) {
        const QFileInfo target(file.target);
        // exists() follows links and is false for one that points nowhere, hence the second test.
        // Restore() relies on the result to choose between putting a file back and deleting the
        // new one.
        file.hadTarget = target.exists() || target.isSymLink();
        // The old file stays reachable under a second name; the rename then swaps in the new one
        // at once, so that no moment leaves the program directory without the file.
        bool kept = true;
        if (file.hadTarget) {
            // link() fails if the name exists, so an old leftover has to go first. Where no hard
            // link can be made, a copy takes its place.
            QFile::remove(OldName(file));
            kept = ::link(QFile::encodeName(file.target).constData(),
                          QFile::encodeName(OldName(file)).constData()) == 0 ||
                   CopyWhole(file.target, OldName(file));
        }
        // The current file is not yet marked as replaced, so Restore() leaves its target alone and
        // undoes only those before it.
        if (!kept || !RenameOver(NewName(file), file.target)) {
            Restore();
            return Fail(error,
                        QStringLiteral("%1 cannot be replaced.").arg(QDir::toNativeSeparators(file.target)));
        }
        file.replaced = true;
    }
    return true;
}

void ProgramFilesUpdate::Restore() {
    for (File& file : files_) {
        if (!file.replaced) continue;
        // A file that cannot be put back keeps its old copy under the second name.
        if (file.hadTarget ? RenameOver(OldName(file), file.target) : QFile::remove(file.target))
            file.replaced = false;
    }
    RemoveTemporaries();
    // The staged copies are gone now, so Replace() refuses to run until every file has been staged
    // again.
    staged_ = 0;
}

void ProgramFilesUpdate::Finish() {
    // Clearing the flags first lets RemoveTemporaries() delete the old copies, and leaves a later
    // Restore() nothing to undo.
    for (File& file : files_)
        file.replaced = false;
    RemoveTemporaries();
    finished_ = true;
}

void ProgramFilesUpdate::RemoveTemporaries() {
    for (const File& file : files_) {
        QFile::remove(NewName(file));
        // A file still marked as replaced has its only old copy under this name, so it is kept.
        if (!file.replaced) QFile::remove(OldName(file));
    }
}

}  // namespace update
