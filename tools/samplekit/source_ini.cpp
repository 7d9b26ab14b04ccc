/*
 * Splits INI-like text into sections and their entries in file order, each with its line number so
 * that later readers can name the place of a fault. Parsing stops at the first malformed line.
 * Section names and keys are unique without regard to case, which is why the lookups can return
 * the first match.
 */
#include "source_ini.h"

#include <QSet>
#include <QStringList>

namespace samplekit {

const SourceEntry* SourceSection::find(const QString& key) const {
    for (const SourceEntry& entry : entries)
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0) return &entry;
    return nullptr;
}

const SourceSection* SourceIni::find(const QString& name) const {
    for (const SourceSection& section : sections)
        if (section.name.compare(name, Qt::CaseInsensitive) == 0) return &section;
    return nullptr;
}

std::optional<SourceIni> ParseSourceIni(const QByteArray& text, QString* error) {
    SourceIni ini;
    QSet<QString> sectionNames;
    QSet<QString> keys;
    const QStringList lines = QString::fromUtf8(text).split('\n');
    auto fail = [&](int line, const QString& reason) {
        if (error) *error = QStringLiteral("line %1: %2").arg(line).arg(reason);
        return std::nullopt;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';')) continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']')) return fail(number, "a section line ends with ]");
            // Runs of spaces become one, so readers can split a name such as "PROM 1995 KEY" at
            // single spaces.
            const QString name = line.mid(1, line.size() - 2).simplified();
            if (name.isEmpty() || sectionNames.contains(name.toLower()))
                return fail(number, "section [" + name + "] is given twice or empty");
            sectionNames.insert(name.toLower());
            // Keys need to be unique only within their section.
            keys.clear();
            ini.sections.push_back({name, number, {}});
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Position 0 would mean an empty key. The test for a section protects the call of back()
        // below.
        if (equals <= 0 || ini.sections.empty()) return fail(number, "expected [section] or key = value");
        const QString key = line.left(equals).simplified();
        QString value = line.mid(equals + 1).trimmed();
        // Quotes come off after trimming, so a quoted value keeps its outer spaces. The size test
        // stops a single quote from counting as both ends.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        if (keys.contains(key.toLower()))
            return fail(number, "key " + key + " is given twice in its section");
        keys.insert(key.toLower());
        ini.sections.back().entries.push_back({key, value, number});
    }
    return ini;
}

}  // namespace samplekit
