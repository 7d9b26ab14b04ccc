// The start-up of the application object, in its fixed order; the first failure's message ends it.
#include "shell/zov_app.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <new>

#include "data/disc_lib.h"
#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/product_list.h"
#include "data/user_list.h"
#include "documents/figure/figure_template.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/module_table.h"
#include "platform/string_table.h"
#include "platform/version_info.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/error_report_settings.h"
#include "shared/pictures.h"
#include "shared/resolution_library.h"
#include "shared/screen_scaler.h"
#include "shared/watch_log.h"
#include "shell/about_dialogs.h"
#include "shell/about_texts.h"
#include "shell/front_screen_render.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/startup_checks.h"

namespace {

constexpr int kPathLimit = 255;
// The name is cut at 14 characters, enough for an 8.3 name with its 12; a longer one in the INI
// would be cut and not found.
constexpr int kDllNameLimit = 14;
constexpr int kFlagTextLimit = 80;
constexpr int kHelpJumpLimit = 20;
constexpr int kModuleLoaded = 33;

constexpr unsigned kScalingSectionString = 61302;
constexpr unsigned kScalingKeyString = 61303;

constexpr int kErrorNoMemory = 14;
constexpr int kErrorLargeFonts640 = 33;
constexpr int kErrorLargeFontsUnscaled = 38;
constexpr int kErrorUnableToLoadDll = 72;
// Load signals success with -1, so its result must not be tested as zero or non-zero.
constexpr int16_t kRasterLibraryLoaded = -1;

const QString kSystemErrorCaption = QStringLiteral("Error");

// A start-up box of its own, before the error reporter can be used.
void StartupBox(const QString& text) {
    platform::MessageBox(nullptr, text, kSystemErrorCaption, platform::MB_OK | platform::MB_ICONSTOP);
}

// Only the word FALSE, in any case, is false. A value of 0 or an empty entry counts as set, so
// DisplayHelpJumpId=0 turns the help ID box on.
bool IsFalse(const QString& value) {
    return value.compare(u"FALSE", Qt::CaseInsensitive) == 0;
}

}  // namespace

