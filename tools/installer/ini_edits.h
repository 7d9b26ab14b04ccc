// The installer's edits of one INI file (by DOS path). A setting is only added where its key is
// missing, so a value that the user changed stays; a value that must follow the discs is set on
// every run. A failed write does not stop the run: the file is named once in the failures list and
// the run fails at its end.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ini_document.h"

namespace installer {

class IniEdits {
public:
    IniEdits(const QString& dosPath, QStringList* failures) : path_(dosPath), failures_(failures) {}

    QString path() const { return path_; }
    bool has(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key) const;

    void addMissing(const QString& section, const QString& key, const QString& value);
    // Every key of the defaults (those the filter takes, when there is one) that is missing here.
    void addMissing(const platform::IniDocument& defaults,
                    const std::function<bool(const QString& section, const QString& key)>& filter = {});
    void set(const QString& section, const QString& key, const QString& value);
    void remove(const QString& section, const QString& key);

private:
    void check(bool written);

    QString path_;
    QStringList* failures_;
    bool failed_ = false;
};

// A file of resources/defaults, compiled into the program; empty when there is none.
platform::IniDocument InstallDefaults(const QString& fileName);

}  // namespace installer
