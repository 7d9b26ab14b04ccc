/*
 * Exercises the article search from the inside out: matching a phrase against one line, walking an
 * article from the current line and round its end, going on through a title list, and the dialog
 * that supplies the phrases. A match is made on the text as shown, with control codes removed and
 * runs expanded, but is reported in columns of the raw line, because the hit is marked by putting
 * codes into that raw text. The tests on the view start a search and then wait for it, since it
 * proceeds in the event loop.
 */
#include "documents/article/article_search.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "documents/article/article_search_dlg.h"
#include "documents/article/search_phrases.h"
#include "search_fixture.h"

namespace {

using ArticleSearchTest = SearchFixture;

// The columns count raw bytes from 0, both ends included, and mean something only where `found` is
// true.
struct MatchCase {
    const char* name;
    QByteArray text;
    QByteArray phrase;
    int start;
    bool found;
    int startColumn;
    int endColumn;
    bool endsLine;
};

TEST(SearchMatch, FindsTheShownTextAndMapsItToRawColumns) {
    const QByteArray reverse("\xF5\x01\x40", 3);
    const QByteArray dots("\xF4.\x05", 3);
    // In "pu", three code bytes, "mp it", the p and u stand at 0 and 1 and the m and p at 5 and 6,
    // so the hit spans 0 to 6. `endsLine` goes by raw columns too: "A." on the run of dots ends at
    // column 4, the last of five bytes, and so counts as ending the line although more dots are
    // shown.
    const MatchCase cases[] = {
        {"case of a to z", "Remove the Pump now", "PUMP", 0, true, 11, 14, false},
        {"lower phrase", "REMOVE THE PUMP", "pump", 0, true, 11, 14, true},
        {"accented letters match exactly", "caf\x82", "caf\x90", 0, false, 0, 0, false},
        {"digits and signs exactly", "torque 25 N-m", "25 n-m", 0, true, 7, 12, true},
        {"a switch between the letters", "pu" + reverse + "mp it", "pump", 0, true, 0, 6, false},
        // Copies after a run's first stand at the column behind the run.
        {"inside a run of dots", "A" + dots + "B", "...B", 0, true, 4, 4, true},
        {"from a run's first copy", "A" + dots + "B", "A.", 0, true, 0, 4, true},
        {"from behind an earlier hit", "pump pump", "pump", 1, true, 5, 8, true},
        {"past the text", "pump", "pump", 5, false, 0, 0, false},
        {"no hit", "nothing here", "pump", 0, false, 0, 0, false},
    };
    // Both buffers are handed from call to call, so what a longer line left in them must not
    // affect the match of a shorter one.
    QByteArray visible;
    std::vector<int> columns;
    for (const MatchCase& c : cases) {
        SearchMatch match;
        const bool found =
            MatchSearchLine(c.text, UpperAsciiLetters(c.phrase), c.start, &match, &visible, &columns);
        EXPECT_EQ(found, c.found) << c.name;
        // Rows without a hit carry zeros as columns, which are not results to compare.
        if (!found || !c.found) continue;
        EXPECT_EQ(match.startColumn, c.startColumn) << c.name;
        EXPECT_EQ(match.endColumn, c.endColumn) << c.name;
        EXPECT_EQ(match.endsLine, c.endsLine) << c.name;
    }
}

TEST(SearchMatch, ALineThatExpandsFarBeyondTheOldMapIsSearchedWhole) {
    // Three runs of 255 dots come to 765 shown characters before the word.
    QByteArray text;
    // A run takes three raw bytes whatever its length, so the word starts at raw column 9 but at
    // shown position 765.
    for (int i = 0; i < 3; ++i)
        text += QByteArray("\xF4.\xFF", 3);
    text += "needle";
    QByteArray visible;
    std::vector<int> columns;
    SearchMatch match;
    ASSERT_TRUE(MatchSearchLine(text, "NEEDLE", 0, &match, &visible, &columns));
    EXPECT_EQ(visible.size(), 3 * 255 + 6);
    EXPECT_EQ(match.startColumn, 9);
    EXPECT_TRUE(match.endsLine);
    // A run cut short at the end of a line shows nothing and reads nothing behind it.
    EXPECT_FALSE(MatchSearchLine(QByteArray("ab\xF4", 3), "AB\xF4", 0, &match, &visible, &columns));
}

TEST_F(ArticleSearchTest, ASearchFromTheMiddleWrapsToTheTopAndStopsWhereItBegan) {
    SetTitles({"Pumps"});
    ArticleBuilder article;
    article.AddLines(3, "Line ");
    article.AddLine("the fuel pump");  // 4
    article.AddLines(5, "Line ");
    article.AddLine("pump and PUMP again");  // 10
    article.AddLines(5, "Line ");
    PutPlain("ART0", article);
    Open(0, "Pumps", 5);
    view->GoToLine(8, false);

    CArticleSearch search("Pump", document.get());
    ASSERT_TRUE(search.FindNext());
    EXPECT_EQ(search.CurrentLine(), 10);
    CSearchHit hit;
    search.FillHit(&hit);
    // The same three bytes stand before and after the hit: the first switches the display over and
    // the second switches it back.
    EXPECT_EQ(hit.GetHitText(10), QByteArray("\xF5\x01\x40pump\xF5\x01\x40 and PUMP again"));
    ASSERT_TRUE(search.FindNext());
    EXPECT_EQ(search.CurrentLine(), 10);
    search.FillHit(&hit);
    EXPECT_EQ(hit.GetHitText(10), QByteArray("pump and \xF5\x01\x40PUMP\xF5\x01\x40 again"));
    ASSERT_TRUE(search.FindNext());
    EXPECT_EQ(search.CurrentLine(), 4);
    // The line where it began (8) ends the search.
    EXPECT_FALSE(search.FindNext());
    EXPECT_TRUE(search.IsFinished());
}

TEST_F(ArticleSearchTest, MessagesTellNotFoundFromNoMore) {
    SetTitles({"Pumps"});
    ArticleBuilder article;
    article.AddLines(3, "Line ");
    article.AddLine("the fuel pump");
    article.AddLines(3, "Line ");
    PutPlain("ART0", article);
    Open(0, "Pumps", 20);

    SetPhrases({"gasket"});
    ASSERT_TRUE(SearchAgain());
    EXPECT_EQ(Shown(), QStringList{"The search item was not found."});
    EXPECT_FALSE(view->IsHitShown());

    // Starts a new record of boxes; otherwise the message of the first search would fail the check
    // that the second shows none.
    platform::MessageBoxScript::begin();
    SetPhrases({"PUMP"});
    ASSERT_TRUE(SearchAgain());
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_TRUE(view->IsHitShown());
    EXPECT_EQ(view->SearchHit().FirstLine(), 4);
    // Search Next goes on with the living search.
    ASSERT_TRUE(SearchAgain());
    // The wording depends on whether this search has had a hit: the same failure to find another
    // line read "not found" for "gasket" above.
    EXPECT_EQ(Shown(), QStringList{"No more occurrences of the search item."});
    EXPECT_FALSE(view->IsHitShown());
    EXPECT_TRUE(bar->IsCommandEnabled(kCommandSearchNext));
}

TEST_F(ArticleSearchTest, SearchAllFindsThePhraseInALaterArticle) {
    SetTitles({"First", "GM CARB SPEC", "Third"});
    PutPlain("ART0", Lines(30, "First"));
    PutPlain("ART1", Lines(10, "needle"));  // passed over: a carburettor specification
    ArticleBuilder third = Lines(40, "Third");
    third.AddLine("the needle valve");
    third.AddLines(4, "Third ");
    PutPlain("ART2", third);
    Open(0, "First", 10);
    view->GetArticleSet()->SetSearchAll(true);
    SetPhrases({"needle"});
    ASSERT_TRUE(SearchAgain());
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(document->ArticleName(), "ART2.A");
    EXPECT_EQ(view->SearchHit().FirstLine(), 41);
    EXPECT_TRUE(view->layout().IsLineShown(41));
    // The title and the position in the article set must follow the search, or the next step
    // through the list would start from the wrong article.
    EXPECT_EQ(view->GetCurrentTitle(), "Third");
    EXPECT_EQ(view->GetArticleSet()->GetLocatorFileName(), "ART2.A");
}

TEST_F(ArticleSearchTest, CancelInTheSearchingBoxReturnsToWhereTheSearchBegan) {
    // A wait of 0 lets the box come up at once, so the test does not depend on how long the search
    // takes.
    ASSERT_TRUE(platform::WriteProfileString(sharedIni, "ArticleSearch", "SearchAbortWaitTime", "0"));
    QStringList titles;
    for (int i = 0; i < 8; ++i)
        titles << QStringLiteral("Title %1").arg(i);
    SetTitles(titles);
    for (int i = 0; i < 8; ++i)
        PutPlain(QStringLiteral("ART%1").arg(i), Lines(3000, "Line"));
    SetPhrases({"absent"});
    Open(0, "Title 0", 10);
    view->GoToLine(100, false);
    view->GetArticleSet()->SetSearchAll(true);

    // Articles without the phrase go by one to a pass of the event loop: the box is looked for
    // and cancelled from within the loop, while the search still runs.
    bool disabled = false;
    bool clicked = false;
    // With an interval of 0 the timer fires on every pass of the event loop, and keeps firing
    // after the click; `clicked` makes the later calls return.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (clicked || !view->AbortBox()) return;
        // Read before the click, because the view is enabled again once the search has ended.
        disabled = !view->isEnabled();
        if (auto* cancel = view->AbortBox()->findChild<QPushButton*>("cancelButton")) {
            clicked = true;
            cancel->click();
        }
    });
    watcher.start(0);
    view->OnSearchAgain();
    ASSERT_TRUE(testing_support::WaitUntil([&] { return clicked; }));
    EXPECT_TRUE(disabled);
    // The click only asks for the end; the search stops on a later pass of the loop, and the
    // checks below hold from then on.
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !view->IsSearching(); }, 20000));
    EXPECT_EQ(Shown(), QStringList{"Search aborted."});
    EXPECT_EQ(document->ArticleName(), "ART0.A");
    EXPECT_TRUE(view->layout().IsLineShown(100));
    EXPECT_EQ(view->AbortBox(), nullptr);
    EXPECT_TRUE(view->isEnabled());
}

