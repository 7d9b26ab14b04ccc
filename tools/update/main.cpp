// UPDATE.EXE SETUPINI SECTION: installs the program files of the update disc it lies on into the
// installation that the setup INI's section names, once the running viewer has closed, and starts
// the program again. The viewer starts it when the user accepts the update (it then closes itself).
#include <QApplication>
#include <QTimer>

#include "platform/programs.h"
#include "platform/version_block.h"
#include "shared/dialog_style.h"
#include "update_run.h"
#include "update_window.h"

ZOV_EMBED_VERSION_BLOCK();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyDialogStyle();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    update::UpdateRun run(QCoreApplication::applicationDirPath(), arguments.value(0), arguments.value(1));
    update::CUpdateWindow window(run);
    window.show();
    QTimer::singleShot(0, &run, &update::UpdateRun::Start);
    window.exec();
    const QString program = run.ProgramToStart();
    if (!program.isEmpty()) platform::StartProgram(program, {}, run.programDirectory());
    return run.succeeded() ? 0 : 1;
}
