// The sections screen in its three templates: sections of a category, the titles of a section or of
// every section, the search edit, and a title opened through the frame.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "data/vehicle_index_files.h"
#include "platform/ini_file.h"
#include "screen_fixture.h"
#include "screens/sections/category_navigation.h"
#include "screens/sections/section_choice.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/controls.h"

using namespace screen_test;
using testing_support::WaitUntil;

namespace {

CodeNameEntry Section(uint8_t code, const char* name) {
    CodeNameEntry entry;
    entry.code = code;
    // The copy ends at the terminator or at the end of the field, so a longer name is cut, not
    // written past it.
    for (size_t i = 0; name[i] && i < entry.name.size(); ++i)
        entry.name[i] = name[i];
    return entry;
}

// Matches the whole row text, so "ENGINE" picks its own row and not "ENGINE MECHANICAL", which
// begins with it.
void Click(QListWidget* list, const QString& text) {
    ClickItem(list, text, Qt::MatchExactly);
}

class SectionsTest : public ScreenTest {
protected:
    // The base part writes the vehicle and name files that ChooseMalibu opens. ChooseMalibu in
    // turn writes the per-vehicle index files, so they are on disk before the category list is
    // loaded.
    void SetUp() override {
        ScreenTest::SetUp();
        ChooseMalibu();
        LoadCategoryList();
    }
    // The frame window is shown and activated first because Qt gives keyboard focus only to
    // widgets of the active window, and the tests check focus. The caller owns the screen although
    // it has a parent: it is destroyed at the end of the test, before the window, and then leaves
    // the parent's child list.
    std::unique_ptr<CSectionsDialog> Open(int templateId) {
        frame.window.resize(820, 560);
        frame.window.show();
        QApplication::setActiveWindow(&frame.window);
        auto screen = std::make_unique<CSectionsDialog>(QRect(0, 0, 800, 500), templateId, &frame.window);
        screen->show();
        return screen;
    }
    static QListWidget* List(const QWidget* screen, int id) {
        return qobject_cast<QListWidget*>(FindControl(screen, id));
    }
    // The id must belong to a label of the opened template, since the cast result is used
    // directly.
    static QString Text(const QWidget* screen, int id) {
        return qobject_cast<QLabel*>(FindControl(screen, id))->text();
    }
};

}  // namespace

TEST(SectionChoice, WholeNameWinsOverAnEarlierBeginning) {
    const std::vector<CodeNameEntry> sections = {Section(1, "ENGINE MECHANICAL"), Section(2, "ENGINE"),
                                                 Section(3, "BRAKES"), Section(4, "ENGINE")};
    // "ENGINE" gives 1: entry 0 only begins with it, and entry 3 is a later duplicate. "ENGINE
    // MECH" equals no name and falls back to the beginning of entry 0. Empty text finds nothing,
    // although every name begins with it.
    const std::pair<const char*, int> cases[] = {{"ENGINE", 1}, {"engine", 1},  {"ENGINE MECH", 0},
                                                 {"BRAKES", 2}, {"WHEELS", -1}, {"", -1}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FindSectionByText(sections, 4, QLatin1String(text)), expected) << text;
    EXPECT_EQ(FindSectionByText(sections, 1, QStringLiteral("ENGINE")), 0);  // only the first is counted
}

TEST(SectionChoice, OwnScreenSectionsAreNotListed) {
    const std::vector<CodeNameEntry> sections = {Section(1, "ECM/PROM"),
                                                 Section(2, "WIRING"),
                                                 Section(3, "quick fix"),
                                                 Section(4, "TECH TIPS"),
                                                 Section(5, "TECH SERVICE BULLETINS"),
                                                 Section(6, "TECH TIPS 2")};
    const SectionRows listed = ListedSections(sections, int(sections.size()));
    // "quick fix" is left out in spite of its case, while "TECH TIPS 2" stays because only the
    // whole name counts.
    EXPECT_EQ(listed.rows, QStringList({"WIRING", "TECH TIPS 2"}));
    // Maps each row back to its place in the input: row 0 is entry 1 and row 1 is entry 5. RowOf
    // goes the other way and gives -1 for an entry that was left out.
    EXPECT_EQ(listed.entries, std::vector<int>({1, 5}));
    EXPECT_EQ(listed.RowOf(5), 1);
    EXPECT_EQ(listed.RowOf(0), -1);
}

