// zov_shots_discs: shows one disc dialog over a maximised stand-in frame on a fresh installation and
// saves a picture of the whole screen.
//   zov_shots_discs --dialog cdprefs|swap|newsoftware|checking --out FILE.png [--screen WxH]
//                   [--scaling on|off]
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "data/cd_preferences_dlg.h"
#include "data/checking_cd_dlg.h"
#include "data/disc_drive.h"
#include "data/disc_lib.h"
#include "data/new_software_dlg.h"
#include "data/swap_disc_dlg.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "shared/dialog_style.h"
#include "shared/screen_scaler.h"
#include "shot_support.h"

namespace {

// The first delay given to ShowThenSave, ahead of the call that shows the dialog.
constexpr int kFrameSettleMs = 500;  // the frame is maximised before the dialog shows over it
constexpr int kSettleMs = 1500;

// Drive C with the host directory and a CD-ROM drive D, one product on two discs.
void MakeInstallation(const QString& home) {
    // Drive C is the folder c and drive D the folder d under the home folder. The folders made
    // next follow these names, so C:\ZOV\HOST stands for c/ZOV/HOST.
    shots::WriteText(home + "/machine.ini", "[Drives]\r\nC=c\r\nD=d\r\n[Drive Types]\r\nD=cdrom\r\n");
    QDir().mkpath(home + "/c/WINDOWS");
    QDir().mkpath(home + "/c/ZOV/HOST");
    QDir().mkpath(home + "/d");
    // The drives must be known before the profile writes below, the first of which uses a path on
    // C:.
    platform::Machine::reload();
    const QString datasrc = "C:\\ZOV\\HOST\\DATASRC.INI";
    // Pairs of key and value, all written to the section VYD of DATASRC.INI. To describe the
    // product further, add a pair here; the loop takes the count from the array.
    const char* keys[][2] = {{"Product", "VYD"},       {"SetCode", "ABC"},      {"TextPath", "TEXT"},
                             {"FigurePath", "FIG"},    {"LumenarPath", "HELP"}, {"SrcIndexPath", "INDEX"},
                             {"DestIndexPath", "VYD"}, {"DataPath", "DATA"},    {"Disc_1", "Disc_1"}};
    for (const auto& key : keys)
        platform::WriteProfileString(datasrc, "VYD", key[0], key[1]);
    // The file and section names must match those passed to DiscLibCreate in main, which are also
    // SETUP.INI and Viewer.
    platform::WriteProfileString("SETUP.INI", "Viewer", "WorkstationFile", "WS.INI");
    platform::WriteProfileString("SETUP.INI", "Viewer", "VersionNumber", "141");
}

}  // namespace

int main(int argc, char** argv) {
    shots::FreshHome home;
    if (!home.isValid()) return 2;
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOptions({{"dialog", "cdprefs, swap, newsoftware or checking", "name"},
                       {"out", "PNG file", "file"},
                       {"screen", "forced screen size", "WxH"},
                       {"scaling", "on or off", "state", "on"}});
    parser.process(app);
    const QString name = parser.value("dialog");
    const QString out = parser.value("out");
    const QStringList names = {"cdprefs", "swap", "newsoftware", "checking"};
    // Names outside the list are refused here, which is why the last branch below can take
    // "checking" for granted without testing for it.
    if (out.isEmpty() || !names.contains(name)) {
        std::fprintf(stderr,
                     "usage: zov_shots_discs --dialog cdprefs|swap|newsoftware|checking --out FILE.png\n");
        return 2;
    }
    shots::ForceScreenSize(parser.value("screen"));

    ApplyDialogStyle();
    MakeInstallation(home.path());
    g_pScreenScaler = CreateScreenScaler(parser.value("scaling") == "on");
    QString products = "VYD 102";
    // Created after the installation is written, since it is given the paths of its INI files, and
    // after the scaler, which it takes as well. An empty handle ends the program with 1 before a
    // window is shown.
    DiscLibHandle library =
        DiscLibCreate(g_pScreenScaler, "C:\\ZOV\\HOST", "C:\\ZOV\\HOST\\erreport.ini", "KALTO 1.5", products,
                      "SETUP.INI", "Viewer", "C:\\ZOV\\HOST\\ZOV.INI", {}, {}, true);
    if (!library) {
        std::fprintf(stderr, "no disc library\n");
        return 1;
    }

    QWidget frame;
    frame.setWindowTitle("ZOV");
    frame.showMaximized();

    std::unique_ptr<QDialog> dialog;
    if (name == "cdprefs") {
        dialog = std::make_unique<CCDPreferencesDlg>(
            *library, [](int, int) {}, [] {}, &frame);
    } else if (name == "swap") {
        // Kept under its own type until SetMessage has been called, as a QDialog pointer does not
        // offer that method. The move then hands it to the common owner.
        auto swap = std::make_unique<CSwapDiscDlg>(*library, true, &frame);
        swap->SetMessage(
            "You have inserted disc: VYRAL DOMESTIC 1 of 2 \nABC-1 Domestic Cars and Light Trucks\n"
            "1983-1999 Engine, Transmission & Electrical Repair\n\n"
            "Please insert disc: VYRAL DOMESTIC 2 of 2 \nABC-2 Domestic Cars and Light Trucks\n"
            "1983-1999 Body, Chassis && Emission Control Repair Information\n\n"
            "Verify your data paths in the Setup | Data Paths... menu");
        dialog = std::move(swap);
    } else if (name == "newsoftware") {
        dialog = std::make_unique<CNewSoftwareDlg>(*library, "VYRAL", "1.60");
    } else {
        // This dialog takes just the scaler: it has neither the library nor the frame as a parent.
        dialog = std::make_unique<CCheckingCDDlg>(g_pScreenScaler);
    }
    // The dialog is shown from inside this call and captured by reference, so it must not be reset
    // earlier. The result becomes the exit code.
    const int result = shots::ShowThenSave(
        kFrameSettleMs, [&] { dialog->show(); }, kSettleMs, out);
    // Undone in the reverse order of making: the dialog may refer to the library, and the library
    // was given the scaler.
    dialog.reset();
    DiscLibDestroy(library);
    DeleteScreenScaler(g_pScreenScaler);
    return result;
}
