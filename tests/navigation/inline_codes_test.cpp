/*
 * Checks how article text with embedded codes is split into pieces, shown without its switches and
 * stripped for comparing link targets. A byte F4 starts a repeated character and F5 starts a
 * switch whose second byte tells its kind: 1 for an attribute, 2 for a symbol, 3 for a colour
 * marker. The decoding tests turn the pieces into one line of text and compare that with tables of
 * cases. Symbol codes also pass through the article character map, whose own test closes the file.
 */
#include "documents/article/inline_codes.h"

#include <gtest/gtest.h>

#include "documents/article/article_char_map.h"
#include "platform/code_page.h"
#include "platform/fonts.h"

namespace {

using Kind = ArticleTextPieceKind;

// A readable form of the pieces: characters as they are, switches in brackets.
QByteArray Describe(QByteArrayView text) {
    // Each run of characters ends in '|', so the result shows where one piece stops and the next
    // begins. An attribute's value is written as its letter, while symbols and markers are written
    // as decimal numbers.
    QByteArray out;
    for (const ArticleTextPiece& piece : DecodeArticleText(text)) {
        switch (piece.kind) {
            case Kind::kCharacters:
                out += piece.characters + '|';
                break;
            case Kind::kAttribute:
                out += "[a" + QByteArray(1, char(piece.value)) + "]";
                break;
            case Kind::kSymbol:
                // The byte is made unsigned first; otherwise a code such as 141 could print as a
                // negative number.
                out += "[s" + QByteArray::number(uint8_t(piece.characters.at(0))) + "]";
                break;
            case Kind::kColourMarker:
                out += "[m" + QByteArray::number(piece.value) + "]";
                break;
        }
    }
    return out;
}

TEST(InlineCodes, EveryCodeAndAttributeLetter) {
    struct Case {
        QByteArray text;
        QByteArray pieces;
    };
    // Literals are split after an escape when a hex digit follows, as "\x01A" would be read as one
    // escape. The case with a zero byte gives its length, 8, because a plain literal would end
    // there. In the hiding case the text and the symbol after P are dropped, yet the repeated "=="
    // comes through. Codes cut off by the end of the text yield nothing.
    const Case cases[] = {
        {"Plain text", "Plain text|"},
        {"Dots\xF4.\x05!", "Dots.....!|"},
        {QByteArray("\xF4-\x00x\xF4-\xFFy", 8), "xy|"},  // a count of 0 or below repeats nothing
        {"a\xF5\x01"
         "3link\xF5\x01"
         "4b",
         "a|[a3]link|[a4]b|"},
        {"\xF5\x01\x40rev\xF5\x01\x40", "[a@]rev|[a@]"},
        {"\xF5\x01"
         "Ax\xF5\x01"
         "Dx\xF5\x01"
         "Ex\xF5\x01"
         "Hx\xF5\x01"
         "Ix\xF5\x01"
         "Kx",
         "[aA]x|[aD]x|[aE]x|[aH]x|[aI]x|[aK]x|"},
        {"a\xF5\x01"
         "Phid\xF5\x02\x1A"
         "den\xF4=\x02\xF5\x01"
         "Mb",
         "a|[aP]==|[aM]b|"},
        {"\xF5\x01Qq\xF5\x01Mm\xF5\x01Rr\xF5\x01Mm", "[aQ][aM]m|[aR][aM]m|"},
        {"\xF5\x01Ll\xF5\x01Nn\xF5\x01Oo", "[aL]l|[aN]n|[aO]o|"},
        {"x\xF5\x02\x1Ay\xF5\x02\x41", "x|[s141]y|[s65]"},
        {"\xF5\x03\x01one\xF5\x03\xFEtwo\xF5\x03\x38", "[m1]one|[m254]two|[m56]"},
        {"a\xF5\x07"
         "bc",
         "a|bc|"},  // not a code: its third byte is a character
        {"cut\xF5\x01", "cut|"},
        {"cut\xF5", "cut|"},
        {"cut\xF4x", "cut|"},
    };
    // The failure message gives the input in hex, as it contains control bytes that would not
    // print.
    for (const Case& c : cases)
        EXPECT_EQ(Describe(c.text), c.pieces) << c.text.toHex().constData();
}

TEST(InlineCodes, LetterClasses) {
    for (char c : QByteArray("PQR"))
        EXPECT_TRUE(IsHidingAttribute(uint8_t(c))) << c;
    for (char c : QByteArray("ADEHIK"))
        EXPECT_TRUE(IsColourAttribute(uint8_t(c))) << c;
    // These letters belong to neither class: they do not hide text and do not colour it.
    for (char c : QByteArray("MLNO34F@"))
        EXPECT_FALSE(IsHidingAttribute(uint8_t(c)) || IsColourAttribute(uint8_t(c))) << c;
    EXPECT_TRUE(IsColourMarkerReturn(0xFE));
    EXPECT_TRUE(IsColourMarkerReturn(0xFF));
    EXPECT_FALSE(IsColourMarkerReturn(0x39));
}

// Attribute switches vanish, but a symbol keeps its place as its raw byte, here F8, without
// passing through the character map.
TEST(InlineCodes, ShownTextLeavesSwitchesOut) {
    EXPECT_EQ(ShownArticleText("Torque \xF5\x01"
                               "Ato\xF5\x01"
                               "H 40\xF5\x02\xF8"),
              QByteArray("Torque to 40\xF8"));
}

// Runs of blanks shrink to one, and attributes and colour markers are removed, while symbol and
// repeat codes stay as they are. An unknown F5 code loses all three bytes here, so F5 07 "xy"
// leaves "y", whereas decoding keeps the third byte as a character.
TEST(InlineCodes, StrippedTextForLinkTargets) {
    struct Case {
        QByteArray text;
        QByteArray stripped;
    };
    const Case cases[] = {
        {"Fuel   pump", "Fuel pump"},
        {"\xF5\x01"
         "AFuel\xF5\x03\x05 pump\xF5\x07xy",
         "Fuel pumpy"},
        {"a\xF5\x02\x1A  b", "a\xF5\x02\x1A b"},
        {"a\xF4  \xF4 \x20 b", "a\xF4  \xF4 \x20 b"},  // runs stay whole, even of blanks
        {"  lead", " lead"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripArticleText(c.text), c.stripped) << c.text.toHex().constData();
}

TEST(ArticleCharMap, MovedSymbolsShowAsTheirCodePageSymbols) {
    EXPECT_EQ(MapArticleCharCode(26), 141);
    EXPECT_EQ(MapArticleCharCode(155), 155);
    EXPECT_EQ(MapArticleCharCode(65), 65);
    const uint8_t moved[] = {16, 17, 24, 25, 26, 27, 29, 30, 31, 169, 170, 174, 175};
    for (uint8_t code : moved) {
        EXPECT_NE(MapArticleCharCode(code), code) << int(code);
        // The moved code must lead to the same symbol that the old code has in code page 437, so
        // the move changes the number and not what the reader sees.
        EXPECT_EQ(platform::VyTableChar(MapArticleCharCode(code)), platform::Cp437ToUnicode(code))
            << int(code);
    }
    for (int code : {155, 156, 171, 172, 173, 176, 177, 178, 0, 255})
        EXPECT_EQ(MapArticleCharCode(uint8_t(code)), code);
    // In this table A9 is the Latin-1 character, not the one of code page 437. That is why 169 is
    // among the moved codes above.
    EXPECT_EQ(platform::VyTableChar(0xA9), QChar(0xA9));
    EXPECT_EQ(platform::VyTableChar(0xC4), platform::Cp437ToUnicode(0xC4));  // box lines stay
}

}  // namespace
