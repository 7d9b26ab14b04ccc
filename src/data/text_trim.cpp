/*
 * Each helper exists for a zero-terminated buffer and for a QString, edits the text in place and
 * never makes it longer, so a buffer needs no spare room.
 */
#include "data/text_trim.h"

#include <cstring>

void TrimLeadingBlanks(char* text) {
    size_t blanks = std::strspn(text, " ");
    // The ranges overlap, hence memmove; the extra byte carries the terminator, so "  AB" moves
    // three bytes.
    if (blanks > 0) std::memmove(text, text + blanks, std::strlen(text + blanks) + 1);
}

void TrimLeadingBlanks(QString& text) {
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == u' ')
        ++blanks;
    text.remove(0, blanks);
}

void TrimTrailingBlanks(char* text) {
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        text[--length] = '\0';
}

void TrimTrailingBlanks(QString& text) {
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == u' ')
        --length;
    text.truncate(length);
}

void StripTrailingBackslash(char* text) {
    size_t length = std::strlen(text);
    if (length > 0 && text[length - 1] == '\\') text[length - 1] = '\0';
}

void StripTrailingBackslash(QString& text) {
    if (text.endsWith(u'\\')) text.chop(1);
}
