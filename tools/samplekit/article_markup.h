// Reads the readable source of one article: a header of "Key: value" lines, a line of dashes, then
// the body, one source line per line record. The header keys Notice (maker: the vehicle maker
// holds the notice) and Dimension (yes: a dimension article) become attribute records; the others
// are the set reader's (sample_set_reader.h). Body lines:
//
//   # text                  a heading (its position goes into the heading list)
//   ## text                 a subheading
//   @figure NAME [LABEL] | caption | number
//                           a figure line naming figure file NAME; LABEL lets figure references
//                           point at it; the number is the clickable part
//   @anchor text            a line that links of kinds N and Q can name
//   @table ... @end         a table: the first line goes into the table list, the last one ends it
//   @type N text            a line of type N as it stands (for the rarer line types)
//   \text                   the text as it stands, even when it starts with # or @
//   anything else           a text line; an empty source line is an empty text line
//
// Inline, in any text: {color N} ... {/color} (N is 1 to 56 or a marker name such as WARNING,
// CAUTION, STEP3, FIGURE), {attr X} (the attribute letter X), {reverse}, {hide} ... {/hide},
// {sym N} (a symbol code or name: arrow-right, triangle-up, ...), {run C N} (character C N times),
// {byte HH} (one byte as it stands), and {{ for a brace. A line with {link TARGET} is a link line:
// TARGET is SAME, the stem of an article on the same disc, or the full name of an article on
// another disc; {to K}target{/to} inside gives the link kind K and the target text; {/link} ends
// the link, also on a later line. {figref LABEL} ... {/figref} makes a figure reference line.
//
// Text is UTF-8 in the source and becomes code page 437. The body gets a notice line before and
// after it, since the first and last lines are shown as notices. A fault is reported with the
// source line number; nothing is returned then.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

#include "article_body.h"

namespace samplekit {

struct ArticleSource {
    QMap<QString, QString> header;  // keys in lower case
    ArticleBody body;
};

std::optional<ArticleSource> ParseArticleSource(const QByteArray& source, QString* error);

}  // namespace samplekit
