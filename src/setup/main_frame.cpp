/*
 * Runs the setup session from an invisible window that is driven by posted messages. OnStartSetup
 * opens the install library and shows the options, and the choice comes back through event() as an
 * install or remove message. Finish and Stop both lead to OnExit, which closes the library and
 * emits exited. The incomplete_ flag links these steps: opening the library sets it, Finish clears
 * it, and Close is told its value.
 */
#include "setup/main_frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/running_program.h"
#include "platform/string_table.h"
#include "setup/copy_file.h"
#include "setup/setup_app.h"
#include "setup/setup_errors.h"
#include "setup/setup_options_dlg.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace setup {
namespace {

constexpr unsigned kCaptionString = 57345;
constexpr unsigned kProductKeyCountString = 61602;
constexpr unsigned kFirstProductKeyString = 61603;
constexpr unsigned kGaugeFileString = 61204;
constexpr unsigned kProgramString = 61409;
// Bounds the number of keys read, whatever the count string says.
constexpr int kProductKeyLimit = 1000;
constexpr int kMinimumFlagLimit = 17;
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

}  // namespace

CMainFrame::CMainFrame(const SetupCommandLine& commandLine, const QString& hostDirectory)
    : commandLine_(commandLine) {
    caption_ = CSetupApp::LoadProductString(kCaptionString);
    setWindowTitle(caption_);
    setWindowIcon(CSetupApp::LoadProductIcon());
    session_.hostDirectory = hostDirectory;
    session_.productCode = CSetupApp::GetProductCode();
    session_.owner = this;
    // Never shown: only its dialogs are seen. It keeps the place they centre on.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        // On a 1920 by 1080 screen this puts the frame at 640, 300.
        setGeometry((desktop.width() - kFrameWidth) / 2, (desktop.height() - kFrameHeight) / 2, kFrameWidth,
                    kFrameHeight);
    }
}

// Covers a frame destroyed without OnExit; after OnExit the pointer is empty, so the library is
// not closed twice.
CMainFrame::~CMainFrame() {
    if (installation_) installation_->Close(incomplete_);
}

// Unknown private messages fall through to QWidget, while every WM_COMMAND counts as handled, even
// with a command that is not listed.
bool CMainFrame::event(QEvent* event) {
    if (event->type() == platform::MessageEvent::Type()) {
        const auto* message = static_cast<platform::MessageEvent*>(event);
        switch (message->message()) {
            case kMsgInstallWorkstation:
                OnInstallWorkstation();
                return true;
            case kMsgRemoveWorkstation:
                OnRemoveWorkstation();
                return true;
            case kMsgStartSetup:
                OnStartSetup();
                return true;
            case platform::WM_COMMAND:
                if (message->command() == kCommandAppExit) OnExit();
                if (message->command() == kCommandAppAbout) CSetupApp::OnAppAbout(this);
                return true;
            default:
                break;
        }
    }
    if (event->type() == QEvent::Close) {
        event->accept();
        OnExit();
        return true;
    }
    return QWidget::event(event);
}

void CMainFrame::OnExit() {
    if (installation_) {
        installation_->Close(incomplete_);
        installation_.reset();
        // The session holds only a plain pointer to the object that installation_ owns, so it must
        // be cleared along with it.
        session_.installation = nullptr;
    }
    emit exited();
    // Deletion waits for the event loop because OnExit can be running inside this object's own
    // event().
    deleteLater();
}

// The exit command is posted, so the calling method returns before the frame starts to close.
void CMainFrame::Stop() {
    platform::PostCommand(this, kCommandAppExit);
}

// The flag must be cleared before OnExit, which passes it to Close; the return value is written
// while the session is still open.
void CMainFrame::Finish(const QString& returnValue) {
    HandoffIni(GetHandoffFileName()).WriteReturn(returnValue);
    incomplete_ = false;
    OnExit();
}

