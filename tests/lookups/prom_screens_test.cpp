// The PROM screens over the sample disc: the selection list with its identifier boxes and filters,
// columns under their headers, the information screen with its RPO and ECM texts, the supersession
// list into another model year, and the bulletin that a comment names.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog_layout.h"
#include "lookup_screen_fixture.h"
#include "platform/ini_file.h"
#include "screens/prom/engine_selection_dlg.h"
#include "screens/prom/external_id_dlg.h"
#include "screens/prom/prom_dlg3.h"
#include "screens/prom/prom_information.h"
#include "screens/prom/prom_selection_dlg.h"
#include "screens/prom/prom_supercession_dlg.h"
#include "screens/prom/prom_year_files.h"
#include "screens/prom/scan_tool_id_dlg.h"
#include "screens/prom/tsb_lookup.h"
#include "shared/app_paths.h"
#include "shared/controls.h"

namespace {

using namespace lookup_test;

// Set during static initialisation, before any SetUp has run, so YearRefOfYear must work from the
// text alone. The values are 14, 15 and 16, with 1980 as 0.
const int k1994Ref = YearRefOfYear("1994"), k1995Ref = YearRefOfYear("1995"),
          k1996Ref = YearRefOfYear("1996");

class PromScreensTest : public LookupScreenTest {
protected:
    // The base class goes first: LookupVehicle searches the vehicle files that it writes and
    // opens.
    void SetUp() override {
        LookupScreenTest::SetUp();
        // TELLUS 2.0L SEDAN of 1995 has S0000031 (automatic, California) and S0000021 (manual,
        // federal and altitude), records 1 and 2 of the 1995 file, both of scan-tool ID 4411.
        chooseVehicle(k1995, kHarlan, 101, "1995", "HARLAN", "TELLUS 2.0L SEDAN");
    }
    // Tests open year files and leave them open. Closing them here also covers a test that stopped
    // at a failed ASSERT, since TearDown still runs then.
    void TearDown() override {
        ClosePromYearFiles();
        LookupScreenTest::TearDown();
    }
    // The caller owns the screen although shell.window is its parent. As a local of the test it is
    // destroyed before the fixture's window, and a deleted widget leaves its parent's child list,
    // so it is not deleted twice.
    std::unique_ptr<CPromSelectionDlg> OpenSelection() {
        auto screen = std::make_unique<CPromSelectionDlg>(QRect(0, 0, 800, 560), &shell.window);
        screen->show();
        return screen;
    }
    // The result is null when the control is missing or is not a T, so the type asked for must
    // match the widget that the screen creates for that ID.
    template <typename T>
    static T* Control(const QWidget* screen, int id) {
        return qobject_cast<T*>(FindControl(screen, id));
    }
    // Takes the fourth of the tab-separated columns, counted from 0 as 3: "1995", "AKRD/0021AKRD",
    // "4411", then "PN110021". A change in the order of the columns must be followed here.
    static QStringList PromNumbers(const QListWidget* list) {
        QStringList numbers;
        for (const QString& row : Rows(list))
            numbers << row.section('\t', 3, 3);
        return numbers;
    }
};

TEST_F(PromScreensTest, SelectionListsTheVehiclesPromsAndFiltersThem) {
    auto screen = OpenSelection();
    QListWidget* list = screen->PromList();
    // The rows do not follow the record numbers: PN110021 is record 2 and PN110031 is record 1.
    EXPECT_EQ(PromNumbers(list), (QStringList{"PN110021", "PN110031"}));
    EXPECT_EQ(Rows(list).first(), "1995\tAKRD/0021AKRD\t4411\tPN110021\t94/10/03\tEC100011");
    for (const int id : {CPromSelectionDlg::kExternalIdText, CPromSelectionDlg::kScanToolText,
                         CPromSelectionDlg::kEngineText})
        EXPECT_EQ(Control<QLabel>(screen.get(), id)->text(), "All");

    // The steps build on each other, since a click toggles one box and the others keep their
    // state. With manual and automatic both off nothing is left; manual back on gives PN110021
    // alone, and California off at the end removes PN110031 again.
    const struct {
        int box;
        QStringList left;
    } steps[] = {
        {176, {"PN110031"}},              // Manual off
        {177, {}},                        // Automatic off too
        {176, {"PN110021"}},              // Manual on again, with no new look-up
        {177, {"PN110021", "PN110031"}},  // Automatic on
        {180, {"PN110021"}},              // California off
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.box);
        Control<QCheckBox>(screen.get(), step.box)->click();
        EXPECT_EQ(PromNumbers(list), step.left);
        // The filters only hide rows. Both candidates stay in memory, which is how a box switched
        // on again can bring its PROM back.
        EXPECT_EQ(screen->Candidates().size(), 2u);
    }
    // California was clicked once and is saved as 0; Manual was clicked twice, is on again and is
    // saved as 1. The second screen must start from these values and filter its first list by
    // them.
    Control<QPushButton>(screen.get(), CPromSelectionDlg::kSaveButton)->click();
    EXPECT_EQ(platform::GetProfileString(GetSharedIniPath(), "PROM Selection", "California"), "0");
    EXPECT_EQ(platform::GetProfileString(GetSharedIniPath(), "PROM Selection", "Manual"), "1");
    auto saved = OpenSelection();
    EXPECT_FALSE(Control<QCheckBox>(saved.get(), 180)->isChecked());
    EXPECT_EQ(PromNumbers(saved->PromList()), QStringList{"PN110021"});
}

