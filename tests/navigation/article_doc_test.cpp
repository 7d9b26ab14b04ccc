/*
 * Drives an article document through opening, serving lines and failing, against article files
 * built by the tests and put on a scratch drive. A document given a name opens it in its
 * constructor, while one given just the disc access waits for OnOpenDocument. A successful open
 * copies or expands the article into the work directory and reads the lines from that copy. The
 * tests set the answers in discs beforehand, then check the document's state, the calls that discs
 * and shell recorded, and the texts of the message boxes.
 */
#include "documents/article/article_doc.h"

#include <QApplication>

#include "article_fixture.h"
#include "data/btrieve_file.h"
#include "data/copy_progress_dlg.h"
#include "documents/article/article_records.h"
#include "platform/file_handle.h"
#include "platform/file_system.h"

namespace {

class ArticleDocTest : public ArticleFixture {
protected:
    // Text of a line as the document serves it, with the cache window on that line.
    static QByteArray Text(CArticleDoc& doc, int line) {
        // A window of one line makes the result independent of what an earlier check had loaded.
        // It also drops the lines held so far, so pointers from GetLine must not be used after a
        // call to Text.
        doc.ResetCache(1);
        doc.ScrollCache(uint16_t(line));
        CArticleLine* got = doc.GetLine(uint16_t(line));
        // The marker text tells a line that could not be served from a line whose text is empty.
        return got ? got->text : QByteArray("<none>");
    }
};

// An article with a heading list, figures, a table, links and a figure reference, over three pages.
ArticleBuilder ServiceArticle() {
    ArticleBuilder article;
    article.AddLine("first");
    // The literals are split after \x01 because a hex escape takes in every hex digit that
    // follows; joined, the F of the text would become part of the number.
    const int heading = article.AddLine(
        "\xF5\x01"
        "FFuel pump",
        kHeadingLine);
    article.AddLines(40, "Remove bolt ");
    const int figure = article.AddNamedLine(kFigureLine, "FIG00042.A",
                                            "Figure 1\xF5\x01"
                                            "3 (view)");
    const int link = article.AddNamedLine(kLinkLine, "ABC99.A",
                                          "See \xF5\x01"
                                          "3Wiring\xF5\x01"
                                          "4 here");
    const int reference = article.AddFigureReference(figure,
                                                     "Shown in \xF5\x01"
                                                     "3Fig 1\xF5\x01"
                                                     "4");
    const int second = article.AddLine("Tank", kHeadingLine);
    article.AddLines(30, "Drain ");
    const int table = article.AddLine("\xC9\xCD\xCD\xBB", 3);
    article.AddLine("\xC8\xCD\xCD\xBC", kTableEndLine);
    article.AddLine("last");
    article.AddHeading(heading);
    article.AddHeading(second);
    article.AddFigure(figure);
    article.AddTable(table);
    (void)link;
    (void)reference;
    return article;
}

TEST_F(ArticleDocTest, OpensAPlainArticleAndServesItsLines) {
    const ArticleBuilder article = ServiceArticle();
    PutPlain("PUMP1", article);
    // The extension in the name plays no part in finding the file: ADX is asked for, and PUMP1.vy2
    // is opened.
    CArticleDoc doc("PUMP1.ADX", Discs());
    ASSERT_EQ(doc.OpenState(), kArticleOpen) << Boxes().join("\n").toStdString();
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(discs.productDiscsAsked, QList<int>{1});
    EXPECT_EQ(shell.viewed, 1);
    // The folders come from the end of the stem, last character first: PUMP1 lies under 1 and then
    // P.
    EXPECT_EQ(doc.BasePath(), "C:\\TEXT\\1\\P\\PUMP1");
    EXPECT_EQ(doc.WorkingCopyPath(), "C:\\WORK\\TEMP0000.VY2");
    EXPECT_EQ(doc.CurrentDiscLetter(), QChar('A'));
    EXPECT_EQ(doc.LineCount(), article.LineCount());
    EXPECT_EQ(doc.HeadingLines(), (std::vector<uint16_t>{2, 46}));
    EXPECT_EQ(doc.FigureLines(), (std::vector<uint16_t>{43}));
    EXPECT_EQ(doc.TableLines(), (std::vector<uint16_t>{77}));
    EXPECT_TRUE(doc.IsHeadingListMeaningful());
    EXPECT_TRUE(doc.HeadingHasFigure(0));
    EXPECT_FALSE(doc.HeadingHasFigure(1));
    EXPECT_FALSE(doc.HasMakerNotice());
    EXPECT_FALSE(doc.IsDimensionArticle());

    // The first and the last line show as notice lines.
    EXPECT_EQ(Text(doc, 1), ArticleNoticeText(false));
    EXPECT_EQ(Text(doc, doc.LineCount()), ArticleNoticeText(false));
    EXPECT_TRUE(doc.GetLine(doc.LineCount())->centred);
    EXPECT_EQ(Text(doc, 3), "Remove bolt 3");

    doc.ResetCache(5);
    doc.ScrollCache(42);
    CArticleLine* figure = doc.GetLine(43);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->type, kFigureLine);
    // The name comes back with its padding: ten characters and two spaces.
    EXPECT_EQ(figure->fileName, "FIG00042.A  ");
    EXPECT_EQ(figure->position, article.Position(43));
    EXPECT_EQ(figure->text,
              "Figure 1\xF5\x01"
              "3 (view)");
    EXPECT_EQ(doc.GetLine(44)->fileName, "ABC99.A     ");
    EXPECT_EQ(doc.GetLine(45)->figurePosition, article.Position(43));
    EXPECT_EQ(doc.GetLine(45)->text,
              "Shown in \xF5\x01"
              "3Fig 1\xF5\x01"
              "4");
    EXPECT_EQ(doc.LineFromPosition(article.Position(45)), 45);
    EXPECT_EQ(doc.PositionFromLine(45), article.Position(45));
}

