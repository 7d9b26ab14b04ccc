// The figure window opened from an article's figure lines: the views it shows, its captions and
// title, Next and Previous Figure, and what it shows for figures that cannot be shown.
#include <QAction>
#include <QMenuBar>
#include <QStatusBar>

#include "data/current_vehicle.h"
#include "documents/figure/figure_bar.h"
#include "documents/figure/figure_view_empty.h"
#include "figure_window_fixture.h"
#include "shared/tool_bar_ex.h"

namespace {

// A drawing with a frame and a cross, so that every view of it holds black.
QImage Drawing(int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    // Four of the listed rows make the two-pixel frame at top and bottom; the last one follows the
    // diagonal, so at 800 by 480 column 400 gets row 240.
    for (int x = 0; x < width; ++x)
        for (int y : {0, 1, height - 2, height - 1, x * height / width})
            image.setPixel(x, y, 1);
    for (int y = 0; y < height; ++y)
        for (int x : {0, 1, width - 2, width - 1})
            image.setPixel(x, y, 1);
    return image;
}

int DarkPixels(const QImage& shown) {
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 128) ++dark;
    return dark;
}

class FigureWindowTest : public FigureWindowFixture {
protected:
    // Two figure lines listed in the figure list, with text between them.
    ArticleBuilder TwoFigures(const QByteArray& second = "B456.VY4") {
        ArticleBuilder article;
        article.AddLines(3, "Text ");
        // The runs of spaces matter to the first test: the caption keeps them, while the number is
        // shown as FIGURE 1 with a single space.
        first = article.AddNamedLine(kFigureLine, "A123.VY4", FigureText("CYLINDER  HEAD", "FIGURE   1"));
        // Thirty lines keep the second figure line away from the first, so that a test can tell
        // whether the article was scrolled to it.
        article.AddLines(30, "More ");
        this->second = article.AddNamedLine(kFigureLine, second, FigureText("VALVES", "FIGURE 2"));
        article.AddFigure(first);
        article.AddFigure(this->second);
        return article;
    }
    int first = 0;
    int second = 0;
};

TEST_F(FigureWindowTest, AFigureLineOpensTheRasterViewWithItsCaptionsAndPlace) {
    PutFigure("A123.VY4", Drawing(800, 480));
    // The two sizes differ, so the ImageSize check further down can tell the second picture from
    // the first.
    PutFigure("B456.VY4", Drawing(320, 640));
    OpenArticle(TwoFigures());
    g_currentVehicle.yearName = QStringLiteral("1901");
    g_currentVehicle.makeName = QStringLiteral("Chevrolet");
    ASSERT_EQ(Open(first), 1);
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(Raster(), nullptr);
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(Frame()->FigureBar()->FirstCaption(), u"CYLINDER  HEAD");
    EXPECT_EQ(Frame()->FigureBar()->SecondCaption(), u"FIGURE 1");
    EXPECT_TRUE(Frame()->windowTitle().endsWith(u" Fig. 1 of 2")) << Frame()->windowTitle().toStdString();
    EXPECT_EQ(Frame()->PaneText(0), QString()) << "the pseudo-year hides its pane";
    EXPECT_EQ(Frame()->PaneText(1), u" Chevrolet ");
    EXPECT_EQ(Frame()->ToolBar()->actions().size(), 18);
    EXPECT_NE(Frame()->FigureMenu(), nullptr) << "the main window has a menu";
    EXPECT_GT(DarkPixels(Raster()->viewport()->grab().toImage()), 100);
    EXPECT_EQ(Raster()->Zoom(), CFigureView_Raster::kMinimumZoom);

    // Only Next is offered on the first figure; it opens the second and scrolls the article there.
    EXPECT_TRUE(Frame()->IsCommandEnabled(kFigCmdNextFigure));
    EXPECT_FALSE(Frame()->IsCommandEnabled(kFigCmdPreviousFigure));
    platform::PostCommand(Frame(), kFigCmdNextFigure);
    Settle();
    EXPECT_EQ(Frame()->FigureBar()->FirstCaption(), u"VALVES");
    EXPECT_TRUE(Frame()->windowTitle().endsWith(u" Fig. 2 of 2"));
    EXPECT_TRUE(view->IsLineShown(uint16_t(second)));
    EXPECT_EQ(Raster()->ImageSize(), QSize(320, 640));
    EXPECT_FALSE(Frame()->IsCommandEnabled(kFigCmdNextFigure));
    platform::PostCommand(Frame(), kFigCmdNextFigure);  // on the last figure: nothing
    Settle();
    EXPECT_TRUE(Frame()->windowTitle().endsWith(u" Fig. 2 of 2"));
    EXPECT_TRUE(boxes().isEmpty());

    // Closing the window leaves no figure window behind; the next figure makes a new one.
    Frame()->close();
    Settle();
    // Closing leaves the deletion to a deferred event, which Settle does not deliver; until it has
    // run the frame may still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frame(), nullptr);
    ASSERT_EQ(Open(first), 1);
    EXPECT_NE(Raster(), nullptr);
}

