// Plain text out of marked-up article text: what link titles, list entries, figure captions and
// printed headers show. Works on the bytes of the article font.
#pragma once

#include <QByteArray>

// Drops every run and switch code, ends the text at a link start and removes trailing blanks. A
// code cut short at the end of the text is dropped with what there is of it.
void StripArticleControlCodes(QByteArray& text);
