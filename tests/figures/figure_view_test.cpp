// The raster view: zoom steps and their limits, the zoom rectangle, the grab hand, the enhancements
// on a thin-lined drawing, the pan window and the toggles that outlive the view.
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "documents/figure/figure_settings.h"
#include "documents/figure/pan_window.h"
#include "figure_window_fixture.h"

namespace {

// Thin lines one pixel wide on a large page: reduced to a window they vanish without enhancement.
QImage ThinLines(int width, int height) {
    // QImage leaves its pixels uninitialised, so the colour table and the fill with index 0
    // (white) come before any line is drawn. At 3400 by 2200 the loops give 23 rows (40, 137, up
    // to 2174) and 38 columns (40, 129, up to 3333).
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    for (int y = 40; y < height; y += 97)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 1);
    for (int x = 40; x < width; x += 89)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, 1);
    return image;
}

struct Shades {
    int black = 0;
    int grey = 0;
};

Shades Count(const QImage& shown) {
    Shades shades;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // A grey value of 63 counts as black, 64 to 249 as grey, and 250 or more as
            // background, which is left out of both counts.
            const int grey = qGray(shown.pixel(x, y));
            if (grey < 64)
                ++shades.black;
            else if (grey < 250)
                ++shades.grey;
        }
    return shades;
}

class FigureViewTest : public FigureWindowFixture {
protected:
    // The article with the thin-lined figure, and its figure window as it first opens.
    void OpenThinLinesWindow() {
        PutFigure("A123.VY4", ThinLines(3400, 2200));
        ArticleBuilder article;
        line = article.AddNamedLine(kFigureLine, "A123.VY4", FigureText("THIN", "FIGURE 1"));
        article.AddFigure(line);
        OpenArticle(article);
        ASSERT_EQ(Open(line), 1);
        ASSERT_NE(Raster(), nullptr);
    }
    void OpenThinLines() {
        OpenThinLinesWindow();
        // An ASSERT that fails in the helper leaves just the helper, so the failure is checked
        // before Frame() is used, which could be null by then.
        if (HasFatalFailure()) return;
        Frame()->resize(700, 520);
        Settle();
    }
    void Command(unsigned command) {
        platform::PostCommand(Frame(), command);
        Settle();
    }
    void Drag(QWidget* target, QPoint from, QPoint to) {
        QTest::mousePress(target, Qt::LeftButton, {}, from);
        // The move is built by hand to carry the left button as held while naming no button as its
        // cause, which is how Qt reports a drag. sendEvent delivers it at once, between press and
        // release.
        QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        // The window is painted again before the button comes up, as it is while the band moves.
        target->repaint();
        QTest::mouseRelease(target, Qt::LeftButton, {}, to);
        Settle();
    }
    int line = 0;
};

TEST_F(FigureViewTest, ZoomStepsStayWithinTheirLimits) {
    OpenThinLines();
    CFigureView_Raster* raster = Raster();
    EXPECT_TRUE(raster->AtMinimum());
    EXPECT_FALSE(Frame()->IsCommandEnabled(kFigCmdZoomOut));
    Command(kFigCmdZoomIn);
    // 120 asked; the scroll bars that appear narrow the window a little.
    EXPECT_GE(raster->Zoom(), 120);
    EXPECT_LE(raster->Zoom(), 130);
    EXPECT_FALSE(raster->AtMinimum());
    // The bound of 40 ends the loop even if the maximum is never reached, so a stuck zoom fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 40 && !raster->AtMaximum(); ++i)
        Command(kFigCmdZoomIn);
    EXPECT_TRUE(raster->AtMaximum());
    EXPECT_EQ(raster->Zoom(), CFigureView_Raster::kMaximumZoom);
    EXPECT_FALSE(Frame()->IsCommandEnabled(kFigCmdZoomIn));
    EXPECT_GT(raster->horizontalScrollBar()->maximum(), 0);
    Command(kFigCmdZoomOut);
    EXPECT_LT(raster->Zoom(), CFigureView_Raster::kMaximumZoom);
    Command(kFigCmdEntireFigure);
    EXPECT_TRUE(raster->AtMinimum());
    EXPECT_EQ(raster->horizontalScrollBar()->maximum(), 0);
}

TEST_F(FigureViewTest, TheZoomRectangleZoomsOnlyOnABandLargeEnough) {
    OpenThinLines();
    CFigureView_Raster* raster = Raster();
    QWidget* viewport = raster->viewport();
    const QPoint centre = viewport->rect().center();
    Drag(viewport, centre, centre + QPoint(4, 4));
    EXPECT_TRUE(raster->AtMinimum()) << "a band of 4 pixels does not zoom";
    Drag(viewport, centre - QPoint(40, 30), centre + QPoint(40, 30));
    EXPECT_GT(raster->Zoom(), 500);
    // The part shown is about the part that was framed.
    const QRect visible = raster->GetVisibleImageRect();
    EXPECT_TRUE(visible.contains(QPoint(1700, 1100))) << visible.x() << "," << visible.y();
    // A band that asks for more than the largest zoom changes nothing.
    const uint16_t before = raster->Zoom();
    // Called directly, without the mouse. The 6 pixel band is larger than the 5 pixel move that
    // zooms in the next test, so its size is not what stops it.
    raster->ZoomToRectangle(QRect(centre, QSize(6, 6)));
    EXPECT_EQ(raster->Zoom(), before);
}