TEST_F(ArticleDocTest, TheCacheHoldsTheWindowAndKeepsLinesThatStay) {
    PutPlain("CACHE1", Lines(100, "Row"));
    CArticleDoc doc("CACHE1.A", Discs());
    ASSERT_EQ(doc.OpenState(), kArticleOpen);
    doc.ResetCache(10);
    EXPECT_EQ(doc.CacheFirstLine(), 1);
    EXPECT_EQ(doc.GetLine(11), nullptr);  // just outside: nothing loaded
    CArticleLine* five = doc.GetLine(5);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->number, 5);
    doc.ScrollCache(3);
    EXPECT_EQ(doc.GetLine(5), five);  // kept across the move
    EXPECT_EQ(doc.GetLine(2), nullptr);
    EXPECT_EQ(doc.GetLine(12)->text, "Row 12");
    doc.ScrollCache(1);
    EXPECT_EQ(doc.GetLine(5), five);
    // The window becomes 50 to 59, which shares no line with 1 to 10.
    doc.ScrollCache(50);  // further than the window: every line goes
    EXPECT_EQ(doc.GetLine(5), nullptr);
    EXPECT_EQ(doc.GetLine(59)->text, "Row 59");
    EXPECT_EQ(doc.CacheSize(), 10);
}

TEST_F(ArticleDocTest, CompressedCopiesAreNumberedAndMadeOncePerDocument) {
    PutCompressed("PACK1", Lines(50, "Packed"));
    // The new copy takes the highest number in use plus one, here 7 + 1. TEMP3 lacks the four
    // digits, so it neither counts nor is removed, while the old TEMP0007 is gone after the open.
    ASSERT_TRUE(testing_support::WriteFile(home + "/c/WORK/TEMP0007.VY2", "old"));
    ASSERT_TRUE(testing_support::WriteFile(home + "/c/WORK/TEMP3.VY2", "not numbered"));
    {
        CArticleDoc doc("PACK1.A", Discs());
        ASSERT_EQ(doc.OpenState(), kArticleOpen) << Boxes().join("\n").toStdString();
        EXPECT_EQ(doc.WorkingCopyPath(), "C:\\WORK\\TEMP0008.VY2");
        EXPECT_EQ(WorkFiles(), (QStringList{"TEMP0008.VY2", "TEMP3.VY2"}));
        // Lines inside the article are compared, since the first and last show the notice text
        // instead of their own.
        EXPECT_EQ(Text(doc, 20), "Packed 20");
        // The same article again in the same document is not expanded again.
        ASSERT_TRUE(doc.OnOpenDocument("PACK1.A"));
        EXPECT_EQ(doc.WorkingCopyPath(), "C:\\WORK\\TEMP0008.VY2");
        EXPECT_EQ(Text(doc, 30), "Packed 30");
    }
    // The first document has been destroyed by now, yet its number is not used again: the count
    // goes on to 9, and the copy numbered 8 is gone afterwards.
    CArticleDoc again("PACK1.A", Discs());
    ASSERT_EQ(again.OpenState(), kArticleOpen);
    EXPECT_EQ(again.WorkingCopyPath(), "C:\\WORK\\TEMP0009.VY2");
    EXPECT_EQ(WorkFiles(), (QStringList{"TEMP0009.VY2", "TEMP3.VY2"}));

    // After 9999 the numbers start again at 0; a link opens into temp1.vy2.
    QFile::rename(home + "/c/WORK/TEMP0009.VY2", home + "/c/WORK/TEMP9999.VY2");
    CArticleDoc wrapped("PACK1.A", Discs());
    EXPECT_EQ(wrapped.WorkingCopyPath(), "C:\\WORK\\TEMP0000.VY2");
    // This document is built without a name because the link flag has to be set before the open
    // that it affects.
    CArticleDoc linked(Discs());
    linked.SetOpenedByLink(true);
    ASSERT_TRUE(linked.OnOpenDocument("PACK1.A"));
    EXPECT_EQ(linked.WorkingCopyPath(), "C:\\WORK\\temp1.vy2");
    EXPECT_EQ(Text(linked, 49), "Packed 49");
}

