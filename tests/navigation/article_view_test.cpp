/*
 * Drives a real article view with keys, wheel, mouse and tool bar, and checks which lines it
 * shows, marks and keeps cached. Each test lists its titles, stores article files, and only then
 * opens one of them with a given number of text rows. Line numbers start at 1, and the top line,
 * the scroll bar and the document's cache have to agree after every move. Requests to leave the
 * screen or show a list are collected by the fixture's shell, so the view stays open and can be
 * examined afterwards.
 */
#include "documents/article/article_view.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QTest>

#include "article_view_fixture.h"
#include "platform/message_box.h"

namespace {

using ArticleViewTest = ArticleViewFixture;

// Sends only the press, directly to the widget and before returning, so the result can be checked
// on the next line and keyboard focus plays no part.
void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

TEST_F(ArticleViewTest, KeysAndTheScrollBarStopAtTheEnds) {
    SetTitles({"Long"});
    PutPlain("ART0", Lines(200, "Line"));
    Open(0, "Long", 20);
    QScrollBar* bar = view->verticalScrollBar();
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 181);

    Key(view.get(), Qt::Key_Up);
    EXPECT_EQ(Top(), 1);
    Key(view.get(), Qt::Key_Down);
    EXPECT_EQ(Top(), 2);
    Key(view.get(), Qt::Key_PageDown);
    // A page is one row less than the view, so one line stays visible as a link between pages: 2 +
    // 19 = 21.
    EXPECT_EQ(Top(), 21);
    Key(view.get(), Qt::Key_PageUp);
    // The first page up goes from 21 to 2, and the second would pass the beginning and stops at 1.
    Key(view.get(), Qt::Key_PageUp);
    EXPECT_EQ(Top(), 1);
    Key(view.get(), Qt::Key_End);
    EXPECT_EQ(Top(), 181);
    Key(view.get(), Qt::Key_Down);
    // Both keys are tried at the very end, where neither a single step nor a page may go beyond
    // 181.
    Key(view.get(), Qt::Key_PageDown);
    EXPECT_EQ(Top(), 181);
    EXPECT_EQ(bar->value(), 181);

    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    // The scroll bar's own page is the same 19 lines as the key's: 181 - 19 = 162.
    EXPECT_EQ(Top(), 162);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Top(), 161);
    EXPECT_EQ(bar->value(), 161);
    // The thumb moves the text where it is let go.
    bar->setValue(50);
    EXPECT_EQ(Top(), 50);

    // The cache holds exactly the lines in view.
    EXPECT_EQ(document->CacheFirstLine(), 50);
    EXPECT_EQ(document->CacheSize(), 20);
    EXPECT_EQ(document->GetLine(69)->text, "Line 69");
    EXPECT_EQ(document->GetLine(70), nullptr);
    EXPECT_EQ(view->GetTopLinePosition(), document->PositionFromLine(50));
}