TEST_F(ArticleSearchTest, TheDialogKeepsTheNewestTenPhrasesAndRepeatsThem) {
    SetTitles({"Only"});
    PutPlain("ART0", Lines(5, "Line"));
    Open(0, "Only", 5);
    QStringList history;
    // Each phrase goes in front, so "phrase 10" is the newest and "phrase 0" the oldest. Of the
    // eleven saved, "phrase 0" is the one missing after loading.
    for (int i = 0; i < 11; ++i)
        history.prepend(QStringLiteral("phrase %1").arg(i));
    ASSERT_TRUE(SaveSearchPhrases(history));
    QStringList loaded;
    ASSERT_TRUE(LoadSearchPhrases(&loaded));
    EXPECT_EQ(loaded.size(), 10);
    EXPECT_EQ(loaded.front(), "phrase 10");
    EXPECT_EQ(loaded.back(), "phrase 1");

    // A phrase picked again goes in front once more; one accepted as shown is not added.
    CArticleSearchDlg dialog(view.get(), &loaded, view->GetArticleSet());
    dialog.InitDialog();
    auto* combo = dialog.findChild<QComboBox*>("phraseCombo");
    auto* all = dialog.findChild<QCheckBox*>("searchAllCheck");
    auto* ok = dialog.findChild<QPushButton*>("okButton");
    EXPECT_EQ(combo->currentText(), "phrase 10");
    EXPECT_EQ(combo->lineEdit()->maxLength(), 40);
    // A title of a list may be searched on across the list; without a set it may not.
    EXPECT_TRUE(all->isEnabled());
    combo->setEditText(QString());
    EXPECT_FALSE(ok->isEnabled());
    combo->setEditText("phrase 3");
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The dialog changes the caller's list directly and does not shorten it: ten loaded plus one
    // makes eleven. The limit of ten shows only after saving and loading.
    EXPECT_EQ(loaded.size(), 11);
    EXPECT_EQ(loaded.front(), "phrase 3");
    EXPECT_EQ(loaded.count("phrase 3"), 2);

    // Without an article set there is no list to go through, hence the disabled check box. The
    // first phrase is accepted unchanged, so the list stays at eleven.
    CArticleSearchDlg again(view.get(), &loaded, nullptr);
    again.InitDialog();
    EXPECT_FALSE(again.findChild<QCheckBox*>("searchAllCheck")->isEnabled());
    again.findChild<QPushButton*>("okButton")->click();
    EXPECT_EQ(loaded.size(), 11);
}

