// The category screen: its buttons from ZOVBTN.INI, the matching of buttons to the vehicle's
// categories, and the choices that lead to the sections.
#include <QPushButton>
#include <QTest>

#include "data/vehicle_lists.h"
#include "platform/ini_file.h"
#include "screen_fixture.h"
#include "screens/bulletin/tsb_filter_state.h"
#include "screens/sections/category.h"
#include "screens/sections/category_buttons.h"
#include "screens/sections/category_navigation.h"
#include "screens/vehicle/pick_selection.h"
#include "screens/vehicle/pick_toggle_state.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/controls.h"
#include "shared/ini_color.h"
#include "shared/resolution_library.h"

using namespace screen_test;
using testing_support::WaitUntil;

namespace {

// The first is the command the bulletin button sends, the second the screen it leaves behind as
// the one to return to.
constexpr unsigned kSelectVehicleCommand = 704;
constexpr unsigned kRepairScreenCommand = 705;

const QString kButtonIni = QStringLiteral("C:\\HOST\\ZOVBTN.INI");

// Writes one button's section. A null colour leaves the Color key out altogether, which is a
// different case from a bad value. The two points of its line lie at the same height, 10 below the
// button's top, and the second is fixed at x = 300.
void Button(int n, const char* name, const char* colour, int left, int top) {
    const QString section = QStringLiteral("Button%1").arg(n);
    platform::WriteProfileString(kButtonIni, section, QStringLiteral("Name"), QLatin1String(name));
    if (colour)
        platform::WriteProfileString(kButtonIni, section, QStringLiteral("Color"), QLatin1String(colour));
    platform::WriteProfileString(kButtonIni, section, QStringLiteral("Left"), QString::number(left));
    platform::WriteProfileString(kButtonIni, section, QStringLiteral("Top"), QString::number(top));
    platform::WriteProfileString(kButtonIni, section, QStringLiteral("Point1x"), QString::number(left + 20));
    platform::WriteProfileString(kButtonIni, section, QStringLiteral("Point1y"), QString::number(top + 10));
    platform::WriteProfileString(kButtonIni, section, QStringLiteral("Point2x"), QStringLiteral("300"));
    platform::WriteProfileString(kButtonIni, section, QStringLiteral("Point2y"), QString::number(top + 10));
}

void ButtonCount(int count) {
    platform::WriteProfileString(kButtonIni, QStringLiteral("General"), QStringLiteral("ButtonCount"),
                                 QString::number(count));
}

// The name goes into an array of fixed size, so a longer one is cut off at the end of the array.
CodeNameEntry Category(uint8_t code, const char* name) {
    CodeNameEntry entry;
    entry.code = code;
    for (size_t i = 0; name[i] && i < entry.name.size(); ++i)
        entry.name[i] = name[i];
    return entry;
}

class CategoryTest : public ScreenTest {
protected:
    // The base class must set up first, since the vehicle is chosen in the environment it
    // prepares.
    void SetUp() override {
        ScreenTest::SetUp();
        ChooseMalibu();
    }
    void TearDown() override {
        // The library handle outlives a single screen. It is given up before the base class clears
        // up, so that a test which relies on having no library does not find one left from an
        // earlier test.
        FreeResolutionLibrary();
        ScreenTest::TearDown();
    }
    // The libraries of the 640 by 480 and 800 by 600 screens in the program path (the current
    // directory).
    void CopyResolutionLibraries() {
        // QFile::copy does not overwrite, so this can be called only once per test. A failed
        // assertion leaves just this function, and the test itself goes on.
        for (const char* name : {"/ZOV640.DLL", "/ZOV800.DLL"})
            ASSERT_TRUE(
                QFile::copy(QLatin1String(ZOV_BIN_DIR) + QLatin1String(name), cRoot + QLatin1String(name)));
    }
    // The window's size is set before the screen is made, because it decides which resolution
    // library is loaded. The caller owns the screen, and a result that is not stored is destroyed
    // at the end of its statement.
    std::unique_ptr<CCategory> Open() {
        frame.window.resize(820, 620);
        frame.window.show();
        QApplication::setActiveWindow(&frame.window);
        auto screen = std::make_unique<CCategory>(&frame.window, QRect(0, 60, 820, 500));
        screen->show();
        return screen;
    }
};

}  // namespace

