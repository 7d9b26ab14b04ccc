// zov_picture_shots: renders the programs' pictures for looking at by eye: sheets of every picture
// at 1x and 2x on a light and a dark desktop, the tool bars as Qt draws them, the front screen as
// the smallest screens cut it and the category screen laid out from the button file.
//   zov_picture_shots --source DIR --out DIR
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

#include "category_screen_mock.h"
#include "picture_sheets.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"source", "worktree root", "DIR"});
    parser.addOption({"out", "folder for the pictures", "DIR"});
    parser.process(app);
    const QString source = parser.value("source");
    const QString out = parser.value("out");
    if (source.isEmpty() || out.isEmpty()) {
        std::fprintf(stderr, "usage: zov_picture_shots --source DIR --out DIR\n");
        return 2;
    }
    QDir().mkpath(out);
    const QString pictures = source + "/resources/pictures";
    const QString product = source + "/resources/product";
    int written = shots::WriteSheets(pictures, out);
    written += shots::WriteToolBars(pictures, out);
    written += shots::WriteFrontScreens(product + "/bitmaps", out);
    written += shots::WriteIconSizes(product + "/icons/IDI_APP_ICON.svg", out, "app_icon_sizes");
    written += shots::WriteIconSizes(pictures + "/DRAVLIN_ICON.svg", out, "setup_icon_sizes");
    written += shots::WriteCategoryScreens(pictures, out);
    std::printf("%d pictures in %s\n", written, qPrintable(out));
    return written > 0 ? 0 : 1;
}
