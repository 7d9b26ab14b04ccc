// Links in the running program on the sample discs: three links followed by clicks and Back to
// each place, Home to the origin, a link to a place in the same article, and the tool-bar layouts
// that go with them.
#include <QFile>
#include <QPointer>

#include "article_frame_fixture.h"
#include "documents/article/article_history.h"
#include "documents/article/article_records.h"
#include "documents/article/article_set.h"
#include "documents/article/hyperlink.h"
#include "shared/tool_bar_ex.h"

namespace {

using namespace shell;

class LinkFrameTest : public ArticleFrameFixture {
protected:
    // The first link line whose text holds the words, searched from the top of the article.
    static uint16_t FindLinkLine(CArticleView* view, const QByteArray& words) {
        CArticleDoc* doc = view->GetDocument();
        for (uint16_t line = 1; line <= doc->LineCount(); ++line) {
            QByteArray record;
            if (doc->ReadLineRecord(line, &record) && record.size() > 1 && uint8_t(record[1]) == kLinkLine &&
                record.contains(words))
                return line;
        }
        return 0;
    }

    // Brings the line into view and clicks the middle of its link part.
    static void ClickLink(CArticleView* view, uint16_t line) {
        view->GoToLine(line, false);
        ASSERT_TRUE(testing_support::WaitUntil([&] {
            QApplication::processEvents();
            CArticleLine* shown = view->GetDocument()->GetLine(line);
            return shown && shown->linkEndX > shown->linkStartX;
        }));
        CArticleLine* shown = view->GetDocument()->GetLine(line);
        const QPoint at((shown->linkStartX + shown->linkEndX) / 2,
                        view->layout().RowTop(line) + view->layout().lineHeight() / 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    bool ButtonShown(unsigned command) const {
        QAction* action = Frame().ToolbarButton(command);
        return action && action->isVisible();
    }

    QString File() const { return cRoot + "/ZOV/HYPERLNK.FLE"; }
};

TEST_F(LinkFrameTest, ThreeLinksFollowedAndBackToEachPlace) {
    CArticleView* a = ToArticle();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->GetDocument()->ArticleName().left(8), "HBR10041");
    const uint16_t linkA = FindLinkLine(a, "CYLINDER HEAD BOLTS");
    ASSERT_GT(linkA, 0);
    ClickLink(a, linkA);

    CArticleView* b = WaitForNewArticle(a);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetDocument()->ArticleName(), "HBR10042.A");
    EXPECT_TRUE(b->IsLineShown(b->GetDocument()->HeadingLines().front()));
    // Back and Home stand in place of Previous Screen; stepping across articles is off.
    EXPECT_TRUE(ButtonShown(kCmdLinkBack));
    EXPECT_TRUE(ButtonShown(kCmdLinkOriginal));
    EXPECT_FALSE(ButtonShown(kCmdPreviousScreen));
    EXPECT_FALSE(b->GetArticleSet()->IsSearchAllAllowed());
    const uint16_t linkB = FindLinkLine(b, "FLOW CHART");
    ASSERT_GT(linkB, 0);
    ClickLink(b, linkB);

    CArticleView* c = WaitForNewArticle(b);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetDocument()->ArticleName(), "HBR20011.A");
    uint16_t flowChart = 0;
    for (uint16_t heading : c->GetDocument()->HeadingLines()) {
        QByteArray record;
        if (c->GetDocument()->ReadLineRecord(heading, &record) && record.contains("FLOW CHART"))
            flowChart = heading;
    }
    ASSERT_GT(flowChart, 0);
    EXPECT_TRUE(c->IsLineShown(flowChart));  // a kind P link hides its target text and finds it
    const uint16_t linkC = FindLinkLine(c, "CHARGING SYSTEM");
    ASSERT_GT(linkC, 0);
    ClickLink(c, linkC);

    CArticleView* d = WaitForNewArticle(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetDocument()->ArticleName(), "HBR30021.A");
    // The back-stack lies in the workstation directory, here the program's.
    EXPECT_EQ(testing_support::ReadFile(File()).size(), 3 * 105);

    platform::PostCommand(&Frame(), kCmdLinkBack);
    CArticleView* backC = WaitForNewArticle(d);
    ASSERT_NE(backC, nullptr);
    EXPECT_EQ(backC->GetDocument()->ArticleName(), "HBR20011.A");
    EXPECT_TRUE(backC->IsLineShown(linkC));
    EXPECT_NE(GetHyperlink(), nullptr);

    platform::PostCommand(&Frame(), kCmdLinkBack);
    CArticleView* backB = WaitForNewArticle(backC);
    ASSERT_NE(backB, nullptr);
    EXPECT_EQ(backB->GetDocument()->ArticleName(), "HBR10042.A");
    EXPECT_TRUE(backB->IsLineShown(linkB));

