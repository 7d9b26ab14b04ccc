/*
 * Exercises the article set, which keeps two places in the title list: a locator for the article
 * on screen and a cursor that steps and searches move. Stepping passes over carburettor titles,
 * while searching visits them and leaves the locator alone until the cursor is committed. The
 * fixture supplies the title list and index file that turn an index into a title and a file name,
 * so SetTitles has to run before a set is used. The last test joins a set to a real document and
 * opens its neighbours.
 */
#include "documents/article/article_set.h"

#include "article_titles_fixture.h"
#include "documents/article/article_doc.h"

namespace {

// Article sets over the title list.
class ArticleSetTest : public ArticleTitlesFixture {
protected:
    static CArticleLocator Locator(int index, const QString& title = "Title") {
        return CArticleLocator(FileName(index), 0, int16_t(index), title, 0, {}, 0, false);
    }
};

TEST(ArticleLocator, TitleTests) {
    const CArticleLocator locator("ABC.A", 7, 3, "Brakes", 0x12345678, "Link", 'N', true);
    // The go-to mark is set on the copy, since the original is const; it has to be off until then.
    CArticleLocator copy = locator;
    EXPECT_EQ(copy.GetFileName(), "ABC.A");
    EXPECT_EQ(copy.GetLine(), 7);
    EXPECT_EQ(copy.GetListIndex(), 3);
    EXPECT_EQ(copy.GetTitle(), "Brakes");
    EXPECT_EQ(copy.GetPosition(), 0x12345678u);
    EXPECT_EQ(copy.GetText(), "Link");
    EXPECT_EQ(copy.GetLinkKind(), 'N');
    EXPECT_TRUE(copy.IsSingleArticle());
    EXPECT_FALSE(copy.IsGoToPosition());
    copy.SetGoToPosition();
    EXPECT_TRUE(copy.IsGoToPosition());

    // The whole title has to match, with case ignored; a longer title such as TOP TEN ITEMS does
    // not count.
    for (const char* title : {"TOP TEN", "top ten", "Top Ten"})
        EXPECT_TRUE(IsTopTenArticle(CArticleLocator("A.A", 0, 0, title, 0, {}, 0, false))) << title;
    for (const char* title : {"TOP TEN ITEMS", "TOP", ""})
        EXPECT_FALSE(IsTopTenArticle(CArticleLocator("A.A", 0, 0, title, 0, {}, 0, false))) << title;
    // Here the start of the title decides, again without regard to case. GM CARBURETOR shares only
    // GM CARB with the prefix and fails, as does a title with a leading blank.
    for (const char* title : {"gm carb spec", "GM CARB SPEC 1978 4-BARREL"})
        EXPECT_TRUE(IsCarburettorTitle(title)) << title;
    for (const char* title : {"GM CARB", "GM CARBURETOR", " GM CARB SPEC", ""})
        EXPECT_FALSE(IsCarburettorTitle(title)) << title;
}

TEST_F(ArticleSetTest, AStepAcrossArticlesIsAllowedOnlyForListTitles) {
    SetTitles({"A", "B", "C"});
    SetCurrentArticleIndex(1);
    const CArticleSet set(Locator(1, "Brakes"), false, CurrentArticleIndex());
    EXPECT_EQ(set.GetLocator().GetLine(), 1);
    EXPECT_EQ(set.GetLocator().GetListIndex(), 1);
    EXPECT_EQ(set.GetCurrentTitle(), "Brakes");
    EXPECT_EQ(set.GetCurrentFileName(), "ART1.A");
    EXPECT_TRUE(set.IsSearchAllAllowed());

    struct Case {
        const char* what;
        CArticleLocator locator;
        bool byLink;
    };
    // Each row has one reason to refuse the step, so a lost check shows up under its own name.
    const Case refused[] = {
        {"single", CArticleLocator("ART1.A", 0, 1, "Index", 0, {}, 0, true), false},
        {"carburettor", Locator(1, "GM CARB SPEC 7"), false},
        {"link", Locator(1), true},
        {"top ten", Locator(1, "TOP TEN"), false},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(CArticleSet(c.locator, c.byLink, 1).IsSearchAllAllowed()) << c.what;
}

TEST_F(ArticleSetTest, FirstAndLastArticlesLookPastCarburettorTitlesAtTheEnds) {
    struct Case {
        QStringList titles;
        int index;
        bool first;
        bool last;
    };
    // One carburettor title at an end is looked past, so index 1 counts as first when title 0 is
    // such a title. With two of them in front, index 2 does not count as first, although no
    // ordinary title comes before it.
    const Case cases[] = {
        {{"Only"}, 0, true, true},
        {{"A", "B", "C"}, 0, true, false},
        {{"A", "B", "C"}, 1, false, false},
        {{"A", "B", "C"}, 2, false, true},
        {{"GM CARB SPEC 1", "B", "C", "D"}, 1, true, false},
        {{"A", "B", "C", "GM CARB SPEC 9"}, 2, false, true},
        {{"GM CARB SPEC 1", "GM CARB SPEC 2", "C", "D"}, 2, false, false},
    };
    for (const Case& c : cases) {
        SetTitles(c.titles);
        const CArticleSet set(Locator(c.index), false, int16_t(c.index));
        EXPECT_EQ(set.IsAtFirstArticle(), c.first) << c.titles.join(",").toStdString() << " " << c.index;
        EXPECT_EQ(set.IsAtLastArticle(), c.last) << c.titles.join(",").toStdString() << " " << c.index;
    }
}

TEST_F(ArticleSetTest, StepsPassOverCarburettorTitlesAndWrap) {
    SetTitles({"A", "GM CARB SPEC 1", "GM CARB SPEC 2", "D", "E"});
    CArticleSet set(Locator(0), false, 0);
    EXPECT_TRUE(set.MoveNext());
    EXPECT_EQ(set.GetCurrentIndex(), 3);
    EXPECT_EQ(set.GetCurrentTitle(), "D");
    EXPECT_EQ(set.GetCurrentFileName(), "ART3.A");
    EXPECT_TRUE(set.MovePrevious());
    EXPECT_EQ(set.GetCurrentIndex(), 0);
    EXPECT_TRUE(set.MovePrevious());  // before the first comes the last
    EXPECT_EQ(set.GetCurrentIndex(), 4);
    EXPECT_TRUE(set.MoveNext());
    EXPECT_EQ(set.GetCurrentIndex(), 0);
    // The shell was given the target of each of the four steps, in order, and none of the titles
    // passed over.
    EXPECT_EQ(shell.pending, (QList<int>{3, 0, 4, 0}));
}

TEST_F(ArticleSetTest, AListOfNothingButCarburettorTitlesEndsTheStep) {
    SetTitles({"GM CARB SPEC 1", "GM CARB SPEC 2", "GM CARB SPEC 3"});
    CArticleSet set(Locator(1, "GM CARB SPEC 2"), false, 1);
    // The step tries 2 and 0 and comes back to 1 without finding an ordinary title. It has to give
    // up there, or it would go round for ever, and the cursor must stay where it was.
    EXPECT_FALSE(set.MoveNext());
    EXPECT_EQ(set.GetCurrentIndex(), 1);
    EXPECT_FALSE(set.MovePrevious());
    EXPECT_EQ(set.GetCurrentIndex(), 1);
    // The set still holds index 1 while the list is now empty, so a step has to cope with a title
    // count of 0.
    SetTitles({});
    EXPECT_FALSE(set.MoveNext());
}

TEST_F(ArticleSetTest, SearchStepsWrapAtTheirStart) {
    SetTitles({"A", "B", "C"});
    CArticleSet set(Locator(1), false, 1);
    // The cursor goes from 1 to 2, 0 and back to 1; reaching the locator's article again is what
    // counts as wrapped.
    set.AdvanceForSearch();
    EXPECT_FALSE(set.HasWrapped());
    EXPECT_EQ(set.GetCurrentFileName(), "ART2.A");
    set.AdvanceForSearch();
    EXPECT_EQ(set.GetCurrentIndex(), 0);
    EXPECT_EQ(set.GetCurrentFileName(), "ART0.A");
    set.AdvanceForSearch();
    EXPECT_TRUE(set.HasWrapped());
    EXPECT_EQ(set.GetLocatorFileName(), "ART1.A");  // the locator stays where the search began

    SetTitles({"Only"});
    CArticleSet one(Locator(0), false, 0);
    // With a single title the first step already leads back to the start, which ends a search at
    // once.
    one.AdvanceForSearch();
    EXPECT_TRUE(one.HasWrapped());
}

TEST_F(ArticleSetTest, CommittingTheCursorMovesTheLocator) {
    SetTitles({"A", "GM CARB SPEC 1", "C"});
    CArticleSet set(Locator(0, "A"), false, 0);
    set.RememberFigureArticle();
    EXPECT_TRUE(set.IsCursorAtFigureArticle());
    // A search step does not pass over carburettor titles, so the cursor is now on index 1 and not
    // 2.
    set.AdvanceForSearch();
    EXPECT_FALSE(set.IsCursorAtFigureArticle());
    // Committing copies the cursor's article and the given line into the locator and tells the
    // shell of the new selection.
    set.CommitCursor(12);
    EXPECT_EQ(shell.selections, QList<int>{1});
    EXPECT_EQ(set.GetLocatorFileName(), "ART1.A");
    EXPECT_EQ(set.GetLine(), 12);
    EXPECT_FALSE(set.IsSearchAllAllowed());  // now on a carburettor title
    // This moves the cursor on to index 2; the reset has to bring it back to the committed
    // article, not to the one the set began with.
    set.AdvanceForSearch();
    set.ResetCursorToLocator();
    EXPECT_EQ(set.GetCurrentIndex(), 1);
    EXPECT_EQ(set.GetCurrentTitle(), "GM CARB SPEC 1");
}

TEST_F(ArticleSetTest, PreviousAndNextArticleOpenTheNeighbours) {
    SetTitles({"Alpha", "GM CARB SPEC 1", "Gamma", "Delta"});
    // Delta, index 3, gets no file on purpose: the second step below has to fail on it.
    for (int i : {0, 1, 2})
        PutPlain(QStringLiteral("ART%1").arg(i), Lines(12, QStringLiteral("Article %1").arg(i).toLatin1()));
    CArticleDoc doc("ART0.A", Discs());
    ASSERT_EQ(doc.OpenState(), kArticleOpen);
    CArticleSet set(Locator(0, "Alpha"), false, CurrentArticleIndex());

    EXPECT_EQ(OpenAdjacentArticle(doc, set, true), AdjacentArticle::kOpened);
    EXPECT_EQ(doc.ArticleName(), "ART2.A");
    EXPECT_EQ(set.GetLocator().GetListIndex(), 2);
    EXPECT_EQ(set.GetLine(), 1);
    EXPECT_EQ(CurrentArticleIndex(), 1);  // a plain step of one
    doc.ResetCache(1);
    doc.ScrollCache(5);
    EXPECT_EQ(doc.GetLine(5)->text, "Article 2 5");

    // The next title's file is missing: the screen is left for the previous one.
    EXPECT_EQ(OpenAdjacentArticle(doc, set, true), AdjacentArticle::kPreviousScreen);
    EXPECT_EQ(doc.OpenState(), kArticleNotOpen);

    // With the product disc refused as well, the step back cannot stay among the articles and ends
    // at the home screen.
    discs.productDiscAnswer = kDiscRefused;
    EXPECT_EQ(OpenAdjacentArticle(doc, set, false), AdjacentArticle::kHomeScreen);
}

}  // namespace
