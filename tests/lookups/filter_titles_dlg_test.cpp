// The bulletin filter box over the sample disc: a search by symptom and system, its remembered
// choices, the marks and Select All, the labels of each list mode, and the box as the frame's screen.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "lookup_screen_fixture.h"
#include "platform/ini_file.h"
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/bulletin/tsb_filter_marks.h"
#include "screens/bulletin/tsb_index_files.h"
#include "shared/app_paths.h"
#include "shared/controls.h"

namespace {

using namespace lookup_test;

// Opens the filter box for one vehicle of the sample disc and reaches its controls by their ids.
// Results are read from the global navigation and filter state and from the shared INI file.
class FilterTitlesTest : public LookupScreenTest {
protected:
    // The vehicle and the list mode are set before a box is opened, because the box takes its
    // lists, labels and remembered choices from them.
    void SetUp() override {
        LookupScreenTest::SetUp();
        // TELLUS 2.0L SEDAN of 1995: symptoms HARD START, COOLANT LOSS; systems FUEL INJECTION,
        // COOLING, ENGINE CONTROLS; bulletins 94-03-01, 95-02-01 and 95-02-02.
        chooseVehicle(k1995, kHarlan, 101, "1995", "HARLAN", "TELLUS 2.0L SEDAN");
        g_navigationState.listMode = kListBulletins;
        g_navigationState.tsbCategory = true;
    }
    // Shows the box without a modal loop, so the test can click its controls and look at it after
    // it has closed. With asScreen it is made as a screen inside the frame.
    std::unique_ptr<CFilterTitlesDlg> Open(bool asScreen = false) {
        auto dialog = std::make_unique<CFilterTitlesDlg>(&shell.window, QRect(0, 0, 800, 560), asScreen);
        dialog->show();
        return dialog;
    }
    // Gives null when the control is missing or of another class; the same holds for Button and
    // SelectAll.
    static QListWidget* List(const QWidget* dialog, int id) {
        return qobject_cast<QListWidget*>(FindControl(dialog, id));
    }
    static QPushButton* Button(const QWidget* dialog, int id) {
        return qobject_cast<QPushButton*>(FindControl(dialog, id));
    }
    static QCheckBox* SelectAll(const QWidget* dialog) {
        return qobject_cast<QCheckBox*>(FindControl(dialog, CFilterTitlesDlg::kSelectAllBox));
    }
    // Reads what the box has saved, from the section that a later box restores its choices from.
    static QString State(const char* key) {
        return platform::GetProfileString(GetSharedIniPath(), "TSB State", QLatin1String(key));
    }
};

TEST_F(FilterTitlesTest, SearchBySymptomAndSystemIsRememberedForTheModel) {
    auto dialog = Open();
    QListWidget* categories = List(dialog.get(), CFilterTitlesDlg::kCategoryList);
    EXPECT_EQ(Rows(categories), QStringList{"ENGINE"});
    // Select All becomes usable once a category is chosen, and Search once something is marked.
    EXPECT_FALSE(SelectAll(dialog.get())->isEnabled());
    ClickRow(categories, 0);
    QListWidget* symptoms = List(dialog.get(), CFilterTitlesDlg::kSymptomList);
    QListWidget* systems = List(dialog.get(), CFilterTitlesDlg::kSystemList);
    EXPECT_EQ(Rows(symptoms), (QStringList{"HARD START", "COOLANT LOSS"}));
    EXPECT_EQ(Rows(systems), (QStringList{"FUEL INJECTION", "COOLING", "ENGINE CONTROLS"}));
    QPushButton* search = Button(dialog.get(), CFilterTitlesDlg::kSearchButton);
    EXPECT_FALSE(search->isEnabled());

    ClickRow(symptoms, 0);
    EXPECT_TRUE(search->isEnabled());
    ClickRow(systems, 2);
    EXPECT_EQ(dialog->MarkCount(), 2);
    search->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->Cancelled());
    ASSERT_EQ(g_navigationState.titleCount, 1);
    EXPECT_EQ(g_pArticleList[0].articleNumber, 3u);  // 95-02-02, the one with both
    // The tables share one running position: the symptom takes position 0 and the system position
    // 1, which leaves symptoms[1] empty. They hold the codes of the disc, here 1 and 3, while the
    // INI file below holds row numbers counted from 0, here 0 and 2.
    EXPECT_EQ(g_tsbFilterState.symptoms[0], 1);
    EXPECT_EQ(g_tsbFilterState.systems[1], 3);
    EXPECT_EQ(g_tsbFilterState.symptoms[1], kNoFacet);
    EXPECT_EQ(g_navigationState.categoryCode, 1);
    EXPECT_FALSE(g_navigationState.tsbNumberListing);
    // The model name is saved with the choices and decides whether a later box may restore them.
    EXPECT_EQ(State("Vehicle"), "TELLUS 2.0L SEDAN");
    EXPECT_EQ(State("CategoryIndex"), "0");
    EXPECT_EQ(State("Category"), "ENGINE");
    EXPECT_EQ(State("Symptoms"), "0,");
    EXPECT_EQ(State("Systems"), "2,");
    EXPECT_EQ(State("Others"), "");
    EXPECT_EQ(State("All"), "False");

