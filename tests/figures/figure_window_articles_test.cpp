// The figure window when the article screen moves to another article of its title list: Previous
// and Next Article close it, a search across the list keeps it only while the article shown is the
// one its figure belongs to, and the Searching box holds it back as it holds back the view.
#include <QPushButton>
#include <cstring>

#include "data/navigation_state.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "documents/article/abort_search.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_set.h"
#include "figure_window_fixture.h"

namespace {

constexpr int kIndexRecordLength = 64;

class FigureWindowArticlesTest : public FigureWindowFixture {
protected:
    void TearDown() override {
        g_pArticleList.clear();
        g_navigationState.titleCount = 0;
        FigureWindowFixture::TearDown();
    }

    static QString Name(int index) { return QStringLiteral("ART0000%1.VY2").arg(index + 1); }

    // Article i of the title list holds a figure line on line 4; its other lines hold `words`.
    void PutArticles(const QList<QByteArray>& words) {
        QByteArray index;
        g_pArticleList.clear();
        for (int i = 0; i < words.size(); ++i) {
            ArticleBuilder article;
            article.AddLines(3, words[i] + " ");
            figureLine = article.AddNamedLine(kFigureLine, "A123.VY4", FigureText("HEAD", "FIGURE 1"));
            article.AddLines(6, words[i] + " ");
            article.AddFigure(figureLine);
            const QString stem = Name(i).left(8);
            ASSERT_TRUE(article.Write(
                real(QStringLiteral("TEXT/%1/%2/").arg(stem.right(1), stem.mid(6, 1)) + Name(i))));
            ArticleTitleEntry entry;
            const QByteArray title = "Title " + QByteArray::number(i);
            std::memcpy(entry.title.data(), title.constData(), size_t(title.size()));
            entry.articleNumber = uint32_t(i + 1);
            g_pArticleList.push_back(entry);
            index += Name(i).toLatin1().leftJustified(kIndexRecordLength, '\0');
        }
        put(QStringLiteral("DATA/INDEX3A.IDX"), index);
        SetVehicleDataDir(QStringLiteral("C:\\DATA"));
        g_navigationState.titleCount = uint16_t(words.size());
        g_navigationState.listMode = kListArticles;
        PutFigure("A123.VY4", QImage(64, 64, QImage::Format_Mono));
    }

    // Opens title `index` of the list as the main frame does, and the figure of its figure line.
    void OpenTitle(int index) {
        SetCurrentArticleIndex(int16_t(index));
        document = std::make_unique<CArticleDoc>(Name(index), std::make_unique<TestArticleDiscs>());
        ASSERT_EQ(document->OpenState(), kArticleOpen) << boxes().join(u'|').toStdString();
        view = std::make_unique<CArticleView>(document.get(), &shell.main);
        view->resize(600, 400);
        view->show();
        const CArticleLocator locator(Name(index), 0, int16_t(index), QStringLiteral("Title %1").arg(index),
                                      0, {}, 0, false);
        ASSERT_TRUE(view->OpenArticle(locator, false));
        ASSERT_EQ(Open(figureLine), 1);
        ASSERT_NE(Frame(), nullptr);
    }

    // Search Next for the phrase across the list, from the top of the article shown.
    void SearchAll(const QString& phrase) {
        ASSERT_TRUE(platform::WriteProfileString(GetSharedIniPath(), QStringLiteral("ArticleSearch"),
                                                 QStringLiteral("phrase0"), phrase));
        view->GetArticleSet()->SetSearchAll(true);
        view->OnSearchAgain();
        ASSERT_TRUE(testing_support::WaitUntil([this] { return !view->IsSearching(); }, 20000));
        Settle();
    }

    int figureLine = 0;
};

TEST_F(FigureWindowArticlesTest, PreviousAndNextArticleCloseTheFigureWindow) {
    PutArticles({"Alpha", "Beta"});
    OpenTitle(0);
    view->OnNextArticle();
    EXPECT_EQ(document->ArticleName(), Name(1));
    EXPECT_EQ(Frame(), nullptr);
    ASSERT_EQ(Open(figureLine), 1);
    view->OnPreviousArticle();
    EXPECT_EQ(document->ArticleName(), Name(0));
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(FigureWindowArticlesTest, ASearchAcrossTheListKeepsTheFigureWindowOnlyAtItsArticle) {
    PutArticles({"Alpha", "Beta"});
    OpenTitle(0);
    // Found nowhere: the search comes back to the article of the figure, which stays.
    SearchAll(QStringLiteral("Gamma"));
    EXPECT_EQ(document->ArticleName(), Name(0));
    EXPECT_NE(Frame(), nullptr);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().trimmed(), QStringLiteral("The search item was not found."));
    // Found in the next article: that article is shown, and the figure of the first one goes.
    SearchAll(QStringLiteral("Beta"));
    EXPECT_EQ(document->ArticleName(), Name(1));
    EXPECT_TRUE(view->IsHitShown());
    EXPECT_EQ(Frame(), nullptr);
}

TEST_F(FigureWindowArticlesTest, TheSearchingBoxHoldsBackTheFigureWindowUntilItGoes) {
    PutArticles({"Alpha"});
    OpenTitle(0);
    QPointer<QWidget> figures = Frame();
    auto box = std::make_unique<CAbortSearch>(view.get());
    EXPECT_FALSE(figures->isEnabled());
    EXPECT_FALSE(view->isEnabled());
    box->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    EXPECT_TRUE(box->IsAborted());
    EXPECT_TRUE(figures->isEnabled());
    // A box that goes without Cancel gives the windows back as well.
    box.reset();
    box = std::make_unique<CAbortSearch>(view.get());
    EXPECT_FALSE(figures->isEnabled());
    box.reset();
    EXPECT_TRUE(figures->isEnabled());
    EXPECT_TRUE(view->isEnabled());
}

}  // namespace
