// zov_shots_shell: starts the viewer on a fresh installation and saves a picture of the whole screen.
//   zov_shots_shell --view front|title|about|aboutbox --out FILE.png [--screen WxH] [--scaling on|off]
//                   [--titlescreen] [--library FILE]
// front: the front screen; title: the title window over it; about: the About command's window;
// aboutbox: the Help menu's About box. --titlescreen shows the title front screen instead of a picture;
// --library names a product library to use instead of the test one.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "shared/dialog_style.h"
#include "shared/screen_scaler.h"
#include "shell/about_dialogs.h"
#include "shell/main_frame.h"
#include "shell/zov_app.h"

namespace {

constexpr int kSettleMs = 1500;

void Copy(const QString& from, const QString& to) {
    QFile::remove(to);
    QFile::copy(from, to);
}

void MakeInstallation(const QString& home, const QString& library, bool scaling, bool titleScreen) {
    QFile machine(home + "/machine.ini");
    if (machine.open(QIODevice::WriteOnly)) machine.write("[Drives]\r\nC=c\r\n");
    machine.close();
    for (const char* dir : {"c/WINDOWS", "c/ZOV/PROGRAM", "c/ZOV/WS"})
        QDir().mkpath(home + "/" + dir);
    platform::Machine::reload();
    const QString program = home + "/c/ZOV/PROGRAM/";
    Copy(library, program + "RVKRES.DLL");
    for (const char* name : {"RES640.DLL", "RES800.DLL", "RES1024.DLL", "RES1280.DLL", "RES1280L.DLL"})
        Copy(ZOV_SHOTS_RESOLUTION_LIBRARY, program + name);
    platform::WriteProfileString("DIZIZIRU.INI", "Varokin for Windows", "HostPath", "C:\\ZOV\\");
    platform::WriteProfileString("DIZIZIRU.INI", "Varokin for Windows", "ProgramPath", "C:\\ZOV\\PROGRAM");
    platform::WriteProfileString("QUENDRAL.INI", "Paths", "WorkstationDirectory", "C:\\ZOV\\WS");
    platform::WriteProfileString("C:\\ZOV\\ZOV.INI", "SCALING", "resolution", scaling ? "1" : "0");
    if (titleScreen) {
        platform::WriteProfileString("C:\\ZOV\\ZOV.INI", "Front Screen", "UseBitmap", "False");
        platform::WriteProfileString("C:\\ZOV\\ZOV.INI", "Front Screen", "Title", "UseDLL");
    }
    platform::SetCurrentDirectory("C:\\ZOV");
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("ZOV_HOME", home.path().toLocal8Bit());
    QApplication qt(argc, argv);
    qt.setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.addOptions({{"view", "front, title, about or aboutbox", "name"},
                       {"out", "PNG file", "file"},
                       {"screen", "forced screen size", "WxH"},
                       {"scaling", "on or off", "state", "on"},
                       {"titlescreen", "the title front screen"},
                       {"library", "product library", "file", ZOV_SHOTS_PRODUCT_LIBRARY}});
    parser.process(qt);
    const QString view = parser.value("view");
    const QString out = parser.value("out");
    if (out.isEmpty() || !QStringList{"front", "title", "about", "aboutbox"}.contains(view)) {
        std::fprintf(stderr, "usage: zov_shots_shell --view front|title|about|aboutbox --out FILE.png\n");
        return 2;
    }
    const QStringList size = parser.value("screen").split('x');
    if (size.size() == 2) CScreenScaler::SetScreenSizeOverride(QSize(size[0].toInt(), size[1].toInt()));
    ApplyDialogStyle();
    MakeInstallation(home.path(), parser.value("library"), parser.value("scaling") == "on",
                     parser.isSet("titlescreen"));

    CZovApp app;
    if (!app.InitInstance()) return 1;
    std::unique_ptr<CAboutDlg> box;
    std::unique_ptr<CMainAboutDlg> title;
    // The start-up's title window stands over the whole desktop.
    QWidget desktop;
    desktop.setGeometry(QRect(QPoint(0, 0), g_pScreenScaler->GetScreenSize()));
    QTimer::singleShot(kSettleMs / 3, [&] {
        if (view == "title") title = std::make_unique<CMainAboutDlg>(&desktop, [] {});
        if (view == "about") app.OnAppAbout();
        if (view == "aboutbox") {
            box = std::make_unique<CAboutDlg>(app.MainFrame());
            box->show();
        }
    });
    QTimer::singleShot(kSettleMs, [&] {
        const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(out, "PNG");
        if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        qt.exit(saved ? 0 : 1);
    });
    const int result = QApplication::exec();
    box.reset();
    title.reset();
    app.ExitInstance();
    return result;
}
