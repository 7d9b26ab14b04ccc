/*
 * Holds the application object's life outside the start-up: construction, teardown, the About box
 * and help. Commands that the frame passes on enter at OnCommand, and the help ones end in a
 * single help window that is made on first use. ExitInstance releases the loaded libraries while
 * the frame may still exist; the destructor then takes down windows, template, scaler and disc
 * library. Several of these objects are also published through global setters, so teardown has to
 * clear those pointers as well.
 */
#include "shell/zov_app.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <new>

#include "data/disc_lib.h"
#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/product_list.h"
#include "documents/figure/figure_template.h"
#include "platform/clock.h"
#include "platform/dos_path.h"
#include "platform/fonts.h"
#include "platform/help_file.h"
#include "platform/help_window.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/module_table.h"
#include "platform/string_table.h"
#include "platform/system_memory.h"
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
#include "shell/help_topics.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/startup_checks.h"

namespace {
constexpr int kDefaultFreeMemoryPages = 20;
constexpr int kModuleLoaded = 33;
constexpr int kErrorNoMemory = 14;
}  // namespace

// Sleep may come back early, so the rest is worked out anew each time: if 480 of 500 ms have
// passed, it sleeps 20 more. Zero or a negative value returns 0 at once. The calling thread is
// blocked throughout.
int64_t WaitMilliseconds(int64_t milliseconds) {
    const int64_t start = platform::Clock::TickCount();
    int64_t elapsed = 0;
    while (elapsed < milliseconds) {
        platform::Clock::Sleep(static_cast<int>(milliseconds - elapsed));
        elapsed = platform::Clock::TickCount() - start;
    }
    return elapsed;
}

CZovApp::CZovApp() {
    SetBtrieveApi(&btrieve_);
    // The host directory is not known yet: a bare ZOV.INI lies in the Windows directory.
    const QString windowsZovIni = QStringLiteral("ZOV.INI");
    const QString freeMemory = platform::GetProfileString(
        windowsZovIni, QStringLiteral("Memory"), QStringLiteral("FreeMemory"), QStringLiteral("False"));
    // Only the word True, in any case, switches this on; a value of 1 does not. Otherwise the page
    // count stays 0 and is not read.
    if (freeMemory.compare(u"True", Qt::CaseInsensitive) == 0) {
        freeMemory_ = true;
        freeMemoryPages_ =
            platform::GetProfileInt(windowsZovIni, QStringLiteral("Memory"),
                                    QStringLiteral("FreeMemoryPages"), kDefaultFreeMemoryPages);
    }
}

bool CZovApp::FreeGlobalMemoryPages() {
    if (!freeMemory_) return false;
    QString path;
    GetProgramPath(&path);
    AppendPathComponent(path, QStringLiteral("GLFREE.DLL"));
    const int handle = platform::LoadModule(path);
    // Handles below 33 are error codes, not modules, so they must not be passed to FreeModule.
    if (handle < kModuleLoaded) return false;
    platform::GlobalFreeMem(freeMemoryPages_);
    platform::FreeModule(handle);
    return true;
}

// The order matters: users go before what they use, and the figure template's global pointer is
// cleared before the template is deleted. This must also work after a start that failed halfway,
// hence the tests for members and globals that may never have been set.
CZovApp::~CZovApp() {
    fonts_.reset();
    // The future is empty if InitInstance never ran, and waiting on an empty future is undefined.
    // stringsRead_ needs no such line: a future from std::async waits in its own destructor.
    if (versionRead_.valid()) versionRead_.wait();
    frontScreenRender_.reset();
    // Dialogs use the scaler until they go, so they go first.
    if (title_) delete title_.data();
    helpWindow_.reset();
    SetFigureTemplate(nullptr);
    figureTemplate_.reset();
    frame_.reset();
    desktop_.reset();
    if (g_pScreenScaler) DeleteScreenScaler(g_pScreenScaler);
    if (CDiscMediator* discLibrary = GetDiscLibrary()) {
        DiscLibDestroy(discLibrary);
        SetDiscLibrary(nullptr);
    }
    // The global is cleared only if it still points at this object's member, so a binding set by
    // someone else stays.
    if (GetBtrieveApi() == &btrieve_) SetBtrieveApi(nullptr);
    if (TitleWindow() == this) SetTitleWindow(nullptr);
}

// The renderer is dropped after the first take, so every later call returns a null image.
QImage CZovApp::TakeFrontScreenPicture(const platform::ResourceLibrary* library) {
    if (!frontScreenRender_) return {};
    QImage picture = frontScreenRender_->Take(library);
    frontScreenRender_.reset();
    return picture;
}

