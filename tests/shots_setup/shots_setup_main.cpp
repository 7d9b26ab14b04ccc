// zov_shots_setup: shows one of the setup program's boxes as it runs (over the caller's window) and
// saves a picture of the whole screen.
//   zov_shots_setup --dialog about|copy|delete --out FILE.png
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "platform/machine.h"
#include "platform/string_table.h"
#include "setup/setup_about_dlg.h"
#include "setup/setup_app.h"
#include "setup/setup_progress_dlg.h"
#include "shared/app_paths.h"
#include "shared/dialog_style.h"
#include "shot_support.h"

namespace {

constexpr int kFrameSettleMs = 400;
constexpr int kSettleMs = 1500;
constexpr int kGaugePercent = 66;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"dialog", "about, copy or delete", "name"}, {"out", "PNG file", "file"}});
    parser.process(app);
    const QString name = parser.value("dialog");
    const QString out = parser.value("out");
    if (out.isEmpty() || !QStringList{"about", "copy", "delete"}.contains(name)) {
        std::fprintf(stderr, "usage: zov_shots_setup --dialog about|copy|delete --out FILE.png\n");
        return 2;
    }
    ApplyDialogStyle();
    // The product library is loaded as the setup program loads it; drive B is the build.
    QTemporaryDir home;
    QFile machine(home.path() + QStringLiteral("/machine.ini"));
    if (!home.isValid() || !machine.open(QIODevice::WriteOnly) ||
        machine.write("[Drives]\nC=c\nB=" ZOV_BIN_DIR "\n") < 0)
        return 2;
    machine.close();
    qputenv("ZOV_HOME", home.path().toLocal8Bit());
    platform::Machine::reload();
    SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("B:\\RVKRES.DLL")));

    // The setup program's frame is never shown: the caller's window is what lies behind its boxes.
    QWidget caller;
    caller.setWindowTitle(QStringLiteral("Setup"));
    caller.resize(640, 480);
    caller.show();
    std::unique_ptr<QDialog> dialog;
    if (name == "about") {
        dialog = std::make_unique<setup::CSetupAboutDlg>(setup::CSetupApp::LoadSetupIcon(), &caller);
    } else if (name == "copy") {
        auto copy = std::make_unique<setup::CSetupCopyProgressDlg>(&caller);
        copy->setWindowTitle(QStringLiteral("Copying Executables"));
        copy->SetFile(QStringLiteral("ZOV1280S.DLL"), QStringLiteral("C:\\VAROKIN\\STATION"));
        copy->SetPercent(kGaugePercent);
        dialog = std::move(copy);
    } else {
        auto removal = std::make_unique<setup::CDeleteProgressDlg>(&caller);
        removal->setWindowTitle(QStringLiteral("Deleting Files"));
        removal->SetFile(QStringLiteral("C:\\VAROKIN\\STATION\\INDEXES\\VYD\\INDEX10.IDX"));
        removal->SetPercent(kGaugePercent);
        dialog = std::move(removal);
    }
    const int result = shots::ShowThenSave(
        kFrameSettleMs,
        [&] {
            dialog->show();
            dialog->move(caller.geometry().center() - dialog->rect().center());
        },
        kSettleMs, out);
    dialog.reset();
    SetProductLibrary(nullptr);
    return result;
}
