// An article screen without the frame: a document on the fake disc library, the article tool bar
// and the view, made and opened as the main frame makes them, over a title list of the navigation
// state whose entry i names the article file "ART<i>.A".
#pragma once

#include <QApplication>
#include <QScrollBar>
#include <memory>

#include "article_titles_fixture.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_markers.h"
#include "documents/article/article_set.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/article_view.h"

class ArticleViewFixture : public ArticleTitlesFixture {
protected:
    void SetUp() override {
        ArticleTitlesFixture::SetUp();
        FreeArticleMarkers();
        GetArticleMarkers();
    }
    void TearDown() override {
        view.reset();
        bar.reset();
        document.reset();
        FreeArticleMarkers();
        ArticleTitlesFixture::TearDown();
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