// A QRect made from two corner points counts both ends, so a move of 4 pixels would measure 5 that
// way. Trying 4 and then 5 pins the limit to the distance moved and catches such an off-by-one.
TEST_F(FigureViewTest, ABandIsAsWideAsThePointerMoved) {
    OpenThinLines();
    // In a narrow window a small band asks for no more than the largest zoom, so only its size
    // decides.
    Frame()->resize(250, 260);
    Settle();
    Command(kFigCmdEntireFigure);
    CFigureView_Raster* raster = Raster();
    // The frame could refuse to shrink this far, and in a wider viewport the 5 pixel band might
    // ask for more than the largest zoom and be ignored for that reason.
    ASSERT_LT(raster->viewport()->width(), 260);
    ASSERT_TRUE(raster->AtMinimum());
    const QPoint centre = raster->viewport()->rect().center();
    Drag(raster->viewport(), centre, centre + QPoint(4, 4));
    EXPECT_TRUE(raster->AtMinimum()) << "a move of 4 pixels does not zoom";
    Drag(raster->viewport(), centre, centre + QPoint(5, 5));
    EXPECT_FALSE(raster->AtMinimum()) << "a move of 5 pixels does";
}

TEST_F(FigureViewTest, TheGrabHandScrollsAndGoesOffAtTheWholeFigure) {
    OpenThinLines();
    CFigureView_Raster* raster = Raster();
    for (int i = 0; i < 8; ++i)
        Command(kFigCmdZoomIn);
    Command(kFigCmdGrabFigure);
    ASSERT_TRUE(raster->GrabFlag());
    QScrollBar* bar = raster->horizontalScrollBar();
    const int before = bar->value();
    const QPoint centre = raster->viewport()->rect().center();
    Drag(raster->viewport(), centre, centre - QPoint(50, 0));
    // Pulling the picture 50 pixels to the left moves the bar 50 to the right, one for one. The
    // min covers a bar with less than 50 left to go: from 480 of 500 it stops at 500.
    EXPECT_EQ(bar->value(), std::min(bar->maximum(), before + 50));
    Command(kFigCmdEntireFigure);
    EXPECT_FALSE(raster->GrabFlag());
}

TEST_F(FigureViewTest, BothEnhancementsKeepThinLinesThatPlainReductionLoses) {
    OpenThinLines();
    CFigureView_Raster* raster = Raster();
    // The plain picture is the baseline for both comparisons, so it has to be grabbed before the
    // enhancement is turned on.
    ASSERT_FALSE(raster->EnhanceFlag());
    const Shades plain = Count(raster->viewport()->grab().toImage());
    const QString ini = GetSharedIniPath();
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "EnhancementType", "PreserveLines"));
    Command(kFigCmdEnhanceImage);
    EXPECT_EQ(raster->EnhancementMode(), 1);
    EXPECT_EQ(raster->EnhancementPercentage(), 85);
    const Shades preserved = Count(raster->viewport()->grab().toImage());
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "EnhancementType", "GrayScale"));
    raster->ApplyEnhancement(true);
    EXPECT_EQ(raster->EnhancementMode(), 2);
    const Shades grey = Count(raster->viewport()->grab().toImage());
    // Every grid line shows with either enhancement; reduced plainly most of them are gone.
    EXPECT_GT(preserved.black, 2 * plain.black);
    EXPECT_GT(grey.grey, 2 * plain.black);
    EXPECT_EQ(preserved.grey, 0);
    // Only the exact text selects grey scale.
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "EnhancementType", "grayscale"));
    // The mode stood at 2, so the 1 that follows shows that the text was read again and matched
    // with regard to case.
    raster->ApplyEnhancement(true);
    EXPECT_EQ(raster->EnhancementMode(), 1);
}

