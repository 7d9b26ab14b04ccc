/*
 * Reads and writes the numbered lists that setup keeps in INI sections, where a count key says how
 * far the keys File1, File2 and so on are read. The list readers bound the count, cut each value
 * to a length limit and skip empty values. Names meant to be joined to a directory must first pass
 * IsContainedRelativePath. The writers join their INI calls with &&, so the first failed write
 * ends the chain and leaves what was already written. The order of the writes therefore decides
 * what a reader sees after a failure.
 */
#include "setup/setup_files.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "setup/path_helpers.h"
#include "shared/dos_file.h"

namespace setup {
namespace {

constexpr int kEntryLimit = 80;
constexpr int kListValueLimit = 335;
constexpr int kFlagLimit = 80;
constexpr int kDataFlagLimit = 19;

const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");
const QString kNumberOfFiles = QStringLiteral("NumberOfFiles");
const QString kParameters = QStringLiteral("Parameters");

QString Read(const QString& ini, const QString& section, const QString& key, const QString& fallback,
             int limit) {
    // A value longer than the limit is cut, not rejected, and the fallback is cut in the same way.
    return platform::GetProfileString(ini, section, key, fallback).left(limit);
}

bool IsText(const QString& value, const QString& text) {
    return value.compare(text, Qt::CaseInsensitive) == 0;
}

int FileCount(const QString& ini, const QString& section) {
    // A count of -1 becomes 0, so loops from 1 to the count do not run; 20000 becomes 9999.
    return std::clamp(platform::GetProfileInt(ini, section, kNumberOfFiles, 0), 0, kListEntryLimit);
}

// The directory is taken by value because AppendPathComponent changes its argument in place; the
// caller's string stays as it was.
QString Joined(QString directory, const QString& name) {
    AppendPathComponent(directory, name);
    return directory;
}

}  // namespace

QString WindowsDirectory() {
    return platform::Machine::current().windowsDirectory();
}

QString WindowsSystemDirectory() {
    return Joined(WindowsDirectory(), QStringLiteral("SYSTEM"));
}

QString HostIniPath(const QString& hostDirectory) {
    return Joined(hostDirectory, QStringLiteral("HOST.INI"));
}

QString HostVersionValue(const QString& hostDirectory, const QString& key, int limit) {
    return Read(HostIniPath(hostDirectory), QStringLiteral("Version"), key, QString(), limit);
}

void ReadCopySection(const QString& copyListPath, const QString& section, int kind, bool dataUpdate,
                     CopySectionRead& read) {
    // This is the section-wide default for each ShareFile<n> below. A section without the key
    // counts as shared.
    const QString sharedDefault = Read(copyListPath, section, QStringLiteral("Shared"), kTrue, kFlagLimit);
    const int count =
        std::clamp(platform::GetProfileInt(copyListPath, section, kNumberOfFiles, 0), 0, kListEntryLimit);
    // Gaps in the numbering are allowed: a skipped entry does not shift the others, since File<n>,
    // File<n>Data and ShareFile<n> are tied together by n and not by the position in the result.
    for (int n = 1; n <= count; ++n) {
        const QString key = QStringLiteral("File%1").arg(n);
        const QString entry = Read(copyListPath, section, key, QString(), kEntryLimit);
        if (entry.isEmpty()) continue;
        // The containment check runs on a copy without trailing backslashes; the entry itself is
        // kept as the list spells it.
        QString relative = entry;
        setup::StripTrailingBackslashes(relative);
        if (!IsContainedRelativePath(relative)) continue;
        if (dataUpdate) {
            // A missing File<n>Data reads as FALSE, so a data update takes an entry only when the
            // list marks it. Any other text than FALSE counts as a mark.
            if (IsText(Read(copyListPath, section, key + QStringLiteral("Data"), kFalse, kDataFlagLimit),
                       kFalse))
                continue;
        } else if (IsText(entry, QStringLiteral("mcicda.drv")) || IsText(entry, QStringLiteral("bti.ini"))) {
            if (!platform::FileExists(Joined(WindowsSystemDirectory(), entry))) continue;
        }
        // The search is case-sensitive and also matches behind a sub-directory. Of several matches
        // the last one sets the path, and the entry is still appended below like the others.
        if (entry.contains(QStringLiteral("KREVANTO.EXE")))
            read.moduleToolPath =
                Joined(kind == kKindSystem ? WindowsSystemDirectory() : WindowsDirectory(), entry);
        // The entry's own flag wins over the section default. Only TRUE, in any case, means
        // shared; a value such as YES or 1 gives false.
        const QString share =
            Read(copyListPath, section, QStringLiteral("ShareFile%1").arg(n), sharedDefault, kFlagLimit);
        // Entries are appended and nothing is cleared, so one CopySectionRead can gather several
        // sections, each with its own kind.
        read.entries.append(CopyEntry{entry, kind, IsText(share, kTrue)});
    }
}

// The result can be shorter than NumberOfFiles, so an index in it does not lead back to n. Values
// come back unchecked; ReadRelativeFiles adds the containment check.
QStringList ReadNumberedFiles(const QString& iniPath, const QString& section) {
    QStringList files;
    const int count = FileCount(iniPath, section);
    for (int n = 1; n <= count; ++n) {
        const QString value =
            Read(iniPath, section, QStringLiteral("File%1").arg(n), QString(), kListValueLimit);
        if (!value.isEmpty()) files.append(value);
    }
    return files;
}

QStringList ReadRelativeFiles(const QString& iniPath, const QString& section, const QString& directory,
                              bool allowPattern) {
    QStringList paths;
    for (const QString& value : ReadNumberedFiles(iniPath, section)) {
        // The value is checked before the join, while it is still relative. A backslash is put in
        // between in each case, so the directory must come without a trailing one: C:\WIN and
        // A.TXT give C:\WIN\A.TXT.
        if (IsContainedRelativePath(value, allowPattern)) paths.append(directory + u'\\' + value);
    }
    return paths;
}

bool AddCopyListFiles(const QString& copyListPath, const QString& section, const QStringList& files,
                      bool shared, bool data) {
    const QString list = QStringLiteral("COPYLIST");
    const int sections =
        std::clamp(platform::GetProfileInt(copyListPath, list, QStringLiteral("NumberOfSections"), 0), 0,
                   kListEntryLimit);
    bool listed = false;
    // Stops at the first hit; a section that is already listed is not entered a second time.
    for (int n = 1; n <= sections && !listed; ++n)
        listed = IsText(Read(copyListPath, list, QStringLiteral("Section%1").arg(n), QString(), kEntryLimit),
                        section);
    bool written = true;
    // The name goes in before the raised count, so if the second write fails, readers still stop
    // at the old count. The shared argument matters only here: a section already listed keeps the
    // default it has.
    if (!listed) {
        written = platform::WriteProfileString(copyListPath, list,
                                               QStringLiteral("Section%1").arg(sections + 1), section) &&
                  platform::WriteProfileString(copyListPath, list, QStringLiteral("NumberOfSections"),
                                               QString::number(sections + 1)) &&
                  platform::WriteProfileString(copyListPath, section, QStringLiteral("Shared"),
                                               shared ? kTrue : kFalse);
    }
    int count = FileCount(copyListPath, section);
    QStringList present;
    // Empty values are kept on purpose: present[i] must stand for File<i+1>, because the index
    // found below is turned back into a key number.
    for (int n = 1; n <= count; ++n)
        present.append(Read(copyListPath, section, QStringLiteral("File%1").arg(n), QString(), kEntryLimit));
    for (const QString& file : files) {
        qsizetype at = -1;
        for (qsizetype i = 0; i < present.size() && at < 0; ++i) {
            if (IsText(present[i], file)) at = i;
        }
        if (at < 0) {
            // With three files present, at becomes 3 and count 4: the name goes to File4,
            // NumberOfFiles becomes 4, and at + 1 below gives File4Data. Adding the name to
            // present as well makes a repeat within files match instead of being appended twice.
            at = count++;
            present.append(file);
            written =
                written &&
                platform::WriteProfileString(copyListPath, section, QStringLiteral("File%1").arg(count),
                                             file) &&
                platform::WriteProfileString(copyListPath, section, kNumberOfFiles, QString::number(count));
        }
        // Written for files that were already listed too, so a later call can change their data
        // flag. After a failed write the loop runs on but writes nothing more.
        written = written &&
                  platform::WriteProfileString(
                      copyListPath, section, QStringLiteral("File%1Data").arg(at + 1), data ? kTrue : kFalse);
    }
    return written;
}

// Does not look for an earlier record, so recording the same path twice gives two entries. With
// both flags set the section is "Maximum Shared Files".
bool RecordInstalledFile(const QString& packageListPath, const QString& path, bool shared, bool maximum) {
    const QString section = (maximum ? QStringLiteral("Maximum ") : QString()) +
                            (shared ? QStringLiteral("Shared Files") : QStringLiteral("Application Files"));
    // A negative count is treated as 0, so the first file recorded is File1.
    const int n = std::max(platform::GetProfileInt(packageListPath, section, kNumberOfFiles, 0), 0) + 1;
    // The count goes first here: if the second write fails, the count covers a number without a
    // name, which ReadNumberedFiles skips as empty.
    return platform::WriteProfileString(packageListPath, section, kNumberOfFiles, QString::number(n)) &&
           platform::WriteProfileString(packageListPath, section, QStringLiteral("File%1").arg(n), path);
}

// Sets the item count to 0, so it belongs before the first AddProgramItem. Called later, it would
// make the numbering start again at Item1 and overwrite items already there.
bool HandoffIni::WriteHeader(const QString& caption) {
    return platform::WriteProfileString(path_, kParameters, QStringLiteral("WindowCaption"), caption) &&
           platform::WriteProfileString(path_, kParameters, QStringLiteral("NumberOfItems"),
                                        QStringLiteral("0"));
}

bool HandoffIni::AddProgramItem(const QString& programGroup, const QString& groupFile,
                                const QString& programPath, const QString& title) {
    const int n = std::clamp(platform::GetProfileInt(path_, kParameters, QStringLiteral("NumberOfItems"), 0),
                             0, kListEntryLimit) +
                  1;
    const QString item = QStringLiteral("Item%1").arg(n);
    // The raised count is written last, so an item that is only partly written is not counted, and
    // the next call uses the same number again.
    return platform::WriteProfileString(path_, item, QStringLiteral("ProgramGroup"), programGroup) &&
           platform::WriteProfileString(path_, item, QStringLiteral("GroupFile"), groupFile) &&
           platform::WriteProfileString(path_, item, QStringLiteral("ProgramPath"), programPath) &&
           platform::WriteProfileString(path_, item, QStringLiteral("Title"), title) &&
           platform::WriteProfileString(path_, kParameters, QStringLiteral("NumberOfItems"),
                                        QString::number(n));
}

bool HandoffIni::WriteType(const QString& type) {
    return platform::WriteProfileString(path_, kParameters, QStringLiteral("Type"), type);
}

bool HandoffIni::WriteReturn(const QString& value) {
    return platform::WriteProfileString(path_, QStringLiteral("STATUS"), QStringLiteral("Return"), value);
}

}  // namespace setup