    // The next box of the model comes back with the same choices.
    auto again = Open();
    EXPECT_TRUE(List(again.get(), CFilterTitlesDlg::kCategoryList)->item(0)->isSelected());
    EXPECT_TRUE(Marked(List(again.get(), CFilterTitlesDlg::kSymptomList), 0));
    EXPECT_TRUE(Marked(List(again.get(), CFilterTitlesDlg::kSystemList), 2));
    EXPECT_EQ(again->MarkCount(), 2);
    EXPECT_TRUE(Button(again.get(), CFilterTitlesDlg::kSearchButton)->isEnabled());
    EXPECT_TRUE(SelectAll(again.get())->isEnabled());

    // Another model restores nothing; nor does a saved index outside the list.
    g_currentVehicle.modelName = QStringLiteral("PELLAM 3.1L VAN");
    auto other = Open();
    EXPECT_TRUE(List(other.get(), CFilterTitlesDlg::kCategoryList)->selectedItems().isEmpty());
    EXPECT_EQ(other->MarkCount(), 0);
    g_currentVehicle.modelName = QStringLiteral("TELLUS 2.0L SEDAN");
    // Of "7,,1," the 7 lies outside the two symptoms and is dropped, and the blank entry is not
    // read as 0. Row 1 remains, and with the system saved before that makes two marks.
    platform::WriteProfileString(GetSharedIniPath(), "TSB State", "Symptoms", "7,,1,");
    auto outside = Open();
    EXPECT_EQ(outside->MarkCount(), 2);
    EXPECT_TRUE(Marked(List(outside.get(), CFilterTitlesDlg::kSymptomList), 1));
}

// A bulletin must carry both the marked symptom and the marked system. When none does, one message
// is shown and the choices stay open to change.
TEST_F(FilterTitlesTest, NoMatchKeepsTheBoxOpenAndNumberSearchListsAll) {
    auto dialog = Open();
    ClickRow(List(dialog.get(), CFilterTitlesDlg::kCategoryList), 0);
    ClickRow(List(dialog.get(), CFilterTitlesDlg::kSymptomList), 1);  // COOLANT LOSS
    ClickRow(List(dialog.get(), CFilterTitlesDlg::kSystemList), 0);   // FUEL INJECTION
    Button(dialog.get(), CFilterTitlesDlg::kSearchButton)->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(reports().size(), 1);  // message 43

    // The search by number takes no notice of the marks: all three bulletins of the vehicle are
    // listed, though the search before found none.
    Button(dialog.get(), CFilterTitlesDlg::kNumberButton)->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(g_navigationState.tsbNumberListing);
    EXPECT_EQ(g_navigationState.titleCount, 3);
}