TEST(SectionChoice, LabelAndTemplate) {
    // The ampersand is doubled because Qt label text can take a single one as the mark of a
    // shortcut key.
    EXPECT_EQ(SectionsLabelText("A&B", 3, false), "Sections for A&&B");
    EXPECT_EQ(SectionsLabelText("ENGINE", 3, true), "Sections");
    EXPECT_EQ(SectionsLabelText("", 3, false), "Sections");
    EXPECT_TRUE(SectionsLabelText("All Categories", kAllCategories, false).isEmpty());
    EXPECT_EQ(SectionsTemplateFor({false, true}), kSectionsOnlyTemplate);
    EXPECT_EQ(SectionsTemplateFor({true, false}), kCategoryListsTemplate);
    EXPECT_EQ(SectionsTemplateFor({true, true}), kDropDownsTemplate);
}

TEST_F(SectionsTest, ScreenCommandOfTheChosenSection) {
    struct Case {
        int16_t index;
        const char* title;
        int16_t prefix;
        unsigned command;
        uint16_t mode;
    };
    // An index of -1 decides before the title does: "ECM/PROM" with no section chosen still leads
    // to the sections screen. A make prefix of 1 changes only the list mode of the bulletins, not
    // the command.
    const Case cases[] = {
        {-1, "ECM/PROM", 0, kSectionsCommand, kListArticles},
        {2, "ecm/prom", 0, kPromSelectionCommand, kListQuickFix},  // the mode stays as it was
        {2, "TECH SERVICE BULLETINS", 0, kBulletinFilterCommand, kListBulletins},
        {2, "Tech Service Bulletins", 1, kBulletinFilterCommand, kListPrefixedBulletins},
        {2, "QUICK FIX", 0, kBulletinFilterCommand, kListQuickFix},
        {2, "TECH TIPS", 0, kBulletinFilterCommand, kListTechTips},
        {2, "TECH TIPS 2", 0, kSectionsCommand, kListArticles},
    };
    for (const Case& c : cases) {
        g_navigationState.sectionIndex = c.index;
        g_navigationState.sectionTitle = QLatin1String(c.title);
        // Set again for each case, so that no case sees the mode left by the one before it, and a
        // case that leaves the mode alone shows this value.
        g_navigationState.listMode = kListQuickFix;
        g_currentVehicle.makePrefix = c.prefix;
        EXPECT_EQ(GetSectionScreenCommand(), c.command) << c.title;
        EXPECT_EQ(g_navigationState.listMode, c.mode) << c.title;
    }
}

