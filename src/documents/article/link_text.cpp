/*
 * Reduces marked-up text in place to its plain characters, in one pass that copies what is no
 * code.
 */
#include "documents/article/link_text.h"

#include "documents/article/inline_codes.h"

void StripArticleControlCodes(QByteArray& text) {
    const int nul = text.indexOf('\0');
    if (nul >= 0) text.truncate(nul);
    QByteArray out;
    out.reserve(text.size());
    const int size = int(text.size());
    for (int i = 0; i < size;) {
        const uint8_t byte = uint8_t(text[i]);
        if (byte == kRunCode) {
            // The repeated character goes too: a run of five dashes leaves nothing.
            i += 3;
            continue;
        }
        if (byte == kSwitchCode) {
            if (i + 1 < size && uint8_t(text[i + 1]) == kAttributeSwitch) {
                // "Title", link start, "more" ends as "Title".
                if (i + 2 < size && uint8_t(text[i + 2]) == kLinkStart) break;
                i += 3;
            } else {
                // Not an attribute switch: the byte after the pair stays as a character.
                i += 2;
            }
            continue;
        }
        out.append(char(byte));
        ++i;
    }
    // Done last, so blanks that stood before a dropped code go as well.
    while (!out.isEmpty() && out.back() == ' ')
        out.chop(1);
    text = out;
}
