// zov_shots: shows one dialog over a maximised stand-in frame on a fresh installation and saves a
// picture of the whole screen.
//   zov_shots --dialog prefs|browse --out FILE.png [--screen WxH] [--scaling on|off] [--dark]
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QListWidget>
#include <QPalette>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "platform/ini_file.h"
#include "platform/machine.h"
#include "shared/browse_dir_dlg.h"
#include "shared/controls.h"
#include "shared/dialog_style.h"
#include "shared/error_report_prefs_dlg.h"
#include "shared/screen_scaler.h"
#include "shot_support.h"

namespace {

// Handed to ShowThenSave as its first delay, ahead of the call that shows the dialog.
constexpr int kFrameSettleMs = 500;  // the frame is maximised before the dialog shows over it
constexpr int kSettleMs = 1500;
// Control id by which FindControl looks up the directory list in the Browse dialog.
constexpr int kDirectoryList = 26471;

// Two drives with a few directories, so the Browse dialog has something to list.
void MakeInstallation(const QString& home) {
    // Maps drive C to the folder c and drive D to the folder d under the home folder, with D typed
    // as a CD-ROM. The folders made below use the same two names, so C:\ZOV\DATA stands for
    // c/ZOV/DATA.
    shots::WriteText(home + "/machine.ini", "[Drives]\r\nC=c\r\nD=d\r\n[Drive Types]\r\nD=cdrom\r\n");
    for (const char* dir : {"c/ZOV/DATA", "c/ZOV/HOST", "c/WINDOWS", "c/Program Files", "c/temp", "d/TEXT"})
        QDir().mkpath(home + "/" + dir);
    // Comes after machine.ini is written, since the reload has to find the drives in it.
    platform::Machine::reload();
}

}  // namespace

int main(int argc, char** argv) {
    // Declared first and so destroyed last: the home folder object outlives the application, the
    // frame and the dialog.
    shots::FreshHome home;
    if (!home.isValid()) return 2;
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOptions({{"dialog", "prefs or browse", "name"},
                       {"out", "PNG file", "file"},
                       {"screen", "forced screen size", "WxH"},
                       {"scaling", "on or off", "state", "on"},
                       {"dark", "dark desktop palette"}});
    parser.process(app);
    const QString name = parser.value("dialog");
    const QString out = parser.value("out");
    if (out.isEmpty() || (name != "prefs" && name != "browse")) {
        std::fprintf(stderr, "usage: zov_shots --dialog prefs|browse --out FILE.png [--screen WxH]\n");
        return 2;
    }
    shots::ForceScreenSize(parser.value("screen"));

    ApplyDialogStyle();
    if (parser.isSet("dark")) QApplication::setPalette(shots::DarkPalette());
    MakeInstallation(home.path());
    // The scaler is made before either dialog, because the prefs dialog takes the pointer in its
    // constructor.
    g_pScreenScaler = CreateScreenScaler(parser.value("scaling") == "on");

    QWidget frame;
    frame.setWindowTitle("ZOV");
    frame.showMaximized();

    // The dialog also has the frame as its Qt parent. It is reset below while the frame still
    // exists, which takes it off the frame's child list, so it is deleted once.
    std::unique_ptr<QDialog> dialog;
    if (name == "prefs") {
        const QString ini = "C:\\ZOV\\HOST\\erreport.ini";
        // The three values are written before the dialog is made, so that it is built over a
        // filled file.
        platform::WriteProfileString(ini, "Verbose", "Verbose", "YES");
        platform::WriteProfileString(ini, "LogFile", "LogToFile", "YES");
        platform::WriteProfileString(ini, "LogFile", "LogFile", "ERRORS.LOG");
        dialog = std::make_unique<CErrorReportPrefsDlg>(
            g_pScreenScaler, ini, [](int, int) {}, [] {}, &frame);
    } else {
        auto browse = std::make_unique<CBrowseDirDlg>(
            "c:\\ZOV\\DATA", [](int, int) {}, [] {}, &frame);
        // The cast is unchecked: the id has to belong to a QListWidget in this dialog.
        auto* list = static_cast<QListWidget*>(FindControl(browse.get(), kDirectoryList));
        const auto found = list->findItems("ZOV", Qt::MatchExactly);
        // Selecting an item does not send a double click, so the signal is emitted by hand and the
        // dialog reacts as it would to a user opening the ZOV directory. With no exact match the
        // dialog is pictured as it was built.
        if (!found.isEmpty()) {
            list->setCurrentItem(found.first());
            emit list->itemDoubleClicked(found.first());
        }
        dialog = std::move(browse);
    }
    // The lambda holds the dialog by reference, so the dialog must stay alive until this call
    // returns. The result becomes the exit code.
    const int result = shots::ShowThenSave(
        kFrameSettleMs, [&] { dialog->show(); }, kSettleMs, out);
    // The dialog goes before the scaler it was given.
    dialog.reset();
    DeleteScreenScaler(g_pScreenScaler);
    return result;
}
