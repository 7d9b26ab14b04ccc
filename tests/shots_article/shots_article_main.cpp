// zov_shots_article: the article screen (a stand-in frame with the main tool bar, the article tool
// bar and the view) on a fresh installation, showing a sample article with headings, a table,
// colours and symbols, and saves a picture of the whole screen.
//   zov_shots_article --out FILE.png [--article NAME] [--line N] [--mark A-B] [--scaling on|off] [--dark]
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

#include "article_file_writer.h"
#include "article_markup.h"
#include "article_workstation.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/article_view.h"
#include "shared/dialog_style.h"
#include "shared/pictures.h"
#include "shared/screen_scaler.h"
#include "shared/tool_bar_ex.h"
#include "shot_support.h"

namespace {

constexpr int kSettleMs = 1500;
// The main tool bar of an article layout, left to right (0 is a separator); the right-hand group
// sits at the bar's right edge, as the frame stretches the gap before it.
constexpr unsigned kMainButtons[] = {701, 715, 716, 0, 32782, 32900};
// Added after the stretching gap. Each number is both the command and part of the picture's name,
// so 732 uses the bitmap 149_732.
constexpr unsigned kRightButtons[] = {5, 732, 703};

// Puts the sample article's plain file under the text path; false with a message on failure.
bool PutSampleArticle(const QString& home, const QString& stem) {
    // ZOV_SAMPLE_ARTICLES is a string literal set by the build and joined to the rest at compile
    // time. The stem HBR10041 opens HBR10041.txt in that folder.
    QFile source(QStringLiteral(ZOV_SAMPLE_ARTICLES "/%1.txt").arg(stem));
    if (!source.open(QIODevice::ReadOnly)) return false;
    QString error;
    const auto parsed = samplekit::ParseArticleSource(source.readAll(), &error);
    if (!parsed) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    // Empty bytes count as failure, and the && then keeps WriteFile from being called, so no empty
    // article file is left behind.
    const samplekit::ArticleFileBytes file = samplekit::WriteArticleFile(parsed->body, &error);
    return !file.bytes.isEmpty() &&
           workstation::WriteFile(workstation::StemFolder(home + "/c/TEXT", stem) + stem + ".vy2",
                                  file.bytes);
}

}  // namespace

int main(int argc, char** argv) {
    // Made before the application object and tested at once, so an unusable installation ends the
    // program with 2 before Qt starts.
    workstation::Installation installation;
    if (!installation.valid()) return 2;
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOptions({{"out", "PNG file", "file"},
                       {"article", "sample article stem", "stem", "HBR10041"},
                       {"line", "top line", "n", "1"},
                       {"mark", "marked lines", "A-B"},
                       {"scaling", "on or off", "state", "on"},
                       {"dark", "dark desktop palette"}});
    parser.process(app);
    const QString out = parser.value("out");
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: zov_shots_article --out FILE.png [--article STEM] [--line N]\n");
        return 2;
    }
    ApplyDialogStyle();
    if (parser.isSet("dark")) QApplication::setPalette(shots::DarkPalette());
    g_pScreenScaler = CreateScreenScaler(parser.value("scaling") == "on");

    const QString root = installation.root();
    const QString stem = parser.value("article");
    // The order matters: the folders are laid out, the installation is started and then the
    // article is put in it. The first step to fail stops the rest, and all three share one message
    // and exit code 1.
    if (!installation.LayOut() || !installation.Start() || !PutSampleArticle(root, stem)) {
        std::fprintf(stderr, "cannot set up the article %s\n", qPrintable(stem));
        return 1;
    }

    QMainWindow frame;
    frame.setWindowTitle("ZOV");
    // The bars, the view and the other widgets made with new have a parent under the frame, which
    // deletes them.
    auto* mainBar = new CToolBarEx(&frame);
    mainBar->setMovable(false);
    mainBar->Create(&frame);
    auto addButton = [&](unsigned command) {
        mainBar->AddButton(
            command, QIcon(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("149_%1").arg(command)))));
    };
    for (unsigned command : kMainButtons)
        addButton(command);
    // An empty widget with an expanding width takes the spare room of the bar and so pushes the
    // buttons added after it to the right edge.
    auto* gap = new QWidget(mainBar);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mainBar->addWidget(gap);
    for (unsigned command : kRightButtons)
        addButton(command);
    auto* screen = new QWidget(&frame);
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    frame.setCentralWidget(screen);

    // The document and the locator both use this name. It has the extension .A, while the file on
    // disk was written as .vy2; the stem is what they share.
    const QString name = stem + ".A";
    CArticleDoc document(name, std::make_unique<workstation::FolderDiscs>());
    if (document.OpenState() != kArticleOpen) return 1;
    auto* toolBar = new ArticleToolBar(mainBar, screen);
    auto* view = new CArticleView(&document, screen);
    column->addWidget(toolBar);
    // The stretch of 1 gives the view the height that is left over, while the tool bar keeps its
    // own.
    column->addWidget(view, 1);
    // The view gets its tool bar before the article is opened, so the bar is already connected
    // when the opening runs.
    view->SetToolBar(toolBar);
    frame.showMaximized();
    view->OpenArticle(CArticleLocator(name, 0, 0, QStringLiteral("CYLINDER HEAD - REMOVAL AND INSTALLATION"),
                                      0, {}, 0, false),
                      false);

    // Runs at 750 ms, once the event loop has had time to maximise the frame and give the widgets
    // their real sizes. The picture follows at 1500 ms, which leaves as long again for repainting.
    QTimer::singleShot(kSettleMs / 2, [&] {
        toolBar->RecalcLayout();
        view->GoToLine(uint16_t(parser.value("line").toInt()), false);
        // Without --mark the split yields one empty part, so nothing is marked. "20-24" yields two
        // parts; a text with a second dash yields three and is ignored as well.
        const QStringList mark = parser.value("mark").split('-');
        if (mark.size() == 2) {
            view->setFocus();
            const int lh = view->layout().lineHeight();
            // The marked lines are article line numbers, while a click needs a row of the
            // viewport, so the top line is subtracted. This must come after GoToLine has moved it.
            // With a top line of 20, --mark 22-25 gives rows 2 and 5.
            const int first = mark[0].toInt() - view->layout().topLine();
            const int last = mark[1].toInt() - view->layout().topLine();
            auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
                // Two pixels below the top of the row, so that the point falls inside the line and
                // not on its border. Row 5 with a line height of 16 gives y = 82.
                const QPointF at(100, row * lh + 2);
                QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at),
                                  Qt::LeftButton, Qt::LeftButton, modifiers);
                QApplication::sendEvent(view->viewport(), &press);
                QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at),
                                    Qt::LeftButton, Qt::NoButton, modifiers);
                QApplication::sendEvent(view->viewport(), &release);
            };
            // The plain click sets the start of the marking and the click with Shift extends it,
            // so the two cannot be swapped.
            click(first, Qt::NoModifier);
            click(last, Qt::ShiftModifier);
        }
    });
    // Both timers capture locals of main by reference, which holds because main stays in exec()
    // until this one calls exit.
    QTimer::singleShot(kSettleMs, [&] {
        const bool saved = shots::SaveScreen(out);
        if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        app.exit(saved ? 0 : 1);
    });
    const int result = app.exec();
    DeleteScreenScaler(g_pScreenScaler);
    return result;
}
