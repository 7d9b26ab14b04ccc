/*
 * Checks how the byte codes inside one article line become coloured runs of text and a clickable
 * range, without drawing anything. The fixture first puts the markers back to their defaults, then
 * takes the view's colours from them and measures one character cell. Describe lays a line out and
 * turns the result into a short string, with Name giving each colour pair a letter, so a table of
 * byte strings can be compared with readable text. The colours must be taken after the markers are
 * rebuilt, because the expected names are found by comparing with them. The centred notice line
 * and the conversion from points to pixels are tested separately.
 */
#include "documents/article/article_view_paint.h"

#include <gtest/gtest.h>

#include <QFile>

#include "documents/article/article_markers.h"
#include "documents/article/article_records.h"
#include "documents/article/points_to_pixels.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/module_table.h"
#include "test_support.h"

namespace {

// Any row position would do for the layout, but it must not be zero: Describe takes two zero link
// positions to mean that the line has no link.
constexpr int kRowX = 5;
constexpr int kTextX = kRowX + kAnnotationColumnWidth;

class ArticleLinePaint : public testing::Test {
protected:
    // The order matters: the drive table is written before it is loaded, the marker file is
    // deleted before the cached profile is flushed, and the old markers are freed before new ones
    // are asked for. Otherwise settings from an earlier test could decide the colours.
    void SetUp() override {
        // The markers' defaults: no ARTCLMKR.INI in the program directory.
        ASSERT_TRUE(
            testing_support::WriteFile(testing_support::Home() + "/machine.ini", "[Drives]\r\nC=c\r\n"));
        platform::Machine::reload();
        QFile::remove(testing_support::Home() + "/c/ZOV/ARTCLMKR.INI");
        platform::FlushProfileCache();
        platform::SetProgramDirectory("C:\\ZOV");
        FreeArticleMarkers();
        ASSERT_NE(GetArticleMarkers(), nullptr);
        colours = ArticleViewColours::FromMarkers();
        cell = font.Width(QChar(u'M'));
    }

    // The runs as "text:pair" with the pairs named, then the link part in character cells.
    QString Describe(uint8_t type, QByteArrayView text) const {
        // The walk starts at the text's left edge and adds up the widths, so a gap or an overlap
        // between two runs fails here even when the texts and colours are right.
        const ArticleLineLayout layout = LayOutArticleLine(type, text, kRowX, colours, font);
        QString out;
        int x = kTextX;
        for (const ArticleRun& run : layout.runs) {
            EXPECT_EQ(run.x, x) << "runs follow each other";
            x += run.width;
            out += run.text + u':' + Name(run.colours) + u'|';
        }
        // Pixels are turned into cells counted from the start of the text. In "see Brakes now" the
        // link begins after 4 characters and covers 6, which gives "link 4-10".
        if (layout.linkEndX != 0 || layout.linkStartX != 0)
            out += QStringLiteral(" link %1-%2")
                       .arg((layout.linkStartX - kTextX) / cell)
                       .arg((layout.linkEndX - kTextX) / cell);
        return out;
    }

    QString Name(const ArticleColourPair& pair) const {
        // The first equal pair wins, so if two of these colours were the same, the later one would
        // be reported under the earlier letter.
        const std::pair<const ArticleColourPair*, const char*> names[] = {
            {&colours.normal, "N"},     {&colours.attributeA, "A"}, {&colours.attributeD, "D"},
            {&colours.figure, "F"},     {&colours.link, "L"},       {&colours.attributeI, "I"},
            {&colours.attributeK, "K"},
        };
        for (const auto& [known, name] : names)
            if (pair == *known) return QString::fromLatin1(name);
        // Reverse is recognised as the normal pair with text and background exchanged.
        if (pair == ArticleColourPair{colours.normal.background, colours.normal.text})
            return QStringLiteral("R");
        // These are the markers that the cases begin with the bytes 0x13 and 0x14. Each is laid
        // over a copy of the normal pair before the comparison.
        for (int m : {19, 20}) {
            ArticleColourPair marker = colours.normal;
            GetArticleMarker(kColourMarker, m)->GetForeground(marker.text);
            GetArticleMarker(kColourMarker, m)->GetBackground(marker.background);
            if (pair == marker) return QStringLiteral("M%1").arg(m);
        }
        // An unexpected pair is written as its two colour values, so that a failed comparison
        // shows what was really used.
        return pair.text.name() + u'/' + pair.background.name();
    }

    void TearDown() override { FreeArticleMarkers(); }