TEST_F(ArticleViewTest, TheWheelScrollsByNotches) {
    SetTitles({"Long"});
    PutPlain("ART0", Lines(200, "Line"));
    Open(0, "Long", 20);
    // Taken from the application's setting instead of a fixed number, so the test holds whatever
    // the desktop uses.
    const int lines = QApplication::wheelScrollLines();
    auto wheel = [&](int delta) {
        // A vertical angle of 120 is one notch, and negative values move towards the end of the
        // article. The event goes to the viewport, where a scroll area receives its mouse input.
        QWheelEvent event(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    wheel(-120);
    EXPECT_EQ(Top(), 1 + lines);
    wheel(-60);  // half a notch waits for the other half
    EXPECT_EQ(Top(), 1 + lines);
    wheel(-60);
    EXPECT_EQ(Top(), 1 + 2 * lines);
    // A hundred notches at once reach far past the beginning, so this checks the lower limit and
    // not the distance.
    wheel(120 * 100);
    EXPECT_EQ(Top(), 1);
}

TEST_F(ArticleViewTest, ShortArticleFitsAndDoesNotScroll) {
    SetTitles({"Short"});
    PutPlain("ART0", Lines(5, "Line"));
    Open(0, "Short", 20);
    // With fewer lines than rows the maximum falls back to the minimum of 1, instead of 5 - 20 + 1
    // = -14.
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 1);
    Key(view.get(), Qt::Key_PageDown);
    Key(view.get(), Qt::Key_Down);
    EXPECT_EQ(Top(), 1);
    EXPECT_TRUE(view->IsLineShown(5));
}

TEST_F(ArticleViewTest, DraggingBelowTheRowsScrollsAndMarks) {
    SetTitles({"Long"});
    PutPlain("ART0", Lines(200, "Line"));
    Open(0, "Long", 20);
    const int lh = view->layout().lineHeight();
    QWidget* port = view->viewport();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, QPoint(100, 2 * lh + 2));
    QTest::mouseMove(port, QPoint(100, 6 * lh + 2));
    EXPECT_EQ(view->mark().start, 3);
    EXPECT_EQ(view->mark().end, 7);
    // With 20 rows, this point lies just below the last one, which is what starts the automatic
    // scrolling.
    QTest::mouseMove(port, QPoint(100, 20 * lh + 2));
    EXPECT_TRUE(view->IsAutoScrolling());
    // The scrolling goes on with time, so the exact top line cannot be foretold. The test waits
    // for a few steps and afterwards compares with whatever Top() returns.
    ASSERT_TRUE(testing_support::WaitUntil([&] { return Top() >= 4; }));
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20 * lh + 2));
    EXPECT_FALSE(view->IsAutoScrolling());
    EXPECT_EQ(view->mark().start, 3);
    // The end of the mark follows the bottom row, 19 lines below the top, while the start stays at
    // the line first pressed.
    EXPECT_EQ(view->mark().end, Top() + 19);

    // Shift and the keys move the end; a plain press begins a new mark.
    const uint16_t end = view->mark().end;
    Key(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view->mark().end, end + 1);
    EXPECT_EQ(view->layout().bottomLine(), end + 1);  // kept in view
    QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, QPoint(100, lh + 2));
    EXPECT_EQ(view->mark().start, Top() + 1);
    // A click without a drag sets a start but marks nothing visible.
    EXPECT_FALSE(view->mark().IsShown());
}

TEST_F(ArticleViewTest, EscapeLeavesAndAltNineShowsThePath) {
    SetTitles({"One"});
    PutPlain("ART0", Lines(10, "Line"));
    Open(0, "One", 20);
    Key(view.get(), Qt::Key_Escape);
    EXPECT_EQ(shell.commands, QList<unsigned>{kCommandPreviousScreen});
    // The view still answers keys after Escape, because here the command to leave is only
    // recorded.
    Key(view.get(), Qt::Key_9, Qt::AltModifier);
    Key(view.get(), Qt::Key_F, Qt::ControlModifier);
    const QStringList texts = Boxes();
    // Alt+9 and Ctrl+F open one box each, and both must give the article's path in the program's
    // own drive notation.
    ASSERT_EQ(texts.size(), 2);
    for (const QString& text : texts) {
        EXPECT_TRUE(text.contains("C:\\TEXT\\0\\T\\ART0")) << text.toStdString();
        EXPECT_FALSE(text.contains(".vy")) << text.toStdString();
    }
}

TEST_F(ArticleViewTest, PreviousAndNextStepThroughTheList) {
    SetTitles({"Alpha", "Beta", "Gamma"});
    // The articles get 60, 61 and 62 lines, so the line count alone tells which one is loaded.
    for (int i : {0, 1, 2})
        PutPlain(QStringLiteral("ART%1").arg(i),
                 Lines(60 + i, QStringLiteral("Article %1").arg(i).toLatin1()));
    Open(0, "Alpha", 20);
    EXPECT_FALSE(bar->IsCommandEnabled(kCommandPreviousArticle));
    EXPECT_TRUE(bar->IsCommandEnabled(kCommandNextArticle));
    Key(view.get(), Qt::Key_PageDown);
    ASSERT_GT(Top(), 1);

    QTest::mouseClick(bar->button(kCommandNextArticle), Qt::LeftButton);
    EXPECT_EQ(document->ArticleName(), "ART1.A");
    EXPECT_EQ(view->GetCurrentTitle(), "Beta");
    EXPECT_EQ(Top(), 1);
    EXPECT_EQ(view->layout().lineCount(), 61);
    EXPECT_EQ(document->GetLine(2)->text, "Article 1 2");
    EXPECT_TRUE(bar->IsCommandEnabled(kCommandPreviousArticle));
    EXPECT_TRUE(bar->IsCommandEnabled(kCommandNextArticle));

    view->OnNextArticle();
    EXPECT_EQ(view->GetCurrentTitle(), "Gamma");
    EXPECT_FALSE(bar->IsCommandEnabled(kCommandNextArticle));
    view->OnPreviousArticle();
    view->OnPreviousArticle();
    EXPECT_EQ(document->ArticleName(), "ART0.A");
    EXPECT_FALSE(bar->IsCommandEnabled(kCommandPreviousArticle));
    // Stepping loads the neighbour into the same view, so no command goes to the shell.
    EXPECT_TRUE(shell.commands.isEmpty());
}