TEST_F(PromScreensTest, IdentifierBoxesNarrowTheListAndAllGivesItBack) {
    auto screen = OpenSelection();
    // Set before the click, because the list is read as soon as the click returns: the box has to
    // be filled in and accepted within it.
    OnNextDialog([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("bccEdit")->setText("AKRF");
        dialog->findChild<QLineEdit*>("externalEdit")->setText("0031AKRF");
        dialog->accept();
    });
    Control<QPushButton>(screen.get(), CPromSelectionDlg::kExternalIdButton)->click();
    EXPECT_EQ(PromNumbers(screen->PromList()), QStringList{"PN110031"});
    // Of the external ID 0031AKRF the label shows only AKRF.
    EXPECT_EQ(Control<QLabel>(screen.get(), CPromSelectionDlg::kExternalIdText)->text(), "AKRF/AKRF");
    EXPECT_FALSE(Control<QCheckBox>(screen.get(), CPromSelectionDlg::kExternalIdAll)->isChecked());
    // Choosing an ID cleared the "All" box; ticking it drops the ID, and both PROMs are listed
    // again.
    Control<QCheckBox>(screen.get(), CPromSelectionDlg::kExternalIdAll)->click();
    EXPECT_EQ(PromNumbers(screen->PromList()).size(), 2);

    // A scan-tool ID that no PROM has keeps the box open with its message.
    OnNextDialog([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>()->setText("9999");
        dialog->accept();
        // The refused accept() leaves the box open, so the handler has to enter a valid ID and
        // accept again before the click can return.
        EXPECT_TRUE(dialog->isVisible());
        dialog->findChild<QLineEdit*>()->setText("4411");
        dialog->accept();
    });
    Control<QPushButton>(screen.get(), CPromSelectionDlg::kScanToolButton)->click();
    // The one report belongs to 9999. 4411 is taken without a message and keeps both PROMs, as
    // they share that ID.
    EXPECT_EQ(reports().size(), 1);
    EXPECT_EQ(PromNumbers(screen->PromList()).size(), 2);
    EXPECT_EQ(Control<QLabel>(screen.get(), CPromSelectionDlg::kScanToolText)->text(), "4411");

    // The engines by their descriptions; Cancel leaves "All".
    OnNextDialog([](QDialog* dialog) {
        auto* engines = dialog->findChild<QListWidget*>();
        EXPECT_EQ(Rows(engines), QStringList{"2.0L I4 ENGINE, MULTIPORT INJECTION (SAMPLE)"});
        dialog->reject();
    });
    Control<QPushButton>(screen.get(), CPromSelectionDlg::kEngineButton)->click();
    EXPECT_EQ(Control<QLabel>(screen.get(), CPromSelectionDlg::kEngineText)->text(), "All");
    EXPECT_TRUE(Control<QCheckBox>(screen.get(), CPromSelectionDlg::kEngineAll)->isChecked());
    // Accepting the box untouched takes the only engine it lists.
    OnNextDialog([](QDialog* dialog) { dialog->accept(); });
    Control<QPushButton>(screen.get(), CPromSelectionDlg::kEngineButton)->click();
    auto* engine = Control<QLabel>(screen.get(), CPromSelectionDlg::kEngineText);
    EXPECT_TRUE(engine->text().startsWith("2.0L I4"));
    // The label may hold a shortened description, so only its beginning and its width are checked
    // here; the tool tip carries the whole text.
    EXPECT_LE(engine->fontMetrics().horizontalAdvance(engine->text()), engine->width());
    EXPECT_EQ(engine->toolTip(), "2.0L I4 ENGINE, MULTIPORT INJECTION (SAMPLE)");
    EXPECT_EQ(PromNumbers(screen->PromList()).size(), 2);
}

