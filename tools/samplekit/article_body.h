// The records of one article file before they are laid out: its lines in article order and its
// attribute values. The lists of the file (headings, figures, tables, anchors) follow from the
// lines, so that they always name lines that exist.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace samplekit {

enum ArticleLineType : uint8_t {
    kTextLine = 0,
    kHeadingLine = 1,
    kFigureLine = 2,
    kHiddenLine = 3,
    kFormattedLine = 5,
    kSubheadingLine = 6,
    kLinkLine = 7,
    kTableEndLine = 10,
    kFigureReferenceLine = 12,
    kPlainFormattedLine = 13,
};

// Attribute values of the attribute records.
enum ArticleAttribute : uint16_t { kMakerNotice = 1, kDimensionArticle = 2 };

struct ArticleLine {
    uint8_t type = kTextLine;
    QByteArray fileName;      // figure and link lines: the 8.3 name, blank-padded to 12 in the file
    int figureLine = -1;      // figure reference lines: the index of the figure line, -1 for none
    QByteArray text;          // with its inline codes, in the article font's code page
    bool anchor = false;      // its position goes into the anchor list
    bool tableStart = false;  // its position goes into the table list
};

struct ArticleBody {
    std::vector<ArticleLine> lines;
    std::vector<uint16_t> attributes;
};

// The inline codes of line text.
namespace article_code {
constexpr char kRun = char(0xF4);
constexpr char kSwitch = char(0xF5);
constexpr char kAttribute = 0x01;
constexpr char kSymbol = 0x02;
constexpr char kColour = 0x03;
constexpr char kLinkStart = '3';
constexpr char kLinkEnd = '4';
constexpr char kReverse = 0x40;
constexpr char kHiddenOff = 'M';
constexpr uint8_t kColourBack = 0xFF;
constexpr int kColourMarkers = 56;
constexpr int kLongestRun = 127;
}  // namespace article_code

// The three-byte switch 0xF5 kind value.
QByteArray Switch(char kind, char value);

}  // namespace samplekit
