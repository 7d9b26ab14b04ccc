// The frame tests' fixture: the program started on the installed sample set with scaling on and two
// advertisers, and what the tests read of the frame's tool bar.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <memory>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "shared/tool_bar_ex.h"
#include "shell/main_frame.h"
#include "shell/zov_app.h"
#include "shell_fixture.h"

// The settings are written before a test calls Start, so the program finds them when it
// initialises.
class FrameTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Ini(kZovIni, "SCALING", "resolution", "1");
        Ini(kAdvertIni, "Advertiser", "NumOfAdvertisers", "2");
        Ini(kAdvertIni, "Advertiser", "Advertiser1", "BRAKES,Brake & Clutch Parts");
        Ini(kAdvertIni, "Advertiser", "Advertiser2", "LAMPS");
    }

    static constexpr const char* kAdvertIni = "C:\\ZOV\\ADVERT.INI";

    // The program is shut down while its settings still exist, and the global vehicle and
    // navigation state are cleared so that the next test starts without a choice.
    void TearDown() override {
        if (app) app->ExitInstance();
        app.reset();
        g_currentVehicle = {};
        g_navigationState = {};
        ShellFixture::TearDown();
    }

    // The returned frame belongs to the program object and is valid until that is reset or
    // replaced by another Start.
    CMainFrame& Start() {
        app = std::make_unique<CZovApp>();
        EXPECT_TRUE(app->InitInstance()) << BoxTexts().join(u'|').toStdString();
        Settle();
        return *app->MainFrame();
    }

    // Keeps the order of the bar and leaves out separators and hidden buttons, while disabled ones
    // still count.
    static QList<unsigned> VisibleButtons(const CMainFrame& frame) {
        QList<unsigned> commands;
        for (QAction* action : frame.ToolBar()->actions()) {
            if (!action->isSeparator() && action->isVisible()) commands << CToolBarEx::CommandId(action);
        }
        return commands;
    }

    // Null until Start is called, which is why TearDown tests it.
    std::unique_ptr<CZovApp> app;
};
