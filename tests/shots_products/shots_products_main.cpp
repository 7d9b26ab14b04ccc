// zov_shots_products: shows one dialog over a maximised stand-in frame on a fresh installation and
// saves a picture of the whole screen.
//   zov_shots_products --dialog userlist|copy|datapaths|indexpath --out FILE.png [--screen WxH]
//                      [--scaling on|off]
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <cstdio>
#include <functional>
#include <memory>

#include "data/copy_progress_dlg.h"
#include "data/data_paths_dlg.h"
#include "data/disc_lib.h"
#include "data/index_path_dlg.h"
#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/user_list.h"
#include "data/user_list_dlg.h"
#include "platform/file_handle.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "shared/controls.h"
#include "shared/dialog_style.h"
#include "shared/screen_scaler.h"
#include "shot_support.h"

namespace {

// Runs one dialog in a throwaway installation and turns the outcome into the exit code. main first
// builds that installation on disk, then the global screen scaler, then the frame, because the
// disc library and the dialogs take the earlier pieces as arguments. Each branch leaves its dialog
// in one shared pointer, and may set a follow-up action that runs straight after the dialog is
// shown. Teardown goes the other way: dialog, disc library, usage file, scaler.
constexpr int kFrameSettleMs = 500;
constexpr int kSettleMs = 1500;

// machine.ini maps drive letters to folders under home, so C:\ZOV\HOST is home/c/ZOV/HOST. Files
// needed before the mapping is loaded are written by their real paths, and the INI entries after
// it by DOS names.
void MakeInstallation(const QString& home) {
    shots::WriteText(home + "/machine.ini", "[Drives]\r\nC=c\r\nD=d\r\n[Drive Types]\r\nD=cdrom\r\n");
    for (const char* dir : {"c/ZOV/DATA", "c/ZOV/HOST", "c/WINDOWS", "d/TEXT"})
        QDir().mkpath(home + "/" + dir);
    shots::WriteText(home + "/c/ZOV/HOST/usage.fle", QByteArray(64, '\0'));
    shots::WriteText(
        home + "/c/ZOV/HOST/users.fle",
        "[1]\r\nname=Front desk\r\n[2]\r\nname=Service bay two\r\n[4]\r\nname=Parts counter\r\n");
    platform::Machine::reload();
    platform::WriteProfileString("DIZIZIRU.INI", "Varokin for Windows", "HostPath", "C:\\ZOV\\HOST");
    SetCurrentProductId(kViewerProductId);
    // A disc library that reads its data paths from the workstation INI.
    platform::WriteProfileString("SETUP.INI", "Viewer", "WorkstationFile", "WS.INI");
    platform::WriteProfileString("C:\\ZOV\\HOST\\QDCDREG.INI", "Setup", "UseLocalCDDrive", "false");
    platform::WriteProfileString("WS.INI", "DataPaths", "Path_1", "D:\\");
    // Neither this folder nor C:\ZOV\INDEX is created above; they exist only as INI entries.
    platform::WriteProfileString("WS.INI", "DataPaths", "Path_2", "C:\\ZOV\\DATA\\COPIED DISCS\\DISC2");
    platform::WriteProfileString("WS.INI", "Paths", "IndexDirectory", "C:\\ZOV\\INDEX");
}

// Needs g_pScreenScaler set and the INI files written. The SETUP.INI and Viewer arguments match
// the entry that names WS.INI, where the data paths are kept. The caller must release the handle
// with DiscLibDestroy.
DiscLibHandle MakeDiscLibrary() {
    QString products = "VYD 102";
    return DiscLibCreate(g_pScreenScaler, "C:\\ZOV\\HOST", "C:\\ZOV\\HOST\\erreport.ini", "KALTO 1.5",
                         products, "SETUP.INI", "Viewer", "C:\\ZOV\\HOST\\ZOV.INI", {}, {}, true);
}

}  // namespace