TEST_F(FigureWindowTest, FiguresThatCannotBeShownGiveTheEmptyViewNeverThePreviousPicture) {
    // A null report means that the empty view appears without a message. The first case starts
    // with a regular little-endian TIFF header whose directory offset, 8, leads into plain text;
    // its length is given because the literal holds zero bytes, at which a QByteArray made from
    // the pointer alone would end.
    const struct {
        const char* name;
        QByteArray bytes;  // empty: no file at all
        const char* report;
    } cases[] = {
        {"B456.VY4", QByteArray("II*\0\x08\0\0\0garbage that is no directory", 35), "Image library errors."},
        {"B456.VY4", QByteArray("E garbage"), "Corrupted file."},
        {"B456.VY4", QByteArray(), "File not found."},
        {"B456.DWG", QByteArray("drawing"), nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.report ? each.report : "vector drawing");
        PutFigure("A123.VY4", Drawing(800, 480));
        // B456 lies in FIG/6/5, the last digit first, so this removes what the case before left.
        // Without it the case with no file would still find the corrupted one.
        QDir(real(QStringLiteral("FIG/6"))).removeRecursively();
        if (!each.bytes.isEmpty()) put(FigureFolder(each.name) + QLatin1String(each.name), each.bytes);
        OpenArticle(TwoFigures(each.name));
        // A good figure is shown first, so that there is a previous picture that could wrongly
        // stay behind.
        ASSERT_EQ(Open(first), 1);
        ASSERT_NE(Raster(), nullptr);
        // Takes away the messages gathered so far, so that the list read below belongs to the
        // second figure.
        boxes();
        ASSERT_EQ(Open(second), 1);
        EXPECT_EQ(Raster(), nullptr);
        EXPECT_NE(qobject_cast<CFigureView_Empty*>(Frame()->ActiveView()), nullptr);
        EXPECT_EQ(Frame()->FigureBar()->FirstCaption(), u"VALVES");
        const QStringList shown = boxes();
        if (each.report) {
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_TRUE(shown.join(u'|').contains(QLatin1String(each.report)))
                << shown.join(u'|').toStdString();
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
        }
        Frame()->close();
        Settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The view works on the document and goes first. OpenArticle replaces the document before
        // the view, so on the next round an old view would be left with a document already
        // destroyed.
        view.reset();
        document.reset();
    }
}

