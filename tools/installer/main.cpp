// zov-install: lays out a single-PC installation of the viewer from disc folders (see --help).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "installation.h"
#include "platform/machine.h"
#include "platform/message_box.h"

namespace {

const char* const kDescription =
    "Lays out a single-PC installation of the viewer in DIR (default: $ZOV_HOME) from the disc folders\n"
    "or mount points given, using their labels alone. Each disc becomes a CD-ROM drive of the\n"
    "installation, D, E, ... in the order given; drive C is DIR/c.\n"
    "\n"
    "Running it again (with the same or newer discs) keeps annotations, sound files, snapshots and\n"
    "every setting: settings are only added where missing. Drive letters, data paths, data sources,\n"
    "disc descriptions and the copied index files follow the discs given. The category screen gets a\n"
    "button for each category the discs name that no button names yet.\n"
    "\n"
    "A folder that is no disc stops the run with one line on the error output, exit status 1, and\n"
    "nothing changed. The libraries and programs are taken from the folder of this program.";

void Print(FILE* stream, const QString& line) {
    std::fprintf(stream, "%s\n", qPrintable(line));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zov-install"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    parser.addHelpOption();
    const QCommandLineOption homeOption(QStringLiteral("home"), QStringLiteral("The installation folder."),
                                        QStringLiteral("DIR"));
    parser.addOption(homeOption);
    parser.addPositionalArgument(QStringLiteral("DISC"), QStringLiteral("A disc folder or mount point."),
                                 QStringLiteral("DISC..."));
    parser.process(app);

    // The layers below may want to ask or tell something: here that becomes a line of output.
    platform::MessageBoxScript::begin();
    installer::InstallRequest request;
    request.home = parser.isSet(homeOption) ? parser.value(homeOption) : platform::DefaultHome();
    request.discFolders = parser.positionalArguments();
    request.programsFolder = QCoreApplication::applicationDirPath();
    const installer::InstallResult result = installer::Install(request);
    for (const platform::MessageBoxRecord& box : platform::MessageBoxScript::shown())
        Print(stderr, QStringLiteral("zov-install: ") + QString(box.text).replace(u'\n', u' '));
    if (!result.error.isEmpty()) {
        Print(stderr, QStringLiteral("zov-install: ") + result.error);
        return 1;
    }
    for (const QString& note : result.notes)
        Print(stdout, note);
    return 0;
}
