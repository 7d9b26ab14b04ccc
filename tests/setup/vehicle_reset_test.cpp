// Forgetting the chosen vehicle when new data arrives: a single PC only forgets it, a network
// workstation also runs the host's setup program for a data update.
#include <gtest/gtest.h>

#include <QFile>

#include "data/current_vehicle.h"
#include "data/product_configuration.h"
#include "data/product_list.h"
#include "discs/fake_shell.h"
#include "discs/products_fixture.h"
#include "platform/message_box.h"

namespace {

class VehicleResetTest : public ProductsFixture {
protected:
    void SetUp() override {
        ProductsFixture::SetUp();
        platform::MessageBoxScript::begin();
        g_currentVehicle.yearIndex = 2;
        g_currentVehicle.makeIndex = 1;
        g_currentVehicle.modelIndex = 4;
        g_currentVehicle.modelName = QStringLiteral("TELLUS");
    }
    void TearDown() override {
        g_currentVehicle = {};
        SetProductConfiguration({});
        platform::MessageBoxScript::end();
    }
    static void Forgotten() {
        EXPECT_EQ(g_currentVehicle.yearIndex, -1);
        EXPECT_EQ(g_currentVehicle.makeIndex, -1);
        EXPECT_EQ(g_currentVehicle.modelIndex, -1);
        EXPECT_TRUE(g_currentVehicle.modelName.isEmpty());
    }
};

TEST_F(VehicleResetTest, ASinglePcOnlyForgetsTheVehicle) {
    FakeShell shell;
    EXPECT_EQ(ResetVehicleSelection(), 1);
    Forgotten();
    EXPECT_TRUE(shell.toolbarModes.isEmpty());
}

TEST_F(VehicleResetTest, ANetworkWorkstationRunsTheDataUpdate) {
    ProductConfiguration network;
    network.installKind = InstallKind::NetworkWorkstation;
    SetProductConfiguration(network);
    FakeShell shell;
    // Without the setup program the update cannot start: that is the result, and it is reported.
    EXPECT_EQ(ResetVehicleSelection(), 0);
    Forgotten();
    ASSERT_EQ(platform::MessageBoxScript::shown().size(), 1);

    const QString out = Real("HOST/args.txt");
    const QString program = Real("HOST/DRAVLIN.EXE");
    ASSERT_TRUE(
        testing_support::WriteFile(program, "#!/bin/sh\nprintf '%s|' \"$@\" > '" + out.toUtf8() + "'\n"));
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    EXPECT_EQ(ResetVehicleSelection(), 1);
    EXPECT_TRUE(testing_support::ReadFile(out).startsWith("DATAUPDATE|HWND="));
}

}  // namespace
