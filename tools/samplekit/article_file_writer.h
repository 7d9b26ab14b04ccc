// Lays an article's records out as an article record file: the line records first, in article
// order, so that they fill the data pages 36 to a page with consecutive 14-byte slots and each
// page's last slot links to the next page's first line; then the heading, figure, table and anchor
// lists, the attribute records, and the first-line and last-line records. The compressed form is
// the whole file imploded. A body that cannot be written (a record over 8199 bytes, a list of more
// than 2048 positions, a name over 12 characters) gives empty bytes and a reason.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "article_body.h"

namespace samplekit {

constexpr int kLongestArticleRecord = 8199;
constexpr int kLongestPositionList = 2048;
constexpr int kArticlePageSize = 512;

// Key bytes of the records that are not lines.
enum ArticleRecordKey : uint8_t {
    kLineRecord = 0,
    kHeadingList = 1,
    kFigureList = 2,
    kAttributeRecord = 3,
    kTableList = 5,
    kAnchorList = 6,
    kFirstLineRecord = 0xFE,
    kLastLineRecord = 0xFF,
};

struct ArticleFileBytes {
    QByteArray bytes;
    std::vector<uint32_t> linePositions;  // slot offsets of the line records, in article order
};

ArticleFileBytes WriteArticleFile(const ArticleBody& body, QString* error);

// The imploded form of a plain article file (coded literals, the 4096-byte window).
QByteArray CompressArticleFile(const QByteArray& plain, QString* error);

}  // namespace samplekit