TEST_F(FilterTitlesTest, SelectAllMarksEverythingAndAnUnmarkClearsIt) {
    auto dialog = Open();
    ClickRow(List(dialog.get(), CFilterTitlesDlg::kCategoryList), 0);
    QCheckBox* all = SelectAll(dialog.get());
    all->click();
    // Two symptoms and three systems make five marks.
    EXPECT_EQ(dialog->MarkCount(), 5);
    QListWidget* systems = List(dialog.get(), CFilterTitlesDlg::kSystemList);
    // A click on a marked row takes its mark away. Select All then no longer holds and is cleared,
    // but the other four marks must stay.
    ClickRow(systems, 1);
    EXPECT_FALSE(Marked(systems, 1));
    EXPECT_FALSE(all->isChecked());
    EXPECT_EQ(dialog->MarkCount(), 4);
    ClickRow(systems, 1);
    EXPECT_EQ(dialog->MarkCount(), 5);

    // Escape cancels.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->Cancelled());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FilterTitlesTest, LabelsAndHelpOfEachListMode) {
    // The ampersand belongs to the button's text, where it sets the shortcut key.
    const struct {
        uint16_t mode;
        const char* number;
        const char* symptoms;
        const char* systems;
    } cases[] = {
        {kListBulletins, "Search by TSB &Number", "Symptoms", "Systems/Components"},
        {kListQuickFix, "Search by Ref &Number", "Symptoms", "Systems/Components"},
        {kListTechTips, "Search by Ref &Number", "Symptoms", "Systems/Components"},
        {kListPrefixedBulletins, "Search by TSB &Number", "Complaints", "Systems"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is set before the box is made, so each case opens a box of its own.
        g_navigationState.listMode = c.mode;
        auto dialog = Open();
        EXPECT_EQ(Button(dialog.get(), CFilterTitlesDlg::kNumberButton)->text(), c.number);
        EXPECT_EQ(qobject_cast<QLabel*>(FindControl(dialog.get(), CFilterTitlesDlg::kSymptomsLabel))->text(),
                  c.symptoms);
        EXPECT_EQ(qobject_cast<QLabel*>(FindControl(dialog.get(), CFilterTitlesDlg::kSystemsLabel))->text(),
                  c.systems);
    }
}

// As a screen the box does not close itself: Search and Escape each send a command to the shell,
// and the box stays visible until something else replaces it.
TEST_F(FilterTitlesTest, AsTheFramesScreenSearchShowsTheTitlesScreen) {
    auto screen = Open(true);
    EXPECT_FALSE(screen->isWindow());
    ClickRow(List(screen.get(), CFilterTitlesDlg::kCategoryList), 0);
    ClickRow(List(screen.get(), CFilterTitlesDlg::kSymptomList), 0);
    Button(screen.get(), CFilterTitlesDlg::kSearchButton)->click();
    EXPECT_EQ(shell.commands, QList<unsigned>{32871});
    EXPECT_TRUE(screen->isVisible());
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    // The list of commands grows, so the one from Search still stands before the one from Escape.
    EXPECT_EQ(shell.commands, (QList<unsigned>{32871, 716}));
}

TEST(FilterTables, OneRunningPositionForAllThreeKinds) {
    std::vector<CodeNameEntry> entries(150);
    // The codes run from 1 to 48 and then start over, so entry 47 has code 48 and entry 48 has
    // code 1 again.
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].code = uint8_t(i % 48 + 1);
    FacetMarks marks;
    // The marks fill the positions without gaps: symptoms 1 and 3 go to 0 and 1, system 2 goes to
    // 2, and the first of the others goes to 3.
    marks.symptoms = {true, false, true};
    marks.systems = {false, true};
    // More marks than there are positions, so that the end of the table is reached.
    marks.others = std::vector<bool>(150, true);
    TsbFilterState filter;
    FillFilterTables(marks, entries, entries, entries, filter);
    EXPECT_EQ(filter.symptoms[0], 1);
    EXPECT_EQ(filter.symptoms[1], 3);
    EXPECT_EQ(filter.systems[2], 2);
    EXPECT_EQ(filter.symptoms[2], kNoFacet);
    EXPECT_EQ(filter.others[3], 1);
    // Marks beyond the last position are dropped.
    EXPECT_EQ(filter.others[kFilterPositions - 1], entries[kFilterPositions - 4].code);
    // Count takes in the marks that found no position: 2 + 1 + 150.
    EXPECT_EQ(marks.Count(), 153);

    // Each index is followed by a comma, the last one too.
    EXPECT_EQ(SavedIndexList({true, false, false, true}), "0,3,");
    // Only the first character keeps its capital. In "4WD" that is the digit, so the letters after
    // it all become small.
    EXPECT_EQ(FormatFacetName("HARD START", true), "Hard start");
    EXPECT_EQ(FormatFacetName("4WD NOISE", true), "4wd noise");
    EXPECT_EQ(FormatFacetName("HARD START", false), "HARD START");
}

}  // namespace
