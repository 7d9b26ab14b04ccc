// The article history and the search in the running program on the installed sample set: an
// article opened from the title list goes into the File menu, comes back from it after a restart,
// and an entry whose places no longer exist goes Home; a phrase of another article is found
// across the title list.
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QTimer>

#include "article_frame_fixture.h"
#include "documents/article/article_history.h"
#include "documents/article/article_list_dlg.h"
#include "documents/article/article_search_dlg.h"
#include "shared/tool_bar_ex.h"

namespace {

using namespace shell;

class HistoryFrameTest : public ArticleFrameFixture {
protected:
    // Ends the program and starts a new one within the same process. The globals outlive the app
    // object, so they are cleared by hand; otherwise the vehicle and title of the last run would
    // still be there and hide an entry that fails to restore them. A failed ASSERT leaves just
    // this helper, and the calling test runs on.
    void Restart() {
        app->ExitInstance();
        app.reset();
        // Lets events still queued by the old program run out before the new one is built.
        Settle();
        g_currentVehicle = {};
        g_navigationState = {};
        app = std::make_unique<CZovApp>();
        ASSERT_TRUE(app->InitInstance()) << BoxTexts().join(u'|').toStdString();
        Settle();
    }

    // `n` counts from 1, so entry 1 carries the id kCmdFirstArticleHistory itself. The entries are
    // sought in the first menu of the bar, and the result is null when there is no such entry.
    QAction* HistoryItem(int n) const {
        auto* bar = qobject_cast<QMenuBar*>(Frame().menuWidget());
        if (!bar || bar->actions().isEmpty()) return nullptr;
        for (QAction* item : bar->actions().front()->menu()->actions()) {
            // An item without the property, such as a separator, yields 0 here and so does not
            // pass for a history entry.
            if (item->property(kCommandIdProperty).toUInt() == kCmdFirstArticleHistory - 1 + unsigned(n))
                return item;
        }
        return nullptr;
    }

    // Gives an empty name when there is no view or no document, so a check on the name fails
    // cleanly instead of following a null pointer.
    static QString Opened(const CArticleView* view) {
        return view && view->GetDocument() ? view->GetDocument()->ArticleName() : QString();
    }
};

TEST_F(HistoryFrameTest, AnArticleComesBackFromTheFileMenuAfterARestart) {
    CArticleView* view = ToArticle(1);
    ASSERT_NE(view, nullptr);
    const QString article = Opened(view);
    EXPECT_TRUE(article.startsWith("HBR10042.A")) << article.toStdString();
    // The heading list is offered when the article opens.
    EXPECT_TRUE(testing_support::WaitUntil(
        [this] { return qobject_cast<CArticleListDlg*>(Frame().FloatingDialog()); }));
    QAction* item = HistoryItem(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(),
              "  &1 1995 HARLAN TELLUS 2.0L SEDAN - \"CYLINDER HEAD BOLTS - TIGHTENING SEQUENCE\"");

    // The same article again adds nothing.
    platform::PostCommand(&Frame(), kCmdHome);
    // Having no current screen is how the frame shows that it is at Home. The second visit must
    // start from there to be a new opening of the article.
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !Frame().CurrentScreen(); }));
    ASSERT_NE(ToArticle(1), nullptr);
    EXPECT_EQ(GetHistoryCount(), 1);

    Restart();
    // The item has to be looked up again: the earlier pointer belonged to a menu that went away
    // with the old program.
    item = HistoryItem(1);
    ASSERT_NE(item, nullptr);
    item->trigger();
    view = WaitForNewArticle(nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Opened(view), article);
    // Both globals were emptied by the restart, so these values can have come only from the stored
    // entry.
    EXPECT_EQ(g_currentVehicle.modelName, "TELLUS 2.0L SEDAN");
    EXPECT_EQ(g_navigationState.chosenTitle, "CYLINDER HEAD BOLTS - TIGHTENING SEQUENCE");
    // Opening from the menu must not add the article a second time.
    EXPECT_EQ(GetHistoryCount(), 1);
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

