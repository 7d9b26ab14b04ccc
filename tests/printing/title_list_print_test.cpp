/*
 * Prints title lists and Prom sheets to PDF and checks the text read back from their pages,
 * together with the line formatting, the supersession walk and the company information dialog.
 * Shop and address reach the printed headings through the CustomerInfo section of HOST.INI, which
 * the fixture writes directly and the dialog fills from its fields. The print calls finish their
 * files before they return, so the tests look at the folder straight afterwards.
 */
#include "screens/title_list_print.h"

#include <gtest/gtest.h>

#include "data/navigation_state.h"
#include "print_test_fixture.h"
#include "screens/prom/prom_sheet.h"
#include "shared/controls.h"
#include "shell/company_info_dlg.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

using namespace print_test;

class TitleListPrintTest : public PrintTest {
protected:
    void Customer(const QByteArray& shop, const QByteArray& city) {
        ASSERT_TRUE(
            testing_support::WriteFile(home + "/c/HOST/HOST.INI", "[CustomerInfo]\r\nShopName=" + shop +
                                                                      "\r\nStreet=1 Main St\r\nCity=" + city +
                                                                      "\r\nState=OH\r\nZip=44101\r\n"));
        // The file was written without the profile functions, so a cached copy could still answer
        // with the previous customer.
        platform::FlushProfileCache();
    }
};

TEST(TitlePrintLine, BlanksBecomeOneTabThenSingleBlanks) {
    // The first run of several blanks becomes the tab and later runs shrink to one blank, so "A  B
    // C" gives A, tab, "B C". A run with a line break in it gives one blank and no tab, and
    // trailing blanks are dropped.
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"Brake pads   Front    axle   ", "Brake pads\tFront axle"},
        {"TSB 91-12  \n   Rough idle", "TSB 91-12 Rough idle"},
        {"Single", "Single"},
        {"A  B  C", "A\tB C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPrintLine(c.text), c.line) << c.text;
}

TEST_F(TitleListPrintTest, ALongListContinuesOnPagesAndEachCopyIsADocument) {
    Customer("Joe's Garage", "Cleveland");
    QStringList titles;
    // Enough titles to need at least three pages, so both the first page and a continuation are
    // covered.
    for (int i = 1; i <= 120; ++i)
        titles << FormatPrintLine(QStringLiteral("Title %1   ART%1").arg(i));
    TitleListHeader header{"1995 Chevrolet Malibu Brakes Drums", "Last Disc Accessed:"};
    // Set here and not cleared by the test: the job itself has to release the flag before it
    // returns.
    SetPrintInProgress(true);
    PrintTitleListJob({}, {}, {}, 2, header, titles);
    EXPECT_FALSE(IsPrintInProgress());
    ASSERT_EQ(Printed(), QStringList({"Title List (2).pdf", "Title List.pdf"}));
    KeepForLooking("Title List.pdf", "title-list");
    const QStringList pages = PdfPages("Title List.pdf");
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("1995 Chevrolet Malibu Brakes Drums"));
    EXPECT_TRUE(pages[0].contains("Title List for Joe's Garage 1 Main St Cleveland OH 44101"));
    EXPECT_TRUE(pages[0].contains("Last Disc Accessed:"));
    // The blank at the end keeps "Title 10" or "Title 100" from satisfying the check.
    EXPECT_TRUE(pages[0].contains("Title 1 "));
    EXPECT_TRUE(pages.last().contains("Title 120"));
    // The second copy must be a whole document too, down to its last title.
    EXPECT_TRUE(PdfText("Title List (2).pdf").contains("Title 120"));
}

TEST_F(TitleListPrintTest, ALongCustomerLineSplitsBeforeTheCity) {
    // A shop name of 34 letters makes the customer line too long for one row.
    Customer(QByteArray(34, 'S'), "Springfield");
    PrintTitleListJob({}, {}, {}, 1, {"Header", "Notice"}, {"One"});
    const QString text = PdfText(Printed()[0]);
    EXPECT_TRUE(text.contains("Title List for SSSS"));
    const int shopLine = int(text.indexOf("Title List for"));
    const int cityLine = int(text.indexOf("Springfield OH 44101"));
    ASSERT_GT(cityLine, shopLine);
    // A line break between the two finds proves that the city went to a row of its own.
    EXPECT_TRUE(text.mid(shopLine, cityLine - shopLine).contains('\n'));
}