    platform::PostCommand(&Frame(), kCmdLinkBack);
    CArticleView* backA = WaitForNewArticle(backB);
    ASSERT_NE(backA, nullptr);
    EXPECT_EQ(backA->GetDocument()->ArticleName().left(8), "HBR10041");
    EXPECT_TRUE(backA->IsLineShown(linkA));
    // The origin again with its title-list place: the ordinary layout, and the link object gone.
    EXPECT_EQ(GetHyperlink(), nullptr);
    EXPECT_FALSE(QFile::exists(File()));
    EXPECT_TRUE(ButtonShown(kCmdPreviousScreen));
    EXPECT_FALSE(ButtonShown(kCmdLinkBack));
    EXPECT_TRUE(backA->GetArticleSet()->IsSearchAllAllowed());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

// Style 1 of the shared INI puts Back and Home after the gap, beside Previous Screen, both when a
// link is followed and when the chain is walked back.
TEST_F(LinkFrameTest, TheSharedIniPutsTheLinkButtonsAtTheEnd) {
    Ini(kSharedIni, "ToolBar", "HyperlinkStyle", "1");
    CArticleView* a = ToArticle();
    ASSERT_NE(a, nullptr);
    const uint16_t linkA = FindLinkLine(a, "CYLINDER HEAD BOLTS");
    ASSERT_GT(linkA, 0);
    ClickLink(a, linkA);
    CArticleView* b = WaitForNewArticle(a);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(ButtonShown(kCmdPreviousScreen));
    EXPECT_TRUE(ButtonShown(kCmdLinkBack));
    const uint16_t linkB = FindLinkLine(b, "FLOW CHART");
    ASSERT_GT(linkB, 0);
    ClickLink(b, linkB);
    CArticleView* c = WaitForNewArticle(b);
    ASSERT_NE(c, nullptr);

    platform::PostCommand(&Frame(), kCmdLinkBack);
    ASSERT_NE(WaitForNewArticle(c), nullptr);
    EXPECT_NE(GetHyperlink(), nullptr);
    EXPECT_TRUE(ButtonShown(kCmdPreviousScreen));
    EXPECT_TRUE(ButtonShown(kCmdLinkBack));
    EXPECT_TRUE(ButtonShown(kCmdLinkOriginal));
}

TEST_F(LinkFrameTest, HomeAfterTwoLinksAndALinkIntoTheSameArticle) {
    CArticleView* a = ToArticle();
    ASSERT_NE(a, nullptr);
    // "Back to the removal steps of this article": a new screen on the same article, at REMOVAL.
    const uint16_t same = FindLinkLine(a, "the removal steps");
    ASSERT_GT(same, 0);
    ClickLink(a, same);
    CArticleView* again = WaitForNewArticle(a);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetDocument()->ArticleName().left(8), "HBR10041");
    uint16_t removal = 0;
    ASSERT_TRUE(again->GetDocument()->FindLinkTarget(GetHyperlink()->GetTarget(), &removal));
    QByteArray record;
    ASSERT_TRUE(again->GetDocument()->ReadLineRecord(removal, &record));
    EXPECT_TRUE(record.contains("REMOVAL")) << record.toStdString();
    EXPECT_EQ(again->layout().topLine(), std::min(removal, again->layout().maxTopLine()));

    const uint16_t toPump = FindLinkLine(again, "FUEL PUMP");
    ASSERT_GT(toPump, 0);
    ClickLink(again, toPump);
    CArticleView* pump = WaitForNewArticle(again);
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->GetDocument()->ArticleName(), "HBR20011.A");

    platform::PostCommand(&Frame(), kCmdLinkOriginal);
    CArticleView* origin = WaitForNewArticle(pump);
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->GetDocument()->ArticleName().left(8), "HBR10041");
    EXPECT_TRUE(origin->IsLineShown(same));
    EXPECT_EQ(GetHyperlink(), nullptr);
    EXPECT_FALSE(QFile::exists(File()));
    EXPECT_TRUE(ButtonShown(kCmdPreviousScreen));
}

TEST_F(LinkFrameTest, HomeScreenDropsTheLinks) {
    CArticleView* a = ToArticle();
    ASSERT_NE(a, nullptr);
    ClickLink(a, FindLinkLine(a, "TORQUE-TO-YIELD"));
    CArticleView* b = WaitForNewArticle(a);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetDocument()->ArticleName(), "HBR10042.A");
    // A kind N link names an anchor line.
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    ASSERT_NE(GetHyperlink(), nullptr);
    EXPECT_EQ(GetHyperlink()->GetDepth(), 1);
    EXPECT_EQ(GetHyperlink()->GetTarget().GetText(), "TORQUE-TO-YIELD BOLTS");
    uint16_t anchor = 0;
    ASSERT_TRUE(b->GetDocument()->FindLinkTarget(GetHyperlink()->GetTarget(), &anchor));
    QByteArray record;
    ASSERT_TRUE(b->GetDocument()->ReadLineRecord(anchor, &record));
    EXPECT_TRUE(record.contains("TORQUE-TO-YIELD BOLTS:")) << record.toStdString();
    EXPECT_TRUE(b->IsLineShown(anchor));
    ASSERT_NE(GetHyperlink(), nullptr);
    platform::PostCommand(&Frame(), kCmdHome);
    ASSERT_TRUE(testing_support::WaitUntil([this] { return Frame().CurrentScreen() == nullptr; }));
    EXPECT_EQ(GetHyperlink(), nullptr);
    EXPECT_FALSE(QFile::exists(File()));
}

// An article reopened from the history starts without the links of the article before it.
TEST_F(LinkFrameTest, AHistoryEntryDropsTheLinks) {
    CArticleView* a = ToArticle();
    ASSERT_NE(a, nullptr);
    ClickLink(a, FindLinkLine(a, "TORQUE-TO-YIELD"));
    CArticleView* b = WaitForNewArticle(a);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(GetHyperlink(), nullptr);
    ASSERT_GE(GetHistoryCount(), 1);
    platform::PostCommand(&Frame(), kCmdFirstArticleHistory);
    CArticleView* c = WaitForNewArticle(b);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(GetHyperlink(), nullptr);
    EXPECT_FALSE(QFile::exists(File()));
    EXPECT_FALSE(ButtonShown(kCmdLinkBack));
}

}  // namespace