// Each step may use what the ones above set up, so steps cannot be moved freely. A false return
// leaves what was already made in the members; ExitInstance and the destructor release it and
// accept a partly finished start.
bool CZovApp::InitInstance() {
    // The font database and the program's version block load while the start-up goes on; the first
    // text measured and the title window wait for them.
    fonts_ = std::make_unique<platform::FontPreparation>();
    versionRead_ = platform::ReadOwnVersionInfoAhead();
    // The future must be kept in a member: one dropped here would wait for the thread in its
    // destructor, and the reading would no longer run beside the start-up.
    stringsRead_ = std::async(std::launch::async, [] { platform::ProgramStrings(); });
    SetCurrentProductId(kViewerProductId);
    // From here on, code that knows only the TitleWindowLink can close the title window;
    // CloseTitleWindow leads to DestroyTitleWindow. The destructor withdraws the link.
    SetTitleWindow(this);

    QString hostPath;
    GetHostPath(&hostPath);
    hostPath = hostPath.left(kPathLimit);
    if (hostPath.isEmpty()) {
        StartupBox(QStringLiteral("Could not retrieve host path."));
        return false;
    }
    // Cuts the file name off: D:\HOST\A.EXE gives D:\HOST, without the last backslash.
    SetHostDirectory(hostPath.left(hostPath.lastIndexOf(u'\\')));

    QString programPath;
    GetProgramPath(&programPath);
    programPath = programPath.left(kPathLimit);
    if (!LoadProductLibrary(programPath)) return false;
    SetProductConfiguration(LoadProductConfiguration(GetZovIniPath()));
    // Taken after the configuration has been set, since the network tests further down read
    // through this reference.
    const ProductConfiguration& configuration = CurrentProductConfiguration();

    const QString workstation = platform::GetProfileString(GetSharedIniPath(), QStringLiteral("Paths"),
                                                           QStringLiteral("WorkstationDirectory"))
                                    .left(kPathLimit);
    if (workstation.isEmpty()) {
        StartupBox(
            QStringLiteral("Could not retrieve workstation directory from %1.").arg(GetSharedIniPath()));
        return false;
    }
    SetWorkstationDirectory(workstation);

    // The names of the section and the key are themselves strings of the program's table. Without
    // an entry the value is 0, and the scaler is created with scaling off; it is still needed for
    // the screen checks and the screen size.
    const int scaling =
        platform::GetProfileInt(GetZovIniPath(), platform::ProgramString(kScalingSectionString),
                                platform::ProgramString(kScalingKeyString), 0);
    g_pScreenScaler = CreateScreenScaler(scaling != 0);
    if (!g_pScreenScaler) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_APP_HERE);
        return false;
    }

    SetErrorReportProduct(GetErrorReportIniPath(), ProgramTitle(), QString());
    if (configuration.IsNetworkWorkstation() && !CheckPackageVersion()) return false;

    // This test comes first because a 640x480 screen with large fonts is refused whether scaling
    // is on or off. At 800x600 with large fonts the start goes on if scaling is enabled and ends
    // with error 38 below if it is not.
    if (g_pScreenScaler->Is640x480() && g_pScreenScaler->IsLargeFonts()) {
        ReportError(kErrorLargeFonts640, kSourceProgram, QString(), ZOV_APP_HERE);
        return false;
    }
    if (!g_pScreenScaler->IsEnabled() && g_pScreenScaler->IsLargeFonts()) {
        ReportError(kErrorLargeFontsUnscaled, kSourceProgram, QString(), ZOV_APP_HERE);
        return false;
    }
    helpContext_ = 0;

    const QString categoryOnTitle =
        platform::GetProfileString(GetZovIniPath(), QStringLiteral("Category Screen"),
                                   QStringLiteral("CategoryOnTitleScreen"), QStringLiteral("FALSE"))
            .left(kFlagTextLimit);
    // The resolution library is loaded only when the entry says FALSE, which is also the default;
    // with any other value the start goes on without this step.
    if (IsFalse(categoryOnTitle) && !LoadResolutionDllForScreen(programPath)) return false;
    // The front screen's picture is drawn while the rest starts; the frame takes it.
    frontScreenRender_ = std::make_unique<shell::FrontScreenRender>();
    frontScreenRender_->Start();

    productList_.reset(new (std::nothrow) CProductCodeList());
    if (!productList_) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_APP_HERE);
        return false;
    }
    if (raster_.Load(QString()) != kRasterLibraryLoaded) {
        ReportError(kErrorUnableToLoadDll, kSourceProgram, raster_.ModuleFileName(), ZOV_APP_HERE);
        return false;
    }
    // The check runs unless CheckDLLs is 0; a missing entry counts as 1. It returns nothing, so
    // its findings cannot end the start.
    if (platform::GetProfileInt(GetZovIniPath(), QStringLiteral("DLL Names"), QStringLiteral("CheckDLLs"),
                                1) != 0)
        CheckInstalledDlls();

    // Text is measured from here on (the frame's status bar first; the title window only when it
    // paints): the font configuration read ahead must be current by then, or the font database reads
    // all of it a second time.
    platform::WaitForFontConfiguration();
    if (!MakeTitleWindow()) return false;
    // The template gets a reference to raster_, which was loaded above and must stay in place as
    // long as the template uses it.
    figureTemplate_ = std::make_unique<CFigureTemplate>(raster_);
    SetFigureTemplate(figureTemplate_.get());

    const QString helpJump =
        platform::GetProfileString(GetSharedIniPath(), QStringLiteral("Debug"),
                                   QStringLiteral("DisplayHelpJumpId"), QStringLiteral("FALSE"))
            .left(kHelpJumpLimit);
    helpJump_ = !IsFalse(helpJump);

    frame_.reset(new (std::nothrow) CMainFrame(*this));
    if (!frame_) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_APP_HERE);
        return false;
    }
    // A constructor cannot return a failure, so the frame may exist without being usable. It is
    // dropped at once, so that MainFrame() does not hand out such a frame.
    if (!frame_->IsCreated()) {
        frame_.reset();
        return false;
    }
    // Signal to signal: the frame's report is passed on as the application's own, so a listener
    // needs to know only this object.
    connect(frame_.get(), &CMainFrame::windowDestroyed, this, &CZovApp::frameDestroyed);
    // The title window may have been closed through the link while the frame was being built; then
    // title_ is already null.
    if (title_) title_->accept();

    if (g_pScreenScaler->IsEnabled()) {
        frame_->showMaximized();
    } else {
        frame_->show();
    }
    // And updated: the frame paints now, before the messages posted below are handled.
    platform::Clock::KeepPainted();
    if (configuration.IsNetworkWorkstation()) {
        // The slot shows this workstation in every User List for as long as it runs.
        HoldUsageSlot();
        // Comes after the first paint and after the slot is held, so the frame is already on
        // screen if an update has to run.
        CheckDataUpdate();
    }
    // The command is only posted: the data path dialog opens once the event loop runs, not inside
    // the start-up. It is posted ahead of the two messages below.
    if (DiscLibGetDataPathCount(GetDiscLibrary()) == 0) {
        platform::MessageBox(
            frame_.get(),
            QStringLiteral("Please specify at least one data path in the following dialog box.\n"),
            ProgramTitle(), platform::MB_OK | platform::MB_ICONINFORMATION);
        platform::PostCommand(frame_.get(), shell::kCmdDataPaths);
    }
    platform::PostMessage(frame_.get(), shell::kMsgCheckDisc);
    platform::PostMessage(frame_.get(), shell::kMsgHandOver);
    return true;
}