TEST_F(CategoryTest, ButtonsAreReadWithTheirFaultsMended) {
    ButtonCount(30);
    // Button 2 has a colour index out of range and button 3 has none, while the others are sound.
    // Thirty sections are written to go past the limit.
    for (int n = 1; n <= 30; ++n)
        Button(n, n == 1 ? "Heating & A/C" : "Engine", n == 2 ? "9" : n == 3 ? nullptr : "4", 10 * n, 20);
    platform::WriteProfileString(kButtonIni, QStringLiteral("General"), QStringLiteral("WidthFactor"),
                                 QStringLiteral("6"));
    const std::vector<CategoryButtonRecord> buttons = LoadCategoryButtons(kButtonIni);
    ASSERT_EQ(buttons.size(), size_t(kMaxCategoryButtons));  // the last five are left out
    EXPECT_EQ(buttons[0].name, "Heating & A/C");
    // The width comes from the length of the name and not from a measured font: 13 characters plus
    // 7, times the width factor 6, is 120, and the left edge at 10 makes 130.
    EXPECT_EQ(buttons[0].right, (13 + 7) * 6 + 10);
    EXPECT_EQ(buttons[0].points[1], QPoint(300, 30));
    // A colour index outside 1 to 8, or the default 28, takes the first pair.
    EXPECT_EQ(buttons[0].colourIndex, 4);
    EXPECT_EQ(buttons[1].colourIndex, 1);
    EXPECT_EQ(buttons[2].colourIndex, 1);

    // Colours come from the program's main settings file, not from the button file. Only pair 4 is
    // changed, so the second button, which fell back to pair 1, shows the defaults.
    platform::WriteProfileString(GetZovIniPath(), QStringLiteral("Category Button"),
                                 QStringLiteral("BackColor4"), QStringLiteral("10,20,30"));
    const CategoryScreenSettings settings = LoadCategoryScreenSettings(kButtonIni);
    EXPECT_EQ(settings.ColoursOf(buttons[0]).back, QColor(10, 20, 30));
    EXPECT_EQ(settings.ColoursOf(buttons[1]).back, QColor(0, 0, 128));
    EXPECT_EQ(settings.ColoursOf(buttons[1]).text, QColor(255, 255, 255));
    EXPECT_EQ(settings.tocPosition, QPoint(571, 281));
    // Qt takes a single ampersand in a button's text as the mark of a shortcut key and shows a
    // doubled one as a plain character. The stored name keeps its single one.
    EXPECT_EQ(DoubleFirstAmpersand(buttons[0].name), "Heating && A/C");
}

