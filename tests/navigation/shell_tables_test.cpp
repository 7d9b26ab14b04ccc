// The plain decisions of the shell: version comparison, resolution library names, the About box's
// texts, the front-screen placement and the status-bar panes.
#include <gtest/gtest.h>

#include "shared/dll_versions.h"
#include "shared/resolution_library.h"
#include "shell/about_texts.h"
#include "shell/frame_layout.h"

namespace {

// Feeds fixed inputs to free functions and compares what they return, so nothing here opens a
// window or needs an installation. The version and screen-size tests walk a local table and stream
// the inputs into the failure message, because the loop's line alone would not tell which row
// failed. The other tests call the text and layout functions directly, mostly at the values where
// the result changes. The tests share no variables and can run in any order.
TEST(DllVersionsTest, ComparesTheFirstTwoPartsAsText) {
    struct Case {
        const char* minimum;
        const char* installed;
        // Expected to be true only when the installed text sorts below the minimum; equal versions
        // are not older.
        bool older;
    };
    const Case cases[] = {
        {"2.10", "2.9", false},  // 10 sorts before 9
        {"3.0", "2.5", true},   {"1.5", "1.2", true},      {"1.2", "1.5", false},
        {"1.2", "1.2", false},  {"1.2.7", "1.2.3", false},  // later parts are not compared
        {"2", "2.0", false},    {"4.0", "0.0", true},      {"6.15", "6.15.0.0", false},
        {"10.0", "9.0", false},  // "10" sorts before "9.0"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOlderVersionText(QString::fromLatin1(c.minimum), QString::fromLatin1(c.installed)),
                  c.older)
            << c.minimum << " against " << c.installed;
    }
}

