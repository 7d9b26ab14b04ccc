/*
 * Checks the code page conversions against chosen pairs of byte and character, then runs over the
 * whole byte range, where a round trip or a count of distinct results stands in for a full table.
 * Cp1252 is tested both ways, along with what it gives for characters it cannot hold. Cp437 is
 * tested towards Unicode only, next to the table face's own mapping.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "platform/code_page.h"
#include "platform/fonts.h"

using platform::Cp437ToUnicode;
using platform::FromCp1252;
using platform::ToCp1252;

TEST(CodePage, Cp1252MapsBothWays) {
    const std::pair<unsigned char, char16_t> cases[] = {
        {0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x92, 0x2019}, {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& [byte, unicode] : cases) {
        EXPECT_EQ(FromCp1252(QByteArray(1, char(byte))), QString(QChar(unicode))) << int(byte);
        EXPECT_EQ(ToCp1252(QString(QChar(unicode))), QByteArray(1, char(byte))) << int(byte);
    }
    // If two bytes shared a character, or one had none, these 256 bytes could not come back
    // unchanged.
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    EXPECT_EQ(ToCp1252(FromCp1252(all)), all);
}

TEST(CodePage, Cp1252MarksWhatItCannotHold) {
    EXPECT_EQ(ToCp1252(u"a\u03A9b"), "a?b");
    EXPECT_EQ(ToCp1252(QString::fromUcs4(U"x\U0001F600y")), "x?y");  // one mark for a surrogate pair
}

TEST(CodePage, Cp437AndTheTableFace) {
    const std::pair<unsigned char, char16_t> cases[] = {
        {0xB3, 0x2502}, {0xC4, 0x2500}, {0xDA, 0x250C}, {0xC5, 0x253C}, {0xCD, 0x2550},
        {0x80, 0x00C7}, {0xE1, 0x00DF}, {0xFB, 0x221A}, {0xA9, 0x2310}, {0x41, u'A'},
        {0x01, 0x263A}, {0x7F, 0x2302}, {0xFF, 0x00A0},
    };
    for (const auto& [byte, unicode] : cases)
        EXPECT_EQ(Cp437ToUnicode(byte), QChar(unicode)) << int(byte);
    EXPECT_EQ(platform::FromCp437("\xDA\xC4\xBF"), QString::fromUtf16(u"\u250C\u2500\u2510"));

    QSet<QChar> distinct;
    for (int byte = 0; byte < 256; ++byte)
        distinct.insert(Cp437ToUnicode(byte));
    EXPECT_EQ(distinct.size(), 256);

    // The table face departs from Cp437 at 0xA9, U+00A9 here against U+2310 above, but agrees with
    // it at 0xB3 and 0xFB.
    EXPECT_EQ(platform::VyTableChar(0xA9), QChar(0x00A9));
    EXPECT_EQ(platform::VyTableChar(0xB3), QChar(0x2502));
    EXPECT_EQ(platform::VyTableChar(0xFB), QChar(0x221A));
}
