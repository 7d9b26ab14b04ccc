// The INI-like text of the sample sources: "[section]" lines, "key = value" lines, comments that
// start with '#' or ';', blank lines. Keys and values are trimmed; a value in double quotes keeps
// its blanks. Order is kept. A section or a key given twice, or a line that is none of these, is
// a fault reported with its line number.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace samplekit {

struct SourceEntry {
    QString key;
    QString value;
    int line = 0;
};

struct SourceSection {
    QString name;
    int line = 0;
    std::vector<SourceEntry> entries;

    const SourceEntry* find(const QString& key) const;  // case-blind
    QString value(const QString& key) const { return find(key) ? find(key)->value : QString(); }
};

struct SourceIni {
    std::vector<SourceSection> sections;
    const SourceSection* find(const QString& name) const;  // case-blind
};

std::optional<SourceIni> ParseSourceIni(const QByteArray& text, QString* error);

}  // namespace samplekit
