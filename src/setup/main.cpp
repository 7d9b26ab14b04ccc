// DRAVLIN: the workstation setup program. Everything lives in the libraries; this only starts them.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/dos_path.h"
#include "platform/module_table.h"
#include "platform/version_block.h"
#include "setup/setup_app.h"
#include "shared/dialog_style.h"

ZOV_EMBED_VERSION_BLOCK();

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    qt.setQuitOnLastWindowClosed(false);
    // The host directory is where the program was started from, as the installation names it.
    if (argc > 0) {
        const QString started = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
        const QString dos = platform::DosPathFromReal(QDir::cleanPath(started));
        if (!dos.isEmpty()) platform::SetProgramDirectory(dos);
    }
    ApplyDialogStyle();

    setup::CSetupApp app;
    if (!app.InitInstance(QCoreApplication::arguments().mid(1))) return 1;
    QObject::connect(app.frame(), &setup::CMainFrame::exited, &qt, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    const int code = QApplication::exec();
    return code == 0 ? app.ExitInstance() : code;
}
