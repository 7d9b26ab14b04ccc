/*
 * Checks that looking for a phrase in an article without opening it gives the verdict that opening
 * and searching the article gives. One test writes the same article to disk and runs both ways
 * over it; others damage or withhold the file, to fix which outcomes are left to the ordinary open
 * and which are reported at once. The last two run a search across a title list, where articles
 * passed over must leave the same traces as opened ones: the count of viewed articles, the message
 * boxes and the place returned to.
 */
#include <QByteArray>

#include "article_fixture.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_search.h"
#include "search_fixture.h"

namespace {

using Probe = CArticleDoc::PhraseProbe;
using ArticleProbeTest = ArticleFixture;
using SearchAllProbeTest = SearchFixture;

struct ProbeCase {
    const char* name;
    ArticleBuilder article;
    bool compressed;
    QByteArray phrase;
    bool found;
};

ArticleBuilder WithLine(int before, const QByteArray& text, uint8_t type = kTextLine) {
    ArticleBuilder article;
    article.AddLines(before, "Line ");
    article.AddLine(text, type);
    article.AddLines(3, "Line ");
    return article;
}

// The file name and the shown text are separate fields of the record, so a case can put the phrase
// in one of them and leave the other without it.
ArticleBuilder WithFigure(const QByteArray& fileName) {
    ArticleBuilder article;
    article.AddLines(5, "Line ");
    article.AddNamedLine(kFigureLine, fileName, "Figure 1");
    return article;
}

// The article searched in memory must answer as the search of the opened article does.
TEST_F(ArticleProbeTest, AgreesWithTheSearchOfTheOpenedArticle) {
    const std::vector<ProbeCase> cases = {
        {"absent", WithLine(40, "the valve"), false, "needle", false},
        {"compressed, past the first page, any case", WithLine(60, "the Needle valve"), true, "nEEDLE", true},
        {"split by a switch",
         WithLine(3,
                  "ne\xF5\x01\x40"
                  "edle"),
         true, "needle", true},
        {"inside a run",
         WithLine(3,
                  "a\xF4.\x05"
                  "b"),
         false, "a....", true},
        {"the first line's own record", WithLine(0, "needle first"), false, "needle", true},
        {"behind the bytes a search reads", WithLine(2, QByteArray(300, 'x') + "needle"), false, "needle",
         false},
        {"a figure line's file name", WithFigure("NEEDLE  .TIF"), true, "needle", false},
        {"a figure line's text", WithFigure("PUMP    .TIF"), true, "figure 1", true},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an article left by an earlier case in the other storage form could be
        // found in place of the one written next.
        QDir(home + "/c/TEXT").removeRecursively();
        if (c.compressed)
            PutCompressed("ART0", c.article);
        else
            PutPlain("ART0", c.article);
        // The probe takes the phrase already in capitals, so "nEEDLE" goes in as "NEEDLE", while
        // CArticleSearch below gets it as typed.
        const QByteArray upper = UpperAsciiLetters(c.phrase);

        CArticleDoc probed(Discs());
        const int viewed = shell.viewed;
        EXPECT_EQ(probed.ProbeForPhrase("ART0.A", upper), c.found ? Probe::kOpenToSearch : Probe::kAbsent);
        EXPECT_EQ(shell.viewed - viewed, c.found ? 0 : 1);  // passed over, the article counts as seen
        // Even when the phrase is found the probe leaves the document closed; opening it remains a
        // separate step.
        EXPECT_EQ(probed.OpenState(), kArticleNotOpen);

        CArticleDoc opened("ART0.A", Discs());
        ASSERT_EQ(opened.OpenState(), kArticleOpen);
        CArticleSearch search(c.phrase, &opened);
        EXPECT_EQ(search.FindNext(), c.found);
    }
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(ArticleProbeTest, LeavesWhatOnlyAnOpenCanJudgeToTheOpen) {
    // Not a record file: the ordinary open reports it.
    ASSERT_TRUE(testing_support::WriteFile(ArticleFolder("ART0") + "ART0.vy2", QByteArray(4096, 'z')));
    // One document serves both probes, so the first unreadable article must not spoil it for the
    // next.
    CArticleDoc damaged(Discs());
    EXPECT_EQ(damaged.ProbeForPhrase("ART0.A", "NEEDLE"), Probe::kOpenToSearch);
    EXPECT_TRUE(Boxes().isEmpty());

    // A stream that does not expand.
    ASSERT_TRUE(testing_support::WriteFile(ArticleFolder("ART1") + "ART1.vyz", QByteArray(64, '\x7F')));
    EXPECT_EQ(damaged.ProbeForPhrase("ART1.A", "NEEDLE"), Probe::kOpenToSearch);
    EXPECT_TRUE(Boxes().isEmpty());
    // Neither article is counted here, because the probe has not passed over them: the open still
    // has to decide.
    EXPECT_EQ(shell.viewed, 0);
}

TEST_F(ArticleProbeTest, AFailedLookForTheFileIsReportedAsAnOpenReportsIt) {
    CArticleDoc missing(Discs());
    EXPECT_EQ(missing.ProbeForPhrase("ART5.A", "NEEDLE"), Probe::kFailed);
    EXPECT_EQ(Boxes().size(), 1);
    EXPECT_EQ(missing.OpenState(), kArticleNotOpen);

    PutPlain("ART0", Lines(5, "Line"));
    // The file exists this time, so the failure comes from the refused disc alone, and the open
    // state must tell this from a missing file.
    discs.productDiscAnswer = kDiscRefused;
    EXPECT_EQ(missing.ProbeForPhrase("ART0.A", "NEEDLE"), Probe::kFailed);
    EXPECT_EQ(missing.OpenState(), kArticleDiscRefused);
    EXPECT_EQ(shell.viewed, 0);
}

// Articles passed over in memory still count as viewed, and a damaged one still ends the search
// with its report and the screen left.
TEST_F(SearchAllProbeTest, PassesOverArticlesAsOpeningThemWould) {
    SetTitles({"First", "Second", "Third", "Fourth"});
    PutPlain("ART0", Lines(30, "First"));
    PutCompressed("ART1", Lines(30, "Second"));
    PutCompressed("ART2", Lines(30, "Third"));
    ASSERT_TRUE(testing_support::WriteFile(ArticleFolder("ART3") + "ART3.vy2", QByteArray(4096, 'z')));
    Open(0, "First", 10);
    SetPhrases({"needle"});

    // Three titles: the search ends at the damaged fourth.
    view->GetArticleSet()->SetSearchAll(true);
    const int viewed = shell.viewed;
    ASSERT_TRUE(SearchAgain());
    // ART1 and ART2 are the two; the damaged ART3 adds nothing to the count.
    EXPECT_EQ(shell.viewed - viewed, 2);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_NE(Boxes().front(), "The search item was not found.");
    ASSERT_FALSE(shell.commands.isEmpty());
    EXPECT_EQ(shell.commands.back(), 716u);  // Previous Screen
}

TEST_F(SearchAllProbeTest, AnAbsentPhraseComesBackToTheFirstArticle) {
    SetTitles({"First", "Second", "Third"});
    PutPlain("ART0", Lines(30, "First"));
    PutCompressed("ART1", Lines(30, "Second"));
    PutCompressed("ART2", Lines(30, "Third"));
    Open(0, "First", 10);
    view->GoToLine(12, false);
    SetPhrases({"needle"});
    view->GetArticleSet()->SetSearchAll(true);
    const int viewed = shell.viewed;
    ASSERT_TRUE(SearchAgain());
    EXPECT_EQ(shell.viewed - viewed, 3);  // two passed over, and the first opened again
    EXPECT_EQ(Shown(), QStringList{"The search item was not found."});
    EXPECT_EQ(document->ArticleName(), "ART0.A");
    EXPECT_EQ(document->OpenState(), kArticleOpen);
    EXPECT_TRUE(view->layout().IsLineShown(12));
    // The flag was set before the search, so the search itself must have cleared it on ending.
    EXPECT_FALSE(view->GetArticleSet()->IsSearchAll());
}

}  // namespace