TEST(IniColour, ThreeNumbersWithMissingPartsFull) {
    // A part that is missing or does not start with a digit counts as 255, digits before other
    // characters are still used, and a larger number keeps its low eight bits: 300 - 256 = 44.
    const std::pair<const char*, QColor> cases[] = {
        {"0,0,128", QColor(0, 0, 128)}, {"12,34", QColor(12, 34, 255)}, {"", QColor(255, 255, 255)},
        {"red,0,7", QColor(255, 0, 7)}, {"5x,6,0", QColor(5, 6, 0)},    {"300,1,2", QColor(44, 1, 2)},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(ParseIniColor(QLatin1String(text)), colour) << text;
}

TEST(CategoryLayout, ResolutionClassFromTheFrameSize) {
    // Width and height both have to be large enough, and the smaller one decides: 1920 by 700 is
    // only class 1 because of its height, and 800 by 560 falls to class 0.
    const std::pair<QSize, int> cases[] = {
        {{640, 480}, 0},  {{800, 600}, 1},   {{800, 560}, 0},   {{1024, 600}, 1}, {{1024, 768}, 2},
        {{1280, 935}, 3}, {{1280, 1000}, 4}, {{1920, 1080}, 4}, {{1920, 700}, 1},
    };
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(CategoryResolutionClass(size), expected) << size.width() << "x" << size.height();
}

TEST(CategoryLayout, ButtonsStandForTheCategoriesTheirNamesBegin) {
    std::vector<CategoryButtonRecord> buttons(3);
    buttons[0].name = QStringLiteral("Engine");
    buttons[1].name = QStringLiteral("Body");
    buttons[2].name = QStringLiteral("Top");
    const std::vector<CodeNameEntry> categories = {Category(1, "ENGINE & DRIVE"), Category(4, "TOP TEN")};
    // The third argument is how many entries of the list count. Letter case is ignored, so
    // "Engine" finds "ENGINE & DRIVE".
    CategoryMatch match = MatchCategoryButtons(buttons, categories, 2, false);
    EXPECT_EQ(match.categoryOfButton, std::vector<int>({0, -1, -1}));  // TOP TEN is no button's
    EXPECT_EQ(match.laidOut, std::vector<bool>({true, false, false}));
    EXPECT_EQ(match.topTenIndex, 1);
    // The TOP TEN entry counts here too, so with two entries there is no single category to go to
    // directly.
    EXPECT_EQ(match.onlyCategory, -1);
    // Only the first entry is looked at now, so TOP TEN is not found although it is still in the
    // vector.
    match = MatchCategoryButtons(buttons, categories, 1, false);
    EXPECT_EQ(match.onlyCategory, 0);
    EXPECT_EQ(match.topTenIndex, -1);
    // The last argument lays out every button, whether or not a category belongs to it.
    match = MatchCategoryButtons(buttons, categories, 2, true);
    EXPECT_EQ(match.laidOut, std::vector<bool>({true, true, true}));
}

TEST_F(CategoryTest, CategoryTitleAndIndexCategories) {
    LoadCategoryList();
    ASSERT_EQ(g_navigationState.categoryCount, 3);
    struct Case {
        int16_t index;
        const char* title;
        uint8_t code;
        bool index_category;
    };
    // The list holds ENGINE, BRAKES and TOP TEN at positions 0 to 2. The other two values stand
    // for all categories and for none, and both give code 0, so the code alone cannot tell them
    // apart.
    const Case cases[] = {{0, "ENGINE", 1, false},
                          {2, "TOP TEN", 3, true},
                          {kAllCategories, "All Categories", 0, false},
                          {-1, "", 0, false}};
    for (const Case& c : cases) {
        g_navigationState.categoryIndex = c.index;
        // The flag and two filters are set to the wrong values in every round, so the checks below
        // show that building the title resets them each time.
        g_navigationState.selectAll = false;
        g_tsbFilterState.symptoms[0] = 1;
        g_tsbFilterState.others[5] = 2;
        BuildCategoryTitle();
        EXPECT_EQ(g_tsbFilterState.symptoms[0], kNoFacet) << c.index;
        EXPECT_EQ(g_tsbFilterState.others[5], kNoFacet) << c.index;
        EXPECT_EQ(g_navigationState.categoryTitle, QLatin1String(c.title));
        EXPECT_EQ(g_navigationState.categoryCode, c.code);
        EXPECT_EQ(GetSelectedCategoryCode(), c.code);
        EXPECT_EQ(IsIndexCategory(), c.index_category) << c.index;
        EXPECT_TRUE(g_navigationState.selectAll);
    }
    // A button with no category of its name leads on with an empty title, unless all are shown.
    EXPECT_TRUE(ChooseCategoryButton(QStringLiteral("Wheels"), false));
    EXPECT_EQ(g_navigationState.categoryIndex, -1);
    EXPECT_TRUE(g_navigationState.categoryTitle.isEmpty());
    // The same unknown name is refused when all buttons are shown, so the return value tells
    // whether to go on.
    EXPECT_FALSE(ChooseCategoryButton(QStringLiteral("Wheels"), true));
    // The start of the name is enough, in any letter case.
    EXPECT_TRUE(ChooseCategoryButton(QStringLiteral("brak"), true));
    EXPECT_EQ(g_navigationState.categoryTitle, "BRAKES");
}

// The vehicle has no Body category, so the second of the three buttons stays hidden and the
// positions in the button list and the category list differ.
TEST_F(CategoryTest, MatchingButtonsLeadToTheirSections) {
    CopyResolutionLibraries();
    ButtonCount(3);
    Button(1, "Engine", "1", 10, 100);
    Button(2, "Body", "2", 10, 150);
    Button(3, "Brakes", "3", 10, 200);
    auto screen = Open();
    EXPECT_EQ(frame.resolutionTypes, QList<int>({1}));  // an 820 by 620 frame
    ASSERT_NE(GetResolutionDllHandle(), nullptr);
    EXPECT_TRUE(GetResolutionDllHandle()->fileName().endsWith(QLatin1String("ZOV800.DLL")));
    EXPECT_TRUE(screen->CategoryButton(0)->isVisible());
    EXPECT_FALSE(screen->CategoryButton(1)->isVisible());
    EXPECT_TRUE(screen->CategoryButton(2)->isVisible());
    EXPECT_EQ(screen->CategoryButton(2)->text(), "Brakes");
    // This is a position in the category list. TOP TEN has no button in the settings file and is
    // reached through a control of its own.
    EXPECT_EQ(screen->TopTenIndex(), 2);
    EXPECT_TRUE(FindControl(screen.get(), CCategory::kTopTenButton)->isVisible());
    EXPECT_TRUE(FindControl(screen.get(), CCategory::kTocButton)->isVisible());
    // The button fits its name in the button font.
    EXPECT_GT(screen->CategoryButton(2)->width(),
              QFontMetrics(screen->CategoryButton(2)->font()).horizontalAdvance("Brakes"));

    QTest::mouseClick(screen->CategoryButton(2), Qt::LeftButton);
    EXPECT_EQ(frame.commands, QList<unsigned>({kSectionsCommand}));
    // Button 2 leads to category 1: what is stored is the place in the vehicle's list, not the
    // number of the button.
    EXPECT_EQ(g_navigationState.categoryIndex, 1);
    EXPECT_EQ(g_navigationState.categoryTitle, "BRAKES");
    EXPECT_EQ(g_navigationState.categoryCode, 2);

    screen->CategoryButton(0)->setFocus();
    QTest::keyClick(screen->CategoryButton(0), Qt::Key_Space);
    EXPECT_EQ(g_navigationState.categoryTitle, "ENGINE");

    // A filter left from earlier must not narrow the list of all categories, so choosing it has to
    // clear this value.
    g_tsbFilterState.systems[3] = 4;
    qobject_cast<QPushButton*>(FindControl(screen.get(), CCategory::kTocButton))->click();
    EXPECT_EQ(g_tsbFilterState.systems[3], kNoFacet);
    EXPECT_EQ(g_navigationState.categoryIndex, kAllCategories);
    EXPECT_EQ(g_navigationState.categoryTitle, "All Categories");
    qobject_cast<QPushButton*>(FindControl(screen.get(), CCategory::kTopTenButton))->click();
    EXPECT_EQ(g_navigationState.categoryIndex, 2);
    EXPECT_EQ(g_navigationState.categoryTitle, "TOP TEN");
    // One command each for Brakes, Engine, all categories and the top ten.
    EXPECT_EQ(frame.commands.size(), 4);

    // The key goes to a button that has no use for it, and the screen must still act on it.
    QTest::keyClick(screen->CategoryButton(0), Qt::Key_Escape);
    EXPECT_EQ(frame.commands.last(), kPreviousScreenCommand);
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(CategoryTest, TheBulletinEditionsTsbsAndRecallsButtonGoesBackToVehicleSelection) {
    CopyResolutionLibraries();
    ButtonCount(2);
    Button(1, "Engine", "1", 10, 100);
    Button(2, "TSBs & Recalls", "5", 10, 150);
    // No category is named so: only the bulletin edition shows the button.
    EXPECT_FALSE(Open()->CategoryButton(1)->isVisible());

    // The edition is set before the second screen is opened, because the first was laid out under
    // the earlier configuration.
    ProductConfiguration configuration;
    configuration.tsbEdition = true;
    SetProductConfiguration(configuration);
    // These stand for a selection already under way. Going back has to return it to the first step
    // with nothing chosen, along with the current vehicle.
    TsbToggleSave.step = kStepModel;
    TsbToggleSave.yearIndex = 2;
    TsbToggleSave.selectedEquipment = 1;
    auto screen = Open();
    ASSERT_TRUE(screen->CategoryButton(1)->isVisible());
    QTest::mouseClick(screen->CategoryButton(1), Qt::LeftButton);
    EXPECT_EQ(frame.commands, QList<unsigned>({kSelectVehicleCommand}));
    EXPECT_EQ(frame.previousScreenCommand, kRepairScreenCommand);
    EXPECT_TRUE(frame.skipPickCleared);
    EXPECT_TRUE(g_currentVehicle.yearName.isEmpty());
    EXPECT_EQ(g_currentVehicle.yearIndex, -1);
    EXPECT_EQ(g_currentVehicle.modelIndex, -1);
    EXPECT_EQ(TsbToggleSave.step, kStepYear);
    EXPECT_EQ(TsbToggleSave.yearIndex, -1);
    EXPECT_EQ(TsbToggleSave.selectedEquipment, -1);
    // A category that the button's name begins does not count.
    EXPECT_EQ(g_navigationState.categoryIndex, -1);
}

// The libraries are deliberately not copied. The Engine button has a matching category, so that it
// stays hidden is due to the library alone.
TEST_F(CategoryTest, WithoutAResolutionLibraryNothingIsLaidOut) {
    ButtonCount(1);
    Button(1, "Engine", "1", 10, 100);
    auto screen = Open();
    EXPECT_FALSE(screen->CategoryButton(0)->isVisible());
    EXPECT_FALSE(FindControl(screen.get(), CCategory::kTocButton)->isVisible());
    const QStringList boxes = Boxes();
    // The user is told once, and the text names the library that fits the window's size.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("ZOV800.DLL")) << boxes[0].toStdString();
}
