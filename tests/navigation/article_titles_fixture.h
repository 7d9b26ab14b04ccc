// Articles over a title list of the navigation state whose entry i names the article file "ART<i>.A"
// through INDEX3A.IDX of the vehicle data directory C:\DATA.
#pragma once

#include <QStringList>
#include <cstring>

#include "article_fixture.h"
#include "data/navigation_state.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "documents/article/article_set.h"

// Keeps the title list and the index file in step: title i and record i of the file describe the
// same article.
class ArticleTitlesFixture : public ArticleFixture {
protected:
    static constexpr int kIndexRecordLength = 64;

    void SetUp() override {
        ArticleFixture::SetUp();
        SetVehicleDataDir("C:\\DATA");
        SetCurrentArticleIndex(0);
    }
    void TearDown() override {
        // The list and the navigation state are globals and outlive the test, so they are emptied
        // for the next one.
        g_pArticleList.clear();
        g_navigationState.titleCount = 0;
        ArticleFixture::TearDown();
    }

    static QString FileName(int index) { return QStringLiteral("ART%1.A").arg(index); }

    void SetTitles(const QStringList& titles) {
        g_pArticleList.clear();
        QByteArray index;
        for (int i = 0; i < titles.size(); ++i) {
            ArticleTitleEntry entry;
            const QByteArray title = titles[i].toLatin1();
            // Copies at most kArticleTitleLength bytes; a longer title is cut and gets no closing
            // zero.
            std::memcpy(entry.title.data(), title.constData(),
                        size_t(qMin<qsizetype>(title.size(), kArticleTitleLength)));
            entry.articleNumber = uint32_t(i + 1);
            g_pArticleList.push_back(entry);
            // Padding to the fixed length puts record i at byte i * 64, so ART2.A starts at byte
            // 128.
            index += FileName(i).toLatin1().leftJustified(kIndexRecordLength, '\0');
        }
        g_navigationState.titleCount = uint16_t(titles.size());
        g_navigationState.listMode = kListArticles;
        // A failed ASSERT leaves only this function; the calling test runs on.
        ASSERT_TRUE(testing_support::WriteFile(home + "/c/DATA/INDEX3A.IDX", index));
    }
};
