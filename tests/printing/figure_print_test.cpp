// Articles with figures and tables: figures at their computed size, the three draft modes, and the
// dimension charts on legal paper.
#include <gtest/gtest.h>

#include "data/data_source.h"
#include "data/disc_library.h"
#include "data/disc_mediator.h"
#include "documents/article/article_view.h"
#include "documents/print/article_print_request.h"
#include "figure_file_writer.h"

#include <QRegularExpression>
#include "print_test_fixture.h"

namespace {

using namespace print_test;

// Serves figures from a disc library built in memory: one data source, rooted at C: with its
// pictures under FIG, stands for the whole disc. Tests write figure files and an article, run a
// print job without a dialog, then read the PDF back through its text, image list and page size.
class FigurePrintTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        ASSERT_TRUE(testing_support::WriteFile(home + "/c/ZOV/GEAR16PW.DLL", "library"));
        mediator = std::make_unique<CDiscMediator>();
        mediator->library = std::make_unique<CDiscLibrary>(*mediator, QStringLiteral("VYD 102"));
        auto source = std::make_unique<CDataSource>();
        source->productCode = "VYD";
        source->root = "C:";
        source->figurePath = "FIG";
        // The raw pointer is taken before the move, since source is null afterwards. It stays
        // valid because moving a unique_ptr does not move the object, which the dataSources list
        // now owns.
        mediator->library->availabilityDataSource = source.get();
        mediator->library->dataSources.push_back(std::move(source));
        SetDiscLibrary(mediator.get());
    }
    void TearDown() override {
        // The registered pointer is cleared before the mediator is destroyed, so the global never
        // points at a dead object.
        SetDiscLibrary(nullptr);
        mediator.reset();
        PrintTest::TearDown();
    }
    // A 600 x 300 drawing at 200 dpi: three by one and a half inches.
    void PutFigure(const QByteArray& name, const QByteArray& label) {
        samplekit::Figure figure;
        figure.name = name;
        figure.variant = samplekit::FigureVariant::kTiff;
        figure.width = 600;
        figure.height = 300;
        figure.shapes = {{samplekit::FigureShape::Kind::kRectangle, 10, 10, 580, 280, 6, {}},
                         {samplekit::FigureShape::Kind::kCircle, 300, 150, 100, 0, 4, {}},
                         {samplekit::FigureShape::Kind::kText, 40, 60, 0, 0, 30, label}};
        QString error;
        // Empty bytes mean that the figure could not be built, with the reason in error. An ASSERT
        // ends only this helper, not the test that called it.
        const QByteArray bytes = samplekit::FigureFileBytes(figure, &error);
        ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
        // The folders come from the end of the name without its extension: the last character,
        // then the one before it. CAL1.VY4 goes to FIG/1/L/CAL1.VY4 and DIM1.VY4 to
        // FIG/1/M/DIM1.VY4, so a stem needs at least two characters.
        const QString stem = QString::fromLatin1(name).section('.', 0, 0);
        ASSERT_TRUE(testing_support::WriteFile(
            home + "/c/FIG/" + stem.right(1) + "/" + stem.mid(stem.size() - 2, 1) + "/" + name, bytes));
    }
    // Both variants have the same number of lines. They differ in the second heading, the figure
    // named and the dimension attribute, so line numbers hold for either one.
    void OpenArticle(bool dimension) {
        PutFigure("CAL1.VY4", "CALIPER");
        PutFigure("DIM1.VY4", "UNDERBODY");
        ArticleBuilder article;
        article.AddHeading(article.AddLine("Disc Brakes", kHeadingLine));
        article.AddLines(5, "Remove the caliper bolts, step ");
        article.AddHeading(article.AddLine(dimension ? "COMPLETE UNDERBODY" : "Caliper", kHeadingLine));
        article.AddFigure(
            article.AddNamedLine(kFigureLine, dimension ? "DIM1.VY4" : "CAL1.VY4", "Fig. 1 Caliper"));
        article.AddLine("Torque the bolts as the table gives.");
        // AddTable gets the first of the table's five lines; the other four follow as ordinary
        // lines.
        article.AddTable(article.AddLine(
            "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF"));
        article.AddLine("\xB3 Bolt    \xB3 Torque \xB3");
        article.AddLine("\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4");
        article.AddLine("\xB3 Caliper \xB3 35 Nm  \xB3");
        article.AddLine("\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9",
                        10);
        article.AddHeading(article.AddLine("Pads", kHeadingLine));
        article.AddLines(8, "Fit the pads, step ");
        if (dimension) article.AddAttribute(kDimensionAttribute);
        PutPlain("ART0", article);
        SetTitles({"Front Brakes"});
        Open(0, "Front Brakes");
    }
    void PrintEntire(uint16_t content) {
        ArticlePrintRequest request;
        request.view = view.get();
        request.content = content;
        // The caller raises the busy flag before the job starts, as a dialog does around its print
        // callback.
        SetPrintInProgress(true);
        view->PrintArticle(request);
    }

    std::unique_ptr<CDiscMediator> mediator;
};

