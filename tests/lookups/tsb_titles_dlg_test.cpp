// The bulletin titles screen over a search of the sample disc: its rows in one and two lines, a title
// opened by click and by Space, the same title selected again, and the carburettor titles.
#include <QLabel>
#include <QLineEdit>

#include "data/vehicle_index_files.h"
#include "lookup_screen_fixture.h"
#include "screens/bulletin/select_tsb_dlg.h"
#include "screens/bulletin/title_opening.h"
#include "screens/bulletin/tsb_title_list.h"
#include "screens/bulletin/tsb_titles_dlg.h"
#include "shared/controls.h"
#include "shared/dev_two_line_list_box.h"

namespace {

using namespace lookup_test;

// The fixture builds a title list into the global state and then opens the screen over it, so
// Build has to come before Open.
class TsbTitlesTest : public LookupScreenTest {
protected:
    void SetUp() override {
        LookupScreenTest::SetUp();
        chooseVehicle(k1995, kHarlan, 101, "1995", "HARLAN", "TELLUS 2.0L SEDAN");
        // The last selection is static and outlives the screens, so without this reset a title
        // opened in one test would be selected in the next.
        CTSBTitlesDlg::s_nLastTsbTitleSel = -1;
    }
    // The mode and both flags go into the navigation state as well as into the build, because
    // IsTwoLineTitleMode and the screen receive no arguments for them.
    void Build(bool numberListing, uint16_t mode, bool selectAll) {
        g_navigationState.listMode = mode;
        g_navigationState.selectAll = selectAll;
        g_navigationState.tsbNumberListing = numberListing;
        TsbFilterState filter;
        filter.symptoms[0] = 1;  // HARD START
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_EQ(BuildTsbTitleList(numberListing, mode, 1, filter, g_navigationState.titleCount), 0);
    }
    std::unique_ptr<CTSBTitlesDlg> Open() {
        auto screen = std::make_unique<CTSBTitlesDlg>(QRect(0, 0, 800, 560), &shell.window);
        screen->show();
        return screen;
    }
};

TEST_F(TsbTitlesTest, RowsInOneOrTwoLinesAndTheirTotal) {
    Build(false, kListBulletins, false);
    auto screen = Open();
    const QStringList rows = Rows(screen->TitleList());
    // Symptom 1 matches bulletins 1 and 3 of this vehicle, which gives the two rows and the total.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].contains('\n'));
    EXPECT_TRUE(rows[0].startsWith("HARD START WHEN COLD"));
    EXPECT_EQ(qobject_cast<QLabel*>(FindControl(screen.get(), CTSBTitlesDlg::kTotalLabel))->text(),
              "Total: 2");
    EXPECT_FALSE(screen->IsTitleListEmpty());

    // A number listing, Select All and the prefixed mode each lead to two lines on their own.
    // Quick fixes stay on one line even with Select All.
    const struct {
        bool number;
        uint16_t mode;
        bool all;
        bool twoLines;
    } cases[] = {
        {true, kListBulletins, false, true},
        {false, kListBulletins, true, true},
        {false, kListPrefixedBulletins, false, true},
        {false, kListQuickFix, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The quick fix case needs a vehicle that has quick fixes. It stands last in the table
        // because the chosen vehicle stays in force for later rounds.
        if (c.mode == kListQuickFix)
            chooseVehicle(k1996, kKestrel, 202, "1996", "KESTREL", "KESTREL ESTATE 2.0L");
        g_navigationState.listMode = c.mode;
        g_navigationState.selectAll = c.all;
        g_navigationState.tsbNumberListing = c.number;
        TsbFilterState filter;
        filter.symptoms[0] = c.mode == kListQuickFix ? 4 : 1;
        ASSERT_EQ(BuildTsbTitleList(c.number, c.mode, c.mode == kListQuickFix ? 4 : 1, filter,
                                    g_navigationState.titleCount),
                  0);
        // The mode test and the rows drawn must agree, otherwise a row would be split for the
        // wrong kind of list.
        EXPECT_EQ(IsTwoLineTitleMode(), c.twoLines);
        auto shown = Open();
        EXPECT_EQ(Rows(shown->TitleList()).first().contains('\n'), c.twoLines);
    }
}

TEST_F(TsbTitlesTest, PrefixedTitlesKeepTheVehicleTextInTheFirstColumn) {
    Build(false, kListPrefixedBulletins, false);
    const QStringList rows = TitleRows(g_navigationState.titleCount);
    ASSERT_EQ(rows.size(), 2);
    QString first, second;
    // A row carries its two lines in one string, and tabs separate the columns within a line.
    ASSERT_TRUE(CDevTwoLineListBox::SplitTwoLineText(rows[0], &first, &second));
    EXPECT_TRUE(first.startsWith("02-02/95 95-02-02\tHARD START WHEN COLD ")) << first.toStdString();
    // Row 0 is bulletin 3, as the prefixed list runs descending. "ALL 2.0L" before the first tab
    // is the rest of its vehicle text.
    EXPECT_EQ(second, "ALL 2.0L\tREVISED PROCEDURE\t");
    // Other two-line lists keep their second line in the second column.
    Build(true, kListBulletins, false);
    ASSERT_TRUE(CDevTwoLineListBox::SplitTwoLineText(TitleRows(1).first(), &first, &second));
    // The leading tab leaves the first column of the second line empty.
    EXPECT_TRUE(second.startsWith("\t2.0L ENGINE ")) << second.toStdString();
}

TEST_F(TsbTitlesTest, ClickOpensAndTheSameTitleComesBack) {
    Build(false, kListBulletins, false);
    auto screen = Open();
    ClickRow(screen->TitleList(), 1);
    ASSERT_TRUE(WaitForCommand(32785));
    EXPECT_EQ(CTSBTitlesDlg::s_nLastTsbTitleSel, 1);
    EXPECT_EQ(shell.pendingTitle, 1);
    EXPECT_EQ(g_navigationState.chosenFileName, "T9502021.A A");  // 95-02-02 sorts after 94-03-01
    EXPECT_TRUE(g_navigationState.chosenTitle.contains("REVISED PROCEDURE"));

    // The viewed titles are set before the screen opens, so the new rows can pick up the mark.
    shell.viewed = {1};
    // The new screen is built before the old one is destroyed, and the selection reaches it
    // through the static index.
    screen = Open();
    EXPECT_TRUE(screen->TitleList()->item(1)->isSelected());
    EXPECT_EQ(screen->TitleList()->item(1)->data(Qt::UserRole).toInt(), 1);  // drawn as viewed

    // Arrow keys move the caret only; Space opens the caret title.
    shell.commands.clear();
    screen->TitleList()->setFocus();
    QTest::keyClick(screen->TitleList(), Qt::Key_Up);
    // Lets events already queued run, so a command posted by the arrow key would show up before
    // the check.
    QApplication::processEvents();
    EXPECT_TRUE(shell.commands.isEmpty());
    QTest::keyClick(screen->TitleList(), Qt::Key_Space);
    ASSERT_TRUE(WaitForCommand(32785));
    // The caret went from row 1 up to row 0, so Space opens the other title, 94-03-01.
    EXPECT_EQ(CTSBTitlesDlg::s_nLastTsbTitleSel, 0);
    EXPECT_EQ(g_navigationState.chosenFileName, "T9403011.A A");

    // Typing selects the first title that begins with the text; Escape goes back.
    auto* search = qobject_cast<QLineEdit*>(FindControl(screen.get(), CTSBTitlesDlg::kSearchEdit));
    search->setText("hard start");
    // Both rows begin with this text, so the first one is taken; the lower-case input shows that
    // case is ignored.
    EXPECT_EQ(screen->TitleList()->currentRow(), 0);
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_EQ(shell.commands.last(), 716u);
}

TEST_F(TsbTitlesTest, CarburettorTitleOpensThePartsArticle) {
    chooseVehicle(k1994, kHarlan, 101, "1994", "HARLAN", "TELLUS 2.0L SEDAN");
    g_navigationState.listMode = kListArticles;
    ASSERT_EQ(BuildArticleList(11, g_navigationState.titleCount), 0);
    ASSERT_GE(g_navigationState.titleCount, 1);
    const QString title = g_pArticleList[0].titleText();
    // The rest of the test depends on the first article of this category being a carburettor
    // title.
    ASSERT_TRUE(IsCarburettorTitle(title));

    // A number not found keeps the box open; Cancel opens nothing.
    OnNextDialog([](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        edit->setText("SP999999");
        // Accepting an unknown number leaves the dialog open, so the handler must reject it
        // afterwards or PrepareTitleOpening would not return.
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    EXPECT_FALSE(PrepareTitleOpening(0, title, &shell.window));
    // The one report belongs to the number not found; cancelling adds none.
    EXPECT_EQ(reports().size(), 1);
    ASSERT_FALSE(shell.toolbarModes.isEmpty());
    // The toolbar mode goes to 0 first and is back at 1 at the end, even though nothing was
    // opened.
    EXPECT_EQ(shell.toolbarModes.first(), 0);
    EXPECT_EQ(shell.toolbarModes.last(), 1);

    OnNextDialog([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>()->setText("SP200101");
        dialog->accept();
    });
    ASSERT_TRUE(PrepareTitleOpening(0, title, &shell.window));
    // The file to open comes from the part number entered, SP200101, and the title is replaced to
    // match.
    EXPECT_EQ(g_navigationState.chosenFileName, "CRB20101.A A");
    EXPECT_TRUE(g_navigationState.chosenTitle.startsWith("GM CARB SPEC"));
}

TEST_F(TsbTitlesTest, SelectTsbOffersItsTextsWithTheFirstSelected) {
    CSelectTsbDlg dialog({"95-02-01", "95-02-02"}, &shell.window);
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>();
    EXPECT_EQ(Rows(list), (QStringList{"95-02-01", "95-02-02"}));
    EXPECT_TRUE(list->item(0)->isSelected());
    // The point is in viewport coordinates, and the mouse events go to the viewport because that
    // is where Qt item views receive them.
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(dialog.Chosen(), "95-02-02");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    CSelectTsbDlg cancelled({"95-02-01"}, &shell.window);
    cancelled.show();
    cancelled.reject();
    // The dialog selects its first text when it opens, so an empty result shows that a selection
    // counts only once it is accepted.
    EXPECT_TRUE(cancelled.Chosen().isEmpty());
}

}  // namespace
