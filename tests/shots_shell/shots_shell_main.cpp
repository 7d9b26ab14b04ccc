// zov_shots_shell: starts the viewer on a fresh installation and saves a picture of the whole screen.
//   zov_shots_shell --home DIR --view front|title|about|aboutbox|loading --out FILE.png [--screen WxH]
//                   [--scaling on|off] [--titlescreen]
//   zov_shots_shell --grab FILE.png: only saves the screen as it is (another program on show).
// front: the front screen; title: the title window over it; about: the About command's window;
// aboutbox: the Help menu's About box; loading: the box of a vehicle being handed over; article: the road to
// the first ENGINE article of a 1995 HARLAN TELLUS. --titlescreen shows the title front screen instead of a
// picture.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "data/current_vehicle.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/messages.h"
#include "platform/module_table.h"
#include "platform/version_block.h"
#include "screens/sections/category.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/controls.h"
#include "shared/dialog_style.h"
#include "shared/screen_scaler.h"
#include "shell/about_dialogs.h"
#include "shell/loading_dlg.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"
#include "shot_support.h"

// The program's own version, so the About boxes show what the viewer shows.
ZOV_EMBED_VERSION_BLOCK();

namespace {

constexpr int kSettleMs = 1500;
constexpr int kStepMs = 700;
constexpr int kWalkMs = 6 * kStepMs;
constexpr int kCategoryButtons = 25;
const QString kZovIni = QStringLiteral("C:\\ZOV\\ZOV.INI");

// The installation's own settings, switched for the picture wanted.
void Configure(bool scaling, bool titleScreen) {
    platform::WriteProfileString(kZovIni, "SCALING", "resolution", scaling ? "1" : "0");
    platform::WriteProfileString(kZovIni, "Front Screen", "UseBitmap", titleScreen ? "False" : "True");
    platform::WriteProfileString(kZovIni, "Front Screen", "Title", "UseDLL");
    platform::SetCurrentDirectory("C:\\ZOV");
}

// Each step waits for the screen of the step before.
void WalkToArticle(CMainFrame& frame) {
    platform::PostCommand(&frame, shell::kCmdSelectVehicle);
    QTimer::singleShot(kStepMs, [&frame] {
        CurrentVehicle& vehicle = g_currentVehicle;
        vehicle.yearCode = 3;
        vehicle.makeCode = 1;
        vehicle.modelCode = VehicleCode::fromValue(101);
        vehicle.modelGroupCode = vehicle.modelCode;
        vehicle.yearName = "1995";
        vehicle.makeName = "HARLAN";
        vehicle.modelName = "TELLUS 2.0L SEDAN";
        if (SelectVehicle(false) == 1) platform::PostMessage(&frame, kVehicleChosenMessage);
    });
    QTimer::singleShot(2 * kStepMs, [&frame] {
        auto* category = qobject_cast<CCategory*>(frame.CurrentScreen());
        for (int i = 0; category && i < kCategoryButtons; ++i) {
            QPushButton* button = category->CategoryButton(i);
            if (button && button->isVisible() && button->text() == "Engine") button->click();
        }
    });
    QTimer::singleShot(3 * kStepMs, [&frame] {
        auto* sections = qobject_cast<CSectionsDialog*>(frame.CurrentScreen());
        auto* list = sections
                         ? qobject_cast<QListWidget*>(FindControl(sections, CSectionsDialog::kSectionList))
                         : nullptr;
        if (list && list->count() > 0)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
    });
    QTimer::singleShot(4 * kStepMs, [&frame] {
        auto* sections = qobject_cast<CSectionsDialog*>(frame.CurrentScreen());
        QListWidget* titles = sections ? sections->TitleList() : nullptr;
        if (titles && titles->count() > 0)
            QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                              titles->visualItemRect(titles->item(0)).center());
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    qt.setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.addOptions({{"view", "front, title, about, aboutbox or loading", "name"},
                       {"out", "PNG file", "file"},
                       {"screen", "forced screen size", "WxH"},
                       {"scaling", "on or off", "state", "on"},
                       {"titlescreen", "the title front screen"},
                       {"home", "an installation made by zov-install", "dir"},
                       {"grab", "save the screen as it is", "file"}});
    parser.process(qt);
    if (parser.isSet("grab")) return shots::SaveScreen(parser.value("grab")) ? 0 : 1;
    const QString view = parser.value("view");
    const QString out = parser.value("out");
    if (out.isEmpty() ||
        !QStringList{"front", "title", "about", "aboutbox", "loading", "article"}.contains(view)) {
        std::fprintf(stderr,
                     "usage: zov_shots_shell --view front|title|about|aboutbox|loading --out FILE.png\n");
        return 2;
    }
    shots::ForceScreenSize(parser.value("screen"));
    ApplyDialogStyle();
    qputenv("ZOV_HOME", parser.value("home").toLocal8Bit());
    platform::Machine::reload();
    platform::SetProgramDirectory("C:\\ZOV");
    Configure(parser.value("scaling") == "on", parser.isSet("titlescreen"));

    CZovApp app;
    if (!app.InitInstance()) return 1;
    std::unique_ptr<CAboutDlg> box;
    std::unique_ptr<CMainAboutDlg> title;
    std::unique_ptr<CLoadingDlg> loading;
    // The start-up's title window stands over the whole desktop.
    QWidget desktop;
    desktop.setGeometry(QRect(QPoint(0, 0), g_pScreenScaler->GetScreenSize()));
    if (view == "article") WalkToArticle(*app.MainFrame());
    QTimer::singleShot(kSettleMs / 3, [&] {
        if (view == "title") title = std::make_unique<CMainAboutDlg>(&desktop, [] {});
        if (view == "about") app.OnAppAbout();
        if (view == "loading") loading = std::make_unique<CLoadingDlg>(app.MainFrame());
        if (view == "aboutbox") {
            box = std::make_unique<CAboutDlg>(app.MainFrame());
            box->show();
        }
    });
    QTimer::singleShot(view == "article" ? kWalkMs : kSettleMs, [&] {
        const bool saved = shots::SaveScreen(out);
        if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        qt.exit(saved ? 0 : 1);
    });
    const int result = QApplication::exec();
    box.reset();
    title.reset();
    loading.reset();
    app.ExitInstance();
    return result;
}
