// What the article and dimension Print dialogs share: the article's headings as the headings record
// names them and the range of one heading. The view's tests whether the lines shown, the marked block
// or a range of lines hold a figure or a table line are defined beside them.
#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "documents/article/stored_position.h"

class CArticleDoc;

inline constexpr uint32_t kErrorNoFigureOnScreen = 125;
inline constexpr uint32_t kErrorNoFigureInBlock = 126;
inline constexpr uint32_t kErrorNoFigureInHeading = 127;
inline constexpr uint32_t kErrorNoTableOnScreen = 128;
inline constexpr uint32_t kErrorNoTableInBlock = 129;
inline constexpr uint32_t kErrorNoTableInHeading = 130;

struct PrintHeading {
    int index = 0;  // in the headings record
    StoredPosition position = 0;
    QString text;  // codes stripped, leading blanks dropped
};

// The headings of the record (key 1); reports "Unable to get headings." with the record manager's
// status (source Database) and gives none when it cannot be read or counts none.
std::vector<PrintHeading> ReadPrintHeadings(CArticleDoc& doc);
// Heading i's range: its position, and the position of the line before heading i + 1 (-1 for the
// last heading).
std::pair<StoredPosition, StoredPosition> HeadingRange(CArticleDoc& doc,
                                                       const std::vector<PrintHeading>& headings, int i);
// The lines of a stored-position range (-1: the first or the last line).
std::pair<uint16_t, uint16_t> RangeLines(CArticleDoc& doc, StoredPosition start, StoredPosition end);
