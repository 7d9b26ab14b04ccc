// The look-up screens in the frame on the installed sample set: a bulletin found by symptom and
// system, opened and left again to the same title, the filter as the frame's screen listing by
// number; a PROM followed into another model year to its bulletin and back screen by screen.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/product_configuration.h"
#include "data/vehicle_lists.h"
#include "documents/article/article_view.h"
#include "lookup_screen_fixture.h"
#include "running_program_fixture.h"
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/bulletin/tsb_titles_dlg.h"
#include "screens/prom/prom_dlg3.h"
#include "screens/prom/prom_selection_dlg.h"
#include "screens/sections/category_navigation.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/controls.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

namespace {

using namespace shell;

// Drives the whole frame: a command is posted, WaitForScreen runs until the wanted screen is
// there, and RepostCommand then tells which command would lead back from it.
class FrameLookupsTest : public RunningProgramFixture {
protected:
    // The 2.0L sedan of that year chosen, with its bulletin category.
    static void ChooseTellusBulletins(uint8_t yearCode, const char* year) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(ChooseVehicle(Tellus(yearCode, year)));
        LoadCategoryList();
        // Looks the category up by its title, since its place in the list is not fixed here. The
        // category title is built afterwards, from the index found.
        for (int i = 0; i < g_navigationState.categoryCount; ++i) {
            if (g_pCategoryList[size_t(i)].nameText().startsWith("TSB"))
                g_navigationState.categoryIndex = int16_t(i);
        }
        BuildCategoryTitle();
    }
    void Post(unsigned command) { platform::PostCommand(&Frame(), command); }
};

TEST_F(FrameLookupsTest, BulletinBySymptomAndSystemOpenedAndBackToTheSameTitle) {
    ChooseTellusBulletins(3, "1995");
    Post(kCmdSections);
    CSectionsDialog* sections = WaitForScreen<CSectionsDialog>();
    ASSERT_NE(sections, nullptr);
    // Must be set up before the click below: the click opens the filter box and comes back after
    // the box has closed, so nothing after it could press the box's buttons.
    lookup_test::OnNextDialog([](QDialog* filter) {
        ClickRow(qobject_cast<QListWidget*>(FindControl(filter, CFilterTitlesDlg::kCategoryList)), 0);
        ClickRow(qobject_cast<QListWidget*>(FindControl(filter, CFilterTitlesDlg::kSymptomList)), 0);
        ClickRow(qobject_cast<QListWidget*>(FindControl(filter, CFilterTitlesDlg::kSystemList)), 0);
        qobject_cast<QPushButton*>(FindControl(filter, CFilterTitlesDlg::kSearchButton))->click();
    });
    qobject_cast<QPushButton*>(FindControl(sections, CSectionsDialog::kBulletinsButton))->click();
    // Two of the three bulletins of 1995 have both the symptom and the system of the first rows.
    ASSERT_EQ(sections->TitleList()->count(), 2);
    ClickRow(sections->TitleList(), 1);
    ASSERT_NE(WaitForScreen<CArticleView>(), nullptr);
    // The article goes back to the sections screen, because its title was chosen there and not on
    // a titles screen.
    EXPECT_EQ(Frame().RepostCommand(), unsigned(kCmdSections));

    Post(kCmdPreviousScreen);
    sections = WaitForScreen<CSectionsDialog>();
    ASSERT_NE(sections, nullptr);
    // The sections screen has been made anew; it must list the same search result and select the
    // title that was opened.
    ASSERT_EQ(sections->TitleList()->count(), 2);
    EXPECT_TRUE(sections->TitleList()->item(1)->isSelected());

    // The filter as the frame's screen: Search by number leads to the titles screen.
    Post(kCmdFilterTitles);
    CFilterTitlesDlg* filter = WaitForScreen<CFilterTitlesDlg>();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->IsScreen());
    EXPECT_EQ(filter->MarkCount(), 2);  // the choices of the search before
    qobject_cast<QPushButton*>(FindControl(filter, CFilterTitlesDlg::kNumberButton))->click();
    CTSBTitlesDlg* titles = WaitForScreen<CTSBTitlesDlg>();
    ASSERT_NE(titles, nullptr);
    // Each screen has its own way back: from the article to the titles, and from the titles to the
    // filter. The steps below follow this path in reverse.
    EXPECT_EQ(Frame().RepostCommand(), unsigned(kCmdFilterTitles));
    ASSERT_EQ(titles->TitleList()->count(), 3);
    ClickRow(titles->TitleList(), 2);
    ASSERT_NE(WaitForScreen<CArticleView>(), nullptr);
    EXPECT_EQ(Frame().RepostCommand(), unsigned(kCmdDisplayTsbTitles));
    Post(kCmdPreviousScreen);
    titles = WaitForScreen<CTSBTitlesDlg>();
    ASSERT_NE(titles, nullptr);
    EXPECT_TRUE(titles->TitleList()->item(2)->isSelected());
    Post(kCmdPreviousScreen);
    EXPECT_NE(WaitForScreen<CFilterTitlesDlg>(), nullptr);
}

