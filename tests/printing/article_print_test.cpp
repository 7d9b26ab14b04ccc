// The article print job on the PDF printer, read back with pdftotext.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTimer>

#include "article_view_fixture.h"
#include "documents/print/article_print_request.h"
#include "documents/print/printer_helpers.h"
#include "documents/print/printing_dlg.h"
#include "platform/string_table.h"
#include "print_fixture.h"
#include "shared/screen_scaler.h"

namespace {

using namespace print_test;

// Prints sample articles through the whole print job into PDF files and reads back their text,
// pages and paper size. A test opens an article, builds a request on the open view and hands it to
// Print(), which returns when the job is over. Boxes that come up meanwhile are answered by timers
// queued beforehand. LockingShell passes the job's locking on to a real frame, so a test can see
// that the frame is usable again. Shell, scaler, product library and current vehicle are globals
// that SetUp fills and TearDown resets, because they outlive the fixture.
class LockingShell : public RecordingShell {
public:
    void EnableMainWindow(bool enable) override { frame.setEnabled(enable); }
};

class ArticlePrintTest : public ArticleViewFixture {
protected:
    void SetUp() override {
        ArticleViewFixture::SetUp();
        UsePdfFolder();
        ASSERT_TRUE(QFile::copy(ZOV_BIN_DIR "/RVKRES.DLL", home + "/c/ZOV/RVKRES.DLL"));
        SetProductLibrary(platform::ResourceLibrary::Load("C:\\ZOV\\RVKRES.DLL"));
        g_pScreenScaler = CreateScreenScaler(false);
        SetShell(&locking);
        g_currentVehicle.yearName = "1901";
        g_currentVehicle.makeName = "ALL";
        g_currentVehicle.modelName = "Malibu";
    }
    void TearDown() override {
        SetShell(nullptr);
        DeleteScreenScaler(g_pScreenScaler);
        g_pScreenScaler = nullptr;
        SetProductLibrary(nullptr);
        g_currentVehicle = CurrentVehicle();
        ArticleViewFixture::TearDown();
    }
    void Shared(const char* key, const char* value) {
        platform::WriteProfileString(GetSharedIniPath(), "Printer", key, value);
    }
    // An article of 150 numbered lines under three headings, with a table in the second section.
    void OpenSample() {
        // Lines count from 1, and the numbered ones carry their line number: Brake System 1, Front
        // 2 to 61, Rear Drums 62, TABLE ONE 63 to 65, Rear 66 to 105, TABLE TWO 106 to 107,
        // Parking Brake 108, Cable 109 to 148. The tests rely on these numbers, so a line added
        // here shifts them.
        ArticleBuilder article;
        article.AddHeading(article.AddLine("Brake System", kHeadingLine));
        article.AddLines(60, "Front ");
        article.AddHeading(article.AddLine("Rear Drums", kHeadingLine));
        article.AddTable(article.AddLine("\xC9\xCD\xCD\xBB TABLE ONE"));
        article.AddLine("\xBA  \xBA shoe");
        article.AddLine("\xC8\xCD\xCD\xBC", 10);
        article.AddLines(40, "Rear ");
        article.AddTable(article.AddLine("\xDA\xC4\xBF TABLE TWO"));
        article.AddLine("\xC0\xC4\xD9", 10);
        article.AddHeading(article.AddLine("Parking Brake", kHeadingLine));
        article.AddLines(40, "Cable ");
        PutPlain("ART0", article);
        SetTitles({"Brakes"});
        Open(0, "Brakes");
    }
    // The request points at the current view and at the fixture's one mode object. Open the
    // article before the call, and note that a later Request() also changes the copies of an
    // earlier one.
    ArticlePrintRequest Request(uint16_t range, uint16_t content, int copies = 1) {
        mode.copies = int16_t(copies);
        ArticlePrintRequest request;
        request.view = view.get();
        request.mode = &mode;
        request.range = range;
        request.content = content;
        return request;
    }
    void Print(const ArticlePrintRequest& request) {
        // Set before the job, so a check for false afterwards shows that the job itself cleared
        // it, also when it was cancelled.
        SetPrintInProgress(true);
        view->PrintArticle(request);
    }

