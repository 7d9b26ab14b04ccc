// The road tests' fixture: the program started on the installed sample set, and the steps of the
// road (the vehicle chosen, a category, a section, a title) as a user takes them.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/article_view.h"
#include "screens/sections/category.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/pick.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/controls.h"
#include "shared/tool_bar_ex.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"
#include "shell_fixture.h"

constexpr uint8_t kYear1995 = 3;
constexpr uint8_t kHarlan = 1;
constexpr uint16_t kTellusSedan = 101;
constexpr int kCategoryButtons = 25;

class FrameRoadTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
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

    CCategory* ToCategories() {
        platform::PostCommand(&Frame(), shell::kCmdSelectVehicle);
        if (!WaitForScreen<CPick>() || !ChooseTellus()) return nullptr;
        platform::PostMessage(&Frame(), kVehicleChosenMessage);
        return WaitForScreen<CCategory>();
    }

    static QPushButton* Button(const CCategory& category, const QString& text) {
        for (int i = 0; i < kCategoryButtons; ++i) {
            QPushButton* button = category.CategoryButton(i);
            if (button && button->isVisible() && button->text() == text) return button;
        }
        return nullptr;
    }

    // The first title of the first section of the engine.
    CArticleView* ToArticle() {
        CCategory* category = ToCategories();
        QPushButton* engine = category ? Button(*category, QStringLiteral("Engine")) : nullptr;
        if (!engine) return nullptr;
        engine->click();
        CSectionsDialog* sections = WaitForScreen<CSectionsDialog>();
        if (!sections) return nullptr;
        auto* sectionList = qobject_cast<QListWidget*>(FindControl(sections, CSectionsDialog::kSectionList));
        ClickRow(sectionList, 0);
        QListWidget* titles = sections->TitleList();
        if (!testing_support::WaitUntil([titles] { return titles->count() > 0; })) return nullptr;
        ClickRow(titles, 0);
        return WaitForScreen<CArticleView>();
    }

    std::unique_ptr<CZovApp> app;
};