TEST_F(PromScreensTest, ClickOrSpaceChoosesArrowsOnlyMove) {
    auto screen = OpenSelection();
    QListWidget* list = screen->PromList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    // Commands are posted, so pending events are run first; otherwise the list of commands could
    // be empty merely because nothing had arrived yet.
    QApplication::processEvents();
    EXPECT_TRUE(shell.commands.isEmpty());
    QTest::keyClick(list, Qt::Key_Space);
    ASSERT_TRUE(WaitForCommand(32795));
    // SelectedPromNumber is the record number in the year file, not the row: row 1 holds record 1
    // and row 0 holds record 2.
    EXPECT_EQ(SelectedPromNumber, 1u);  // S0000031, the second line
    EXPECT_EQ(SelectedPromYear, k1995Ref);
    // Without this the command of the space key would still be in the list, and the comparison
    // with a single command would fail.
    shell.commands.clear();
    ClickRow(list, 0);
    EXPECT_EQ(shell.commands, QList<unsigned>{32795});
    EXPECT_EQ(SelectedPromNumber, 2u);
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_EQ(shell.commands.last(), 716u);
}

TEST_F(PromScreensTest, ColumnsStartUnderTheirHeaders) {
    auto screen = OpenSelection();
    const auto& stops = screen->TabStops();
    // Tab stops count from the left edge of the list but header positions from that of the screen,
    // so the list's own offset is taken off. A header at 120, 40 wide, over a list at 10 would
    // allow stops from 90 to 130.
    const int listLeft = screen->PromList()->x();
    const int headers[] = {285, 286, 287, 288, 289};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QWidget* header = FindControl(screen.get(), headers[i]);
        EXPECT_GE(stops[size_t(i)], header->x() - listLeft - header->width() / 2);
        EXPECT_LE(stops[size_t(i)], header->x() - listLeft + header->width() / 2);
        // A stop may lie within half a header's width of its place, so the order is checked
        // separately: no column may start at or before the one to its left.
        if (i > 0) {
            EXPECT_GT(stops[size_t(i)], stops[size_t(i - 1)]);
        }
    }
    EXPECT_EQ(stops[5], stops[4] + 1);
}

