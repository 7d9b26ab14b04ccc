// The program started on the installed sample set before each test and ended after it, with the
// steps that the tests walking its screens share: waiting for a screen, the Tellus sedan of 1995
// chosen as the vehicle selection leaves it, a list row clicked.
#pragma once

#include <QListWidget>
#include <QTest>
#include <memory>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shell/main_frame.h"
#include "shell/zov_app.h"
#include "shell_fixture.h"

class RunningProgramFixture : public ShellFixture {
protected:
    static constexpr uint8_t kYear1995 = 3;
    static constexpr uint8_t kHarlan = 1;
    static constexpr uint16_t kTellusSedan = 101;
    static constexpr int kCategoryButtons = 25;

    void SetUp() override {
        ShellFixture::SetUp();
        BeforeStart();
        app = std::make_unique<CZovApp>();
        ASSERT_TRUE(app->InitInstance()) << BoxTexts().join(u'|').toStdString();
        Settle();
    }
    void TearDown() override {
        if (app) app->ExitInstance();
        app.reset();
        g_currentVehicle = {};
        g_navigationState = {};
        ShellFixture::TearDown();
    }

    // Settings that the installation is to have before the program starts.
    virtual void BeforeStart() {}

    CMainFrame& Frame() const { return *app->MainFrame(); }

    template <typename Screen>
    Screen* WaitForScreen() {
        EXPECT_TRUE(testing_support::WaitUntil([this] {
            return qobject_cast<Screen*>(Frame().CurrentScreen());
        })) << "current screen: "
            << (Frame().CurrentScreen() ? Frame().CurrentScreen()->metaObject()->className() : "none");
        return qobject_cast<Screen*>(Frame().CurrentScreen());
    }

    // What the vehicle selection screen leaves when its vehicle is accepted.
    static bool ChooseTellus() {
        CurrentVehicle& vehicle = g_currentVehicle;
        vehicle.yearCode = kYear1995;
        vehicle.makeCode = kHarlan;
        vehicle.modelCode = VehicleCode::fromValue(kTellusSedan);
        vehicle.modelGroupCode = VehicleCode::fromValue(kTellusSedan);
        vehicle.yearName = QStringLiteral("1995");
        vehicle.makeName = QStringLiteral("HARLAN");
        vehicle.modelName = QStringLiteral("TELLUS 2.0L SEDAN");
        return SelectVehicle(false) == 1;
    }

    static void ClickRow(QListWidget* list, int row) {
        ASSERT_GT(list->count(), row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    std::unique_ptr<CZovApp> app;
};
