/*
 * Splits INI text into lines that keep their own bytes, and looks names up through an index built
 * over those lines. parse() sorts each line into a kind with parseLine(), then reindex() records
 * the first section of each name and the first line of each key in it; bytes() joins the lines
 * again. The index holds line numbers, so an edit that adds or removes lines has to finish with
 * reindex(), after which pointers from findSection() are stale. Replacing a value in place moves
 * no line and leaves the index as it is.
 */
#include "platform/ini_document.h"

#include <algorithm>

#include "platform/code_page.h"

namespace platform {

namespace {

const QByteArray kLineEnd = "\r\n";

// '\r' counts as blank because a carriage return that is not directly before '\n' stays in the
// line's text.
bool IsBlank(char16_t c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// Bounds of text without the blanks around it.
std::pair<qsizetype, qsizetype> TrimmedRange(const QByteArray& text, qsizetype begin, qsizetype end) {
    while (begin < end && IsBlank(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && IsBlank(static_cast<unsigned char>(text[end - 1])))
        --end;
    return {begin, end};
}

// Unlike QString::trimmed(), this leaves a no-break space in place, so names from callers are
// trimmed by the same rule as the bytes in TrimmedRange().
QString Trimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin].unicode()))
        ++begin;
    while (end > begin && IsBlank(text[end - 1].unicode()))
        --end;
    return text.mid(begin, end - begin);
}

QString Folded(const QString& name) {
    return Trimmed(name).toCaseFolded();
}

bool IsQuote(QChar c) {
    return c == '"' || c == '\'';
}

// The size test keeps a lone quote character from passing as both ends of a pair.
bool IsQuoted(const QString& value) {
    return value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
}

// The text to store so that a read gives the value back: quoted when reading would drop
// its outer blanks or quotes.
QString StoredValue(const QString& value) {
    // A value "x" that includes its quotes is stored as ""x"", and parseLine() takes off just the
    // outer pair.
    if (Trimmed(value) != value || IsQuoted(value)) return '"' + value + '"';
    return value;
}

bool HasLineBreak(const QString& text) {
    return text.contains('\n') || text.contains('\r');
}

// A name that changes on the way through the code page would be read back as a different name and
// not be found again.
bool SurvivesCodePage(const QString& text) {
    return FromCp1252(ToCp1252(text)) == text;
}

}  // namespace

IniDocument IniDocument::parse(QByteArrayView bytes) {
    IniDocument document;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', pos);
        if (newline < 0) {
            document.lines_.push_back(parseLine(bytes.sliced(pos).toByteArray(), {}));
            break;
        }
        // For "a=1\r\n" newline is 4 and textEnd is 3: the text is "a=1" and the end "\r\n".
        const qsizetype textEnd = (newline > pos && bytes[newline - 1] == '\r') ? newline - 1 : newline;
        document.lines_.push_back(parseLine(bytes.sliced(pos, textEnd - pos).toByteArray(),
                                            bytes.sliced(textEnd, newline + 1 - textEnd).toByteArray()));
        pos = newline + 1;
    }
    document.reindex();
    return document;
}

// What fits no branch keeps Kind::Unknown, such as "[abc" without a bracket or "=x" without a
// name. For `  Name = "x"` the name is Name, valueAt is 9 (the opening quote) and the value is x.
IniDocument::Line IniDocument::parseLine(QByteArray text, QByteArray end) {
    Line line{std::move(text), std::move(end)};
    const QByteArray& t = line.text;
    const auto [begin, last] = TrimmedRange(t, 0, t.size());
    if (begin == last) {
        line.kind = Kind::Blank;
    } else if (t[begin] == ';') {
        line.kind = Kind::Comment;
    } else if (t[begin] == '[') {
        // The first ']' closes the name; text after it stays in the line but is not looked at.
        const qsizetype close = t.indexOf(']', begin + 1);
        if (close >= 0 && close < last) {
            const auto [nameBegin, nameEnd] = TrimmedRange(t, begin + 1, close);
            line.kind = Kind::Section;
            line.name = FromCp1252(QByteArrayView(t).sliced(nameBegin, nameEnd - nameBegin));
        }
    } else if (const qsizetype equals = t.indexOf('=', begin); equals >= 0 && equals < last) {
        const auto [nameBegin, nameEnd] = TrimmedRange(t, begin, equals);
        if (nameBegin < nameEnd) {
            line.kind = Kind::Key;
            line.name = FromCp1252(QByteArrayView(t).sliced(nameBegin, nameEnd - nameBegin));
            // The first '=' divides the line, so the value may hold more of them, and a ';' in it
            // starts no comment.
            const auto [valueBegin, valueEnd] = TrimmedRange(t, equals + 1, last);
            line.valueAt = valueBegin;
            line.value = FromCp1252(QByteArrayView(t).sliced(valueBegin, valueEnd - valueBegin));
            if (IsQuoted(line.value)) line.value = line.value.mid(1, line.value.size() - 2);
        }
    }
    return line;
}