TEST_F(FigureWindowTest, BadFigureLinesAreInvalidReferencesAndARefusedDiscChangesNothing) {
    PutFigure("A123.VY4", Drawing(800, 480));
    ArticleBuilder article;
    const int startsWithLink = article.AddNamedLine(kFigureLine, "A123.VY4", FigureText("", "FIGURE 1"));
    const int good = article.AddNamedLine(kFigureLine, "A123.VY4", FigureText("CAPTION", "FIGURE 3"));
    const int text = article.AddLine("plain text");
    // The last line: no record follows that could bring the link.
    const int noLink = article.AddNamedLine(kFigureLine, "A123.VY4", "NO LINK HERE");
    article.AddFigure(good);
    OpenArticle(article);
    for (int line : {startsWithLink, noLink, text}) {
        SCOPED_TRACE(line);
        ASSERT_EQ(Open(line), 1);
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(u"Invalid figure reference.")) << shown[0].toStdString();
    }
    discs.forAnswer = 0;
    // With the first disc check answering 0, the answer of the second, 2, becomes the result of
    // the open. The test discs read this state through a pointer, so a change counts from the next
    // call on.
    discs.ensureAnswer = 2;
    EXPECT_EQ(Open(good), 2);
    EXPECT_EQ(Raster(), nullptr);
    // The second check would still answer 2, but the open succeeds, so an accepted first check is
    // enough.
    discs.forAnswer = 1;
    ASSERT_EQ(Open(good), 1);
    EXPECT_NE(Raster(), nullptr);
    // The title counts places in the figure list, not the caption's number: the one listed figure
    // is 1 of 1 although its number is FIGURE 3.
    EXPECT_TRUE(Frame()->windowTitle().endsWith(u" Fig. 1 of 1"));
}

TEST_F(FigureWindowTest, AFigureMissingFromTheListOffersOnlyPrevious) {
    PutFigure("A123.VY4", Drawing(800, 480));
    PutFigure("B456.VY4", Drawing(800, 480));
    ArticleBuilder article = TwoFigures();
    article.figures = {first};
    OpenArticle(article);
    ASSERT_EQ(Open(second), 1);
    // A figure that is not in the list gets the place after its last entry: with one entry, index
    // 1 and count 1. Previous then has entry 0 to go to, and Next has nothing.
    EXPECT_EQ(Frame()->GetDocument()->FigureIndex(), 1);
    EXPECT_EQ(Frame()->GetDocument()->FigureCount(), 1);
    EXPECT_TRUE(Frame()->IsCommandEnabled(kFigCmdPreviousFigure));
    EXPECT_FALSE(Frame()->IsCommandEnabled(kFigCmdNextFigure));
}

TEST_F(FigureWindowTest, TheWindowKeepsItsPlaceWhenAskedTo) {
    PutFigure("A123.VY4", Drawing(800, 480));
    OpenArticle(TwoFigures());
    const QString ini = GetSharedIniPath();
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "FigureWindowLeft", "40"));
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "FigureWindowTop", "30"));
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "FigureWindowRight", "540"));
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "FigureWindowBottom", "430"));
    ASSERT_EQ(Open(first), 1);
    // The entries are edges, not sizes: the width is 540 - 40 = 500 and the height 430 - 30 = 400.
    EXPECT_EQ(Frame()->geometry(), QRect(40, 30, 500, 400));
    Frame()->setGeometry(60, 50, 400, 300);
    Frame()->close();
    Settle();
    EXPECT_EQ(platform::GetProfileInt(ini, "Figure Window", "FigureWindowLeft", -1), 60);
    // The bottom is stored as top plus height, 50 + 300 = 350; QRect::bottom() would give 349.
    EXPECT_EQ(platform::GetProfileInt(ini, "Figure Window", "FigureWindowBottom", -1), 350);

    // With SavePosition 0 nothing is written on closing.
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "SavePosition", "0"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Open(first), 1);
    Frame()->setGeometry(10, 10, 300, 300);
    Frame()->close();
    Settle();
    // The value is still that of the first close; 10 would mean that this close wrote as well.
    EXPECT_EQ(platform::GetProfileInt(ini, "Figure Window", "FigureWindowLeft", -1), 60);
}

}  // namespace