TEST_F(PromScreensTest, InformationScreenShowsThePromWithItsTexts) {
    // The information screen is given only a record number and a year reference, so the files of
    // that year are opened before it is built. Record 2 of 1995 is S0000021.
    ASSERT_TRUE(OpenPromYearFiles("1995"));
    CPromDlg3 screen(QRect(0, 0, 800, 560), 2, k1995Ref, &shell.window);
    screen.show();
    ASSERT_TRUE(screen.HasProm());
    const PromInformation& info = screen.Information();
    EXPECT_EQ(info.bccExternalId, "AKRD/0021AKRD");
    EXPECT_EQ(info.releaseStatus, "SUPERCESSION");
    EXPECT_EQ(info.vehicleType, "CAR");
    // The description found for the controller's number is shown, not the number EC100011 from the
    // selection list.
    EXPECT_EQ(info.ecm, "ENGINE CONTROL MODULE, 2.0L (SAMPLE)");
    EXPECT_EQ(info.engine, "E20 2.0L I4 ENGINE, MULTIPORT INJECTION (SAMPLE)");
    const QStringList lines = Rows(screen.InfoList());
    // Headings stand at the margin and their texts follow behind a tab. Only the first four lines
    // are checked by position; the Calpak lines may stand anywhere below.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"Body Codes:", "\tA  B  C",
                                            "Release Comments:", "\tSUPERSEDES R0000011, COLD START"}));
    EXPECT_TRUE(lines.contains("Calpaks:"));
    EXPECT_TRUE(lines.contains("\tCALPAK CP120033 - IDLE AIR"));
    EXPECT_TRUE(FindControl(&screen, CPromDlg3::kSupercessionButton)->isEnabled());
    EXPECT_TRUE(FindControl(&screen, CPromDlg3::kTsbButton)->isEnabled());

    // The list follows the chain into 1996; its texts come from that year's files.
    OnNextDialog([](QDialog* dialog) {
        // The chain begins with the PROM on the screen, already selected; row 2 is its last link,
        // the 1996 PROM.
        auto* chain = dialog->findChild<QListWidget*>();
        EXPECT_EQ(chain->count(), 3);
        EXPECT_TRUE(chain->item(0)->isSelected());
        chain->setCurrentRow(2);
        dialog->accept();
    });
    screen.OnSupercessionList();
    EXPECT_EQ(screen.YearRef(), k1996Ref);
    // The choice is also written to the shared selection, so that it agrees with the year the
    // screen now shows.
    EXPECT_EQ(SelectedPromYear, k1996Ref);
    EXPECT_EQ(screen.Prom().PromKey, "T0000041");
    EXPECT_EQ(screen.Information().engine, "W/O E24 2.4L I4 ENGINE, MULTIPORT INJECTION (SAMPLE)");
    // T0000041 ends the chain, so there is no successor left to list.
    EXPECT_FALSE(FindControl(&screen, CPromDlg3::kSupercessionButton)->isEnabled());
    EXPECT_FALSE(FindControl(&screen, CPromDlg3::kTsbButton)->isEnabled());
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_TRUE(shell.commands.isEmpty());
}

TEST_F(PromScreensTest, BodyCodesSixToALineAndGroupHeadings) {
    // The blank code is dropped before the lines are filled: 15 entries leave 14 codes, in lines
    // of 6, 6 and 2.
    EXPECT_EQ(BodyCodeLines({"A", "B", "  ", "C", "D", "E", "F", "G", "H", "J", "K", "L", "M", "N", "P"}),
              (QStringList{"\tA  B  C  D  E  F", "\tG  H  J  K  L  M", "\tN  P"}));
    EXPECT_EQ(DivisionName('1'), "Chevrolet");
    EXPECT_EQ(DivisionName('T'), "GMC Truck");
    EXPECT_EQ(DivisionName('Z'), "Unknown");
    // A blank code gives an empty name, whereas an unlisted letter such as Z gives "Unknown".
    EXPECT_TRUE(DivisionName(' ').isEmpty());
    const BulletinParts parts = SplitBulletinText("95-02-02(HARLAN)");
    // The hyphens are removed, so 95-02-02 becomes 950202, and the text in parentheses becomes the
    // division. Without parentheses the division stays empty.
    EXPECT_EQ(parts.number, "950202");
    EXPECT_EQ(parts.division, "HARLAN");
    EXPECT_TRUE(SplitBulletinText("95-02-02").division.isEmpty());
}