TEST_F(ArticleDocTest, PlainArticlesAreCopiedWithoutTheProgressBox) {
    PutPlain("PLAIN1", Lines(10, "Plain"));
    CArticleDoc doc("PLAIN1.A", Discs());
    ASSERT_EQ(doc.OpenState(), kArticleOpen);
    // The cast gives null for widgets of other classes, so the check fails just for a progress box
    // that exists after the open.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<CCopyProgressDlg*>(widget)) << widget->objectName().toStdString();
    // A plain article reaches the work directory byte for byte.
    EXPECT_EQ(testing_support::ReadFile(home + "/c/WORK/TEMP0000.VY2"),
              testing_support::ReadFile(ArticleFolder("PLAIN1") + "PLAIN1.vy2"));
}

TEST_F(ArticleDocTest, AnotherArticleInTheSameCopyIsNeverTheEarlierOne) {
    // Two plain articles of one size and one time go through the same numbered copy.
    PutPlain("FIRST1", Lines(60, "Alpha"));
    // Alpha and Omega have the same number of letters, so both files have the same size. With
    // equal times as well, neither size nor time can tell the document that the copy holds another
    // article.
    PutPlain("OTHER1", Lines(60, "Omega"));
    const QDateTime stamp = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
    ASSERT_TRUE(platform::SetFileTime("C:\\TEXT\\1\\T\\FIRST1.vy2", stamp));
    ASSERT_TRUE(platform::SetFileTime("C:\\TEXT\\1\\R\\OTHER1.vy2", stamp));
    CArticleDoc doc(Discs());
    ASSERT_TRUE(doc.OnOpenDocument("FIRST1.A"));
    EXPECT_EQ(Text(doc, 30), "Alpha 30");
    doc.SetReuseWorkingCopy(true);  // the copy holds another article: it is made again
    ASSERT_TRUE(doc.OnOpenDocument("OTHER1.A"));
    // The copy keeps its name, so the text on the next line is what proves that the content was
    // replaced.
    EXPECT_EQ(doc.WorkingCopyPath(), "C:\\WORK\\TEMP0000.VY2");
    EXPECT_EQ(Text(doc, 30), "Omega 30");

    // A copy that fails ends the open; what the copy held is not shown.
    platform::FileHandle lock;
    // The exclusive handle stays open until the end of the test, so the document cannot read the
    // source and the copy fails.
    ASSERT_TRUE(lock.open("C:\\TEXT\\1\\T\\FIRST1.vy2", platform::OF_READ | platform::OF_SHARE_EXCLUSIVE));
    EXPECT_FALSE(doc.OnOpenDocument("FIRST1.A"));
    EXPECT_EQ(doc.OpenState(), kArticleNotOpen);
    EXPECT_EQ(doc.LineCount(), 0);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].contains("Could not copy file(s).")) << Boxes()[0].toStdString();
    EXPECT_TRUE(Boxes()[0].contains("FIRST1.vy2"));
}