    // Built with the fixture object, before SetUp runs, which is why SetUp can already measure the
    // cell with it.
    ArticleTextFont font{platform::MakeFont(QStringLiteral("VYTable"), 16, 500), true};
    ArticleViewColours colours;
    int cell = 0;
};

// Each case is laid out by itself, so no colour, marker or link carries over from one case to the
// next.
TEST_F(ArticleLinePaint, EveryInlineCodeInItsColours) {
    struct Case {
        uint8_t type;
        QByteArray text;
        const char* runs;
    };
    // Many literals are split after an escape because a hex escape takes in every hex digit that
    // follows: "\x01" and "Ab" written together would be read as one overlong number. The bytes
    // pass through a C string, so a case cannot contain a zero byte.
    const Case cases[] = {
        {kTextLine, "Plain", "Plain:N|"},
        {kTextLine,
         "a\xF5\x01"
         "Ab\xF5\x01"
         "Dc\xF5\x01"
         "Ed\xF5\x01"
         "Ie\xF5\x01"
         "Kf\xF5\x01"
         "Hg",
         "a:N|b:A|c:D|d:F|e:I|f:K|g:N|"},
        {kTextLine, "x\xF5\x01\x40word\xF5\x01\x40y", "x:N|word:R|y:N|"},
        // A reverse part restores exactly the colours before it.
        {kTextLine,
         "\xF5\x01"
         "Kx\xF5\x01\x40r\xF5\x01\x40y",
         "x:K|r:R|y:K|"},
        // Markers nest: back to marker 19, then to the colours before it.
        {kTextLine,
         "\xF5\x03\x13"
         "a\xF5\x03\x14"
         "b\xF5\x03\xFF"
         "c\xF5\x03\xFF"
         "d",
         "a:M19|b:M20|c:M19|d:N|"},
        // A marker begun inside a reverse part keeps the reverse colours until its own end.
        {kTextLine, "\xF5\x01\x40r\xF5\x03\x13m\xF5\x01\x40n\xF5\x03\xFFo", "r:R|m:R|n:R|o:N|"},
        // A marker outside 1 to 56 keeps the colours, and its return still pops.
        {kTextLine,
         "\xF5\x03\x13"
         "a\xF5\x03\x39"
         "b\xF5\x03\xFE"
         "c",
         "a:M19|b:M19|c:M19|"},
        // A return without a marker gives the normal colours.
        {kTextLine,
         "\xF5\x01"
         "Aa\xF5\x03\xFF"
         "b",
         "a:A|b:N|"},
        {kTextLine, "a\xF5\x01Phidden\xF5\x02\x1A\xF4=\x02\xF5\x01Mb", "a:N|==:N|b:N|"},
        {kTextLine, "\xF4.\x05", ".....:N|"},
        // Symbols: the moved positions show the arrows of code page 437.
        {kTextLine, "go\xF5\x02\x1A", "go:N|→:N|"},
        {kTextLine, "\xF5\x02\x10\xF5\x02\xAE", "►:N|«:N|"},
        {kTextLine, "\xB3\xC4\xDA\xCD", "│─┌═:N|"},
        // Link parts.
        {kLinkLine,
         "see \xF5\x01"
         "3Brakes\xF5\x01"
         "4 now",
         "see :N|Brakes:L| now:N| link 4-10"},
        {kLinkLine,
         "see \xF5\x01"
         "3Brakes",
         "see :N|Brakes:L| link 4-10"},
        {kFigureReferenceLine,
         "(\xF5\x01"
         "3Fig 1\xF5\x01"
         "4)",
         "(:N|Fig 1:F|):N| link 1-6"},
        // A figure line is clickable up to its first link-start switch, in the figure colours.
        {kFigureLine,
         "Fig\xF5\x01"
         "Ax\xF5\x01"
         "3 caption",
         "Fig:F|x:F| caption:N| link 0-4"},
        {kFigureLine, "Whole", "Whole:F| link 0-5"},
        {kTextLine,
         "no \xF5\x01"
         "3link\xF5\x01"
         "4",
         "no :N|link:N|"},
    };
    // The input is printed in hex on failure, since its control bytes would not be readable.
    for (const Case& c : cases)
        EXPECT_EQ(Describe(c.type, c.text), QString::fromUtf8(c.runs)) << c.text.toHex().constData();
}

TEST_F(ArticleLinePaint, NoticeLineIsCentredWithoutTheAnnotationColumn) {
    const QByteArray notice = ArticleNoticeText(false);
    const int width = 800;
    const ArticleLineLayout layout = LayOutCentredLine(notice, width, colours, font);
    ASSERT_FALSE(layout.runs.empty());
    EXPECT_EQ(Name(layout.runs.front().colours), QStringLiteral("D"));
    EXPECT_TRUE(layout.runs.front().text.startsWith(QChar(0xA9)));
    const int left = layout.runs.front().x;
    // The left and right margins may differ by one pixel, because an odd remainder cannot be
    // halved evenly.
    EXPECT_LE(std::abs((width - layout.endX) - left), 1);
}

TEST(PointsToPixels, TruncatesAfterScaling) {
    // A point is 1/72 inch, so 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(PointsToPixels(12, 96), 16);
    EXPECT_EQ(PointsToPixels(10, 96), 13);  // 13.33
    EXPECT_EQ(PointsToPixels(12, 120), 20);
    EXPECT_EQ(PointsToPixels(0, 96), 0);
}

}  // namespace