TEST_F(SectionsTest, SectionOfTheCategoryListsItsTitlesAndOpensOne) {
    // The index is 0-based, so 0 is the category with code 1, ENGINE. The title built from it
    // appears in the sections label.
    g_navigationState.categoryIndex = 0;
    BuildCategoryTitle();
    auto screen = Open(kSectionsOnlyTemplate);
    QListWidget* sections = List(screen.get(), CSectionsDialog::kSectionList);
    QListWidget* titles = screen->TitleList();
    EXPECT_EQ(Text(screen.get(), CSectionsDialog::kSectionsLabel), "Sections for ENGINE");
    EXPECT_EQ(Rows(sections), QStringList({"ENGINE MECHANICAL", "ENGINE"}));
    EXPECT_TRUE(screen->IsTitleListEmpty());
    // Focus may settle only after events have been handled, so it is waited for and not read at
    // once.
    ASSERT_TRUE(WaitUntil([&] { return sections->hasFocus(); }));

    // "ENGINE" is the second section, though the first begins with it.
    QTest::keyClick(sections, Qt::Key_Down);
    QTest::keyClick(sections, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return titles->count() == 1; }));
    EXPECT_EQ(g_navigationState.sectionIndex, 1);
    EXPECT_EQ(g_navigationState.sectionTitle, "ENGINE");
    EXPECT_EQ(Rows(titles), QStringList({"Engine overview"}));
    EXPECT_EQ(Text(screen.get(), CSectionsDialog::kTotalLabel), "Total: 1");

    Click(sections, "ENGINE MECHANICAL");
    EXPECT_EQ(Rows(titles), QStringList({"Cylinder head", "Pistons"}));
    EXPECT_TRUE(titles->hasFocus());
    frame.viewed = {0};
    Click(titles, "Pistons");
    // A second click within the pause is refused and opens nothing more.
    Click(titles, "Cylinder head");
    ASSERT_TRUE(WaitUntil([&] { return frame.commands.contains(kOpenArticleCommand); }));
    EXPECT_EQ(frame.commands.count(kOpenArticleCommand), 1);
    // The state must still describe the first click: row 1, "Pistons", with its own file. The
    // refused click on row 0 must not have overwritten any of it.
    EXPECT_EQ(g_navigationState.chosenTitle, "Pistons");
    EXPECT_EQ(g_navigationState.chosenFileName, "ENG00002.VY2");
    EXPECT_EQ(g_navigationState.titleIndex, 1);
    // This static member outlives the dialog, which lets a screen opened later select the same
    // title again.
    EXPECT_EQ(CSectionsDialog::s_nLastTitleSel, 1);
    EXPECT_EQ(frame.pendingTitle, 1);
    EXPECT_TRUE(frame.recordNext);
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(SectionsTest, ComingBackRebuildsTheSameTitlesWithTheViewedMarked) {
    g_navigationState.categoryIndex = 1;
    BuildCategoryTitle();
    int count = 0;
    // Takes the category code, which is the index plus one: index 1 is category 2, BRAKES.
    ASSERT_EQ(BuildCategorySectionList(2, count), 0);
    g_navigationState.sectionIndex = 0;
    g_navigationState.sectionTitle = QStringLiteral("BRAKES");
    // With the count at zero, the rows found below must have been built while the screen opened.
    g_navigationState.titleCount = 0;
    CSectionsDialog::s_nLastTitleSel = 1;
    frame.viewed = {1};
    auto screen = Open(kSectionsOnlyTemplate);
    QListWidget* titles = screen->TitleList();
    // The bulletins section has a screen of its own and is not listed.
    EXPECT_EQ(Rows(List(screen.get(), CSectionsDialog::kSectionList)), QStringList({"BRAKES"}));
    EXPECT_EQ(Selected(List(screen.get(), CSectionsDialog::kSectionList)), "BRAKES");
    // The rows are sorted by title; in the index files "Brake pads" comes first. The remembered
    // selection 1 refers to the sorted rows and so means "Brake pads".
    EXPECT_EQ(Rows(titles), QStringList({"Brake discs", "Brake pads"}));
    EXPECT_EQ(Selected(titles), "Brake pads");
    EXPECT_EQ(titles->item(0)->data(Qt::UserRole).toInt(), 0);
    // Row 1 is the one put into frame.viewed, and its item holds 1 where the other holds 0.
    EXPECT_EQ(titles->item(1)->data(Qt::UserRole).toInt(), 1);
    EXPECT_TRUE(WaitUntil([&] { return titles->hasFocus(); }));
    // Escape in the titles goes back to the sections, then to the previous screen.
    QTest::keyClick(titles, Qt::Key_Escape);
    EXPECT_TRUE(List(screen.get(), CSectionsDialog::kSectionList)->hasFocus());
    EXPECT_TRUE(frame.commands.isEmpty());
    QTest::keyClick(List(screen.get(), CSectionsDialog::kSectionList), Qt::Key_Escape);
    EXPECT_EQ(frame.commands, QList<unsigned>({kPreviousScreenCommand}));
}

