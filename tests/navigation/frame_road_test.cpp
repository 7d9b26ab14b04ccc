// The road of one request on the installed sample set: Select a Vehicle, the vehicle chosen, the
// category screen, a category, the sections screen, a section and a title, the article screen, and
// back again by Previous Screen and Home. Each step's screen replaces the one before it.
#include <gtest/gtest.h>

#include "frame_road_fixture.h"
#include "shared/error_report.h"

namespace {

using namespace shell;

TEST_F(FrameRoadTest, FromTheFrontScreenToAnArticleAndBack) {
    CMainFrame& frame = Frame();
    platform::PostCommand(&frame, kCmdSelectVehicle);
    QPointer<CPick> pick = WaitForScreen<CPick>();
    ASSERT_FALSE(pick.isNull());

    ASSERT_TRUE(ChooseTellus());
    platform::PostMessage(&frame, kVehicleChosenMessage);
    QPointer<CCategory> category = WaitForScreen<CCategory>();
    ASSERT_FALSE(category.isNull());
    Settle();
    EXPECT_TRUE(Gone(pick));
    EXPECT_EQ(frame.RepostCommand(), unsigned(kCmdSelectVehicle));
    EXPECT_EQ(frame.PaneText(kPaneYear), QStringLiteral(" 1995 "));
    // The estimator takes a named vehicle, on any screen but an article.
    EXPECT_EQ(frame.StateOfCommand(kCmdEstimator), CMainFrame::CommandState::Enabled);

    QPushButton* engine = Button(*category, QStringLiteral("Engine"));
    ASSERT_NE(engine, nullptr);
    engine->click();
    QPointer<CSectionsDialog> sections = WaitForScreen<CSectionsDialog>();
    ASSERT_FALSE(sections.isNull());
    Settle();
    EXPECT_TRUE(Gone(category));
    EXPECT_EQ(frame.RepostCommand(), unsigned(kCmdRepairScreen));
    EXPECT_EQ(frame.PaneText(kPaneCategory), QStringLiteral(" ENGINE "));

    auto* sectionList = qobject_cast<QListWidget*>(FindControl(sections, CSectionsDialog::kSectionList));
    ASSERT_NE(sectionList, nullptr);
    ClickRow(sectionList, 0);
    QListWidget* titles = sections->TitleList();
    ASSERT_TRUE(testing_support::WaitUntil([titles] { return titles->count() > 0; }));
    ClickRow(titles, 0);
    QPointer<CArticleView> article = WaitForScreen<CArticleView>();
    ASSERT_FALSE(article.isNull());
    Settle();
    EXPECT_TRUE(Gone(sections));
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    ASSERT_NE(frame.ArticleBar(), nullptr);
    EXPECT_EQ(frame.RepostCommand(), unsigned(kCmdSections));
    EXPECT_NE(frame.ToolbarButton(kCmdSearch), nullptr);
    // The article tool bar lies right under the frame's tool bar, the view under it.
    EXPECT_EQ(frame.ArticleBar()->geometry().top(), frame.GetScreenRect().top());
    EXPECT_EQ(article->geometry().top(), frame.ArticleBar()->geometry().bottom() + 1);
    EXPECT_GE(frame.GetViewedTitleCount(), 1);
    EXPECT_EQ(frame.StateOfCommand(kCmdEstimator), CMainFrame::CommandState::Disabled);

    QPointer<ArticleToolBar> bar = frame.ArticleBar();
    platform::PostCommand(&frame, kCmdPreviousScreen);
    sections = WaitForScreen<CSectionsDialog>();
    ASSERT_FALSE(sections.isNull());
    Settle();
    EXPECT_TRUE(Gone(article));
    EXPECT_TRUE(Gone(bar));

    platform::PostCommand(&frame, kCmdHome);
    Settle();
    EXPECT_EQ(frame.CurrentScreen(), nullptr);
    EXPECT_TRUE(Gone(sections));
}

TEST_F(FrameRoadTest, TopTenOpensItsArticleAtOnce) {
    QPointer<CCategory> category = ToCategories();
    ASSERT_FALSE(category.isNull());
    auto* topTen = qobject_cast<QAbstractButton*>(FindControl(category, CCategory::kTopTenButton));
    ASSERT_NE(topTen, nullptr);
    ASSERT_TRUE(topTen->isVisible());
    topTen->click();
    ASSERT_NE(WaitForScreen<CArticleView>(), nullptr);
    EXPECT_TRUE(Gone(category));
    // An index category's article goes back to the categories, as the sections screen would.
    EXPECT_EQ(Frame().RepostCommand(), unsigned(kCmdRepairScreen));
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

TEST_F(FrameRoadTest, ArticleScreenFollowsTheFrameAndItsToolbarModes) {
    CMainFrame& frame = Frame();
    QPointer<CArticleView> article = ToArticle();
    ASSERT_FALSE(article.isNull());
    ArticleToolBar* bar = frame.ArticleBar();
    ASSERT_NE(bar, nullptr);

    frame.showNormal();
    frame.resize(700, 520);
    ASSERT_TRUE(testing_support::WaitUntil([&] { return frame.GetScreenRect().width() == bar->width(); }));
    const QRect area = frame.GetScreenRect();
    EXPECT_EQ(bar->geometry().top(), area.top());
    EXPECT_EQ(article->geometry(), area.adjusted(0, bar->barHeight(), 0, 0));

    // Switching the frame's tool bar off switches the article tool bar off too.
    frame.EnableToolbar(0);
    for (unsigned command : ArticleToolBar::Commands())
        EXPECT_FALSE(bar->IsCommandEnabled(command)) << command;
    frame.EnableToolbar(1);
    QList<bool> states;
    for (unsigned command : ArticleToolBar::Commands())
        states << bar->IsCommandEnabled(command);
    ASSERT_TRUE(bar->IsCommandEnabled(kCommandViewHeadings));

    // A report over the article switches the bars off while it is up; the article tool bar, which no
    // idle update sets, comes back as its article says.
    ReportError(1, kSourceProgram, QString(), ZOV_HERE);
    ASSERT_EQ(BoxTexts().size(), 1);
    QList<bool> after;
    for (unsigned command : ArticleToolBar::Commands())
        after << bar->IsCommandEnabled(command);
    EXPECT_EQ(after, states);
    platform::MessageBoxScript::begin();

    // Ctrl+F tells where the article lies.
    platform::PostCommand(&frame, kCmdShowArticleFile);
    Settle();
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_EQ(BoxTexts().first(), article->GetDocument()->BasePath());

    // The View menu gains the article's items.
    auto* bar_ = qobject_cast<QMenuBar*>(frame.menuWidget());
    ASSERT_NE(bar_, nullptr);
    QMenu* view = nullptr;
    for (QAction* action : bar_->actions())
        if (action->text() == u"&View") view = action->menu();
    ASSERT_NE(view, nullptr);
    QStringList texts;
    for (QAction* action : view->actions())
        texts << action->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Previous Article")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Se&arch Next\tF3")));
    EXPECT_EQ(texts.last(), QStringLiteral("Annotate"));
}

}  // namespace
