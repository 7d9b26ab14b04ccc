/*
 * Checks the dialog that lists an article's headings and anchors, its figures or its tables, and
 * takes the article view to the entry chosen. PutArticle builds and opens a sample article, List
 * opens the dialog on it, and the tests then click or type in the list. The outcome is read from
 * the view's top line, the chosen position and the commands that reached the shell. Each item
 * carries its stored position as a number behind the last tab, and the view is moved by that
 * position.
 */
#include "documents/article/article_list_dlg.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "search_fixture.h"

namespace {

class ArticleListTest : public SearchFixture {
protected:
    // Headings on lines 3, 10 and 20, anchors on 5, 6 and 14, a figure on 12, no tables.
    void PutArticle() {
        // Lines count from 1 in the order they are added, and the headings, anchors and figure
        // below refer to those numbers. A line added or removed in the middle means changing them
        // and the expectations of the tests.
        ArticleBuilder article;
        article.AddLine("Notice");
        article.AddLine("Line 2");
        article.AddLine("  REMOVAL");  // 3
        article.AddLine("Line 4");
        // The marks around the word must not reach the list, which shows this line as an anchor
        // named BOLTS.
        article.AddLine(
            "\xF5\x01"
            "A  BOLTS\xF5\x01H");  // 5
        article.AddLine("NUTS");   // 6
        article.AddLines(3, "Line ");
        article.AddLine("INSPECTION");  // 10
        article.AddLine("Line 11");
        // A figure line: its caption, then its number as the link part.
        article.AddNamedLine(kFigureLine, "HB4101.VY4  ",
                             "  HEAD BOLTS \xF5\x01"
                             "3FIGURE 1\xF5\x01"
                             "4");  // 12
        article.AddLine("Line 13");
        article.AddLine("GASKET");  // 14
        article.AddLines(5, "Line ");
        article.AddLine("INSTALLATION");  // 20
        article.AddLines(5, "Line ");
        for (int line : {3, 10, 20})
            article.AddHeading(line);
        for (int line : {5, 6, 14})
            article.AddAnchor(line);
        article.AddFigure(12);
        PutPlain("ART0", article);
        SetTitles({"Head"});
        Open(0, "Head", 5);
    }

    // Returns the dialog whether or not it opened and leaves the answer in `opened`, so a test has
    // to check that before it uses the list.
    std::unique_ptr<CArticleListDlg> List(CArticleListDlg::Type type) {
        auto dialog = std::make_unique<CArticleListDlg>(type, view.get(), &shell.frame);
        opened = dialog->Open();
        return dialog;
    }
    static QListWidget* Entries(CArticleListDlg& dialog) {
        return dialog.findChild<QListWidget*>("entryList");
    }
    static QPushButton* Button(CArticleListDlg& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(name);
    }
    static QStringList Texts(const CArticleListDlg& dialog) {
        QStringList texts;
        // Cuts at the last tab because an anchor also begins with one: "\tNUTS\t1234" becomes
        // "\tNUTS", which still shows its indent.
        for (const QString& item : dialog.Items())
            texts << item.left(item.lastIndexOf(u'\t'));
        return texts;
    }

    bool opened = false;
};

TEST_F(ArticleListTest, HeadingsOpenExpandedAtTheTopLineAndCollapseAroundTheSelection) {
    PutArticle();
    view->GoToLine(7, false);
    auto list = List(CArticleListDlg::kHeadingsExpanded);
    ASSERT_TRUE(opened);
    EXPECT_EQ(list->windowTitle(), "Heading List");
    EXPECT_EQ(Texts(*list),
              (QStringList{"REMOVAL", "\tBOLTS", "\tNUTS", "INSPECTION", "\tGASKET", "INSTALLATION"}));
    // Line 7 lies between the anchor on 6 and the heading on 10.
    EXPECT_EQ(Entries(*list)->currentRow(), 2);
    EXPECT_FALSE(Button(*list, "expandButton")->isEnabled());
    EXPECT_TRUE(Button(*list, "collapseButton")->isEnabled());
    EXPECT_TRUE(Button(*list, "centreCancelButton")->isHidden());

    // Collapse on an anchor keeps the heading before it.
    Button(*list, "collapseButton")->click();
    EXPECT_EQ(list->ListType(), CArticleListDlg::kHeadingsCollapsed);
    EXPECT_EQ(Texts(*list), (QStringList{"REMOVAL", "INSPECTION", "INSTALLATION"}));
    // NUTS is no longer listed, so the selection goes to REMOVAL, the heading it stands under.
    EXPECT_EQ(Entries(*list)->currentRow(), 0);
    EXPECT_TRUE(Button(*list, "expandButton")->isEnabled());
    EXPECT_FALSE(Button(*list, "collapseButton")->isEnabled());
    // Collapsing changes only the list; a command is sent to the shell when an entry is chosen.
    EXPECT_TRUE(shell.commands.isEmpty());

    // A choice moves the view and closes the list.
    QTest::mouseClick(Entries(*list)->viewport(), Qt::LeftButton, {},
                      Entries(*list)->visualItemRect(Entries(*list)->item(2)).center());
    EXPECT_EQ(Top(), std::min<int>(20, view->layout().maxTopLine()));
    EXPECT_EQ(shell.commands, QList<unsigned>{32783});
}

// From the keyboard the arrows and letters move the caret; only Enter (or Space) chooses.
TEST_F(ArticleListTest, KeysMoveTheCaretAndEnterChooses) {
    PutArticle();
    view->GoToLine(7, false);
    auto list = List(CArticleListDlg::kHeadingsExpanded);
    ASSERT_TRUE(opened);
    QListWidget* entries = Entries(*list);
    ASSERT_EQ(entries->currentRow(), 2);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_I}) {
        QTest::keyClick(entries, key);
        // Delivers whatever the key posted, so that a choice made by mistake would have taken
        // effect before the checks.
        QCoreApplication::sendPostedEvents();
    }
    // Down took the caret to INSPECTION, its letter on to INSTALLATION; nothing was chosen.
    EXPECT_EQ(entries->currentRow(), 5);
    // The view is still where the test put it, although the caret has moved to another entry.
    EXPECT_EQ(Top(), 7);
    EXPECT_TRUE(shell.commands.isEmpty());
    QTest::keyClick(entries, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(list->ChosenPosition(), document->PositionFromLine(20));
    EXPECT_EQ(Top(), std::min<int>(20, view->layout().maxTopLine()));
    EXPECT_EQ(shell.commands, QList<unsigned>{32783});
}