TEST_F(FigureViewTest, ThePanWindowFramesTheVisiblePartAndItsFrameDrags) {
    const QString ini = GetSharedIniPath();
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "PanWindowSetting", "1"));
    OpenThinLines();
    CFigureView_Raster* raster = Raster();
    ASSERT_TRUE(raster->PanFlag());
    CSubClassedPanWindow* pan = raster->PanWindow();
    ASSERT_NE(pan, nullptr);
    // This size has nearly the shape of the 3400 by 2200 figure, so the small picture can fill
    // most of it; one of its pixels then stands for about 17 of the image.
    pan->resize(200, 130);
    Settle();
    EXPECT_EQ(pan->windowTitle(), u"Pan Window");
    for (int i = 0; i < 10; ++i)
        Command(kFigCmdZoomIn);
    const QRect frame = pan->FrameRect();
    EXPECT_LT(frame.width(), pan->PictureRect().width() / 4);
    const QPoint target = pan->PictureRect().topLeft() + QPoint(10, 10);
    Drag(pan, frame.center(), target);
    // The frame's centre was pulled to 10 pixels from the left of the picture, about 170 image
    // pixels at 17 to one, so the visible part must begin near the left edge.
    EXPECT_LT(raster->GetVisibleImageRect().left(), 300);
    EXPECT_LT(raster->horizontalScrollBar()->value(), 50);

    // A later figure of the same view keeps the pan window as it is; its close box turns it off.
    pan->close();
    Settle();
    EXPECT_FALSE(raster->PanFlag());
    EXPECT_GT(platform::GetProfileInt(ini, "Pan Window", "PanWindowRight", 0), 0);
}

TEST_F(FigureViewTest, ThePanWindowOfANewFigureWindowOpensOverItsView) {
    const QString ini = GetSharedIniPath();
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "PanWindowSetting", "1"));
    const char* sides[][2] = {{"FigureWindowLeft", "40"},
                              {"FigureWindowTop", "30"},
                              {"FigureWindowRight", "840"},
                              {"FigureWindowBottom", "630"}};
    for (const auto& [key, value] : sides)
        ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", key, value));
    // OpenThinLines is not used here, since its resize would change the view after the pan window
    // had taken its size from it.
    ASSERT_NO_FATAL_FAILURE(OpenThinLinesWindow());
    CFigureView_Raster* raster = Raster();
    ASSERT_NE(raster->PanWindow(), nullptr);
    // A fifth of the view as the window shows it, 10 pixels in from its corner.
    const QPoint corner = raster->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(raster->PanWindow()->geometry(),
              QRect(corner + QPoint(10, 10), QSize(raster->width() / 5, raster->height() / 5)));
}

TEST_F(FigureViewTest, ThePanWindowShowsTheNextFigureOfTheSameSize) {
    ASSERT_TRUE(platform::WriteProfileString(GetSharedIniPath(), "Figure Window", "PanWindowSetting", "1"));
    QImage ink(3400, 2200, QImage::Format_Mono);
    ink.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Index 1 is black, so this figure is solid ink, but it has the size of the thin-lined one; a
    // pan window that renewed its picture just on a change of size would keep the old one.
    ink.fill(1);
    PutFigure("A123.VY4", ThinLines(3400, 2200));
    PutFigure("B124.VY4", ink);
    ArticleBuilder article;
    const int thinLine = article.AddNamedLine(kFigureLine, "A123.VY4", FigureText("THIN", "FIGURE 1"));
    const int inkLine = article.AddNamedLine(kFigureLine, "B124.VY4", FigureText("INK", "FIGURE 2"));
    article.AddFigure(thinLine);
    article.AddFigure(inkLine);
    OpenArticle(article);
    ASSERT_EQ(Open(thinLine), 1);
    CSubClassedPanWindow* pan = Raster()->PanWindow();
    ASSERT_NE(pan, nullptr);
    const QRect picture = pan->PictureRect();
    // Half the picture's area separates the two cases: thin lines on white stay below it, solid
    // ink goes above.
    const int half = picture.width() * picture.height() / 2;
    EXPECT_LT(Count(pan->grab().toImage()).black, half);
    ASSERT_EQ(Open(inkLine), 1);
    ASSERT_EQ(Raster()->PanWindow(), pan);
    ASSERT_EQ(pan->PictureRect(), picture);
    EXPECT_GT(Count(pan->grab().toImage()).black, half) << "the overview is the figure now shown";
}

TEST_F(FigureViewTest, ToggleStatesOutliveTheViewOnlyWithUseLast) {
    const QString ini = GetSharedIniPath();
    ASSERT_TRUE(platform::WriteProfileString(ini, "Figure Window", "EnhanceImageSaveSetting", "1"));
    OpenThinLines();
    Command(kFigCmdEnhanceImage);
    Command(kFigCmdZoomIn);
    Command(kFigCmdGrabFigure);
    Frame()->close();
    Settle();
    // Qt holds back deferred deletion from the plain event processing in Settle, so it is asked
    // for by name; the old window must be gone before the figure is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::GetProfileInt(ini, "Figure Window", "EnhanceImageSetting", -1), 1);
    // No save setting was written for the grab hand, so its entry is absent and the default of -1
    // comes back.
    EXPECT_EQ(platform::GetProfileInt(ini, "Figure Window", "GrabHandSetting", -1), -1);
    ASSERT_EQ(Open(line), 1);
    EXPECT_TRUE(Raster()->EnhanceFlag());
    EXPECT_FALSE(Raster()->GrabFlag());
}

}  // namespace