void CZovApp::DestroyTitleWindow() {
    if (!title_) return;
    CMainAboutDlg* title = title_;
    // Cleared before hide(), so a call that comes back here while the window is hiding finds
    // nothing and returns.
    title_ = nullptr;
    // The window may be closing from its own handler: it goes once that has returned.
    title->hide();
    title->deleteLater();
}

// At most one title window is tracked: the old one is let go before the new one is made. The
// QPointer clears itself if the active window, as parent, deletes the dialog first.
void CZovApp::OnAppAbout() {
    DestroyTitleWindow();
    title_ = new (std::nothrow) CMainAboutDlg(QApplication::activeWindow(), [this] { DestroyTitleWindow(); });
    if (!title_) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_APP_HERE);
        return;
    }
    title_->ShowOkButton();
}

bool CZovApp::OnCommand(unsigned command) {
    switch (command) {
        case shell::kCmdAppAbout:
            OnAppAbout();
            return true;
        case shell::kCmdHelp:
        case shell::kCmdContextHelp:
            OnHelp();
            return true;
        case shell::kCmdHelpIndex:
        case shell::kCmdHelpUsing:
        case shell::kCmdHelpFinder:
            OnHelpIndex();
            return true;
        // Reported as handled although nothing is done, so that the caller does not look further
        // for a handler.
        case shell::kCmdNothing:
            return true;
        default:
            return false;
    }
}

void CZovApp::OnHelp() {
    ShowHelp(helpContext_, HelpTopicFor(helpContext_));
}

// Kind 2 with context 130 gives 131072 + 130 = 131202, the decimal number that the help ID box
// shows. The context must fit in 16 bits, or it would run into the kind. The returned function
// holds this object's address and must not outlive it.
SetHelpContextCallback CZovApp::HelpContextHook() {
    constexpr int kKindShift = 16;
    return [this](int kind, int context) {
        SetHelpContext(static_cast<uint32_t>(kind) << kKindShift | static_cast<uint32_t>(context));
    };
}

ShowHelpCallback CZovApp::ShowHelpHook() {
    return [this] { OnHelp(); };
}

void CZovApp::OnHelpIndex() {
    ShowHelp(0, QLatin1String(platform::HelpWindow::kContentsTopic));
}

// The topic alone chooses the page; the context serves the watch record and the help ID box.
void CZovApp::ShowHelp(uint32_t context, const QString& topic) {
    CWatchRecord record;
    record.caption = context != 0 ? QStringLiteral("Context") : QStringLiteral("Contents");
    WriteWatchRecord(kWatchProgramHelp, record);
    if (helpJump_) {
        platform::MessageBox(frame_.get(), QStringLiteral("Help ID = %1 (decimal)").arg(context),
                             ProgramTitle(), platform::MB_OK);
    }
    platform::HelpWindow& window = EnsureHelpWindow();
    // Set on every call, because ShowHelpFile puts pages into the same window under a title of
    // their own.
    window.setWindowTitle(ProgramTitle() + QStringLiteral(" Help"));
    window.ShowTopic(topic);
}

platform::HelpWindow& CZovApp::EnsureHelpWindow() {
    if (!helpWindow_) helpWindow_ = std::make_unique<platform::HelpWindow>();
    return *helpWindow_;
}

// The page is read before the window is touched, so a failure neither opens a help window nor
// replaces the page in it. Only the foreign format is explained here; other failures are left to
// the caller, who must look at the status.
platform::HelpFileStatus CZovApp::ShowHelpFile(const QString& dosPath, int context) {
    const platform::HelpPage page = platform::ReadHelpPage(dosPath, context);
    const QString name = platform::DosFileName(dosPath);
    if (page.status == platform::HelpFileStatus::OtherFormat) {
        platform::MessageBox(
            frame_.get(),
            QStringLiteral("%1 is a help file in a format that this program cannot show.").arg(name),
            ProgramTitle(), platform::MB_OK | platform::MB_ICONINFORMATION);
        return page.status;
    }
    if (page.status != platform::HelpFileStatus::Shown) return page.status;
    EnsureHelpWindow().ShowPage(ProgramTitle() + QStringLiteral(" Help - ") + name, page.markdown);
    return page.status;
}

int CZovApp::ExitInstance() {
    // A picture still being drawn needs its library.
    frontScreenRender_.reset();
    productList_.reset();
    raster_.Unload();
    // The global resource library goes before the module handle of the same file is freed.
    SetProductLibrary(nullptr);
    if (productLibraryHandle_ != 0) platform::FreeModule(productLibraryHandle_);
    // Zero means nothing to free, both after this call and when the start ended before the library
    // was loaded.
    productLibraryHandle_ = 0;
    FreeResolutionLibrary();
    return 0;
}
