/*
 * Answers reads and edits of INI files named by DOS path, by finding the real file and handing the
 * work to its IniDocument. Reads pass through Read() and edits through Modify(); both call
 * Locate(), which tries the remembered real path first and walks the path again when the file
 * there is not the recorded one. The remembered names are shared by the whole process under one
 * mutex, held for the table work but not while a file is loaded or written.
 */
#include "platform/ini_file.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "platform/dos_path.h"
#include "platform/ini_store.h"
#include "platform/machine.h"

namespace platform {

namespace {

constexpr int kDecimalBase = 10;
constexpr qsizetype kMaxCachedNames = 64;

bool ValidNames(const QString& iniFile, const QString& section, const QString& key) {
    return !iniFile.isEmpty() && IniDocument::isValidSection(section) && IniDocument::isValidKey(key);
}

// The leading decimal number of a value, held within the range of int.
int LeadingNumber(const QString& value) {
    qsizetype at = 0;
    bool negative = false;
    // A sign without digits gives 0, and so does text that does not begin with a number.
    if (at < value.size() && (value[at] == '-' || value[at] == '+')) negative = value[at++] == '-';
    qint64 number = 0;
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
        // The cap at 2147483648 keeps long digit strings from overflowing. It is one above the
        // largest int so that "-2147483648" comes out exactly; "99999999999" stops at the cap and
        // is clamped to 2147483647.
        number = std::min(number * kDecimalBase + (value[at].unicode() - '0'), kLimit);
    }
    if (negative) number = -number;
    return int(std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Where each INI name led, so that a read costs one stat instead of a case-blind walk of the
// path. An entry holds while the file found there is the one it recorded (reads and our own
// writes keep it current); a removed or replaced file is looked up again.
struct ResolvedName {
    QString realPath;
    IniFileId id;
};

struct NameCache {
    QMutex mutex;
    QHash<QString, ResolvedName> names;
};

NameCache& Names() {
    static NameCache cache;
    return cache;
}

QString DosForm(const QString& iniFile) {
    return IsPlainFileName(iniFile) ? Machine::current().windowsDirectory() + u'\\' + iniFile : iniFile;
}

// The full DOS path and the drive's folder: a new current directory or machine description
// gives new keys.
QString NameKey(const QString& iniFile) {
    // An empty key means that the name gave no full path or that its drive is unknown; Locate()
    // then finds nothing.
    const QString full = FullDosPath(DosForm(iniFile));
    const std::optional<DriveInfo> drive = full.isEmpty() ? std::nullopt : Machine::current().drive(full[0]);
    return drive ? full + u'|' + drive->root : QString();
}

void RememberName(const QString& key, const QString& realPath, const std::optional<IniFileId>& id) {
    NameCache& cache = Names();
    QMutexLocker lock(&cache.mutex);
    // Without an id there is no file to check the entry against, so the name is looked up afresh
    // next time.
    if (!id) {
        cache.names.remove(key);
        return;
    }
    // A full table is emptied as a whole; the names still in use come back at their next lookup.
    if (cache.names.size() >= kMaxCachedNames && !cache.names.contains(key)) cache.names.clear();
    cache.names.insert(key, ResolvedName{realPath, *id});
}

struct Located {
    QString key;
    QString realPath;
    std::shared_ptr<const IniDocument> document;
};

// Gives the real path together with the document loaded from it. The document may be null, and the
// path is empty when the name has no key.
Located Locate(const QString& iniFile) {
    Located located{NameKey(iniFile), {}, nullptr};
    if (located.key.isEmpty()) return located;
    std::optional<ResolvedName> known;
    {
        NameCache& cache = Names();
        QMutexLocker lock(&cache.mutex);
        // Copied out, because another thread may change or clear the table once the lock is
        // released.
        if (const auto it = cache.names.constFind(located.key); it != cache.names.cend()) known = *it;
    }
    std::optional<IniFileId> id;
    if (known) {
        located.document = LoadIniDocument(known->realPath, &id);
        // An `id` left empty never equals the recorded one, so a file that is gone falls through
        // to the full lookup.
        if (id == known->id) {
            located.realPath = known->realPath;
            return located;
        }
    }
    located.realPath = RealPath(DosForm(iniFile));
    located.document = LoadIniDocument(located.realPath, &id);
    RememberName(located.key, located.realPath, id);
    return located;
}

std::shared_ptr<const IniDocument> Read(const QString& iniFile) {
    // Stands in for a file without a document, so callers can use the result without a null test
    // and find no sections in it.
    static const auto empty = std::make_shared<const IniDocument>();
    if (iniFile.isEmpty()) return empty;
    const Located located = Locate(iniFile);
    return located.document ? located.document : empty;
}

bool Modify(const QString& iniFile, const std::function<bool(IniDocument&)>& edit) {
    if (iniFile.isEmpty()) return false;
    const Located located = Locate(iniFile);
    if (located.realPath.isEmpty()) return false;
    std::optional<IniFileId> written;
    // The edit is applied by ModifyIniFile(), not to located.document, which is shared and const.
    const bool ok = ModifyIniFile(located.realPath, edit, &written);
    // Records the file's new id, since the old entry would no longer match; an empty `written`
    // drops the entry.
    RememberName(located.key, located.realPath, written);
    return ok;
}

}  // namespace

QString IniRealPath(const QString& iniFile) {
    return iniFile.isEmpty() ? QString() : Locate(iniFile).realPath;
}

QString GetProfileString(const QString& iniFile, const QString& section, const QString& key,
                         const QString& defaultValue) {
    if (!ValidNames(iniFile, section, key)) return defaultValue;
    // The temporary pointer keeps the document alive to the end of the statement, and value()
    // returns a copy.
    return Read(iniFile)->value(section, key).value_or(defaultValue);
}

int GetProfileInt(const QString& iniFile, const QString& section, const QString& key, int defaultValue) {
    if (!ValidNames(iniFile, section, key)) return defaultValue;
    const std::optional<QString> value = Read(iniFile)->value(section, key);
    return value ? LeadingNumber(*value) : defaultValue;
}

QStringList GetProfileKeys(const QString& iniFile, const QString& section) {
    // Names are not checked first: an unknown section simply gives an empty list.
    return Read(iniFile)->keys(section);
}

QStringList GetProfileSections(const QString& iniFile) {
    return Read(iniFile)->sections();
}

bool WriteProfileString(const QString& iniFile, const QString& section, const QString& key,
                        const QString& value) {
    // Refused before the file is looked up, so a bad name or a value with a line break changes
    // nothing.
    if (!ValidNames(iniFile, section, key) || !IniDocument::isValidValue(value)) return false;
    return Modify(iniFile, [&](IniDocument& document) { return document.setValue(section, key, value); });
}

bool DeleteProfileKey(const QString& iniFile, const QString& section, const QString& key) {
    if (!ValidNames(iniFile, section, key)) return false;
    return Modify(iniFile, [&](IniDocument& document) { return document.removeKey(section, key); });
}

bool DeleteProfileSection(const QString& iniFile, const QString& section) {
    // An empty file name is caught in Modify().
    if (!IniDocument::isValidSection(section)) return false;
    return Modify(iniFile, [&](IniDocument& document) { return document.removeSection(section); });
}

bool ModifyProfile(const QString& iniFile, const std::function<bool(IniDocument&)>& edit) {
    // Names and values that the edit passes to the document are not checked here; the edit has to
    // do that itself.
    return Modify(iniFile, edit);
}

void FlushProfileCache() {
    // Both caches must go: the loaded documents here, the remembered paths below.
    FlushIniCache();
    NameCache& cache = Names();
    QMutexLocker lock(&cache.mutex);
    cache.names.clear();
}

}  // namespace platform