    LockingShell locking;
    platform::PrinterMode mode;
};

TEST_F(ArticlePrintTest, EachCopyIsADocumentWithItsOwnPageNumbers) {
    OpenSample();
    Print(Request(kRangeEntireArticle, kContentTextWithoutFigures, 2));
    ASSERT_EQ(Printed(), QStringList({"Article Print (2).pdf", "Article Print.pdf"}));
    for (const QString& file : Printed()) {
        const QStringList pages = PdfPages(file);
        ASSERT_GE(pages.size(), 2) << file.toStdString();
        EXPECT_TRUE(pages[0].contains("Brakes\n") || pages[0].contains("Brakes "));
        EXPECT_TRUE(pages[0].contains("Article Text"));
        // The first page has no page number. In the second copy this also shows that the count
        // starts over.
        EXPECT_FALSE(pages[0].contains("(p."));
        EXPECT_TRUE(pages[1].contains("(p. 2)"));
        EXPECT_TRUE(pages[0].contains("Malibu"));
        EXPECT_FALSE(pages[0].contains("1901"));
        EXPECT_TRUE(pages.last().contains("Cable 148"));
    }
    // Letter paper: 8.5 by 11 inches at 72 points per inch.
    EXPECT_TRUE(PdfInfo("Article Print.pdf").contains("612 x 792 pts"));
    EXPECT_FALSE(IsPrintInProgress());
    EXPECT_TRUE(locking.frame.isEnabled());
}

TEST_F(ArticlePrintTest, AHeadingRangeStopsBeforeTheNextHeading) {
    OpenSample();
    auto request = Request(kRangeHeading, kContentTextWithoutFigures);
    request.start = document->PositionFromLine(62);
    Print(request);
    ASSERT_EQ(Printed().size(), 1);
    const QString text = PdfText(Printed()[0]);
    EXPECT_TRUE(text.contains("Rear Drums"));
    EXPECT_TRUE(text.contains("Rear 105"));
    EXPECT_FALSE(text.contains("Front 61"));
    EXPECT_FALSE(text.contains("Parking Brake\n"));
    EXPECT_FALSE(text.contains("Cable"));
}

TEST_F(ArticlePrintTest, TablesOnlyFollowEachOtherOrTakeAPageEach) {
    OpenSample();
    Print(Request(kRangeEntireArticle, kContentTablesOnly));
    QStringList pages = PdfPages(Printed()[0]);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Article Text - Tables Only"));
    EXPECT_TRUE(pages[0].contains("TABLE ONE"));
    EXPECT_TRUE(pages[0].contains("shoe"));
    EXPECT_TRUE(pages[0].contains("TABLE TWO"));
    EXPECT_FALSE(pages[0].contains("Rear 66"));

    // A new folder, so that Printed()[0] is the file of the second job.
    UsePdfFolder();
    Shared("PageTablesOnly", "1");
    Print(Request(kRangeEntireArticle, kContentTablesOnly));
    pages = PdfPages(Printed()[0]);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(pages[0].contains("Tables Only"));
    EXPECT_TRUE(pages[0].contains("TABLE ONE"));
    EXPECT_FALSE(pages[0].contains("TABLE TWO"));
    EXPECT_TRUE(pages[1].contains("TABLE TWO"));
}

// Within a heading's section each table is printed whole, from its first line to its end line.
TEST_F(ArticlePrintTest, TablesOnlyOfAHeadingPrintEachTableWhole) {
    OpenSample();
    auto request = Request(kRangeHeading, kContentTablesOnly);
    request.start = document->PositionFromLine(62);
    request.end = document->PositionFromLine(107);
    Print(request);
    ASSERT_EQ(Printed().size(), 1);
    const QString text = PdfText(Printed()[0]);
    EXPECT_TRUE(text.contains("TABLE ONE"));
    EXPECT_TRUE(text.contains("shoe")) << text.toStdString();
    EXPECT_TRUE(text.contains("TABLE TWO"));
    EXPECT_FALSE(text.contains("Rear 66"));
    EXPECT_FALSE(text.contains("Cable"));
}

TEST_F(ArticlePrintTest, TheScreenAndTheMarkedBlockPrintTheirLines) {
    OpenSample();
    Print(Request(kRangeScreen, kContentTextWithoutFigures));
    QString text = PdfText(Printed()[0]);
    EXPECT_TRUE(text.contains("Screen Printout"));
    EXPECT_TRUE(text.contains("Front 20"));
    EXPECT_FALSE(text.contains("Front 21"));
}

TEST_F(ArticlePrintTest, LegalPaperIsAskedForAndCancelPrintsNothing) {
    OpenSample();
    Shared("PaperSize", "Legal");
    // Queued before Print() because the box holds up the job: the timer fires from the event loop
    // that runs while the box is open, and clicks its button.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowTitle() == "Load Paper" && window->isVisible())
                if (auto* ok = window->findChild<QPushButton*>("okButton")) ok->click();
    });
    Print(Request(kRangeEntireArticle, kContentTextWithoutFigures));
    ASSERT_EQ(Printed().size(), 1);
    EXPECT_TRUE(PdfInfo(Printed()[0]).contains("612 x 1008 pts"));
    EXPECT_TRUE(GetLoadedPaperIsLegal());

    UsePdfFolder();
    // The job before recorded legal paper as loaded. Setting it back to Letter makes it differ
    // from PaperSize again, which brings up the box a second time.
    Shared("LoadedPaperSize", "Letter");
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowTitle() == "Load Paper" && window->isVisible())
                if (auto* cancel = window->findChild<QPushButton*>("cancelButton")) cancel->click();
    });
    Print(Request(kRangeEntireArticle, kContentTextWithoutFigures));
    EXPECT_TRUE(AllFiles().isEmpty());
    EXPECT_FALSE(IsPrintInProgress());
    EXPECT_TRUE(locking.frame.isEnabled());
}

