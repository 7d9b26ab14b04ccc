/*
 * Checks how CScreenScaler turns a screen size into factors and applies them to coordinates and
 * font heights. Each scaler is built by On, which forces the screen size first, so the expected
 * numbers do not depend on the real display. The later tests change a live scaler, feed it a
 * system.ini, and create and delete the global one.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/ini_file.h"
#include "shared/screen_scaler.h"
#include "test_support.h"

namespace {

// Every test forces its screen size and leaves none behind.
class ScreenScalerTest : public testing::Test {
protected:
    void TearDown() override { CScreenScaler::SetScreenSizeOverride(QSize()); }
    // The override must be set before the constructor runs, as the expected factors come from it.
    // It is static state shared by all scalers, so a second call also changes what ResetToScreen
    // goes back to.
    static CScreenScaler On(int width, int height, bool enabled) {
        CScreenScaler::SetScreenSizeOverride(QSize(width, height));
        return CScreenScaler(enabled);
    }
};

TEST_F(ScreenScalerTest, DisabledLeavesEverythingAsItIs) {
    const CScreenScaler scaler = On(1024, 768, false);
    EXPECT_FLOAT_EQ(scaler.xScale(), 1.0f);
    EXPECT_FLOAT_EQ(scaler.yScale(), 1.0f);
    EXPECT_EQ(scaler.GetScreenSize(), QSize(1024, 768));
    EXPECT_EQ(scaler.GetResolutionIndex(), 2);
    EXPECT_EQ(scaler.ScaleRect(QRect(-3, 7, 91, 41)), QRect(-3, 7, 91, 41));
    EXPECT_EQ(scaler.ScalePoint(QPoint(-5, 9)), QPoint(-5, 9));
    EXPECT_EQ(scaler.ScaleFontHeight(-14), -14);
    EXPECT_EQ(scaler.ScaleY(-7), -7);
    EXPECT_EQ(scaler.ScaleLineHeight(15), 15);
}

// The factors are width / 640 and height / 480, each on its own: 1280 x 1024 gives 2.0 and 1024 /
// 480 = 2.1333. Index 0 stands for 640 x 480 but is also the answer for unlisted sizes such as
// 1152 x 864, and 1280 x 1024 has an index without being standard.
TEST_F(ScreenScalerTest, ScreensAndTheirFactors) {
    struct Case {
        QSize screen;
        float x, y;
        int index;
        bool standard;
    };
    const Case cases[] = {
        {{640, 480}, 1.0f, 1.0f, 0, true},          {{800, 600}, 1.25f, 1.25f, 1, true},
        {{1024, 768}, 1.6f, 1.6f, 2, true},         {{1280, 960}, 2.0f, 2.0f, 3, true},
        {{1280, 1024}, 2.0f, 2.1333333f, 4, false}, {{1152, 864}, 1.8f, 1.8f, 0, false},
        {{1920, 1080}, 3.0f, 2.25f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
        const CScreenScaler scaler = On(c.screen.width(), c.screen.height(), true);
        EXPECT_FLOAT_EQ(scaler.xScale(), c.x);
        EXPECT_FLOAT_EQ(scaler.yScale(), c.y);
        EXPECT_EQ(scaler.GetResolutionIndex(), c.index);
        EXPECT_EQ(scaler.IsStandardResolution(), c.standard);
        EXPECT_EQ(scaler.Is640x480(), c.screen == QSize(640, 480));
    }
}

TEST_F(ScreenScalerTest, RoundsHalvesUpAndCharacterHeightsTowardZero) {
    const CScreenScaler at125 = On(800, 600, true);
    int left = 10, top = 10, right = 101, bottom = 51;
    at125.ScaleRect(left, top, right, bottom);
    EXPECT_EQ(left, 13);
    EXPECT_EQ(top, 13);
    EXPECT_EQ(right, 126);
    EXPECT_EQ(bottom, 64);

    const CScreenScaler at16 = On(1024, 768, true);
    EXPECT_EQ(at16.ScaleFontHeight(-14), -21);
    EXPECT_EQ(at16.ScaleFontHeight(14), 22);
    EXPECT_EQ(at16.ScalePoint(QPoint(5, -5)), QPoint(8, -7));
    // Far past 16 bits the value stops at the limit instead of wrapping around.
    EXPECT_EQ(at16.ScaleY(30000), 32767);
    // -30000 x 1.6 = -48000, below the lowest 16-bit value.
    EXPECT_EQ(at16.ScaleY(-30000), -32768);

    const CScreenScaler at15 = On(960, 720, true);
    EXPECT_EQ(at15.ScaleY(3), 5);
    EXPECT_EQ(at15.ScaleY(-3), -4);
}

// A factor of 1 has to bypass the rounding: -3 + 0.5 = -2.5 would be cut to -2 and shift the
// rectangle.
TEST_F(ScreenScalerTest, UnitFactorsLeaveRectanglesAndFontsAlone) {
    const CScreenScaler scaler = On(640, 480, true);
    EXPECT_EQ(scaler.ScaleRect(QRect(-3, -3, 10, 10)), QRect(-3, -3, 10, 10));
    EXPECT_EQ(scaler.ScaleFontHeight(-13), -13);
}

// The vertical step is three quarters of the horizontal one, as 480 is of 640: x is 1.6 x 0.95 =
// 1.52 and y is 1.6 x 0.9625 = 1.54.
TEST_F(ScreenScalerTest, AdjustScaleKeepsTheAspect) {
    CScreenScaler scaler = On(1024, 768, true);
    scaler.AdjustScale(-0.05f);
    EXPECT_NEAR(scaler.xScale(), 1.52f, 1e-5);
    EXPECT_NEAR(scaler.yScale(), 1.54f, 1e-5);
    scaler.ResetToScreen();
    EXPECT_FLOAT_EQ(scaler.xScale(), 1.6f);
}

TEST_F(ScreenScalerTest, ForcedResolutionHoldsUntilReset) {
    CScreenScaler scaler = On(1024, 768, true);
    scaler.SetResolution(3);
    EXPECT_EQ(scaler.GetScreenSize(), QSize(1280, 960));
    EXPECT_FLOAT_EQ(scaler.xScale(), 2.0f);
    // An index outside the known sizes falls back to 640 x 480.
    scaler.SetResolution(7);
    EXPECT_TRUE(scaler.Is640x480());
    EXPECT_FLOAT_EQ(scaler.yScale(), 1.0f);
    scaler.ResetToScreen();
    EXPECT_EQ(scaler.GetScreenSize(), QSize(1024, 768));

    // A disabled scaler ignores a forced resolution, in size as well as in factors.
    CScreenScaler off = On(1024, 768, false);
    off.SetResolution(1);
    EXPECT_EQ(off.GetScreenSize(), QSize(1024, 768));
    EXPECT_FLOAT_EQ(off.xScale(), 1.0f);
}

TEST_F(ScreenScalerTest, LargeFontsFromSystemIni) {
    const QString path = platform::IniRealPath("system.ini");
    struct Case {
        QByteArray boot;
        bool large;
    };
    const Case cases[] = {
        {"[boot]\r\nshell=progman.exe\r\n", false},
        {"[boot]\r\nfonts.fon=8514sys.fon\r\n", true},
        {"[BOOT]\r\nFONTS.FON=VGASYS.FON\r\n", false},
        {"[boot]\r\nfonts.fon=\r\n", false},
    };
    // One scaler serves all the cases, so its answer has to follow the file and not be fixed at
    // construction.
    const CScreenScaler scaler = On(800, 600, true);
    EXPECT_FALSE(scaler.IsLargeFonts());  // no system.ini at all
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boot.constData());
        ASSERT_TRUE(testing_support::WriteFile(path, c.boot));
        // Without the flush, the cached contents of the previous case could answer.
        platform::FlushProfileCache();
        EXPECT_EQ(scaler.IsLargeFonts(), c.large);
    }
    QFile::remove(path);
    platform::FlushProfileCache();
}

TEST_F(ScreenScalerTest, CreateAndDeleteClearTheGlobal) {
    g_pScreenScaler = CreateScreenScaler(true);
    ASSERT_NE(g_pScreenScaler, nullptr);
    EXPECT_TRUE(g_pScreenScaler->IsEnabled());
    // The global becomes null without the caller assigning it, so no dangling pointer stays
    // behind.
    DeleteScreenScaler(g_pScreenScaler);
    EXPECT_EQ(g_pScreenScaler, nullptr);
    DeleteScreenScaler(nullptr);
}

}  // namespace