TEST_F(HistoryFrameTest, AnEntryOutsideTodaysListsGoesHome) {
    ASSERT_NE(ToArticle(0), nullptr);
    // The slot is the number in the entry's section name in the ini file, which need not be its
    // place in the menu. 0 means there is no entry.
    const int slot = GetHistorySlot(1);
    ASSERT_NE(slot, 0);
    const QString section = QStringLiteral("Article%1").arg(slot);
    const std::pair<const char*, const char*> damages[] = {
        {"CategoryPos", "40"}, {"SectionPos", "77"}, {"ArticlePos", "500"}};
    for (const auto& [key, value] : damages) {
        ArticleHistoryEntry entry;
        // The same slot must come back on every round: an entry that led nowhere keeps its place
        // in the history.
        ASSERT_EQ(ReadArticleHistoryEntry(1, &entry), slot);
        Restart();
        // Written once the new program is running, so whatever the old one saves on its way out
        // cannot overwrite the values.
        Ini(GetSharedIniPath(), section, "CategoryPos", QString::number(entry.categoryIndex));
        Ini(GetSharedIniPath(), section, "SectionPos", QString::number(entry.sectionIndex));
        Ini(GetSharedIniPath(), section, "ArticlePos", QString::number(entry.titleIndex));
        Ini(GetSharedIniPath(), section, key, value);
        platform::PostCommand(&Frame(), kCmdFirstArticleHistory);
        Settle(300);
        EXPECT_EQ(Frame().CurrentScreen(), nullptr) << key;
        // CurrentScreen can be null before the command too; the reposted Home command is what
        // shows that the entry was tried and turned down.
        EXPECT_EQ(Frame().RepostCommand(), kCmdHome) << key;
    }
}

TEST_F(HistoryFrameTest, APhraseOfAnotherArticleIsFoundAcrossTheTitleList) {
    CArticleView* view = ToArticle(0);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Opened(view).startsWith("HBR10041.A"));
    // Answers the Search dialog once it is up.
    QTimer answer;
    // The dialog is modal and holds up the code that opened it, so it is filled in from a timer.
    // The timer stops itself first, so that it does not answer twice.
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        auto* dialog = qobject_cast<CArticleSearchDlg*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer.stop();
        dialog->findChild<QComboBox*>("phraseCombo")->setEditText("oil the threads");
        dialog->findChild<QCheckBox*>("searchAllCheck")->setChecked(true);
        dialog->accept();
    });
    answer.start(20);
    platform::PostCommand(&Frame(), kCmdSearch);
    // The same view object stays in use while the search changes its document, which is why the
    // pointer taken before the search can be asked for the hit and the new article name.
    ASSERT_TRUE(
        testing_support::WaitUntil([view] { return view->IsHitShown() && !view->IsSearching(); }, 20000));
    EXPECT_TRUE(Opened(view).startsWith("HBR10042.A")) << Opened(view).toStdString();
    EXPECT_EQ(view->GetCurrentTitle(), "CYLINDER HEAD BOLTS - TIGHTENING SEQUENCE");
    EXPECT_TRUE(view->layout().IsLineShown(view->SearchHit().FirstLine()));
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    EXPECT_TRUE(Frame().ArticleBar()->IsCommandEnabled(kCmdSearchAgain));

    // F3 goes on after the hit, round the list, and back to the article of the hit.
    platform::PostCommand(&Frame(), kCmdSearchAgain);
    // No second hit exists, so the message box is the sign that the search has gone through the
    // list and ended.
    ASSERT_TRUE(
        testing_support::WaitUntil([] { return !platform::MessageBoxScript::shown().isEmpty(); }, 20000));
    EXPECT_EQ(BoxTexts().front().trimmed(), "No more occurrences of the search item.");
    EXPECT_TRUE(Opened(view).startsWith("HBR10042.A")) << Opened(view).toStdString();
}

}  // namespace
