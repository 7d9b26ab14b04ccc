/*
 * Each edit looks at the file before it writes, so a run over settings that are already right
 * writes nothing. All writes report through check(), which the class uses as its single place for
 * failures, so callers go on editing without testing results.
 */
#include "ini_edits.h"

#include <QFile>

#include "platform/ini_file.h"

namespace installer {

// Looks for the key among the section's keys and not for its text, so a key that is there with an
// empty value counts as present and addMissing() leaves it alone.
bool IniEdits::has(const QString& section, const QString& key) const {
    return platform::GetProfileKeys(path_, section).contains(key, Qt::CaseInsensitive);
}

QString IniEdits::value(const QString& section, const QString& key) const {
    return platform::GetProfileString(path_, section, key);
}

void IniEdits::addMissing(const QString& section, const QString& key, const QString& value) {
    if (!has(section, key)) check(platform::WriteProfileString(path_, section, key, value));
}

void IniEdits::addMissing(const platform::IniDocument& defaults,
                          const std::function<bool(const QString&, const QString&)>& filter) {
    for (const QString& section : defaults.sections()) {
        for (const QString& key : defaults.keys(section)) {
            // A filter that was left out is an empty std::function, which tests false, so every
            // default passes.
            if (!filter || filter(section, key))
                addMissing(section, key, defaults.value(section, key).value_or(QString()));
        }
    }
}

void IniEdits::set(const QString& section, const QString& key, const QString& value) {
    // The has() test makes sure a missing key is written even when the wanted value is empty.
    if (!has(section, key) || this->value(section, key) != value)
        check(platform::WriteProfileString(path_, section, key, value));
}

void IniEdits::remove(const QString& section, const QString& key) {
    if (has(section, key)) check(platform::DeleteProfileKey(path_, section, key));
}

void IniEdits::check(bool written) {
    if (written || failed_) return;
    failed_ = true;
    failures_->append(path_ + QStringLiteral(": cannot be written"));
}

platform::IniDocument InstallDefaults(const QString& fileName) {
    QFile file(QStringLiteral(":/zov/defaults/") + fileName);
    return file.open(QIODevice::ReadOnly) ? platform::IniDocument::parse(file.readAll())
                                          : platform::IniDocument();
}

}  // namespace installer