// The file is opened twice, as a module for its handle and as a resource library for its contents,
// and both must succeed. The name comes from the INI, or is RVKRES.DLL without an entry, and is
// joined to the program path.
bool CZovApp::LoadProductLibrary(const QString& programPath) {
    const QString name =
        platform::GetProfileString(GetZovIniPath(), QStringLiteral("DLL Names"),
                                   QStringLiteral("ApplicationDLLName"), QStringLiteral("RVKRES.DLL"))
            .left(kDllNameLimit);
    QString path = programPath;
    AppendPathComponent(path, name);
    const int handle = platform::LoadModule(path);
    std::unique_ptr<platform::ResourceLibrary> library;
    if (handle >= kModuleLoaded) library = platform::ResourceLibrary::Load(path);
    if (!library) {
        // The module may have loaded although its resources did not; its handle is not stored yet,
        // so ExitInstance could not free it.
        if (handle >= kModuleLoaded) platform::FreeModule(handle);
        StartupBox(QStringLiteral("Could not load ") + path + u'.');
        return false;
    }
    productLibraryHandle_ = handle;
    SetProductLibrary(std::move(library));
    // Needs the library set just above. A missing icon is no failure; the window icon is then left
    // as it was.
    const QImage icon = LoadResIcon(QString::fromLatin1(kAppIconName));
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    return true;
}

// The old title window is let go first, because replacing desktop_ deletes the widget that may be
// its parent.
bool CZovApp::MakeTitleWindow() {
    DestroyTitleWindow();
    const QSize screen = g_pScreenScaler->GetScreenSize();
    desktop_.reset(new (std::nothrow) QWidget());
    if (desktop_) desktop_->setGeometry(QRect(QPoint(0, 0), screen));
    title_ = new (std::nothrow) CMainAboutDlg(desktop_.get(), [this] { DestroyTitleWindow(); });
    if (!title_) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_APP_HERE);
        return false;
    }
    return true;
}