TEST_F(FrameLookupsTest, PromIntoTheNextYearToItsBulletinAndBackScreenByScreen) {
    ChooseTellusBulletins(2, "1994");
    Post(kCmdPromSelection);
    // The QPointer turns null when the screen is deleted, which the last check of this test relies
    // on.
    QPointer<CPromSelectionDlg> selection = WaitForScreen<CPromSelectionDlg>();
    ASSERT_FALSE(selection.isNull());
    EXPECT_EQ(Frame().RepostCommand(), unsigned(kCmdSections));
    ASSERT_GT(selection->PromList()->count(), 0) << BoxTexts().join(u'|').toStdString();
    ClickRow(selection->PromList(), 0);
    CPromDlg3* information = WaitForScreen<CPromDlg3>();
    ASSERT_NE(information, nullptr);
    // The selection screen is kept aside while the PROM information is shown, so that going back
    // can bring up the same object.
    EXPECT_EQ(Frame().SavedScreen(), selection.data());
    EXPECT_EQ(information->Prom().PromKey, "R0000011");

    // Row 1 of the chain is another PROM than the one opened, so accepting it changes the PROM of
    // the screen already shown.
    lookup_test::OnNextDialog([](QDialog* chain) {
        chain->findChild<QListWidget*>()->setCurrentRow(1);
        chain->accept();
    });
    information->OnSupercessionList();
    EXPECT_EQ(information->Prom().PromKey, "S0000021");
    // Accepts the choice as it is offered, without picking a row.
    lookup_test::OnNextDialog([](QDialog* choice) { choice->accept(); });
    information->OnRelatedTsb();
    ASSERT_NE(WaitForScreen<CArticleView>(), nullptr);
    EXPECT_EQ(g_navigationState.chosenFileName, "T9502021.A A");
    EXPECT_EQ(Frame().RepostCommand(), unsigned(kCmdPromInformation));

    Post(kCmdPreviousScreen);
    // The information screen was replaced by the article, so the pointer is fetched anew. The new
    // screen must show the PROM reached through the chain, not the one first picked.
    information = WaitForScreen<CPromDlg3>();
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(information->Prom().PromKey, "S0000021");
    Post(kCmdPreviousScreen);
    // The same object as before, not a new screen of the same kind; nothing is kept aside any more
    // once it is shown.
    EXPECT_EQ(WaitForScreen<CPromSelectionDlg>(), selection.data());
    EXPECT_EQ(Frame().SavedScreen(), nullptr);
    Post(kCmdPreviousScreen);
    EXPECT_NE(WaitForScreen<CSectionsDialog>(), nullptr);
    // The old screen need not be gone yet when the next one appears, so pending work is run before
    // the pointer is checked.
    Settle();
    EXPECT_TRUE(selection.isNull());
}

TEST_F(FrameLookupsTest, TsbEditionGoesFromTheVehicleStraightToItsBulletinFilter) {
    ProductConfiguration configuration = CurrentProductConfiguration();
    configuration.tsbEdition = true;
    SetProductConfiguration(configuration);
    ChooseTellusBulletins(3, "1995");
    // Clears what the helper has set, so that the list mode and the titles checked below must come
    // from the frame's handling of the message.
    g_navigationState = NavigationState();
    platform::PostMessage(&Frame(), kVehicleChosenMessage);
    CFilterTitlesDlg* filter = WaitForScreen<CFilterTitlesDlg>();
    ASSERT_NE(filter, nullptr);
    // The sections screen is passed over in this edition, so the way back from the filter is the
    // choice of the vehicle.
    EXPECT_EQ(Frame().RepostCommand(), unsigned(kCmdSelectVehicle));
    EXPECT_EQ(g_navigationState.listMode, kListBulletins);
    EXPECT_TRUE(g_navigationState.categoryTitle.startsWith("TSB"));
    EXPECT_EQ(g_navigationState.sectionTitle, "TECH SERVICE BULLETINS");
    qobject_cast<QPushButton*>(FindControl(filter, CFilterTitlesDlg::kNumberButton))->click();
    CTSBTitlesDlg* titles = WaitForScreen<CTSBTitlesDlg>();
    ASSERT_NE(titles, nullptr);
    ClickRow(titles->TitleList(), 0);
    ASSERT_NE(WaitForScreen<CArticleView>(), nullptr);
    EXPECT_EQ(Frame().RepostCommand(), unsigned(kCmdDisplayTsbTitles));
    // The configuration is shared by the whole program; the tests that follow get the default one
    // again.
    SetProductConfiguration(ProductConfiguration());
}

}  // namespace