bool CMainFrame::OpenInstallLibrary(platform::InstallMode mode) {
    // A library left open by an earlier call is closed with the flag as that session left it,
    // before the flag is set for the new one.
    if (installation_) installation_->Close(incomplete_);
    incomplete_ = true;
    installation_ = platform::Installation::Open(mode, session_.productCode, session_.hostDirectory);
    // After a failed open this is null as well, so the session does not keep a pointer to the
    // previous library.
    session_.installation = installation_.get();
    if (installation_) return true;
    ReportSetupError(this, kMsgInstallLibrary, kSourceSetup, QString(), ZOV_HERE);
    // The exit is already arranged here, so a caller that gets false only has to return.
    Stop();
    return false;
}

// Reports a missing gauge file but does not stop the program; that is left to the caller.
bool CMainFrame::CheckGaugeControl() {
    QString gauge = session_.hostDirectory;
    AppendPathComponent(gauge, platform::ProgramString(kGaugeFileString));
    if (platform::FileExists(gauge)) return true;
    ReportSetupError(this, kMsgDllError, kSourceLocal, gauge, ZOV_HERE);
    return false;
}

bool CMainFrame::IsHostSetupRunning() {
    QString lock = session_.hostDirectory;
    AppendPathComponent(lock, QStringLiteral("repairlck.ini"));
    // The lock counts only while its file is held open: a repairlck.ini that is missing or merely
    // lying there does not block setup.
    if (!IsFileInUse(lock)) return false;
    ReportSetupError(this, kMsgHostSetupRunning, kSourceSetup, QString(), ZOV_HERE);
    return true;
}

void CMainFrame::LoadProductKeys() {
    // Text that is not a number converts to 0 and gives no keys. A count of 3 reads the strings
    // 61603 to 61605.
    const int count =
        std::clamp(CSetupApp::LoadProductString(kProductKeyCountString).toInt(), 0, kProductKeyLimit);
    for (int i = 0; i < count; ++i)
        session_.productKeys.append(
            CSetupApp::LoadProductString(kFirstProductKeyString + static_cast<unsigned>(i)));
}

bool CMainFrame::IsMinimumInstall() {
    const QString ini = GetProductIniPath(session_);
    if (ini.isEmpty()) return false;
    const QString minimum = platform::GetProfileString(ini, QStringLiteral("Setup"),
                                                       QStringLiteral("Minimum"), QStringLiteral("TRUE"))
                                .left(kMinimumFlagLimit);
    // Only the word FALSE, in any case, turns the minimum install off; a missing entry reads as
    // TRUE. Without an INI path the answer is false.
    return minimum.compare(QStringLiteral("FALSE"), Qt::CaseInsensitive) != 0;
}

bool CMainFrame::IsProductProgramRunning() {
    const QString program = CSetupApp::LoadProductString(kProgramString);
    // An empty program name gives false without asking the platform.
    return !program.isEmpty() && platform::IsFamilyProgramRunning(program);
}

void CMainFrame::OnStartSetup() {
    // Files in use by a running viewer could not be replaced; a data update is started by the viewer.
    if (!commandLine_.dataUpdate && IsProductProgramRunning()) {
        platform::MessageBox(this, QStringLiteral("Please shut down application before running setup."),
                             QString(), platform::MB_OK);
        return Stop();
    }
    if (!OpenInstallLibrary(platform::InstallMode::Install)) return;
    // Written before the user chooses, so a cancelled setup leaves "0" for the caller; Finish
    // overwrites it with the real result.
    HandoffIni(GetHandoffFileName()).WriteReturn(QStringLiteral("0"));
    const QString sharedIni = GetProductIniPath(session_);
    CSetupOptionsDlg dialog(!sharedIni.isEmpty() && platform::FileExists(sharedIni), this);
    dialog.exec();
    switch (dialog.choice()) {
        case CSetupOptionsDlg::Choice::Install:
            // Posting lets this method and its dialog finish before the installation begins.
            platform::PostMessage(this, kMsgInstallWorkstation);
            break;
        case CSetupOptionsDlg::Choice::Remove:
            platform::PostMessage(this, kMsgRemoveWorkstation);
            break;
        case CSetupOptionsDlg::Choice::Cancel:
            // The flag is still set on this path, so OnExit closes the library as incomplete.
            Stop();
            break;
    }
}

}  // namespace setup
