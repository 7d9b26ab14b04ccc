#include "platform/ini_file.h"

#include <limits>

#include "platform/dos_path.h"
#include "platform/ini_store.h"
#include "platform/machine.h"

namespace platform {

namespace {

constexpr int kDecimalBase = 10;

bool ValidNames(const QString& iniFile, const QString& section, const QString& key) {
    return !iniFile.isEmpty() && IniDocument::isValidSection(section) && IniDocument::isValidKey(key);
}

// The leading decimal number of a value, held within the range of int.
int LeadingNumber(const QString& value) {
    qsizetype at = 0;
    bool negative = false;
    if (at < value.size() && (value[at] == '-' || value[at] == '+')) negative = value[at++] == '-';
    qint64 number = 0;
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
        number = std::min(number * kDecimalBase + (value[at].unicode() - '0'), kLimit);
    }
    if (negative) number = -number;
    return int(std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

QString IniRealPath(const QString& iniFile) {
    if (iniFile.isEmpty()) return {};
    if (IsPlainFileName(iniFile)) return RealPath(Machine::current().windowsDirectory() + '\\' + iniFile);
    return RealPath(iniFile);
}

QString GetProfileString(const QString& iniFile, const QString& section, const QString& key,
                         const QString& defaultValue) {
    if (!ValidNames(iniFile, section, key)) return defaultValue;
    return LoadIniDocument(IniRealPath(iniFile))->value(section, key).value_or(defaultValue);
}

int GetProfileInt(const QString& iniFile, const QString& section, const QString& key, int defaultValue) {
    if (!ValidNames(iniFile, section, key)) return defaultValue;
    const std::optional<QString> value = LoadIniDocument(IniRealPath(iniFile))->value(section, key);
    return value ? LeadingNumber(*value) : defaultValue;
}

QStringList GetProfileKeys(const QString& iniFile, const QString& section) {
    if (iniFile.isEmpty()) return {};
    return LoadIniDocument(IniRealPath(iniFile))->keys(section);
}

QStringList GetProfileSections(const QString& iniFile) {
    if (iniFile.isEmpty()) return {};
    return LoadIniDocument(IniRealPath(iniFile))->sections();
}

bool WriteProfileString(const QString& iniFile, const QString& section, const QString& key,
                        const QString& value) {
    if (!ValidNames(iniFile, section, key) || !IniDocument::isValidValue(value)) return false;
    return ModifyIniFile(IniRealPath(iniFile),
                         [&](IniDocument& document) { return document.setValue(section, key, value); });
}

bool DeleteProfileKey(const QString& iniFile, const QString& section, const QString& key) {
    if (!ValidNames(iniFile, section, key)) return false;
    return ModifyIniFile(IniRealPath(iniFile),
                         [&](IniDocument& document) { return document.removeKey(section, key); });
}

bool DeleteProfileSection(const QString& iniFile, const QString& section) {
    if (iniFile.isEmpty() || !IniDocument::isValidSection(section)) return false;
    return ModifyIniFile(IniRealPath(iniFile),
                         [&](IniDocument& document) { return document.removeSection(section); });
}

void FlushProfileCache() {
    FlushIniCache();
}

}  // namespace platform
