/*
 * Checks how the product lists are filled and how the setup program is run for a data update.
 * FillProductLists fills lists that the maps, the availability check and the type lookup read
 * afterwards, so the first test looks at the empty state before it fills anything. The update
 * tests run on a fresh drive C with scripted message boxes and a fake shell that records the tool
 * bar's modes.
 */
#include "data/product_list.h"

#include <gtest/gtest.h>

#include <QFile>

#include "fake_shell.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "products_fixture.h"
#include "shared/app_paths.h"

namespace {

using platform::MessageBoxScript;

TEST(ProductLists, TextListsAndMaps) {
    CProductCodeList list;
    // An unfilled map already has its full size, with a single blank in each place.
    EXPECT_EQ(DataSetProductMap(kRepairProductType), QStringList(kDataSetMapSize, " "));
    EXPECT_TRUE(RepairProducts().codes.isEmpty());
    EXPECT_FALSE(IsProductAvailable(nullptr, kEstimateProductType));

    EXPECT_EQ(FillProductLists(false), "VYD 102 VYI 102 KPD 100 KPI 100 VYU 100 PLX 100 GNR 100 KOBUL 101");
    // The argument true adds ZLR. The second fill replaces the first: of the nine codes KOBUL goes
    // to the estimate list, which leaves eight for repair.
    EXPECT_EQ(FillProductLists(true),
              "VYD 102 VYI 102 KPD 100 KPI 100 ZLR 101 VYU 100 PLX 100 GNR 100 KOBUL 101");
    EXPECT_EQ(RepairProducts().codes.size(), 8);
    EXPECT_EQ(EstimateProducts().codes, QStringList{"KOBUL"});
    EXPECT_EQ(DataSetProductMap(kRepairProductType), QStringList(kDataSetMapSize, "VYD"));
    EXPECT_EQ(DataSetProductMap(kEstimateProductType), QStringList(kDataSetMapSize, "KOBUL"));
    // A type that is not known falls back to the repair list.
    EXPECT_EQ(&ProductsOfType("anything"), &RepairProducts());
    EXPECT_TRUE(IsProductAvailable(nullptr, kEstimateProductType));
    EXPECT_TRUE(IsProductAvailable(nullptr, kRepairProductType));

    // BuildDataSetMask takes no argument and works from this global, so it must be set first.
    g_strCurrentProductType = kRepairProductType;
    BuildDataSetMask();
    EXPECT_EQ(g_nDataSetMask, kDomesticDataSet | kImportDataSet);
}

class DataUpdate : public ProductsFixture {
protected:
    void SetUp() override {
        ProductsFixture::SetUp();
        MessageBoxScript::begin();
    }
    void TearDown() override { MessageBoxScript::end(); }
};

TEST_F(DataUpdate, StartsTheSetupProgramAndWaitsForItsEnd) {
    FakeShell shell;
    const QString out = Real("HOST/args.txt");
    const QString program = Real("HOST/DRAVLIN.EXE");
    // The script sleeps before it writes, so a call that did not wait would find no args.txt. The
    // "|" after each argument shows where one ends and the next begins.
    ASSERT_TRUE(testing_support::WriteFile(
        program, "#!/bin/sh\nsleep 0.2\nprintf '%s|' \"$@\" > '" + out.toUtf8() + "'\n"));
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);

    EXPECT_EQ(RunSetupDataUpdate(), 1);
    // It has ended: what it writes last is there.
    EXPECT_EQ(testing_support::ReadFile(out),
              "DATAUPDATE|HWND=" + QByteArray::number(shell.frame.winId()) + "|");
    EXPECT_EQ(shell.toolbarModes, (QList<int>{0, 1}));
    EXPECT_TRUE(MessageBoxScript::shown().isEmpty());
}

TEST_F(DataUpdate, AFailedStartIsReportedAndTheToolbarComesBack) {
    FakeShell shell;
    // No DRAVLIN.EXE is written here and the fixture has emptied drive C, so the start fails with
    // error 2, file not found.
    ASSERT_TRUE(platform::WriteProfileString(GetErrorReportIniPath(), "Verbose", "Verbose", "YES"));
    EXPECT_EQ(RunSetupDataUpdate(), 0);
    ASSERT_EQ(MessageBoxScript::shown().size(), 1);
    const QString report = MessageBoxScript::shown()[0].text;
    EXPECT_TRUE(report.contains("Could not run external product.")) << report.toStdString();
    EXPECT_TRUE(report.contains("WinExec error: 2")) << report.toStdString();
    EXPECT_TRUE(report.contains("In module: register")) << report.toStdString();
    // The report sets the tool bar aside too; enabled is what it is left at.
    ASSERT_FALSE(shell.toolbarModes.isEmpty());
    EXPECT_EQ(shell.toolbarModes.first(), 0);
    EXPECT_EQ(shell.toolbarModes.last(), 1);
}

}  // namespace