int main(int argc, char** argv) {
    // Declared before the QApplication, so it is destroyed after it and after every other local in
    // main.
    shots::FreshHome home;
    if (!home.isValid()) return 2;
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOptions({{"dialog", "userlist or copy", "name"},
                       {"out", "PNG file", "file"},
                       {"screen", "forced screen size", "WxH"},
                       {"scaling", "on or off", "state", "on"}});
    parser.process(app);
    const QString name = parser.value("dialog");
    const QString out = parser.value("out");
    const QStringList names{"userlist", "copy", "datapaths", "indexpath"};
    if (out.isEmpty() || !names.contains(name)) {
        std::fprintf(stderr,
                     "usage: zov_shots_products --dialog userlist|copy|datapaths|indexpath --out FILE.png\n");
        return 2;
    }
    shots::ForceScreenSize(parser.value("screen"));

    ApplyDialogStyle();
    MakeInstallation(home.path());
    // Only the exact word "on", which is also the default, turns scaling on; "ON" or "yes" turns
    // it off.
    g_pScreenScaler = CreateScreenScaler(parser.value("scaling") == "on");

    QWidget frame;
    frame.setWindowTitle("ZOV");
    frame.showMaximized();

    // Two other workstations hold their slots.
    platform::FileHandle others;
    std::unique_ptr<QDialog> dialog;
    // Starts as a do-nothing function because the show callback calls it for every dialog, and
    // calling an empty std::function throws.
    std::function<void()> afterShow = [] {};
    const DiscLibHandle library = name == "datapaths" || name == "indexpath" ? MakeDiscLibrary() : nullptr;
    if (name == "datapaths") {
        auto paths = std::make_unique<CDataPathsDlg>(
            library, [](int, int) {}, [] {}, &frame);
        // The cast is unchecked, so the control must really be a QListWidget. The raw pointer
        // stays good after the move below, which transfers ownership without moving the dialog
        // object.
        auto* tree = static_cast<QListWidget*>(FindControl(paths.get(), CDataPathsDlg::kDriveTree));
        afterShow = [tree] {
            tree->setCurrentRow(0);
            // Emitted by hand, as if the user had double-clicked the first row.
            emit tree->itemDoubleClicked(tree->item(0));
        };
        dialog = std::move(paths);
    } else if (name == "indexpath") {
        dialog = std::make_unique<CIndexPathDlg>(
            library, [](int, int) {}, [] {}, &frame);
    } else if (name == "userlist") {
        ProductConfiguration network;
        network.installKind = InstallKind::NetworkWorkstation;
        SetProductConfiguration(network);
        SetUsageSlots({6, 2});
        OpenUsageFile();
        // A second handle on the file OpenUsageFile opened, so its locks count as someone else's.
        // It is declared outside this branch because closing it would drop the locks before the
        // picture is taken.
        others.open("C:\\ZOV\\HOST\\USAGE.FLE", platform::OF_READWRITE | platform::OF_SHARE_DENY_NONE);
        others.lockRegion(kUsageSlotLockBase + 1, 1);
        others.lockRegion(kUsageSlotLockBase + 3, 1);
        dialog = std::make_unique<CUserListDlg>([](int, int) {}, [] {}, &frame);
    } else {
        // Unlike the other dialogs, this one gets no parent frame and is already visible when its
        // paths and percentage are set.
        auto copy = std::make_unique<CCopyProgressDlg>(g_pScreenScaler);
        copy->show();
        copy->SetPaths("D:\\TEXT\\SECTION04\\ENGINE\\MECHANICAL\\ARTICLE0123.VYZ",
                       "C:\\ZOV\\DATA\\WORKING\\COPIES\\OF\\THE\\ARTICLES\\ARTICLE0123.VYZ");
        copy->SetPercent(66);
        dialog = std::move(copy);
    }
    // The callback uses dialog and afterShow by reference, so neither may be reset before this
    // call returns.
    const int result = shots::ShowThenSave(
        kFrameSettleMs,
        [&] {
            dialog->show();
            afterShow();
        },
        kSettleMs, out);
    dialog.reset();
    DiscLibDestroy(library);
    CloseUsageFile();
    DeleteScreenScaler(g_pScreenScaler);
    return result;
}
