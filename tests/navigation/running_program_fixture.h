// The program started on the installed sample set before each test and ended after it, with the
// steps that the tests walking its screens share: waiting for a screen, a vehicle (the Tellus sedan
// of 1995 unless told otherwise) chosen as the vehicle selection leaves it, a list row clicked.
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

// A vehicle of the sample set: its codes and the names the vehicle selection lists it by.
struct SampleVehicle {
    uint8_t yearCode;
    const char* year;
    uint8_t makeCode;
    const char* make;
    uint16_t modelCode;
    const char* model;
};

// What the vehicle selection screen leaves when that vehicle is accepted; false when the data does
// not take it.
inline bool ChooseVehicle(const SampleVehicle& chosen) {
    CurrentVehicle& vehicle = g_currentVehicle;
    vehicle.yearCode = chosen.yearCode;
    vehicle.makeCode = chosen.makeCode;
    vehicle.modelCode = vehicle.modelGroupCode = VehicleCode::fromValue(chosen.modelCode);
    vehicle.yearName = QLatin1String(chosen.year);
    vehicle.makeName = QLatin1String(chosen.make);
    vehicle.modelName = QLatin1String(chosen.model);
    return SelectVehicle(false) == 1;
}

class RunningProgramFixture : public ShellFixture {
public:
    static constexpr uint8_t kYear1995 = 3;
    static constexpr uint8_t kHarlan = 1;
    static constexpr uint16_t kTellusSedan = 101;
    static constexpr int kCategoryButtons = 25;

    // The 2.0L sedan of that year.
    static constexpr SampleVehicle Tellus(uint8_t yearCode = kYear1995, const char* year = "1995") {
        return {yearCode, year, kHarlan, "HARLAN", kTellusSedan, "TELLUS 2.0L SEDAN"};
    }

protected:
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

    static bool ChooseTellus() { return ChooseVehicle(Tellus()); }

    static void ClickRow(QListWidget* list, int row) {
        ASSERT_GT(list->count(), row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    std::unique_ptr<CZovApp> app;
};
