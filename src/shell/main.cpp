// ZOV: the repair-information viewer. Everything lives in the libraries; this only starts them.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "data/product_family.h"
#include "platform/dos_path.h"
#include "platform/fonts.h"
#include "platform/module_table.h"
#include "platform/running_program.h"
#include "platform/version_block.h"
#include "shared/dialog_style.h"
#include "shell/main_frame.h"
#include "shell/zov_app.h"

ZOV_EMBED_VERSION_BLOCK();

namespace {

// The program's directory is where it was started from, as the installation names it (a link into
// the installation counts, not the file the link leads to).
void SetProgramDirectoryFrom(const char* argv0) {
    const QString started = QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
    const QString dos = platform::DosPathFromReal(QDir::cleanPath(started));
    if (!dos.isEmpty()) platform::SetProgramDirectory(dos);
}

}  // namespace

int main(int argc, char** argv) {
    platform::StartFontConfiguration();
    QApplication qt(argc, argv);
    qt.setQuitOnLastWindowClosed(false);
    if (argc > 0) SetProgramDirectoryFrom(argv[0]);
    ApplyDialogStyle();

    // Announced from the start, so that setup finds the viewer while it starts, too.
    const ProductRow* viewer = ProductAt(FindProductIndex(kViewerProductId));
    platform::RunningProgram running(QString::fromLatin1(viewer ? viewer->executable : "ZOV.EXE"));
    CZovApp app;
    int code = 1;
    if (app.InitInstance()) {
        QObject::connect(&app, &CZovApp::frameDestroyed, &qt, &QCoreApplication::quit);
        QObject::connect(&running, &platform::RunningProgram::raiseRequested, &app, [&app] {
            if (QWidget* frame = app.MainFrame()) {
                frame->raise();
                frame->activateWindow();
            }
        });
        code = QApplication::exec();
    }
    const int exitCode = app.ExitInstance();
    return code == 0 ? exitCode : code;
}