TEST_F(FigurePrintTest, AFigurePrintsAtItsPhysicalSizeInEveryDraftMode) {
    OpenArticle(false);
    for (const char* draft : {"0", "1", "2"}) {
        // Each pass empties the folder and reloads the settings before the draft mode is written,
        // so the count of one below covers this pass alone.
        UsePdfFolder();
        Shared("Printer", "DraftMode", draft);
        PrintEntire(kContentTextWithFigures);
        ASSERT_EQ(Printed().size(), 1) << draft;
        KeepForLooking(Printed()[0], QStringLiteral("article-draft-%1").arg(draft));
        const QString text = PdfText(Printed()[0]);
        EXPECT_TRUE(text.contains("Fig. 1 Caliper")) << draft;
        EXPECT_TRUE(text.contains("Caliper")) << draft;
        // This text occurs only in the table, so it shows that the table was printed along with
        // the figure.
        EXPECT_TRUE(text.contains("35 Nm")) << draft;
        // Three by one and a half inches of paper at the printer's 300 dpi, not a lossy copy.
        const QString images =
            print_test::Run("pdfimages", {"-list", QDir(PdfFolder()).filePath(Printed()[0])});
        // 600 pixels at 200 dpi are 3 inches, or 900 dots at 300 dpi; 300 pixels are 1.5 inches,
        // or 450 dots.
        EXPECT_TRUE(images.contains(QRegularExpression(" 900\\s+450 "))) << images.toStdString();
        // These are the horizontal and vertical resolution columns. Together with the pixel size
        // they fix the size on paper: 900 / 300 is 3 inches.
        EXPECT_TRUE(images.contains(QRegularExpression(" 300\\s+300 "))) << images.toStdString();
        EXPECT_FALSE(images.contains("jpeg")) << images.toStdString();
    }
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join("|").toStdString();
}

TEST_F(FigurePrintTest, TextWithoutFiguresLeavesTheFigureOutButKeepsItsCaption) {
    OpenArticle(false);
    PrintEntire(kContentTextWithoutFigures);
    EXPECT_TRUE(PdfText(Printed()[0]).contains("Fig. 1 Caliper"));
    // The listing of pdfimages starts with two header lines, so more than two line ends would mean
    // that at least one image is in the file.
    EXPECT_TRUE(
        print_test::Run("pdfimages", {"-list", QDir(PdfFolder()).filePath(Printed()[0])}).count('\n') <= 2);
}

TEST_F(FigurePrintTest, TheCompleteUnderbodyChartPrintsOnLegalPaper) {
    OpenArticle(true);
    Shared("Printer", "LoadedPaperSize", "Legal");
    std::vector<PrintRangeEntry> entries{{kRangeHeading, kContentFiguresOnly, document->PositionFromLine(7),
                                          document->PositionFromLine(14), true}};
    SetPrintInProgress(true);
    view->PrintArticleRange({}, {}, {}, entries);
    ASSERT_EQ(Printed().size(), 1);
    KeepForLooking(Printed()[0], "dimension-chart-legal");
    // Legal paper is 8.5 x 14 inches, which at 72 points to the inch gives 612 x 1008. Letter
    // would give 612 x 792.
    EXPECT_TRUE(PdfInfo(Printed()[0]).contains("612 x 1008 pts"));
    const QStringList pages = PdfPages(Printed()[0]);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Fig. 1 Caliper"));
    // The flag was raised by hand above, so the print job itself has to lower it; left up, it
    // would make the next Print button answer that the printer is busy.
    EXPECT_FALSE(IsPrintInProgress());
}

// A figures-only page names the figure under the title: its caption, then its number.
TEST_F(FigurePrintTest, AFiguresOnlyPageShowsTheCaptionAndTheFigureNumberOnLinesOfTheirOwn) {
    PutFigure("CAL2.VY4", "REAR");
    ArticleBuilder article;
    article.AddLine("Rear brakes");
    // The literal is cut after each \x01 because a hex escape takes in every hex digit that
    // follows. Uncut, the 3 and the F of "3Fig" would become part of the escape.
    article.AddFigure(article.AddNamedLine(kFigureLine, "CAL2.VY4",
                                           "Rear caliper \xF5\x01"
                                           "3Fig. 2\xF5\x01"
                                           "4"));
    article.AddLines(3);
    PutPlain("ART0", article);
    SetTitles({"Rear Brakes"});
    Open(0, "Rear Brakes");
    PrintEntire(kContentFiguresOnly);
    ASSERT_EQ(Printed().size(), 1);
    const QStringList pages = PdfPages(Printed()[0]);
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages[0].split(u'\n');
    // Gives the index of the first line holding the text, or -1 when there is none, which is why
    // the caption is checked against 0 before the order is compared.
    const auto lineOf = [&](const QString& text) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text)) return i;
        return -1;
    };
    const int caption = lineOf("Rear caliper"), number = lineOf("Fig. 2");
    EXPECT_GE(caption, 0) << pages[0].toStdString();
    EXPECT_GT(number, caption) << pages[0].toStdString();
    EXPECT_GT(caption, lineOf("Rear Brakes"));
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join("|").toStdString();
}

}  // namespace