TEST_F(SectionsTest, TableOfContentsListsEverySectionsTitles) {
    auto screen = Open(kCategoryListsTemplate);
    QListWidget* categories = List(screen.get(), CSectionsDialog::kCategoryList);
    // The last row is no category of the index files; the screen adds it after the three real
    // ones.
    ASSERT_EQ(Rows(categories), QStringList({"ENGINE", "BRAKES", "TOP TEN", "Table of Contents"}));
    ASSERT_TRUE(WaitUntil([&] { return categories->hasFocus(); }));
    Click(categories, "BRAKES");
    // Without buttons the bulletins section is listed with the others.
    EXPECT_EQ(Rows(List(screen.get(), CSectionsDialog::kSectionList)),
              QStringList({"BRAKES", "TECH SERVICE BULLETINS"}));
    EXPECT_EQ(Text(screen.get(), CSectionsDialog::kSectionsLabel), "Sections");

    // Set to zero after the click on BRAKES, so the count of 1 below belongs to the table of
    // contents alone.
    frame.viewedCleared = 0;
    Click(categories, "Table of Contents");
    EXPECT_EQ(g_navigationState.categoryIndex, kAllCategories);
    EXPECT_EQ(g_navigationState.categoryTitle, "All Categories");
    EXPECT_TRUE(Text(screen.get(), CSectionsDialog::kSectionsLabel).isEmpty());
    EXPECT_EQ(List(screen.get(), CSectionsDialog::kSectionList)->count(), 0);
    // Titles of all three categories are merged and sorted. The index files hold seven articles,
    // but "Bulletin", from TECH SERVICE BULLETINS, is not among the six rows.
    EXPECT_EQ(Rows(screen->TitleList()), QStringList({"Brake discs", "Brake pads", "Cylinder head",
                                                      "Engine overview", "Pistons", "Top ten"}));
    EXPECT_EQ(frame.viewedCleared, 1);
    auto* search = qobject_cast<QLineEdit*>(FindControl(screen.get(), CSectionsDialog::kSearchEdit));
    ASSERT_TRUE(WaitUntil([&] { return search->hasFocus(); }));
    // The seventh character separates "Brake discs" from "Brake pads". With the "x" added no title
    // begins with the text, and the selection is cleared instead of staying on the last match.
    QTest::keyClicks(search, "brake d");
    EXPECT_EQ(Selected(screen->TitleList()), "Brake discs");
    QTest::keyClicks(search, "x");
    EXPECT_TRUE(Selected(screen->TitleList()).isEmpty());
    EXPECT_TRUE(frame.commands.isEmpty());  // searching opens nothing
}

TEST_F(SectionsTest, DropDownsChooseCategoryAndSection) {
    auto screen = Open(kDropDownsTemplate);
    auto* categories = qobject_cast<QComboBox*>(FindControl(screen.get(), CSectionsDialog::kCategoryCombo));
    auto* sections = qobject_cast<QComboBox*>(FindControl(screen.get(), CSectionsDialog::kSectionCombo));
    ASSERT_EQ(categories->count(), 4);
    EXPECT_EQ(categories->currentIndex(), -1);
    // The screen drops the categories down for the user.
    ASSERT_TRUE(WaitUntil([&] { return categories->view()->isVisible(); }));
    // An open list would take the keys itself. Once it is closed, Down steps the combo box, here
    // from -1 to 0.
    categories->hidePopup();
    QTest::keyClick(categories, Qt::Key_Down);
    EXPECT_EQ(g_navigationState.categoryIndex, 0);
    ASSERT_EQ(sections->count(), 2);
    ASSERT_TRUE(WaitUntil([&] { return sections->view()->isVisible(); }));
    sections->hidePopup();
    QTest::keyClick(sections, Qt::Key_Down);
    // The first Down reaches "ENGINE MECHANICAL" and the second "ENGINE". The titles must be those
    // of the second section only, with none left from the first.
    QTest::keyClick(sections, Qt::Key_Down);
    EXPECT_EQ(g_navigationState.sectionTitle, "ENGINE");
    EXPECT_EQ(g_navigationState.sectionIndex, 1);
    EXPECT_EQ(Rows(screen->TitleList()), QStringList({"Engine overview"}));
}

TEST_F(SectionsTest, AListThatCannotBeBuiltIsReportedAndTheScreenGoesOn) {
    // This file holds the titles and file names. The sections come from other files, so the
    // section list still fills and the failure appears only when a section is clicked.
    QFile::remove(cRoot + QStringLiteral("/DATA/INDEX3A.IDX"));
    g_navigationState.categoryIndex = 0;
    BuildCategoryTitle();
    auto screen = Open(kSectionsOnlyTemplate);
    Click(List(screen.get(), CSectionsDialog::kSectionList), "ENGINE");
    EXPECT_TRUE(screen->IsTitleListEmpty());
    const QStringList boxes = Boxes();
    // One failure must give one message, and the size has to hold before the first entry is read.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("Unable to open INDEX3A")) << boxes[0].toStdString();
}
