// zov-install: lays out a single-PC installation of the viewer from disc folders, or the host and
// the workstations of a network installation (see --help).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "installation.h"
#include "network_host.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "workstation.h"

namespace {

// Printed by --help as the application description. It states promises about reruns, drive letters
// and exit status that the code elsewhere has to keep, so a change in that behaviour needs a
// change here.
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
    "nothing changed. The libraries and programs are taken from the folder of this program.\n"
    "\n"
    "--host SHARED lays out a network host instead: the host directory SHARED/ZOV, drive N:\\ZOV of\n"
    "every workstation, with the programs, the index files and the workstation setup's lists.\n"
    "--workstation SHARED makes DIR a workstation of that host (the discs given become its CD-ROM\n"
    "drives), runs the workstation setup, which installs, updates or removes it, and adds or removes\n"
    "its desktop entries in $XDG_DATA_HOME/applications. See docs/network.md.\n"
    "\n"
    "--edition switches a single-PC installation to another edition of the viewer (docs/settings.md);\n"
    "the list-file edition gets the vehicle list files in its program directory.";

// The text is passed as an argument to "%s" and not as the format, so a percent sign in a folder
// name prints as it is. The buffer behind qPrintable() lasts until the end of this statement,
// which is long enough for fprintf().
void Print(FILE* stream, const QString& line) {
    std::fprintf(stream, "%s\n", qPrintable(line));
}

// Turns a result into output and the exit status. Recorded message boxes are printed first, on the
// error output, even when the run succeeded; then comes either the error, with status 1, or the
// notes, with status 0. Notes that came along with an error are not printed.
int Finish(const installer::InstallResult& result) {
    // Line breaks within a box become spaces, so each box stays one line of output.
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
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("Lay out a network host."),
                                        QStringLiteral("SHARED"));
    const QCommandLineOption workstationOption(QStringLiteral("workstation"),
                                               QStringLiteral("Set up a workstation of a network host."),
                                               QStringLiteral("SHARED"));
    const QCommandLineOption nameOption(QStringLiteral("name"),
                                        QStringLiteral("The workstation's user, for the User List."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption slotsOption(QStringLiteral("slots"),
                                         QStringLiteral("Workstations the User List shows (default 10)."),
                                         QStringLiteral("N"), QStringLiteral("10"));
    parser.addOptions({hostOption, workstationOption, nameOption, slotsOption});
    const QCommandLineOption scanToolOption(
        QStringLiteral("scantool"), QStringLiteral("Enables the scan tool on COM1, mapped to DEVICE."),
        QStringLiteral("DEVICE"));
    parser.addOption(scanToolOption);
    const QCommandLineOption editionOption(
        QStringLiteral("edition"),
        QStringLiteral("The edition: standard, or any of tsb, list-files, maintenance, olvenmark "
                       "separated by commas."),
        QStringLiteral("EDITION"));
    parser.addOption(editionOption);
    parser.addPositionalArgument(QStringLiteral("DISC"), QStringLiteral("A disc folder or mount point."),
                                 QStringLiteral("DISC..."));
    // process() ends the program itself for --help and for unknown options, so the code below runs
    // only with options the parser accepted.
    parser.process(app);

    const QString home = parser.isSet(homeOption) ? parser.value(homeOption) : platform::DefaultHome();
    // Tested before --host, so when both options are given the workstation is set up and --host
    // has no effect.
    if (parser.isSet(workstationOption)) {
        // The workstation setup asks and tells the user itself; only the installer's own steps are quiet.
        installer::WorkstationRequest request;
        request.home = home;
        request.sharedFolder = parser.value(workstationOption);
        request.discFolders = parser.positionalArguments();
        request.userName = parser.value(nameOption);
        // Boxes raised while the workstation is prepared are recorded from here on, and Finish()
        // prints them.
        platform::MessageBoxScript::begin();
        installer::WorkstationSettings settings;
        installer::InstallResult prepared = installer::PrepareWorkstation(request, &settings);
        // Prints the notes of the preparation in any case that succeeds; on an error the run ends
        // here and the setup program is not started.
        if (const int code = Finish(prepared); code != 0) return code;
        // Recording ends only after Finish() has read the boxes, and before the setup program
        // runs, which needs to talk to the user.
        platform::MessageBoxScript::end();
        // A negative result stands for a program that did not start. Any other result goes on to
        // ApplyHandoff(), which gets the settings that PrepareWorkstation() filled in.
        if (installer::RunWorkstationSetup(home) < 0) {
            Print(stderr, QStringLiteral("zov-install: the workstation setup program could not be started"));
            return 1;
        }
        return Finish(installer::ApplyHandoff(home, installer::DefaultApplicationsFolder(), settings));
    }

    // The layers below may want to ask or tell something: here that becomes a line of output.
    platform::MessageBoxScript::begin();
    // The scan tool and edition options are read only by the single-PC branch further down; a host
    // request does not carry them.
    if (parser.isSet(hostOption)) {
        installer::HostRequest request;
        request.home = home;
        request.sharedFolder = parser.value(hostOption);
        request.discFolders = parser.positionalArguments();
        request.programsFolder = QCoreApplication::applicationDirPath();
        // toInt() gives 0 for text that is no number, so the clamp turns "abc" into 1 slot; 5000
        // becomes 999, and without the option the default text gives 10.
        request.slotCount = std::clamp(parser.value(slotsOption).toInt(), 1, 999);
        return Finish(installer::InstallHost(request));
    }
    // The plain case, with neither --host nor --workstation. The host directory and index folder
    // are not set here and keep the defaults of InstallRequest. An empty disc list is passed on as
    // it is, and Install() answers it with an error.
    installer::InstallRequest request;
    request.home = home;
    request.discFolders = parser.positionalArguments();
    request.programsFolder = QCoreApplication::applicationDirPath();
    request.scanToolDevice = parser.value(scanToolOption);
    request.edition = parser.value(editionOption);
    return Finish(installer::Install(request));
}
