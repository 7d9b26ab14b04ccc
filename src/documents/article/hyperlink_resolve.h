// The target of a link line (or of a figure line): which file it names, the text that finds the
// place in the target, and the title the target is shown with. The link's text may run on over the
// records that follow the line; that walk is bounded by the end of the file and a length limit.
//
// Reads the open article file through the caller's record file; reports nothing but memory.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include "documents/article/stored_position.h"

class CBtrieveFile;

struct ResolvedLink {
    // Link lines: the 8.3 name and the disc letter of the open article; "SAME..." for the article
    // itself. Figure lines: the figure file under the figure root.
    QString targetName;
    QByteArray linkText;  // the hidden text that names the place in the target (code page 437)
    QByteArray title;     // plain text
    char kind = 0;        // 'L' to 'R', or 0
};

// 0 when the line at that stored position resolves, -1 when it does not (not a link or figure line,
// a record that cannot be read, a link without its start or end, a link text too long, a figure
// name that is not a plain file name).
int ResolveHyperlink(CBtrieveFile& articleFile, StoredPosition position, QChar discLetter,
                     const QString& figureRoot, ResolvedLink* link);

// The figure path of the current data source; empty when there is none.
QString CurrentFigureRoot();

// True when a link's target name stands for the article that holds the link.
bool IsSameArticleLink(const QString& targetName);
