// The sections screen's ways into the look-ups over the sample disc: the bulletins button runs the
// filter and lists what it found, a cancelled filter leaves an empty list, the PROM button asks for
// the PROM screen, and the template without buttons lists these sections among the others.
#include <QCheckBox>
#include <QPushButton>

#include "lookup_screen_fixture.h"
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/sections/category_navigation.h"
#include "screens/sections/section_choice.h"
#include "screens/sections/sections_dialog.h"
#include "shared/controls.h"

namespace {

using namespace lookup_test;

// The fixture picks a vehicle, loads its categories and leaves the navigation state on a bulletin
// category before a screen opens. The screens take their starting point from this global state,
// since Open passes only a template and a parent.
class SectionsBulletinsTest : public LookupScreenTest {
protected:
    void SetUp() override {
        LookupScreenTest::SetUp();
        chooseVehicle(k1995, kHarlan, 101, "1995", "HARLAN", "TELLUS 2.0L SEDAN");
        g_currentVehicle.yearCode = k1995;
        g_currentVehicle.makeCode = kHarlan;
        g_currentVehicle.modelCode = VehicleCode::fromValue(101);
        LoadCategoryList();
        // The loop does not stop at a match, so the last category whose name begins with "TSB"
        // wins.
        for (int i = 0; i < g_navigationState.categoryCount; ++i) {
            if (g_pCategoryList[size_t(i)].nameText().startsWith("TSB"))
                g_navigationState.categoryIndex = int16_t(i);
        }
        // With a negative index this ends SetUp before BuildCategoryTitle, and GoogleTest then
        // skips the test body.
        ASSERT_GE(g_navigationState.categoryIndex, 0);
        BuildCategoryTitle();
    }
    std::unique_ptr<CSectionsDialog> Open(int templateId) {
        auto screen = std::make_unique<CSectionsDialog>(QRect(0, 0, 800, 560), templateId, &shell.window);
        screen->show();
        return screen;
    }
    // Gives null when the id is absent or belongs to another kind of control. The tests use the
    // result unchecked, so a wrong id crashes instead of failing an expectation.
    static QPushButton* Button(const QWidget* screen, int id) {
        return qobject_cast<QPushButton*>(FindControl(screen, id));
    }
};

TEST_F(SectionsBulletinsTest, BulletinsButtonListsWhatTheFilterFound) {
    auto screen = Open(kSectionsOnlyTemplate);
    EXPECT_TRUE(Button(screen.get(), CSectionsDialog::kBulletinsButton)->isEnabled());
    EXPECT_FALSE(Button(screen.get(), CSectionsDialog::kTechTipsButton)->isEnabled());
    EXPECT_TRUE(Button(screen.get(), CSectionsDialog::kPromButton)->isVisible());

    // The handler has to be in place before the click, because the filter dialog runs inside
    // click() and the results are read right after it.
    OnNextDialog([](QDialog* dialog) {
        ClickRow(qobject_cast<QListWidget*>(FindControl(dialog, CFilterTitlesDlg::kCategoryList)), 0);
        qobject_cast<QCheckBox*>(FindControl(dialog, CFilterTitlesDlg::kSelectAllBox))->click();
        qobject_cast<QPushButton*>(FindControl(dialog, CFilterTitlesDlg::kSearchButton))->click();
    });
    Button(screen.get(), CSectionsDialog::kBulletinsButton)->click();
    EXPECT_EQ(g_navigationState.listMode, kListBulletins);
    EXPECT_EQ(g_navigationState.sectionTitle, "TECH SERVICE BULLETINS");
    QListWidget* titles = screen->TitleList();
    ASSERT_EQ(titles->count(), 3);
    EXPECT_TRUE(titles->item(0)->text().contains('\n'));  // Select All shows two lines
    ClickRow(titles, 2);
    // Opening a title is waited for, while the PROM command further down is read directly after
    // its click.
    ASSERT_TRUE(WaitForCommand(32785));
    EXPECT_FALSE(g_navigationState.chosenFileName.isEmpty());
    EXPECT_EQ(CSectionsDialog::s_nLastTitleSel, 2);

    // Coming back shows the same list with the same title selected.
    auto again = Open(kSectionsOnlyTemplate);
    // This is a new screen object, so the three rows and the selected row 2 can only come from
    // state kept outside the first one.
    ASSERT_EQ(again->TitleList()->count(), 3);
    EXPECT_TRUE(again->TitleList()->item(2)->isSelected());

    // A cancelled filter empties the list and keeps the mode that was in force.
    g_navigationState.listMode = kListArticles;
    // The earlier search left kListBulletins in force. Changing the mode first lets the check
    // below tell a kept mode from one the button set.
    OnNextDialog([](QDialog* dialog) { dialog->reject(); });
    Button(again.get(), CSectionsDialog::kBulletinsButton)->click();
    EXPECT_EQ(again->TitleList()->count(), 0);
    EXPECT_EQ(g_navigationState.listMode, kListArticles);

    Button(again.get(), CSectionsDialog::kPromButton)->click();
    EXPECT_EQ(shell.commands.last(), 32784u);
}

TEST_F(SectionsBulletinsTest, WithoutButtonsTheSectionsAreListed) {
    auto screen = Open(kCategoryListsTemplate);
    ClickRow(qobject_cast<QListWidget*>(FindControl(screen.get(), CSectionsDialog::kCategoryList)),
             g_navigationState.categoryIndex);
    auto* sections = qobject_cast<QListWidget*>(FindControl(screen.get(), CSectionsDialog::kSectionList));
    ASSERT_TRUE(Rows(sections).contains("ECM/PROM"));
    ASSERT_TRUE(Rows(sections).contains("TECH SERVICE BULLETINS"));
    // The row is found by its text, so the order of the sections may change. The assertions above
    // rule out an index of -1.
    ClickRow(sections, int(Rows(sections).indexOf("ECM/PROM")));
    EXPECT_EQ(shell.commands.last(), 32784u);

    OnNextDialog([](QDialog* dialog) { dialog->reject(); });
    ClickRow(sections, int(Rows(sections).indexOf("TECH SERVICE BULLETINS")));
    EXPECT_EQ(g_navigationState.listMode, kListArticles);
    // Only the final toolbar mode counts here; changes while the dialog is up are allowed.
    EXPECT_EQ(shell.toolbarModes.last(), 1);
}

}  // namespace