TEST_F(ArticleListTest, FiguresCentreTheirLineAndTablesMayBeMissing) {
    PutArticle();
    auto figures = List(CArticleListDlg::kFigures);
    ASSERT_TRUE(opened);
    EXPECT_EQ(figures->windowTitle(), "Figure List");
    // The list names a figure by its caption, as the figure window's caption bar does.
    EXPECT_EQ(Texts(*figures), QStringList{"HEAD BOLTS"});
    EXPECT_TRUE(Button(*figures, "expandButton")->isHidden());
    EXPECT_FALSE(Button(*figures, "centreCancelButton")->isHidden());
    QTest::mouseClick(Entries(*figures)->viewport(), Qt::LeftButton, {},
                      Entries(*figures)->visualItemRect(Entries(*figures)->item(0)).center());
    EXPECT_EQ(Top(), 12 - view->layout().visibleLines() / 2);
    EXPECT_EQ(figures->ChosenPosition(), document->PositionFromLine(12));

    // The fixture has no figure file: the figure window reports that.
    platform::MessageBoxScript::begin();
    auto tables = List(CArticleListDlg::kTables);
    // An empty list does not open at all; the user gets a message instead.
    EXPECT_FALSE(opened);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes().front().contains("There are no tables for this article."))
        << Boxes().front().toStdString();
}

TEST_F(ArticleListTest, AListWithoutAnchorsOffersNeitherExpandNorCollapse) {
    ArticleBuilder article = Lines(12, "Line");
    article.AddHeading(4);
    article.AddHeading(8);
    PutPlain("ART0", article);
    SetTitles({"Plain"});
    Open(0, "Plain", 5);
    // Expanded is asked for although there is nothing to expand, so both buttons have to be off.
    auto list = List(CArticleListDlg::kHeadingsExpanded);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(list->HasAnchors());
    EXPECT_FALSE(Button(*list, "expandButton")->isEnabled());
    EXPECT_FALSE(Button(*list, "collapseButton")->isEnabled());
    // The top line before the first heading selects the first item.
    EXPECT_EQ(list->InitialSelection(), 0);
}

TEST_F(ArticleListTest, AnEntryWiderThanTheListKeepsItsPositionOutOfSight) {
    ArticleBuilder article = Lines(8, "Line");
    article.AddLine(
        "CYLINDER HEAD AND INTAKE MANIFOLD GASKETS - REMOVAL AND INSTALLATION, LEFT AND RIGHT BANK");
    article.AddHeading(9);
    PutPlain("ART0", article);
    SetTitles({"Wide"});
    Open(0, "Wide", 5);
    auto list = List(CArticleListDlg::kHeadingsExpanded);
    ASSERT_TRUE(opened);
    QListWidget* entries = Entries(*list);
    // Confirms that the entry really is too wide. If it fitted, there would be nothing to scroll
    // to and the checks below would prove nothing.
    ASSERT_GT(entries->visualItemRect(entries->item(0)).width(), entries->viewport()->width());
    // No scroll bar, and no sideways wheel either, reaches what lies beyond the list's right edge.
    EXPECT_FALSE(entries->horizontalScrollBar()->isVisible());
    const QPoint centre = entries->viewport()->rect().center();
    // Ten notches sideways at 120 units each, enough to move any list that can scroll that way.
    QWheelEvent wheel(centre, entries->viewport()->mapToGlobal(centre), QPoint(), QPoint(-120 * 10, 0),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(entries->viewport(), &wheel);
    EXPECT_EQ(entries->horizontalScrollBar()->value(), 0);
}

TEST_F(ArticleListTest, PositionsWithTheHighBitRoundTrip) {
    const StoredPosition high = 0x8001FFFEu;
    // The number is written as signed: 0x8001FFFE becomes -2147352578, and reading it back must
    // give the same 32 bits.
    const QString item = "TEXT\t" + QString::number(int32_t(high));
    EXPECT_TRUE(item.contains(u'-'));
    EXPECT_EQ(CArticleListDlg::ItemPosition(item), high);
    // The leading tab of an anchor is no separator; the position is what follows the last tab.
    EXPECT_EQ(CArticleListDlg::ItemPosition("\tANCHOR\t1234"), 1234u);
}

}  // namespace