TEST_F(ArticleDocTest, AFailedExpansionFailsTheOpen) {
    PutPlain("GOOD1", Lines(20, "Good"));
    CArticleDoc doc(Discs());
    // A good article is opened first so that the failed open has something to drop: afterwards the
    // document must have no file, not the earlier one.
    ASSERT_TRUE(doc.OnOpenDocument("GOOD1.A"));
    QByteArray packed;
    ASSERT_EQ(platform::Implode(Lines(80, "Broken").Bytes(), &packed, {}), platform::CompressionStatus::kOk);
    // Half of a valid packed file starts well and ends too early, so the failure comes from the
    // expansion and not from a missing file. The report names the packed file.
    ASSERT_TRUE(
        testing_support::WriteFile(ArticleFolder("BROKE1") + "BROKE1.vyz", packed.left(packed.size() / 2)));
    EXPECT_FALSE(doc.OnOpenDocument("BROKE1.A"));
    EXPECT_EQ(doc.OpenState(), kArticleNotOpen);
    EXPECT_EQ(doc.ArticleFile(), nullptr);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].contains("BROKE1.vyz"));
}

TEST_F(ArticleDocTest, OpenFailuresAndTheirStates) {
    PutPlain("THERE1", Lines(5, "x"));
    // A refused disc has a state of its own, while the other failures share kArticleNotOpen. A
    // null box means that the failure is silent.
    struct Case {
        const char* what;
        const char* name;
        int productAnswer;
        bool available;
        uint16_t state;
        const char* box;  // part of the one report, or none
    };
    const Case cases[] = {
        {"short stem", "AB.A", kDiscPresent, true, kArticleNotOpen, nullptr},
        {"climbs out", "..\\..\\ZOV\\X.A", kDiscPresent, true, kArticleNotOpen, nullptr},
        {"disc refused", "THERE1.A", kDiscRefused, true, kArticleDiscRefused, nullptr},
        {"disc cancelled", "THERE1.A", kDiscNotAvailable, true, kArticleNotOpen, nullptr},
        {"no data source", "THERE1.A", kDiscPresent, false, kArticleNotOpen, nullptr},
        {"missing", "NOPE1.A", kDiscPresent, true, kArticleNotOpen, "C:\\TEXT\\1\\E\\NOPE1.vy2 or .vyz"},
    };
    for (const Case& c : cases) {
        // Starts a new record of boxes, so that the count below belongs to this case alone.
        platform::MessageBoxScript::begin();
        // The fake disc library reads these answers through a pointer to discs, and the
        // constructor already opens the article, so they must be set before the document is made.
        discs.productDiscAnswer = c.productAnswer;
        discs.dataAvailable = c.available;
        CArticleDoc doc(c.name, Discs());
        EXPECT_EQ(doc.OpenState(), c.state) << c.what;
        EXPECT_EQ(Boxes().size(), c.box ? 1 : 0) << c.what;
        if (c.box) {
            // value(0) gives an empty string when no box was shown, so a missing report fails the
            // check and does not index an empty list.
            EXPECT_TRUE(Boxes().value(0).contains(c.box)) << c.what << ": " << Boxes().value(0).toStdString();
        }
    }
    // A failed open must not add its title to the viewed ones.
    EXPECT_EQ(shell.viewed, 0);

    // The ordinary disc access without a disc library: nothing is open, nothing is said.
    platform::MessageBoxScript::begin();
    CArticleDoc withoutLibrary("THERE1.A");
    EXPECT_EQ(withoutLibrary.OpenState(), kArticleNotOpen);
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(ArticleDocTest, DamagedPageChainsFailTheOpenWithAReport) {
    ArticleBuilder article = Lines(100, "Chain");
    const QByteArray good = article.Bytes();
    // The last line named outside the file.
    QByteArray outside = good;
    const qsizetype lastRecord = good.indexOf(QByteArray("\xFF\x00", 2), article.Offset(100));
    ASSERT_GT(lastRecord, 0);
    // The position follows the key and the zero byte, hence + 2. It points 512 bytes, one page,
    // past the end of the file.
    PutStoredPosition(outside, uint32_t(lastRecord + 2), OffsetToPosition(uint32_t(good.size()) + 512));
    ASSERT_TRUE(testing_support::WriteFile(ArticleFolder("OUTSD1") + "OUTSD1.vy2", outside));
    // A page that leads back to the first one.
    QByteArray looped = good;
    // Following the links would go round for ever here, so the open has to notice the repeat and
    // give up.
    PutStoredPosition(looped, article.Offset(37) + kNextPageLinkDistance, article.Position(1));
    ASSERT_TRUE(testing_support::WriteFile(ArticleFolder("LOOPS1") + "LOOPS1.vy2", looped));

    CArticleDoc outsideDoc("OUTSD1.A", Discs());
    EXPECT_EQ(outsideDoc.OpenState(), kArticleNotOpen);
    EXPECT_EQ(outsideDoc.LineCount(), 0);
    ASSERT_EQ(Boxes().size(), 1);
    // The report names the working copy, since that is the file being read when the damage shows.
    EXPECT_TRUE(Boxes()[0].contains("TEMP0000.VY2")) << Boxes()[0].toStdString();

    platform::MessageBoxScript::begin();
    CArticleDoc loopedDoc("LOOPS1.A", Discs());
    EXPECT_EQ(loopedDoc.OpenState(), kArticleNotOpen);
    EXPECT_EQ(loopedDoc.LineCount(), 0);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].contains("TEMP0000.VY2")) << Boxes()[0].toStdString();
}