TEST(PromSheet, TheSupersessionWalkStopsAtAPromAlreadyPrinted) {
    CPromRecord a, b, c;
    a.PromKey = "A";
    a.HasSuccessor = true;
    b.PromKey = "B";
    b.HasSuccessor = true;
    c.PromKey = "C";
    c.HasSuccessor = true;
    // The lookup answers B, C and then A, the record the walk began with, so it ends with B and C
    // although each record claims a successor. Without that stop the last B would be added again.
    QList<CPromRecord> next{b, c, a, b};
    const auto chain = SupersessionChain(a, [&](CPromRecord& record) {
        // Ends the lookup when the list runs out; takeFirst must not be called on an empty list.
        if (next.isEmpty()) return false;
        record = next.takeFirst();
        return true;
    });
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].PromKey, "B");
    EXPECT_EQ(chain[1].PromKey, "C");
}

TEST_F(TitleListPrintTest, ThePromSheetPrintsItsFieldsOnOnePagePerCopy) {
    Customer("Joe's Garage", "Cleveland");
    CPromRecord record;
    record.ModelYear = "1995";
    record.BroadcastCode = "AJBF";
    record.ExternalId = "1234";
    record.ScanToolId = "5678";
    record.PromNumber = "16196396";
    record.EcmNumber = "16196395";
    // The blank code in the middle prints as a gap at most, which is why the check further down
    // allows any white space between 1J and 1L.
    record.BodyCodes = {"1J", "  ", "1L"};
    record.ReleaseComments = "Fixes stall";
    PromInformation info;
    info.calibrationDate = "07/07/95";
    info.releaseStatus = "DESIGN LEVEL";
    info.vehicleType = "CAR";
    // Global state; the TearDown of PrintTest resets it for the next test.
    g_currentVehicle.yearName = "1995";
    PrintPromSheet({}, {}, {}, 2, record, info, false, 0, 0);
    ASSERT_EQ(Printed(), QStringList({"Prom Print (2).pdf", "Prom Print.pdf"}));
    KeepForLooking("Prom Print.pdf", "prom-sheet");
    const QStringList pages = PdfPages("Prom Print.pdf");
    ASSERT_EQ(pages.size(), 1);
    for (const char* text :
         {"Prom Information for Joe's Garage", "Model Year: 1995", "External ID: AJBF/1234",
          "Scan Tool ID (Aldl): 5678", "Prom No.: 16196396", "Calibration Date: 07/07/95",
          "Release Status: DESIGN LEVEL", "Vehicle: CAR", "Release Comments: Fixes stall"})
        EXPECT_TRUE(pages[0].contains(text)) << text;
    EXPECT_TRUE(pages[0].contains(QRegularExpression("1J\\s+1L"))) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains("Supercession List"));
}

TEST_F(TitleListPrintTest, CompanyInformationNeedsItsRequiredFieldsAndReportsAFailedWrite) {
    CCompanyInfoDlg dialog(nullptr);
    dialog.show();
    KeepPicture(dialog, "dialog-company-information");
    auto edit = [&](int id) { return qobject_cast<QLineEdit*>(FindControl(&dialog, id)); };
    // Only the account number is filled in, so the first click has to fail on the missing shop
    // name.
    edit(1010)->setText("A-100");
    qobject_cast<QPushButton*>(FindControl(&dialog, 1))->click();
    EXPECT_TRUE(Boxes().contains("Shop Name must not be blank."));
    EXPECT_TRUE(dialog.isVisible());
    const QString hostIni = home + "/c/HOST/HOST.INI";
    // The account number is already stored although the dialog refused to close.
    EXPECT_EQ(platform::GetProfileString("C:\\HOST\\HOST.INI", "CustomerInfo", "AccountNumber"), "A-100");

    edit(1011)->setText("Joe's Garage");
    // Makes the write fail while all required fields are filled in, so the dialog stays open for a
    // different reason than before.
    QFile(hostIni).setPermissions(QFile::ReadOwner);
    qobject_cast<QPushButton*>(FindControl(&dialog, 1))->click();
    // Restored before the checks, because the last click needs a writable file to succeed.
    QFile(hostIni).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Boxes().join("|").contains("HOST.INI"));

    qobject_cast<QPushButton*>(FindControl(&dialog, 1))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(platform::GetProfileString("C:\\HOST\\HOST.INI", "CustomerInfo", "ShopName"), "Joe's Garage");
    // The section ends up with nine keys, though the test typed into only two fields.
    EXPECT_EQ(platform::GetProfileKeys("C:\\HOST\\HOST.INI", "CustomerInfo").size(), 9);
}

}  // namespace
