// The inline codes of article line text. Three-byte codes stand among the characters of the article
// font: 0xF4 c n repeats c n times; 0xF5 1 a switches attribute a (link start and end, reverse,
// colours, hidden text); 0xF5 2 s draws symbol s; 0xF5 3 m switches to colour marker m. Any other
// 0xF5 x y is not a code: 0xF5 and x are skipped and y is read as a character.
//
// The decoder turns text into the pieces a view draws, in order. It keeps no state between lines and
// never reads past the text: a code cut short at the end of the text is dropped.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <vector>

inline constexpr uint8_t kRunCode = 0xF4;
inline constexpr uint8_t kSwitchCode = 0xF5;

enum ArticleSwitch : uint8_t {
    kAttributeSwitch = 1,
    kSymbolSwitch = 2,
    kColourMarkerSwitch = 3,
};

// Attribute letters.
enum ArticleAttributeLetter : uint8_t {
    kLinkStart = '3',  // the clickable part begins (on a figure line: ends)
    kLinkEnd = '4',    // the clickable part of a link or figure reference ends
    kReverse = 0x40,   // toggles text and background of the normal colours
    kHiddenOff = 'M',
    kNormalColours = 'H',
};

// True for 'P', 'Q' and 'R', which hide the characters and symbols that follow (runs still show).
bool IsHidingAttribute(uint8_t letter);
// True for 'A', 'D', 'E', 'H', 'I' and 'K', which draw on in their own colours.
bool IsColourAttribute(uint8_t letter);

// Colour marker values: 1 to 56 name a marker; 0xFE and 0xFF return to the colours in force before
// the last marker; any other value keeps the colours.
inline constexpr uint8_t kFirstColourMarker = 1;
inline constexpr uint8_t kLastColourMarker = 56;
bool IsColourMarkerReturn(uint8_t marker);

enum class ArticleTextPieceKind : uint8_t {
    kCharacters,   // bytes of the article font, drawn in the current colours
    kAttribute,    // value: the letter (hiding letters included: the decoder has applied them)
    kSymbol,       // value: the symbol code; characters: the one character of the article font
    kColourMarker  // value: the marker
};

struct ArticleTextPiece {
    ArticleTextPieceKind kind = ArticleTextPieceKind::kCharacters;
    uint8_t value = 0;
    QByteArray characters;
};

// The pieces of one line's text. Characters run between codes; every 0xF5 code ends a run of
// characters, so that switches apply exactly where they stand. Hidden characters and symbols are
// left out; runs of 0xF4 are expanded, also while hidden.
std::vector<ArticleTextPiece> DecodeArticleText(QByteArrayView text);

// The characters that the pieces show, without any switch: for tests and plain-text uses.
QByteArray ShownArticleText(QByteArrayView text);

// The text as link targets are compared: every 0xF5 code but symbols is dropped with its two bytes,
// symbols and 0xF4 runs stay as their three bytes, and runs of blanks become one blank.
QByteArray StripArticleText(QByteArrayView text);
