// One INI file held as its lines, so that an edit changes only the lines it must and everything
// else (comments, blank lines, unknown lines, order, the case of names, line ends) stays byte for
// byte. Names are compared without regard to case; where a section or a key appears twice, the
// first one counts. Text is code page 1252. Parsing never fails: a line that is neither a section
// header, a key nor a comment is kept as an unknown line. A plain value: copy it, edit the copy.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {

class IniDocument {
public:
    IniDocument() = default;
    static IniDocument parse(QByteArrayView bytes);
    QByteArray bytes() const;

    // The value of a key with blanks around it removed and one pair of enclosing quotes dropped.
    std::optional<QString> value(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    // Each edit returns true when the document changed. New sections go at the end, new keys at
    // the end of their section (before its trailing blank lines); new lines end in CR LF.
    bool setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);  // every section of that name, with its lines

    // Names and values that a file can hold and give back unchanged (no line breaks, no
    // brackets in section names, no '=' in keys, not empty after trimming).
    static bool isValidSection(const QString& name);
    static bool isValidKey(const QString& name);
    static bool isValidValue(const QString& value);

private:
    enum class Kind { Blank, Comment, Section, Key, Unknown };
    struct Line {
        QByteArray text;  // without its line end
        QByteArray end;   // "\r\n", "\n" or empty for a last line without one
        Kind kind = Kind::Unknown;
        QString name;           // section or key name as written
        qsizetype valueAt = 0;  // where a key's value begins in text
        QString value;          // a key's value, trimmed and unquoted
    };
    struct Section {
        QString name;
        size_t header = 0;                // line of the header
        size_t end = 0;                   // one past its last line
        QHash<QString, size_t> keyLines;  // folded key name -> first line
        QStringList keyNames;             // first spelling of each key, in order
    };

    static Line parseLine(QByteArray text, QByteArray end);
    void reindex();
    const Section* findSection(const QString& name) const;
    void insertLine(size_t at, const QByteArray& text);

    std::vector<Line> lines_;
    std::vector<Section> sections_;        // first occurrence of each name, in file order
    QHash<QString, size_t> sectionIndex_;  // folded name -> index into sections_
};

}  // namespace platform