TEST_F(ArticleDocTest, AttributeRecordsAndHeadingListsThatSayNothing) {
    ArticleBuilder dimension = Lines(10, "Dim");
    // An unrelated attribute comes first, so the document has to look beyond the first attribute
    // record.
    dimension.AddAttribute(7);
    dimension.AddAttribute(kDimensionAttribute);
    PutPlain("DIMEN1", dimension);
    CArticleDoc doc("DIMEN1.A", Discs());
    ASSERT_EQ(doc.OpenState(), kArticleOpen);
    EXPECT_TRUE(doc.IsDimensionArticle());
    EXPECT_FALSE(doc.HasMakerNotice());
    EXPECT_FALSE(doc.IsHeadingListMeaningful());  // no heading list

    ArticleBuilder maker = Lines(10, "Maker");
    maker.AddAttribute(kMakerNoticeAttribute);
    maker.AddHeading(1);
    PutPlain("MAKER1", maker);
    ASSERT_TRUE(doc.OnOpenDocument("MAKER1.A"));
    EXPECT_TRUE(doc.MakerNotice());
    // The same document had the dimension attribute before; opening another article must clear it.
    EXPECT_FALSE(doc.IsDimensionArticle());
    EXPECT_FALSE(doc.IsHeadingListMeaningful());  // its only heading is the first line
    EXPECT_EQ(Text(doc, 1), ArticleNoticeText(true));

    ArticleBuilder ends = Lines(10, "Ends");
    ends.AddHeading(1);
    ends.AddHeading(10);
    PutPlain("ENDS1", ends);
    ASSERT_TRUE(doc.OnOpenDocument("ENDS1.A"));
    EXPECT_FALSE(doc.IsHeadingListMeaningful());
    ArticleBuilder two = Lines(10, "Two");
    two.AddHeading(1);
    two.AddHeading(5);
    PutPlain("TWOH1", two);
    ASSERT_TRUE(doc.OnOpenDocument("TWOH1.A"));
    EXPECT_TRUE(doc.IsHeadingListMeaningful());
}

