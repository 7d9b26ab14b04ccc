/*
 * Checks the start-up step that builds the disc library from the program's settings and keeps it
 * as the shared handle, and the product selection that sets the global current product and data
 * set mask. These globals outlive a test, so the fixture clears the handle and the product
 * configuration after each of its tests. The INI entries written by SetUp must be in place before
 * StartDiscLibrary runs.
 */
#include <gtest/gtest.h>

#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "disc_fixture.h"
#include "shared/app_paths.h"

namespace {

class DiscLibraryStart : public DiscFixture {
protected:
    void SetUp() override {
        DiscFixture::SetUp();
        Ini(kCdRegIni, "Setup", "UseLocalCDDrive", "false");
        DataSource("VYD", "AAA", {1});
        DataSource("KOBUL", "EST", {1});
        CProductCodeList list;
    }
    void TearDown() override {
        // Destroyed before the shared handle is cleared, as the handle is what reaches it;
        // clearing it keeps the next test from meeting a freed library.
        DiscLibDestroy(GetDiscLibrary());
        SetDiscLibrary(nullptr);
        SetProductConfiguration({});
        DiscFixture::TearDown();
    }
    // Gives an empty text when no box was shown, so a failed expectation is reported instead of
    // reading from an empty list.
    static QString LastReport() { return Boxes().isEmpty() ? QString() : Boxes().last().text; }
};

TEST_F(DiscLibraryStart, CreatesTheLibraryAndSetsTheFlagsOfASinglePc) {
    Ini(kZovIni, "Software Update", "Ask", "false");
    Ini(kWorkstationIni, "Paths", "IndexDirectory", "C:\\INDEX");
    ASSERT_EQ(StartDiscLibrary(), 1);
    CDiscMediator* library = GetDiscLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(Boxes().isEmpty()) << LastReport().toStdString();
    EXPECT_TRUE(library->singlePc);
    EXPECT_EQ(GetVehicleDataDir(), "C:\\INDEX\\VYD");
    EXPECT_TRUE(library->drive->checkNewData);
    EXPECT_FALSE(library->drive->askSoftwareUpdate);
    // The product-code list went in whole: the library knows every product that has a data source.
    EXPECT_EQ(library->library->productCodes,
              (QStringList{"VYD", "VYI", "KPD", "KPI", "VYU", "PLX", "GNR", "KOBUL"}));
    // Eight codes are known, but only VYD and KOBUL have a data source from SetUp, so two products
    // count.
    EXPECT_EQ(DiscLibGetProductCount(library), 2);

    // The shared INI chooses the estimating product; a missing key the repair one.
    Ini(kSharedIni, "Setup", "EstimateSelected", "true");
    EXPECT_EQ(SelectProductFromIni(), "KOBUL");
    EXPECT_EQ(g_strCurrentProduct, "KOBUL");
    EXPECT_EQ(library->library->currentProductCode, "KOBUL");
    ASSERT_TRUE(platform::DeleteProfileKey(kSharedIni, "Setup", "EstimateSelected"));
    EXPECT_EQ(SelectProductFromIni(), "VYC");
    EXPECT_EQ(g_strCurrentProduct, "VYD");
    EXPECT_EQ(g_nDataSetMask, kDomesticDataSet | kImportDataSet);
    EXPECT_EQ(library->library->currentProductCode, "VYD");
}

TEST_F(DiscLibraryStart, ANetworkWorkstationNeitherChecksNorOffers) {
    ProductConfiguration network;
    network.installKind = InstallKind::NetworkWorkstation;
    network.maintenanceEdition = true;
    SetProductConfiguration(network);
    ASSERT_EQ(StartDiscLibrary(), 1);
    CDiscMediator* library = GetDiscLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_FALSE(library->singlePc);
    EXPECT_FALSE(library->drive->checkNewData);
    EXPECT_FALSE(library->drive->askSoftwareUpdate);
    // ZLR is not among the eight codes that the plain single PC gets in the test above.
    EXPECT_TRUE(library->library->productCodes.contains("ZLR"));
}

TEST_F(DiscLibraryStart, FailuresAreReportedAndLeaveNoHandle) {
    // Turns on the long form of the messages, which carries the detail in brackets and the module
    // name checked below.
    ASSERT_TRUE(platform::WriteProfileString(GetErrorReportIniPath(), "Verbose", "Verbose", "YES"));
    SetProductLibrary(nullptr);
    EXPECT_EQ(StartDiscLibrary(), 0);
    EXPECT_EQ(GetDiscLibrary(), nullptr);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(LastReport().contains("Error retrieving a string from the resource DLL."))
        << LastReport().toStdString();
    EXPECT_TRUE(LastReport().contains("(Configuration file name from RVKRES.DLL)"))
        << LastReport().toStdString();
    EXPECT_TRUE(LastReport().contains("In module: register")) << LastReport().toStdString();

    // With the product library back, the start gets past the file name and fails on the missing
    // workstation entry instead, which gives a different message.
    SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("C:\\HOST\\DISCRES.DLL")));
    ASSERT_TRUE(platform::DeleteProfileKey(kSetupIni, kSetupSection, "WorkstationFile"));
    EXPECT_EQ(StartDiscLibrary(), 0);
    EXPECT_EQ(GetDiscLibrary(), nullptr);
    EXPECT_TRUE(LastReport().contains("Could not initialize program files.")) << LastReport().toStdString();
    EXPECT_TRUE(LastReport().contains("Registration Object")) << LastReport().toStdString();
    EXPECT_TRUE(LastReport().contains("In module: register")) << LastReport().toStdString();
}

// Runs without the fixture and passes no disc library, so the globals show the result. An empty
// name picks VYD from the repair list, and a call before the lists are filled gives 0.
TEST(ProductSelection, EmptyNamesTakeTheTypesFirstProduct) {
    CProductCodeList list;
    EXPECT_EQ(SelectProduct(nullptr, kRepairProductType, QString()), 0);  // no lists yet
    FillProductLists(false);
    EXPECT_EQ(SelectProduct(nullptr, kRepairProductType, QString()), 1);
    EXPECT_EQ(g_strCurrentProduct, "VYD");
    EXPECT_EQ(g_nDataSetMask, 0xC0);
    EXPECT_EQ(SelectProduct(nullptr, kEstimateProductType, "KOBUL"), 1);
    EXPECT_EQ(g_strCurrentProductType, "KOBUL");
    EXPECT_EQ(SelectProduct(nullptr, "OTHER", "VYI"), 1);
    EXPECT_EQ(g_strCurrentProduct, "VYI");
    EXPECT_EQ(g_nDataSetMask, 0xC0);  // an unknown type goes by the repair list
}

}  // namespace
