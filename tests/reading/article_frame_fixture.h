// The program started on the installed sample set, with the road to an article screen: the Tellus
// sedan of 1995, the Engine category, its first section and a title of it.
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_view.h"
#include "frame_road_fixture.h"
#include "screens/sections/category.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/pick.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/controls.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

class ArticleFrameFixture : public FrameRoadTest {
protected:
    // The article view once a new one (not `old`) is the current screen.
    CArticleView* WaitForNewArticle(const CArticleView* old) {
        EXPECT_TRUE(testing_support::WaitUntil([this, old] {
            auto* view = qobject_cast<CArticleView*>(Frame().CurrentScreen());
            return view && view != old;
        }));
        Settle();
        return qobject_cast<CArticleView*>(Frame().CurrentScreen());
    }

    // Title `row` of the first section of the engine, its view settled.
    CArticleView* ToArticle(int row = 0) {
        CArticleView* view = FrameRoadTest::ToArticle(row);
        Settle();
        return view;
    }
};
