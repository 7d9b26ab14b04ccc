// Article screens for the search tests: the view fixture of the navigation tests with the product
// library loaded, so that the shared INI (C:\WINDOWS\KALTO.INI) holds the phrase history and the
// article history.
#pragma once

#include <QApplication>
#include <QFile>

#include "article_view_fixture.h"
#include "platform/string_table.h"

class SearchFixture : public ArticleViewFixture {
protected:
    void SetUp() override {
        ArticleViewFixture::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOV_BIN_DIR "/RVKRES.DLL"), home + "/c/ZOV/RVKRES.DLL"));
        SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\RVKRES.DLL")));
        ASSERT_NE(ProductLibrary(), nullptr);
        sharedIni = GetSharedIniPath();
        ASSERT_EQ(sharedIni, QStringLiteral("C:\\WINDOWS\\KALTO.INI"));
    }
    void TearDown() override {
        ArticleViewFixture::TearDown();
        SetProductLibrary(nullptr);
    }

    void SetPhrases(const QStringList& phrases) {
        for (int i = 0; i < phrases.size(); ++i)
            ASSERT_TRUE(platform::WriteProfileString(sharedIni, "ArticleSearch",
                                                     QStringLiteral("phrase%1").arg(i), phrases[i]));
    }

    // Runs Search Next and waits for the search to end.
    bool SearchAgain() {
        view->OnSearchAgain();
        return testing_support::WaitUntil([this] { return !view->IsSearching(); }, 20000);
    }

    // The texts of the boxes shown, without the line end of the brief ones.
    static QStringList Shown() {
        QStringList texts;
        for (const QString& text : Boxes())
            texts << text.trimmed();
        return texts;
    }

    QString sharedIni;
};
