/*
 * Checks how Windows face names, heights and weights turn into a QFont. A face name goes through
 * MappedFamily or straight into MakeFont, and the result is read back from the font, from
 * QFontInfo or from QFontMetrics. The tests therefore depend on the Liberation and DejaVu families
 * being installed on the machine.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <climits>

#include "platform/fonts.h"

using platform::MakeFont;
using platform::MappedFamily;

TEST(Fonts, FacesMapToInstalledFamilies) {
    const std::pair<const char*, const char*> cases[] = {
        {"Arial", "Liberation Sans"},
        {"helv", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Tms Rmn", "Liberation Serif"},
        {"COURIER NEW", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"VYTable", "DejaVu Sans Mono"},
        {"WingDings", "DejaVu Sans"},
        {"Symbol", "DejaVu Sans"},
        {"No Such Face", "Liberation Sans"},
    };
    for (const auto& [face, family] : cases) {
        EXPECT_EQ(MappedFamily(face), family) << face;
        // QFontInfo reports the family the system really matched, not the one asked for, so an
        // absent font fails here even when the mapping is right.
        EXPECT_EQ(QFontInfo(MakeFont(face, -12, 400)).family(), family) << face << " is not installed";
    }
    EXPECT_TRUE(platform::IsVyTableFace("vytable"));
    EXPECT_FALSE(platform::IsVyTableFace("Arial"));
}

TEST(Fonts, HeightsAreCharacterOrCellHeights) {
    EXPECT_EQ(MakeFont("Arial", -17, 400).pixelSize(), 17);
    // Height 0 picks a default of 13 pixels, while a negative height is the character height
    // itself: -17 gives 17.
    EXPECT_EQ(MakeFont("Arial", 0, 400).pixelSize(), 13);
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "VYTable"}) {
        for (const int cell : {14, 20, 33}) {
            const QFontMetrics metrics(MakeFont(face, cell, 700));
            // A positive height is the whole cell, ascent plus descent. Rounding to whole pixels
            // can miss it by one.
            EXPECT_NEAR(metrics.ascent() + metrics.descent(), cell, 1) << face << " " << cell;
        }
    }
    // Heights from INI files can be anything.
    EXPECT_GE(MakeFont("Arial", INT_MIN, 400).pixelSize(), 1);
    EXPECT_GE(MakeFont("Arial", INT_MAX, 400).pixelSize(), 1);
}

TEST(Fonts, WeightsAndStyles) {
    // Weight 0 gives Normal, 450 lands on Medium, and 5000 is held at Black.
    const std::pair<int, QFont::Weight> cases[] = {
        {0, QFont::Normal},   {100, QFont::Thin}, {400, QFont::Normal}, {450, QFont::Medium},
        {500, QFont::Medium}, {700, QFont::Bold}, {900, QFont::Black},  {5000, QFont::Black},
    };
    for (const auto& [weight, expected] : cases)
        EXPECT_EQ(MakeFont("Arial", 14, weight).weight(), expected) << weight;
    const QFont font = MakeFont("Arial", 14, 400, true, true);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
}
