// The records of an article file and their bytes. An article is one record file with a one-byte key
// at the first byte of every record: line records (key 0) in article order, lists of stored
// positions (headings, figures, tables, anchors), attribute records, and the two records that name
// the first and the last line. Records come from the publisher's discs and are read with bounds
// checks: a short record gives empty or zero fields, and a list never claims more positions than
// its record holds.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>
#include <vector>

#include "documents/article/stored_position.h"

// A record is read into a buffer that also holds a NUL behind it.
inline constexpr int kArticleRecordBufferSize = 8200;
inline constexpr int kMaxArticleRecordLength = kArticleRecordBufferSize - 1;

// The key byte of each kind of record.
enum ArticleRecordKey : uint8_t {
    kLineRecordKey = 0,
    kHeadingListKey = 1,
    kFigureListKey = 2,
    kAttributeRecordKey = 3,
    kTableListKey = 5,
    kAnchorListKey = 6,
    kFirstLineKey = 0xFE,
    kLastLineKey = 0xFF,
};

// Line types (byte 1 of a line record). Types 3, 5, 6, 10 and 13 are formatted lines that print by
// rules of their own; a table runs from its first line to the next line of type 10.
enum ArticleLineType : uint8_t {
    kTextLine = 0,
    kHeadingLine = 1,
    kFigureLine = 2,
    kLinkLine = 7,
    kTableEndLine = 10,
    kFigureReferenceLine = 12,
};

// Values of attribute records.
enum ArticleAttribute : uint16_t {
    kMakerNoticeAttribute = 1,  // the vehicle maker holds the notice; small text
    kDimensionAttribute = 2,    // printed through the dimension print dialog
};

inline constexpr int kArticleFileNameLength = 12;  // 8.3, padded with blanks

struct ArticleLineRecord {
    uint8_t type = kTextLine;
    QByteArray fileName;                // figure and link lines: the 12 bytes as stored
    StoredPosition figurePosition = 0;  // figure reference lines; 0 means none
    QByteArray text;  // from the type's text start to the first NUL or the end of the record
};

// Where a line type's text begins in its record.
int LineTextStart(uint8_t lineType);
ArticleLineRecord ParseLineRecord(QByteArrayView record);

// The positions of a heading, figure, table or anchor list, in their order; the count is held to
// what the record holds.
std::vector<StoredPosition> ParsePositionList(QByteArrayView record);

// The position in a first-line or last-line record; 0 when the record is too short.
StoredPosition ParseLineBoundRecord(QByteArrayView record);

// The value of an attribute record; none when the record is too short.
std::optional<uint16_t> ParseAttributeValue(QByteArrayView record);

// Text of the notice line that stands in for the first and the last line of every article: the
// notice attribute, the copyright sign of the article font, a blank and the holder's name.
QByteArray ArticleNoticeText(bool vehicleMakerHoldsNotice);