void IniDocument::reindex() {
    sections_.clear();
    sectionIndex_.clear();
    std::optional<size_t> open;  // the section whose lines are being read, unless a duplicate
    std::optional<size_t> last;  // the section whose end is not known yet
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Section) {
            // Any header ends the section before it, a repeated one too.
            if (last) sections_[*last].end = i;
            last.reset();
            open.reset();
            const QString folded = line.name.toCaseFolded();
            // With `open` unset, the keys under a repeated header go into no section, like keys
            // before the first header.
            if (sectionIndex_.contains(folded)) continue;
            sectionIndex_.insert(folded, sections_.size());
            // The end is set to the end of the file and is corrected if another header follows.
            sections_.push_back(Section{line.name, i, lines_.size(), {}, {}});
            open = last = sections_.size() - 1;
        } else if (line.kind == Kind::Key && open) {
            Section& section = sections_[*open];
            const QString folded = line.name.toCaseFolded();
            if (section.keyLines.contains(folded)) continue;
            section.keyLines.insert(folded, i);
            section.keyNames.append(line.name);
        }
    }
}

QByteArray IniDocument::bytes() const {
    QByteArray out;
    for (const Line& line : lines_)
        out += line.text + line.end;
    return out;
}

const IniDocument::Section* IniDocument::findSection(const QString& name) const {
    const auto it = sectionIndex_.constFind(Folded(name));
    return it == sectionIndex_.cend() ? nullptr : &sections_[*it];
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const Section* found = findSection(section);
    if (!found) return std::nullopt;
    const auto it = found->keyLines.constFind(Folded(key));
    if (it == found->keyLines.cend()) return std::nullopt;
    return lines_[*it].value;
}

QStringList IniDocument::sections() const {
    QStringList names;
    for (const Section& section : sections_)
        names.append(section.name);
    return names;
}

QStringList IniDocument::keys(const QString& section) const {
    const Section* found = findSection(section);
    return found ? found->keyNames : QStringList();
}

void IniDocument::insertLine(size_t at, const QByteArray& text) {
    // A last line without a line end would otherwise run together with the new one.
    if (at > 0 && lines_[at - 1].end.isEmpty()) lines_[at - 1].end = kLineEnd;
    lines_.insert(lines_.begin() + qsizetype(at), parseLine(text, kLineEnd));
}

// Names are written unchecked, so they should have passed isValidSection() and isValidKey(), and
// the value isValidValue().
bool IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    const QByteArray stored = ToCp1252(StoredValue(value));
    const QByteArray keyLine = ToCp1252(Trimmed(key)) + '=' + stored;
    const Section* found = findSection(section);
    if (!found) {
        // An empty line sets the new section off from text before it.
        if (!lines_.empty() && lines_.back().kind != Kind::Blank) insertLine(lines_.size(), {});
        insertLine(lines_.size(), '[' + ToCp1252(Trimmed(section)) + ']');
        insertLine(lines_.size(), keyLine);
        reindex();
        return true;
    }
    const auto it = found->keyLines.constFind(Folded(key));
    if (it != found->keyLines.cend()) {
        Line& line = lines_[*it];
        // What stands before the value (name, '=', blanks) is kept as written. The comparison is
        // by bytes, so setting x over a stored "x" drops the quotes and counts as a change.
        QByteArray text = line.text.left(line.valueAt) + stored;
        if (text == line.text) return false;
        line = parseLine(std::move(text), line.end);
        return true;
    }
    size_t at = found->end;
    while (at > found->header + 1 && lines_[at - 1].kind == Kind::Blank)
        --at;
    insertLine(at, keyLine);
    reindex();
    return true;
}

bool IniDocument::removeKey(const QString& section, const QString& key) {
    const Section* found = findSection(section);
    if (!found) return false;
    const QString folded = Folded(key);
    const auto first = lines_.begin() + qsizetype(found->header) + 1;
    const auto last = lines_.begin() + qsizetype(found->end);
    // Takes out repeats of the key as well; otherwise the next one would become the value that
    // counts.
    const auto kept = std::remove_if(first, last, [&](const Line& line) {
        return line.kind == Kind::Key && line.name.toCaseFolded() == folded;
    });
    if (kept == last) return false;
    lines_.erase(kept, last);
    reindex();
    return true;
}

bool IniDocument::removeSection(const QString& section) {
    const QString folded = Folded(section);
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    bool inRemoved = false;
    for (Line& line : lines_) {
        // Decided anew at each header, so all sections of the name go, together with the comments
        // and blank lines under them.
        if (line.kind == Kind::Section) inRemoved = line.name.toCaseFolded() == folded;
        if (!inRemoved) kept.push_back(std::move(line));
    }
    // Moving lines out does not shrink lines_, so its size is still the old count.
    const bool changed = kept.size() != lines_.size();
    lines_ = std::move(kept);
    if (changed) reindex();
    return changed;
}

bool IniDocument::isValidSection(const QString& name) {
    const QString trimmed = Trimmed(name);
    // A ']' inside the name would end it early: "[a]b]" reads as section a.
    return !trimmed.isEmpty() && !HasLineBreak(trimmed) && !trimmed.contains(']') &&
           SurvivesCodePage(trimmed);
}

bool IniDocument::isValidKey(const QString& name) {
    const QString trimmed = Trimmed(name);
    // A leading '[' or ';' would make parseLine() take the line for a header or a comment.
    return !trimmed.isEmpty() && !HasLineBreak(trimmed) && !trimmed.contains('=') && trimmed.front() != '[' &&
           trimmed.front() != ';' && SurvivesCodePage(trimmed);
}

bool IniDocument::isValidValue(const QString& value) {
    // Outer blanks and quotes need no check, since StoredValue() wraps them in another pair.
    return !HasLineBreak(value);
}

}  // namespace platform