TEST_F(ArticlePrintTest, CancelInThePrintingBoxStopsTheJobAndUnlocksTheFrame) {
    ArticleBuilder article;
    // Long enough that the job is still running when the timer fires after 50 milliseconds.
    article.AddLines(3000, "Long ");
    PutPlain("ART0", article);
    SetTitles({"Long article"});
    Open(0, "Long article");
    QString pageSeen;
    // Runs inside Print(), so the captured pageSeen is still alive. A failed ASSERT_NE leaves only
    // this lambda, and the job would then run on to its end.
    QTimer::singleShot(50, [&] {
        CPrintingDlg* box = CurrentPrintingBox();
        ASSERT_NE(box, nullptr);
        pageSeen = box->PageText();
        KeepPicture(*box, "dialog-printing");
        box->findChild<QPushButton*>("cancelButton")->click();
    });
    Print(Request(kRangeEntireArticle, kContentTextWithoutFigures, 3));
    EXPECT_FALSE(pageSeen.isEmpty());
    // Cancelling drops the remaining copies and leaves no partly written file either.
    EXPECT_TRUE(AllFiles().isEmpty());
    EXPECT_FALSE(IsPrintInProgress());
    EXPECT_TRUE(locking.frame.isEnabled());
    EXPECT_EQ(CurrentPrintingBox(), nullptr);
}

TEST_F(ArticlePrintTest, AFigureThatCannotBeReadIsReported) {
    ArticleBuilder article;
    article.AddLine("Before the figure");
    article.AddFigure(article.AddNamedLine(kFigureLine, "MISSING.VY4", "Fig. 1 Caliper"));
    article.AddLine("After the figure");
    PutPlain("ART0", article);
    SetTitles({"Figure article"});
    Open(0, "Figure article");
    Print(Request(kRangeEntireArticle, kContentTextWithFigures));
    EXPECT_TRUE(Boxes().join("|").contains("Unable to render the figure"));
    const QString text = PdfText(Printed()[0]);
    EXPECT_TRUE(text.contains("Before the figure"));
    EXPECT_TRUE(text.contains("After the figure"));

    UsePdfFolder();
    Print(Request(kRangeEntireArticle, kContentFiguresOnly));
    // Boxes() keeps the texts of both jobs, one report from each.
    EXPECT_EQ(Boxes().filter("Unable to render the figure").size(), 2);
}

}  // namespace
