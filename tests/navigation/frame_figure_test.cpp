// The figure window in the running program: a click on an article's figure line opens it with its
// figure, the program's raster library behind it, and it goes when the article screen goes.
#include <gtest/gtest.h>

#include <QTest>

#include "documents/article/article_doc.h"
#include "documents/article/article_line.h"
#include "documents/figure/figure_bar.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_template.h"
#include "documents/figure/figure_view_raster.h"
#include "frame_road_fixture.h"

namespace {

using namespace shell;

// Goes through every screen on the way to an article, as a user would, because the figure window
// is opened from a live article view. Each step waits for the next screen, since posted commands
// are carried out only when events are processed.
TEST_F(FrameRoadTest, AFigureLineClickedOpensTheFigureWindowWhichGoesWithTheArticle) {
    CMainFrame& frame = Frame();
    platform::PostCommand(&frame, kCmdSelectVehicle);
    // The guarded pointer turns null if the screen is destroyed, so a screen that came and went at
    // once fails here too.
    ASSERT_FALSE(QPointer<CPick>(WaitForScreen<CPick>()).isNull());
    ASSERT_TRUE(ChooseTellus());
    platform::PostMessage(&frame, kVehicleChosenMessage);
    QPointer<CCategory> category = WaitForScreen<CCategory>();
    ASSERT_FALSE(category.isNull());
    Settle();
    Button(*category, QStringLiteral("Engine"))->click();
    QPointer<CSectionsDialog> sections = WaitForScreen<CSectionsDialog>();
    ASSERT_FALSE(sections.isNull());
    Settle();
    ClickRow(qobject_cast<QListWidget*>(FindControl(sections, CSectionsDialog::kSectionList)), 0);
    QListWidget* titles = sections->TitleList();
    // The titles may arrive after the click on the section, and clicking a row needs one to exist.
    ASSERT_TRUE(testing_support::WaitUntil([titles] { return titles->count() > 0; }));
    ClickRow(titles, 0);
    QPointer<CArticleView> article = WaitForScreen<CArticleView>();
    ASSERT_FALSE(article.isNull());
    Settle();

    CArticleDoc* document = article->GetDocument();
    ASSERT_FALSE(document->FigureLines().empty()) << document->ArticleName().toStdString();
    const uint16_t line = document->FigureLines().front();
    article->GoToLine(line, false);
    // The line is painted at its new place before its link range is read and used for the click.
    article->viewport()->repaint();
    CArticleLine* shown = document->GetLine(line);
    ASSERT_NE(shown, nullptr);
    ASSERT_LT(shown->linkStartX, shown->linkEndX);
    // Aims 2 pixels inside the link's left end and the row's top.
    QTest::mouseClick(article->viewport(), Qt::LeftButton, {},
                      QPoint(shown->linkStartX + 2, article->layout().RowTop(line) + 2));
    Settle();
    QPointer<CFigureFrame> figures = GetFigureFrame();
    // Any message boxes are printed on failure, as they may say why no window opened.
    ASSERT_FALSE(figures.isNull()) << BoxTexts().join(u'|').toStdString();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    ASSERT_NE(figures->RasterView(), nullptr);
    EXPECT_TRUE(figures->RasterView()->HasImage());
    EXPECT_EQ(figures->FigureBar()->SecondCaption(), u"FIGURE 1");
    EXPECT_TRUE(figures->windowTitle().startsWith(u"Varokin for Windows Fig. 1 of "));
    EXPECT_EQ(figures->PaneText(0), u" 1995 ");
    EXPECT_NE(figures->FigureMenu(), nullptr) << "the main window has a menu";

    // Leaving the article screen closes the figure window opened from it.
    platform::PostCommand(&frame, kCmdPreviousScreen);
    ASSERT_FALSE(QPointer<CSectionsDialog>(WaitForScreen<CSectionsDialog>()).isNull());
    Settle();
    // Both are checked: the window object must be gone, and the global access to it must no longer
    // return it.
    EXPECT_TRUE(figures.isNull());
    EXPECT_EQ(GetFigureFrame(), nullptr);
}

}  // namespace
