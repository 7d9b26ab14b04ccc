// zov_shots_figures: the figure window opened from a sample article's figure line, in a stand-in
// main window, and a picture of the whole screen (or, for the enhancements, of the three states
// of the view side by side).
//   zov_shots_figures --out FILE.png --mode fitted|rectangle|pan|enhancements|settings
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "article_builder.h"
#include "article_workstation.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_view.h"
#include "documents/figure/figure_commands.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_template.h"
#include "documents/figure/figure_view_raster.h"
#include "documents/figure/pan_window.h"
#include "documents/figure/raster_library.h"
#include "figure_file_writer.h"
#include "figure_source.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/dialog_style.h"
#include "shot_support.h"

namespace {

// Default wait of Settle, and the delay before the settings dialog is pictured.
constexpr int kSettleMs = 1200;
// The sample drawing drawn three and a half times larger with one-pixel lines: 3360 by 2100.
constexpr double kThinScale = 3.5;

// The cylinder-head sample drawing, larger and with every line one pixel wide.
std::optional<samplekit::Figure> ThinDrawing() {
    // ZOV_SAMPLES_DIR is a string literal set by the build. An unreadable or unparsable file gives
    // an empty optional, which main turns into exit code 2.
    QFile source(QStringLiteral(ZOV_SAMPLES_DIR "/figures/HB4101.fig"));
    if (!source.open(QIODevice::ReadOnly)) return std::nullopt;
    QString error;
    auto figure = samplekit::ParseFigureSource(source.readAll(), &error);
    if (!figure) return std::nullopt;
    // The name has to agree with the path the figure is written to and with the name on the
    // article's figure line, both in main.
    figure->name = "THIN01.VY4";
    figure->width = int(figure->width * kThinScale);
    figure->height = int(figure->height * kThinScale);
    for (samplekit::FigureShape& shape : figure->shapes) {
        // Going through pointers changes the four coordinates in place. The conversion to int
        // drops the fraction, so 7 becomes 24, not 24.5.
        for (int* value : {&shape.x, &shape.y, &shape.x2, &shape.y2})
            *value = int(*value * kThinScale);
        // For a text the pen is scaled along with the drawing, so a pen of 12 becomes 42. Filled
        // rectangles keep theirs, and the remaining kinds get a pen of one pixel.
        if (shape.kind == samplekit::FigureShape::Kind::kText)
            shape.pen = int(shape.pen * kThinScale);
        else if (shape.kind != samplekit::FigureShape::Kind::kFilledRectangle)
            shape.pen = 1;
    }
    return figure;
}

// Keeps events running for the given time in a loop of its own, then runs the pending idle
// updates, so that posted commands and repaints are done before the caller goes on. It needs the
// application object to exist.
void Settle(int ms = kSettleMs) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    platform::IdleUpdates::RunNow();
}