TEST_F(ArticleSearchTest, CancelInTheSearchDialogLeavesTheToolBarAsItWas) {
    SetTitles({"A", "B"});
    PutPlain("ART0", Lines(5, "Line"));
    Open(0, "A", 5);
    SetPhrases({"line"});
    view->OnSearchAgain();  // the history now gives the view its phrases
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !view->IsSearching(); }));
    platform::MessageBoxScript::begin();
    // Takes the state of every tool bar command, so a button that is switched off for the dialog
    // and not restored shows up as a difference.
    QList<bool> before;
    for (unsigned command : ArticleToolBar::Commands())
        before << bar->IsCommandEnabled(command);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        if (auto* dialog = qobject_cast<CArticleSearchDlg*>(QApplication::activeModalWidget())) {
            answer.stop();
            dialog->reject();
        }
    });
    // The timer has to run before OnSearch, which does not return until its dialog is closed; the
    // answer can come only from inside the dialog's own event loop.
    answer.start(20);
    view->OnSearch();
    QList<bool> after;
    for (unsigned command : ArticleToolBar::Commands())
        after << bar->IsCommandEnabled(command);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(ArticleSearchTest, ZovIniCanForbidSearchNext) {
    SetTitles({"A"});
    PutPlain("ART0", Lines(5, "Line"));
    SetPhrases({"line"});
    ASSERT_TRUE(platform::WriteProfileString(GetZovIniPath(), "ArticleSearch", "SearchAllowed", "false"));
    Open(0, "A", 5);
    // Phrases are present, so the disabled command below must be due to the setting and not to
    // having nothing to search for.
    EXPECT_TRUE(view->HasPhrases());
    EXPECT_FALSE(bar->IsCommandEnabled(kCommandSearchNext));
    // Enabling the whole bar must not override the setting either.
    bar->EnableAll(true);
    EXPECT_FALSE(bar->IsCommandEnabled(kCommandSearchNext));
}

}  // namespace
