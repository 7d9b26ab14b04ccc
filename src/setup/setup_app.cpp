/*
 * Starts the setup program in a fixed order and stops at the first step that fails. The host
 * directory leads to zov.ini, which names the product library; the product code is a string in
 * that library and is needed to open the installation. That opening serves only the single-user
 * test and is closed before the frame exists. The frame then gets its first message by posting,
 * and ExitInstance later releases the frame and the library.
 */
#include "setup/setup_app.h"

#include <QApplication>
#include <new>

#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/installation.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/module_table.h"
#include "platform/string_table.h"
#include "setup/setup_about_dlg.h"
#include "setup/setup_errors.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/pictures.h"

namespace setup {
namespace {

constexpr unsigned kProductCodeString = 61411;
constexpr int kLibraryNameLimit = 14;
constexpr int kProductStringLimit = 254;
const QString kProductIconName = QStringLiteral("IDI_APP_ICON");
const QString kSetupIconName = QStringLiteral("DRAVLIN_ICON");

}  // namespace

QString CSetupApp::LoadProductString(unsigned id) {
    return LoadResString(id).left(kProductStringLimit);
}

int CSetupApp::GetProductCode() {
    // A missing or non-numeric string gives 0.
    return LoadProductString(kProductCodeString).toInt();
}

QIcon CSetupApp::LoadProductIcon() {
    return LoadIconResource(kProductIconName);
}

QIcon CSetupApp::LoadSetupIcon() {
    return LoadIconResource(kSetupIconName);
}

void CSetupApp::OnAppAbout(QWidget* parent) {
    CSetupAboutDlg dialog(LoadSetupIcon(), parent);
    dialog.exec();
}

int CSetupApp::ExitInstance() {
    // The QPointer is null once the frame has destroyed itself, and deleting null does nothing.
    // The frame goes before the library whose strings it loads.
    delete frame_;
    SetProductLibrary(nullptr);
    return 0;
}

bool CSetupApp::LoadResourceDll(const QString& hostDirectory) {
    QString zovIni = hostDirectory;
    AppendPathComponent(zovIni, QStringLiteral("zov.ini"));
    const QString name =
        platform::GetProfileString(zovIni, QStringLiteral("DLL Names"), QStringLiteral("ApplicationDLLName"))
            .left(kLibraryNameLimit);
    // Stays null both when the name is not a plain file name and when loading fails, so one
    // message covers both cases.
    std::unique_ptr<platform::ResourceLibrary> library;
    // A bare name, found beside the program; anything else could lead out of the host directory.
    if (platform::IsPlainFileName(name)) {
        QString path = hostDirectory;
        AppendPathComponent(path, name);
        library = platform::ResourceLibrary::Load(path);
    }
    if (!library) {
        platform::MessageBox(nullptr, QStringLiteral("Could not load ") + name + u'.', QString(),
                             platform::MB_OK | platform::MB_ICONHAND);
        return false;
    }
    SetProductLibrary(std::move(library));
    return true;
}

bool CSetupApp::InitInstance(const QStringList& arguments) {
    QString host = platform::ProgramDirectory();
    // Stops at two characters, so "C:\" becomes "C:" and later joins add a single backslash.
    while (host.size() > 2 && host.endsWith(u'\\'))
        host.chop(1);
    SetHostDirectory(host);
    if (!LoadResourceDll(host)) return false;

    const int productCode = GetProductCode();
    std::unique_ptr<platform::Installation> installation =
        platform::Installation::Open(platform::InstallMode::Install, productCode, host);
    if (!installation) {
        ReportSetupError(nullptr, kMsgInstallLibrary, kSourceSetup, QString(), ZOV_HERE);
        return false;
    }
    // Read while the installation is still open; it is closed on both outcomes, before the
    // single-user message is shown.
    const bool singleUser = installation->IsSingleUser();
    installation->Close(true);
    if (singleUser) {
        ReportSetupError(nullptr, kMsgSingleUser, kSourceSetup, QString(), ZOV_HERE);
        return false;
    }

    const SetupCommandLine commandLine = ParseCommandLine(arguments);
    // Without a caller's window setup was not started by the host's program, so the user is sent
    // to SETUP.EXE.
    if (commandLine.callerWindow == 0) {
        platform::MessageBox(nullptr, QStringLiteral("Run SETUP.EXE."), QString(), platform::MB_OK);
        return false;
    }
    QApplication::setWindowIcon(LoadProductIcon());
    // The nothrow form returns null when memory runs out; plain new would throw and the test below
    // would never see it.
    frame_ = new (std::nothrow) CMainFrame(commandLine, host);
    if (!frame_) {
        platform::MessageBox(nullptr, QStringLiteral("Out of Memory"), QString(), platform::MB_OK);
        return false;
    }
    // Posted, not called, so the procedure runs from the event loop after this function has
    // returned. A data update goes straight to the install message, and anything else begins with
    // the interactive start.
    platform::PostMessage(frame_, commandLine.dataUpdate ? kMsgInstallWorkstation : kMsgStartSetup);
    return true;
}

}  // namespace setup