TEST(ResolutionLibraryTest, NameStringFollowsTheScreenSize) {
    struct Case {
        int width;
        int height;
        unsigned string;
    };
    // Both sides must reach a step: 1920 by 599 still gives 61400 because the height misses 600,
    // and 1024 by 767 stays at 61401. Most rows sit on a step or one pixel under it.
    const Case cases[] = {
        {640, 480, 61400},   {799, 1200, 61400}, {800, 599, 61400},   {800, 600, 61401},
        {1023, 1024, 61401}, {1024, 767, 61401}, {1024, 768, 61402},  {1279, 1024, 61402},
        {1280, 959, 61402},  {1280, 960, 61403}, {1280, 1023, 61403}, {1280, 1024, 61404},
        {1920, 1080, 61404}, {1920, 599, 61400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolutionStringForScreen(QSize(c.width, c.height)), c.string)
            << c.width << "x" << c.height;
    // The type is an offset from 61400, so 3 gives 61403.
    EXPECT_EQ(ResolutionStringForType(3), 61403u);
    EXPECT_EQ(ResolutionStringForType(0), 61400u);
    // A type outside the known range falls back to the first string instead of running past the
    // last one.
    EXPECT_EQ(ResolutionStringForType(9), 61400u);
}

TEST(AboutTextsTest, FreeMemoryGroupsThousands) {
    constexpr uint64_t kKilobyte = 1024;
    EXPECT_EQ(FreeMemoryText(2345678 * kKilobyte), QStringLiteral("2,345,678 KB Free"));
    // One byte short of 1000 KB: the size is rounded down, so no separator appears yet.
    EXPECT_EQ(FreeMemoryText(999 * kKilobyte + 1023), QStringLiteral("999 KB Free"));
    EXPECT_EQ(FreeMemoryText(1000 * kKilobyte), QStringLiteral("1,000 KB Free"));
    EXPECT_EQ(FreeMemoryText(0), QStringLiteral("0 KB Free"));
    EXPECT_EQ(FreeShareText(42), QStringLiteral("42% Free"));
}

TEST(AboutTextsTest, VersionLineAndInstallationKind) {
    // Without version information the prefix stays, with its trailing space.
    EXPECT_EQ(GetExeVersionString(std::nullopt), QStringLiteral("Version "));
    platform::FileVersionInfo info;
    info.fileVersionText = QStringLiteral("1.0.0.0");
    EXPECT_EQ(GetExeVersionString(info), QStringLiteral("Version 1.0.0.0"));
    EXPECT_EQ(InstallKindText(true, QStringLiteral("true")), QStringLiteral(" Multi User, Minimum"));
    EXPECT_EQ(InstallKindText(true, QStringLiteral("FALSE")), QStringLiteral(" Multi User, Standard"));
    // The text is matched without regard to case, and a word that is neither true nor false adds
    // no kind.
    EXPECT_EQ(InstallKindText(true, QStringLiteral("maybe")), QStringLiteral(" Multi User"));
    // For a single user the second argument has no effect.
    EXPECT_EQ(InstallKindText(false, QStringLiteral("TRUE")), QStringLiteral(" Single User"));
    EXPECT_EQ(AboutCaption(QStringLiteral("Title")), QStringLiteral("About Title"));
}

TEST(FrameLayoutTest, FrontScreenPictureSizeAndOrigin) {
    EXPECT_TRUE(shell::IsSmallFrontScreen(QSize(640, 480)));
    // The height decides here: a wide screen of only 480 lines still counts as small.
    EXPECT_TRUE(shell::IsSmallFrontScreen(QSize(1024, 480)));
    EXPECT_FALSE(shell::IsSmallFrontScreen(QSize(800, 600)));
    // Centred on the configured point, pulled back inside the picture, never below zero.
    EXPECT_EQ(shell::PlaceFrontScreenOrigin(QSize(1280, 960), QSize(800, 500), QPoint(640, 478)),
              QPoint(240, 228));
    // Half the view is taken off the point, giving 800 and 650; the limits are 1280 - 800 = 480
    // and 960 - 500 = 460.
    EXPECT_EQ(shell::PlaceFrontScreenOrigin(QSize(1280, 960), QSize(800, 500), QPoint(1200, 900)),
              QPoint(480, 460));
    EXPECT_EQ(shell::PlaceFrontScreenOrigin(QSize(1280, 960), QSize(800, 500), QPoint(10, 10)), QPoint(0, 0));
    // The view is larger than the picture, so the upper limits are -200 and -100; zero has to win
    // over them.
    EXPECT_EQ(shell::PlaceFrontScreenOrigin(QSize(800, 600), QSize(1000, 700), QPoint(640, 478)),
              QPoint(0, 0));
}

TEST(FrameLayoutTest, ShownVehicleItemsMoveLeft) {
    EXPECT_FALSE(shell::IsShownVehicleName(QString()));
    for (const char* pseudo : {"ALL", "1901", "1902"})
        EXPECT_FALSE(shell::IsShownVehicleName(QString::fromLatin1(pseudo)));
    EXPECT_TRUE(shell::IsShownVehicleName(QStringLiteral("1995")));

    // The pseudo name is dropped, so the other three texts move up one pane and the last pane is
    // left blank.
    const auto panes = shell::VehiclePaneTexts(QStringLiteral("ALL"), QStringLiteral("Merak"),
                                               QStringLiteral("Tessa"), QStringLiteral("Brakes"));
    EXPECT_EQ(panes[0], QStringLiteral("Merak"));
    EXPECT_EQ(panes[1], QStringLiteral("Tessa"));
    EXPECT_EQ(panes[2], QStringLiteral("Brakes"));
    EXPECT_TRUE(panes[3].isEmpty());

    const auto full = shell::VehiclePaneTexts(QStringLiteral("1995"), QStringLiteral("Merak"),
                                              QStringLiteral("Tessa"), QString());
    EXPECT_EQ(full[0], QStringLiteral("1995"));
    EXPECT_EQ(full[2], QStringLiteral("Tessa"));
    EXPECT_TRUE(full[3].isEmpty());
}

}  // namespace