TEST_F(ArticleDocTest, OneLineAndTheLongestRecord) {
    ArticleBuilder one;
    one.AddLine("only");
    PutPlain("ONE01", one);
    CArticleDoc doc("ONE01.A", Discs());
    ASSERT_EQ(doc.OpenState(), kArticleOpen);
    // The one line is both first and last, so both records name the same position.
    EXPECT_EQ(doc.LineCount(), 1);
    EXPECT_EQ(Text(doc, 1), ArticleNoticeText(false));

    ArticleBuilder longest = Lines(3, "L");
    longest.AddLineOfLength(kMaxArticleRecordLength);
    longest.AddLines(2, "M");
    PutPlain("LONG1", longest);
    ASSERT_TRUE(doc.OnOpenDocument("LONG1.A"));
    QByteArray record;
    ASSERT_TRUE(doc.ReadLineRecord(4, &record));
    EXPECT_EQ(record.size(), kMaxArticleRecordLength);
    // The text is the record without its key and type bytes.
    EXPECT_EQ(Text(doc, 4).size(), kMaxArticleRecordLength - 2);
}

TEST_F(ArticleDocTest, AnUnreadableLineAsksForTheDiscOnceAndLeavesTheScreen) {
    PutPlain("READ1", Lines(40, "Read"));
    struct Case {
        QList<int> answers;
        unsigned command;
        int boxes;
    };
    // The disc's answer decides the outcome: refused posts 715, not available posts 716, and a
    // disc that is present although the read still fails posts 716 after a message box.
    for (const Case& c :
         {Case{{kDiscRefused}, 715u, 0}, Case{{kDiscNotAvailable}, 716u, 0}, Case{{kDiscPresent}, 716u, 1}}) {
        platform::MessageBoxScript::begin();
        // shell and discs last for the whole test, so what the previous case recorded must be
        // cleared.
        shell.commands.clear();
        discs.discsAsked.clear();
        discs.discAnswers = c.answers;
        CArticleDoc doc("READ1.A", Discs());
        ASSERT_EQ(doc.OpenState(), kArticleOpen);
        // The open has to succeed first; closing the file behind the document's back then makes
        // the later reads fail.
        doc.ArticleFile()->Close();  // every read now fails
        doc.ResetCache(3);
        EXPECT_EQ(doc.GetLine(2), nullptr);
        EXPECT_EQ(discs.discsAsked, QList<int>{1});
        EXPECT_EQ(shell.commands, QList<unsigned>{c.command});
        EXPECT_EQ(Boxes().size(), c.boxes);
        EXPECT_EQ(doc.GetLine(3), nullptr);  // no further read while the disc is missing
        EXPECT_EQ(discs.discsAsked.size(), 1);
    }
}

}  // namespace
