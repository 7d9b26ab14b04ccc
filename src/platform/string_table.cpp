/*
 * Parses table text into a map from number to string, and builds the program's own table from
 * compiled-in text resources. ProgramString() goes through ProgramStrings(), which loads
 * everything on first use and keeps it for the life of the process. A malformed line is skipped
 * and reported, while the good lines around it still count.
 */
#include "platform/string_table.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

namespace platform {

namespace {

// Turns the escapes of the table form into their characters. An unknown escape keeps its
// backslash, so that a stray DOS path in a text survives.
QString Unescape(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        QChar next = text[i + 1];
        if (next == u'n') {
            out += u'\n';
        } else if (next == u't') {
            out += u'\t';
        } else if (next == u'\\') {
            out += u'\\';
        } else {
            // Only the backslash is written here, and the next round handles the character after
            // it: \d stays \d.
            out += c;
            continue;
        }
        ++i;
    }
    return out;
}

StringTable LoadProgramStrings() {
    StringTable table;
    QDir dir(QStringLiteral(":/zov/strings"));
    // Sorted by name, so when two files hold the same number the later name wins every time.
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly) || !table.addText(file.readAll()))
            qWarning("program string table %s has malformed lines", qPrintable(name));
    }
    return table;
}

}  // namespace

bool StringTable::addText(const QByteArray& text) {
    bool wellFormed = true;
    const QString all = QString::fromUtf8(text);
    for (QStringView line : QStringView(all).split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        qsizetype tab = line.indexOf(u'\t');
        bool numeric = false;
        // Only the first tab separates, so further tabs belong to the text. A line without a tab,
        // with an empty number or with one too large for unsigned counts as malformed.
        unsigned id = tab > 0 ? line.first(tab).toUInt(&numeric, 10) : 0;
        // toUInt accepts a sign and blanks; an identifier is digits only.
        if (numeric && line.first(tab).front().isDigit() && line.first(tab).back().isDigit()) {
            strings_.insert(id, Unescape(line.sliced(tab + 1)));
        } else {
            wellFormed = false;
        }
    }
    return wellFormed;
}

std::optional<QString> StringTable::get(unsigned id) const {
    auto it = strings_.constFind(id);
    if (it == strings_.constEnd()) return std::nullopt;
    return *it;
}

const StringTable& ProgramStrings() {
    static const StringTable table = LoadProgramStrings();
    return table;
}

QString ProgramString(unsigned id) {
    return ProgramStrings().get(id).value_or(QString());
}

}  // namespace platform
