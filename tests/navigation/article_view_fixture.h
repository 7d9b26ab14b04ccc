// An article screen without the frame: a document on the fake disc library, the article tool bar
// and the view, made and opened as the main frame makes them, over a title list of the navigation
// state whose entry i names the article file "ART<i>.A".
#pragma once

#include <QApplication>
#include <QScrollBar>
#include <cstring>
#include <memory>

#include "article_fixture.h"
#include "data/navigation_state.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_markers.h"
#include "documents/article/article_set.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/article_view.h"

class ArticleViewFixture : public ArticleFixture {
protected:
    static constexpr int kIndexRecordLength = 64;

    void SetUp() override {
        ArticleFixture::SetUp();
        SetVehicleDataDir("C:\\DATA");
        SetCurrentArticleIndex(0);
        FreeArticleMarkers();
        GetArticleMarkers();
    }
    void TearDown() override {
        view.reset();
        bar.reset();
        document.reset();
        g_pArticleList.clear();
        g_navigationState.titleCount = 0;
        FreeArticleMarkers();
        ArticleFixture::TearDown();
    }

    static QString FileName(int index) { return QStringLiteral("ART%1.A").arg(index); }

    void SetTitles(const QStringList& titles) {
        g_pArticleList.clear();
        QByteArray index;
        for (int i = 0; i < titles.size(); ++i) {
            ArticleTitleEntry entry;
            const QByteArray title = titles[i].toLatin1();
            std::memcpy(entry.title.data(), title.constData(),
                        size_t(qMin<qsizetype>(title.size(), kArticleTitleLength)));
            entry.articleNumber = uint32_t(i + 1);
            g_pArticleList.push_back(entry);
            index += FileName(i).toLatin1().leftJustified(kIndexRecordLength, '\0');
        }
        g_navigationState.titleCount = uint16_t(titles.size());
        g_navigationState.listMode = kListArticles;
        ASSERT_TRUE(testing_support::WriteFile(home + "/c/DATA/INDEX3A.IDX", index));
    }

    // Opens entry `index` of the title list (or a single article) in a view whose rows area is
    // `rows` lines high.
    void Open(int index, const QString& title, int rows = 20, bool single = false) {
        SetCurrentArticleIndex(int16_t(index));
        document = std::make_unique<CArticleDoc>(FileName(index), Discs());
        ASSERT_EQ(document->OpenState(), kArticleOpen);
        bar = std::make_unique<ArticleToolBar>(nullptr);
        view = std::make_unique<CArticleView>(document.get());
        view->SetToolBar(bar.get());
        view->show();
        const CArticleLocator locator(FileName(index), 0, int16_t(index), title, 0, {}, 0, single);
        ASSERT_TRUE(view->OpenArticle(locator, false));
        const int lineHeight = view->layout().lineHeight();
        view->resize(640, rows * lineHeight + 3);
        ASSERT_TRUE(
            testing_support::WaitUntil([&] { return view->viewport()->height() == rows * lineHeight + 3; }));
        ASSERT_EQ(view->layout().visibleLines(), std::min<int>(rows, document->LineCount()));
    }

    uint16_t Top() const { return view->layout().topLine(); }

    std::unique_ptr<CArticleDoc> document;
    std::unique_ptr<ArticleToolBar> bar;
    std::unique_ptr<CArticleView> view;
};
