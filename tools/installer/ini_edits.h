// The installer's edits of one INI file (by DOS path). A setting is only added where its key is
// missing, so a value that the user changed stays; a value that must follow the discs is set on
// every run. A failed write does not stop the run: the file is named once in the failures list and
// the run fails at its end.
#pragma once

#include <QString>
#include <QStringList>

namespace installer {

class IniEdits {
public:
    IniEdits(const QString& dosPath, QStringList* failures) : path_(dosPath), failures_(failures) {}

    QString path() const { return path_; }
    bool has(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key) const;

    void addMissing(const QString& section, const QString& key, const QString& value);
    void set(const QString& section, const QString& key, const QString& value);
    void remove(const QString& section, const QString& key);

private:
    void check(bool written);

    QString path_;
    QStringList* failures_;
    bool failed_ = false;
};

}  // namespace installer
