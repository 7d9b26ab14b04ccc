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
#include "running_program_fixture.h"
#include "screens/sections/category.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/pick.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/controls.h"
#include "shared/tool_bar_ex.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

class FrameRoadTest : public RunningProgramFixture {
protected:
    CCategory* ToCategories(const SampleVehicle& vehicle = Tellus()) {
        platform::PostCommand(&Frame(), shell::kCmdSelectVehicle);
        if (!WaitForScreen<CPick>() || !ChooseVehicle(vehicle)) return nullptr;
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

    // The sections screen of the vehicle's engine, its first section chosen and more than `row`
    // of its titles listed.
    CSectionsDialog* ToEngineTitles(const SampleVehicle& vehicle = Tellus(), int row = 0) {
        CCategory* category = ToCategories(vehicle);
        QPushButton* engine = category ? Button(*category, QStringLiteral("Engine")) : nullptr;
        if (!engine) return nullptr;
        engine->click();
        CSectionsDialog* sections = WaitForScreen<CSectionsDialog>();
        if (!sections) return nullptr;
        auto* sectionList = qobject_cast<QListWidget*>(FindControl(sections, CSectionsDialog::kSectionList));
        if (!sectionList || sectionList->count() == 0) return nullptr;
        ClickRow(sectionList, 0);
        QListWidget* titles = sections->TitleList();
        return testing_support::WaitUntil([titles, row] { return titles->count() > row; }) ? sections
                                                                                           : nullptr;
    }

    // Title `row` of the first section of the Tellus sedan's engine.
    CArticleView* ToArticle(int row = 0) {
        CSectionsDialog* sections = ToEngineTitles(Tellus(), row);
        if (!sections) return nullptr;
        ClickRow(sections->TitleList(), row);
        return WaitForScreen<CArticleView>();
    }
};