TEST_F(ArticleViewTest, AFailedStepLeavesTheScreen) {
    // The second title gets no article file, so the step to it fails when the article is opened.
    SetTitles({"Alpha", "Missing"});
    PutPlain("ART0", Lines(10, "Line"));
    Open(0, "Alpha", 20);
    view->OnNextArticle();
    EXPECT_EQ(shell.commands, QList<unsigned>{kCommandPreviousScreen});
}

TEST_F(ArticleViewTest, SteppingIsOffForSingleArticlesAndListsFollowTheirRecords) {
    SetTitles({"Alpha", "Beta", "Gamma"});
    PutPlain("ART1", Lines(10, "Line"));
    // The middle article is opened, so both neighbours exist in the list. That previous and next
    // are off therefore comes from the last argument and not from an end of the list.
    Open(1, "Beta", 20, true);
    // No phrase searched yet, no figure or table list; headings are always offered.
    for (unsigned command : ArticleToolBar::Commands())
        EXPECT_EQ(bar->IsCommandEnabled(command), command == kCommandViewHeadings) << command;
    // Enabling everything still passes over the search button, since nothing has been searched
    // for. It is also needed for the clicks below, because clicking a disabled button does
    // nothing.
    bar->EnableAll(true);
    EXPECT_FALSE(bar->IsCommandEnabled(kCommandSearchNext));
    EXPECT_TRUE(bar->IsCommandEnabled(kCommandTableList));
    // The list buttons ask the frame for their lists at once, posting nothing.
    shell.commands.clear();
    for (unsigned command : {kCommandFigureList, kCommandTableList, kCommandViewHeadings})
        bar->button(command)->click();
    EXPECT_EQ(shell.lists, QStringList({"figures", "tables", "headings"}));
    EXPECT_TRUE(shell.commands.isEmpty());
    view->UpdateToolBar(false);
    EXPECT_FALSE(bar->IsCommandEnabled(kCommandTableList));
}

TEST_F(ArticleViewTest, TableLinesJoinAcrossRowsAndCells) {
    SetTitles({"Table"});
    ArticleBuilder article;
    article.AddLine("Notice");
    article.AddLine("\xDA\xC4\xC4\xC2\xC4\xC4\xBF");  // top edge
    article.AddLine(
        "\xB3"
        "ab\xB3"
        "cd\xB3");
    article.AddLine(
        "\xB3"
        "ef\xB3"
        "gh\xB3");
    article.AddLine("\xC0\xC4\xC4\xC1\xC4\xC4\xD9");  // bottom edge
    article.AddLine("Notice");
    PutPlain("ART0", article);
    Open(0, "Table", 10);
    // The picture is read with the view's own coordinates, which fits as long as one unit is one
    // pixel.
    const QImage image = view->viewport()->grab().toImage();
    const ArticleTextFont* font = view->textFont();
    ASSERT_NE(font, nullptr);
    const int cell = font->Width(QChar(u'M'));
    const int lh = view->layout().lineHeight();
    const int left = 5 + kAnnotationColumnWidth;
    const QRgb ink = view->colours().normal.text.rgb();
    auto inked = [&](int x, int y) { return image.pixel(x, y) == ink; };
    // Each of the three vertical lines runs without a gap from the top edge's row to the bottom
    // edge's row.
    for (int column : {0, 3, 6}) {
        // The line characters stand in cells 0, 3 and 6, with two letters between them, and their
        // strokes are looked for in the middle of the cell. The scan goes from the middle of row 1
        // to the middle of row 4, so it crosses every border between rows, where a gap would
        // appear first.
        const int x = left + column * cell + cell / 2;
        for (int y = lh + lh / 2; y <= 4 * lh + lh / 2; ++y)
            ASSERT_TRUE(inked(x, y)) << "column " << column << " y " << y;
    }
    // The top edge runs unbroken across its cells.
    for (int x = left + cell / 2; x <= left + 6 * cell + cell / 2; ++x)
        ASSERT_TRUE(inked(x, lh + lh / 2)) << "x " << x;
    // Inside a cell the text sits on the normal background, away from the lines.
    EXPECT_EQ(image.pixel(left + cell + cell / 2, 2 * lh), view->colours().normal.background.rgb());
}

}  // namespace