TEST_F(PromScreensTest, RelatedBulletinOpensItsArticleSupersededOnesIncluded) {
    // R0000011 of 1994 names 94-03-01, superseded by 95-02-02, and 95-02-02(HARLAN).
    ASSERT_TRUE(OpenPromYearFiles("1994"));
    CPromDlg3 screen(QRect(0, 0, 800, 560), 1, k1994Ref, &shell.window);
    screen.show();
    ASSERT_TRUE(FindControl(&screen, CPromDlg3::kTsbButton)->isEnabled());
    // Accepting takes the first line, 94-03-01. That bulletin is superseded, so one question
    // appears, and the article chosen in the end is that of its successor 95-02-02.
    OnNextDialog([](QDialog* dialog) {
        EXPECT_EQ(Rows(dialog->findChild<QListWidget*>()), (QStringList{"94-03-01", "95-02-02(HARLAN)"}));
        dialog->accept();
    });
    screen.OnRelatedTsb();
    EXPECT_EQ(shell.commands, QList<unsigned>{32811});
    EXPECT_EQ(g_navigationState.chosenFileName, "T9502021.A A");
    const auto boxes = platform::MessageBoxScript::shown();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].caption, "Superseded TSB");

    // Cancel at the question opens nothing; an unknown number is told.
    platform::MessageBoxScript::begin();
    // Scripted after begin(), which starts a new script. The answer is meant for the question
    // about 94-03-01; 95-02-02 is current and is opened.
    platform::MessageBoxScript::answer(platform::IDCANCEL);
    EXPECT_EQ(LookupTsbBulletin("94-03-01", screen.Prom(), &screen), -1);
    EXPECT_EQ(LookupTsbBulletin("95-02-02(HARLAN)", screen.Prom(), &screen), 0);
    EXPECT_EQ(LookupTsbBulletin("99-99-99", screen.Prom(), &screen), -1);
    EXPECT_TRUE(reported(reports(), "Unable to locate '99-99-99' in TSBLKUP.IDX."));
}

TEST_F(PromScreensTest, SupersessionListOfAPromWithoutSuccessorHasOneLine) {
    ASSERT_TRUE(OpenPromYearFiles("1995"));
    CPromSupercessionDlg dialog(3, k1995Ref, &shell.window);  // S0000022
    dialog.show();
    EXPECT_EQ(dialog.ChainList()->count(), 1);
    EXPECT_TRUE(dialog.ChainList()->item(0)->text().endsWith("\tFIELD_FIX_ONLY"));
    // With no line selected, accept() must keep the record and year that the box was opened with.
    dialog.ChainList()->clearSelection();
    dialog.accept();
    EXPECT_EQ(dialog.RecordNumber(), 3u);
    EXPECT_EQ(dialog.YearRef(), k1995Ref);
}

// The PROM screens and boxes of a vehicle, on the usual screens: every text fits its control, no
// control lies over another or half on a frame.
TEST_F(PromScreensTest, ScreensAndBoxesCutNoText) {
    // The engine is left empty, so the boxes are laid out for the whole vehicle.
    const PromQuery query{
        QStringLiteral("1995"), QStringLiteral("HARLAN"), QStringLiteral("TELLUS 2.0L SEDAN"), {}};
    ::PromNumbers candidates;
    // The boxes get the query and the empty candidates by reference from these locals, which
    // outlive the call. The type above is written ::PromNumbers because the fixture's function of
    // the same name hides it inside a test body.
    dialog_layout::ExpectNoFaultsOnScreens({
        {"selection", [](QWidget* frame) { return new CPromSelectionDlg(frame->rect(), frame); }},
        {"information", [](QWidget* frame) { return new CPromDlg3(frame->rect(), 2, k1995Ref, frame); }},
        {"supersessions", [](QWidget* frame) { return new CPromSupercessionDlg(3, k1995Ref, frame); }},
        {"engine", [&](QWidget* frame) { return new CEngineSelectionDlg(query, candidates, frame); }},
        {"external ID", [&](QWidget* frame) { return new CExternalIdDlg(query, candidates, frame); }},
        {"scan tool ID", [&](QWidget* frame) { return new CScanToolIdDlg(query, candidates, frame); }},
    });
}

}  // namespace