// Sends a press, eight moves and a release straight to the widget, without moving the real
// pointer. The steps are even: over 80 pixels they fall at 10, 20 and so on, and the eighth lands
// exactly on the end point. The release reports no button as still held.
void Drag(QWidget* target, QPoint from, QPoint to) {
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step)
        send(QEvent::MouseMove, from + (to - from) * step / 8, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// The view in each enhancement state, labelled, side by side.
QImage EnhancementStates(CFigureView_Raster& raster) {
    // The order here is the order from left to right on the sheet. The strength of 85 is passed
    // for all three states, though just the second label mentions it.
    const struct {
        int mode;
        const char* label;
    } states[] = {{0, "Enhance Image off"}, {1, "Preserve Lines, 85 %"}, {2, "Gray Scale"}};
    // Read once for the whole sheet, so the window must have its final size before this function
    // is called.
    const QSize cell = raster.viewport()->size();
    constexpr int kLabel = 28, kGap = 12;
    // Three cells with a gap before, between and after them, and a label strip on top. Cells of
    // 400 by 300 give a sheet of 1248 by 352, with the second picture starting at x = 424.
    QImage sheet(QSize(3 * cell.width() + 4 * kGap, cell.height() + kLabel + 2 * kGap), QImage::Format_RGB32);
    sheet.fill(QColor(45, 45, 48));
    QPainter painter(&sheet);
    painter.setPen(QColor(230, 230, 230));
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold));
    for (int i = 0; i < 3; ++i) {
        raster.SetEnhancement(states[i].mode, 85, true);
        // The view needs the event loop to take up the new state before its viewport is grabbed.
        Settle(300);
        const QPoint at(kGap + i * (cell.width() + kGap), kGap + kLabel);
        painter.drawText(QRect(at.x(), kGap, cell.width(), kLabel), Qt::AlignCenter,
                         QString::fromLatin1(states[i].label));
        painter.drawImage(at, raster.viewport()->grab().toImage());
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    workstation::Installation installation;
    if (!installation.valid()) return 2;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("picture file"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("mode"), QStringLiteral("what to show"), QStringLiteral("mode"),
                      QStringLiteral("fitted")});
    parser.process(app);
    const QString mode = parser.value(QStringLiteral("mode"));
    ApplyDialogStyle();

    const QString root = installation.root();
    // The extra folder and the GEAR16PW.DLL file, which holds just a short text, must be in place
    // before the installation is started further down.
    if (!installation.LayOut({"/c/FIG"}) || !workstation::WriteFile(root + "/c/ZOV/GEAR16PW.DLL", "library"))
        return 2;
    QFile::copy(QStringLiteral(ZOV_BIN_DIR "/RVKRES.DLL"), root + "/c/ZOV/RVKRES.DLL");
    if (!installation.Start()) return 2;
    // Loaded by its path on drive C, so it follows both the copy and the start of the
    // installation.
    SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\RVKRES.DLL")));
    CRasterLibrary raster;
    // Here -1 is the result that lets the program go on; any other value ends it.
    if (raster.Load(QString()) != -1) return 2;

    const auto thin = ThinDrawing();
    QString error;
    // A missing drawing gives empty bytes, so it leaves through the same test as a drawing that
    // could not be encoded.
    const QByteArray figureBytes = thin ? samplekit::FigureFileBytes(*thin, &error) : QByteArray();
    if (figureBytes.isEmpty() || !workstation::WriteFile(root + "/c/FIG/1/0/THIN01.VY4", figureBytes))
        return 2;
    ArticleBuilder article;
    article.AddLine("CYLINDER HEAD - REMOVAL", kHeadingLine);
    article.AddLines(3, "  Remove the parts in the order shown. ");
    // The returned line number is kept because both AddFigure and OpenFigureAtLine need it. The
    // literal is cut after \x01 on purpose: a hexadecimal escape takes every hex digit that
    // follows, so an unbroken \x013 would swallow the 3 that belongs to the text.
    const int figureLine = article.AddNamedLine(kFigureLine, "THIN01.VY4",
                                                QByteArray("CYLINDER HEAD BOLT LOCATIONS \xF5\x01"
                                                           "3FIGURE 1\xF5\x01"
                                                           "4"));
    article.AddLines(20, "  Check the bolts and the head. ");
    article.AddFigure(figureLine);
    if (!article.Write(root + "/c/TEXT/1/0/HBR00001.VY2")) return 2;

    QMainWindow main;
    main.setMenuBar(new QMenuBar(&main));
    main.menuBar()->addMenu(QStringLiteral("&File"));
    main.setWindowTitle(QStringLiteral("Article"));
    workstation::StandInShell shell(main);
    CArticleDoc document(QStringLiteral("HBR00001.VY2"), std::make_unique<workstation::FolderDiscs>());
    if (document.OpenState() != kArticleOpen) return 2;
    auto* view = new CArticleView(&document, &main);
    main.setCentralWidget(view);
    main.setGeometry(20, 40, 560, 420);
    main.show();
    document.UpdateAllViews();

    // The template is registered as a plain pointer to this local, so it has to be taken back
    // before main ends.
    CFigureTemplate figures(raster, [] { return std::make_unique<workstation::FolderFigureDiscs>(); });
    SetFigureTemplate(&figures);
    const QString shared = GetSharedIniPath();
    // The places are written before the figure is opened, so that the picture does not depend on
    // default positions. The figure window spans 300 to 1220 by 120 to 820, that is 920 by 700;
    // the pan window is 280 by 190 and overlaps its lower right corner.
    platform::WriteProfileString(shared, "Figure Window", "FigureWindowLeft", "300");
    platform::WriteProfileString(shared, "Figure Window", "FigureWindowTop", "120");
    platform::WriteProfileString(shared, "Figure Window", "FigureWindowRight", "1220");
    platform::WriteProfileString(shared, "Figure Window", "FigureWindowBottom", "820");
    platform::WriteProfileString(shared, "Pan Window", "PanWindowLeft", "960");
    platform::WriteProfileString(shared, "Pan Window", "PanWindowTop", "640");
    platform::WriteProfileString(shared, "Pan Window", "PanWindowRight", "1240");
    platform::WriteProfileString(shared, "Pan Window", "PanWindowBottom", "830");
    // The enhancements mode sets every state itself and so leaves this setting out.
    if (mode != u"enhancements")
        platform::WriteProfileString(shared, "Figure Window", "EnhanceImageSetting", "1");
    Settle();
    // Exit code 3 means that the figure did not open or has no raster view. Setup failures return
    // 2, and a picture that could not be saved returns 1.
    if (view->OpenFigureAtLine(uint16_t(figureLine)) != 1) return 3;
    Settle();
    CFigureFrame* frame = GetFigureFrame();
    CFigureView_Raster* shown = frame ? frame->RasterView() : nullptr;
    if (!shown) return 3;

    bool saved = false;
    if (mode == u"rectangle") {
        // The drag runs from 150 left and 80 above the centre to 20 left and 10 below it, a
        // rectangle of 130 by 90 pixels.
        const QPoint centre = shown->viewport()->rect().center();
        Drag(shown->viewport(), centre - QPoint(150, 80), centre + QPoint(-20, 10));
        Settle();
        saved = shots::SaveScreen(parser.value(QStringLiteral("out")));
    } else if (mode == u"pan") {
        // The commands are posted, not run at once, so the Settle after the loop is needed for the
        // zooming to be done before the pan window is asked for.
        for (int i = 0; i < 6; ++i)
            platform::PostCommand(frame, kFigCmdZoomIn);
        Settle();
        platform::PostCommand(frame, kFigCmdPanWindow);
        Settle();
        if (CSubClassedPanWindow* pan = shown->PanWindow()) {
            // The frame is taken by its centre and dropped at three tenths of the picture's width
            // and a third of its height. In a picture of 280 by 180 that is 84 across and 60 down.
            // Without a pan window the drag is skipped and the picture is still taken.
            const QRect place = pan->PictureRect();
            Drag(pan, pan->FrameRect().center(),
                 place.topLeft() + QPoint(place.width() * 3 / 10, place.height() / 3));
        }
        Settle();
        saved = shots::SaveScreen(parser.value(QStringLiteral("out")));
    } else if (mode == u"settings") {
        // The dialog runs modally: the picture is taken while it is up, then it is cancelled.
        QTimer::singleShot(kSettleMs, [&] {
            saved = shots::SaveScreen(parser.value(QStringLiteral("out")));
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        platform::PostCommand(frame, kFigCmdDisplaySettings);
        // Twice the timer's delay, 2400 ms against 1200, so that the picture is taken and the
        // dialog closed before the code below reads the result.
        Settle(2 * kSettleMs);
    } else if (mode == u"enhancements") {
        // Made smaller first, so that three copies of the view side by side stay a handy size; the
        // Settle lets the viewport reach that size before it is measured.
        frame->resize(560, 460);
        Settle();
        saved = EnhancementStates(*shown).save(parser.value(QStringLiteral("out")), "PNG");
    } else {
        // Taken for "fitted" and for any mode name not handled above: the figure as it opened.
        saved = shots::SaveScreen(parser.value(QStringLiteral("out")));
    }
    // The global pointers are taken back before the objects behind them go out of scope. The frame
    // is deleted here by hand, while the raster library it draws with still exists.
    SetFigureTemplate(nullptr);
    delete frame;
    SetProductLibrary(nullptr);
    return saved ? 0 : 1;
}
