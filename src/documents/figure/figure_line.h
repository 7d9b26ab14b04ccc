// Reading a figure line of an article: its figure file name, its caption (the text in front of the
// link) and its figure number (the link text). A text that does not reach its link codes goes on in
// the records that follow; at most five of them are read for the caption, and for the number only
// until its link end turns up. The joined text is kept within one record buffer, so that a run of
// long records cannot grow it without bound. Captions and numbers stay in the article's OEM bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

#include "documents/article/stored_position.h"

class CBtrieveFile;

// The text of the next line record (from its byte 2), none when it cannot be read.
using NextFigureText = std::function<std::optional<QByteArray>()>;

struct FigureLineText {
    QByteArray caption;
    QByteArray number;
};

// Caption and number of the text of a figure line (from its byte 14); none when the text has no
// link start after its leading codes or no number behind it.
std::optional<FigureLineText> ParseFigureLineText(QByteArray text, const NextFigureText& next);

// Reads the figure line at the position from the article file and builds the figure path under
// the figure root. 0 when done, -1 otherwise; the name, caption and number are set as far as they
// were read (the path holds the 8.3 name when a later step failed, and is left alone when the line
// itself could not be read).
int ResolveFigureFile(CBtrieveFile& articleFile, StoredPosition position, const QString& figureRoot,
                      QString* figurePath, QByteArray* caption, QByteArray* figureNumber);
