// CZovApp: the viewer's one application object. InitInstance brings the program up in its fixed order
// (host and program paths, product library, workstation directory, scaler, error reporter, version and
// screen checks, resolution library, product list, library versions, title window, main frame) and
// ends the start with the first failure's message; ExitInstance and the destructor take it down.
//
// Ownership: the application owns the record manager's and the raster library's bindings, the figure
// template, the disc library, the product list, the title
// window, the main frame and the scaler (g_pScreenScaler) for the whole run, and the product and resolution
// libraries until ExitInstance. The QApplication belongs to main() and must exist first.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <future>
#include <memory>

#include "data/btrieve_api.h"
#include "documents/figure/raster_library.h"
#include "platform/help_file.h"
#include "shared/help_callbacks.h"
#include "shared/shell_link.h"
#include "shell/about_dialogs.h"

// The start-up's reports name the application module as their source.
#define ZOV_APP_HERE __LINE__, "zov", BuildStamp()

class CFigureTemplate;
namespace platform {
class FontPreparation;
class HelpWindow;
class ResourceLibrary;
}  // namespace platform
class CMainFrame;
class CProductCodeList;
namespace shell {
class FrontScreenRender;
}
class QWidget;

// Waits at least that many milliseconds without handling any message; returns the time that passed.
int64_t WaitMilliseconds(int64_t milliseconds);

class CZovApp : public QObject, public TitleWindowLink {
    Q_OBJECT

public:
    CZovApp();
    ~CZovApp() override;

    // False when the start must end (the reason has been shown).
    bool InitInstance();
    // Frees what the start loaded; returns the program's exit code.
    int ExitInstance();

    CMainFrame* MainFrame() const { return frame_.get(); }
    CMainAboutDlg* TitleWindowDialog() const { return title_; }
    // The raster library (loaded at start-up, unloaded by ExitInstance) and the figure template.
    CRasterLibrary& RasterLibrary() { return raster_; }
    CFigureTemplate* FigureDocTemplate() const { return figureTemplate_.get(); }

    // Commands that the frame hands on: About (57664), the help commands and 101. True when handled.
    bool OnCommand(unsigned command);

    // The help context of the next help request; 0 none.
    void SetHelpContext(uint32_t context) { helpContext_ = context; }
    // Help opens the help window on the context's topic; Help Index on the contents page.
    void OnHelp();
    void OnHelpIndex();
    // Shows the index (context 0) or a topic of one of our help files; a file of another format gets a
    // plain message. The result says which.
    platform::HelpFileStatus ShowHelpFile(const QString& dosPath, int context);
    // The help window, null until help is first asked for.
    platform::HelpWindow* HelpWindow() const { return helpWindow_.get(); }
    // The same, handed to dialogs: a dialog names its context by kind and number (kind 2 with a
    // template number gives 0x20000 plus the number).
    SetHelpContextCallback HelpContextHook();
    ShowHelpCallback ShowHelpHook();

    void OnAppAbout();
    void DestroyTitleWindow();
    void CloseTitleWindow() override { DestroyTitleWindow(); }

    // [Memory] FreeMemory and FreeMemoryPages of the Windows directory's ZOV.INI.
    bool FreeMemoryFlag() const { return freeMemory_; }
    int FreeMemoryPages() const { return freeMemoryPages_; }
    // With the free-memory flag set: GLFREE.DLL of the program's directory is loaded, its
    // GlobalFreeMem is given the page count, and it is freed again. False when the flag is clear or
    // the library is not there (then nothing happens).
    bool FreeGlobalMemoryPages();
    // The front-screen picture drawn beside the start-up from that library (once), or a null image.
    QImage TakeFrontScreenPicture(const platform::ResourceLibrary* library);

signals:
    // The frame's window is gone after Exit; the event loop should end.
    void frameDestroyed();

private:
    bool LoadProductLibrary(const QString& programPath);
    bool MakeTitleWindow();
    void ShowHelp(uint32_t context, const QString& topic);
    platform::HelpWindow& EnsureHelpWindow();

    // The font database, loaded beside the start-up.
    std::unique_ptr<platform::FontPreparation> fonts_;
    // The program's version block, read beside the start-up for the title window.
    std::future<void> versionRead_;
    // The program's string table, read beside the start-up: its first string is wanted a little later.
    std::future<void> stringsRead_;
    // The front-screen picture, drawn from the resolution library's start until the frame takes it.
    std::unique_ptr<shell::FrontScreenRender> frontScreenRender_;
    // The record manager's binding, for the whole run.
    CBtrieveApi btrieve_;
    CRasterLibrary raster_;
    // The one document template: figure document, figure frame and empty view.
    std::unique_ptr<CFigureTemplate> figureTemplate_;
    std::unique_ptr<CProductCodeList> productList_;
    std::unique_ptr<CMainFrame> frame_;
    // Stands for the desktop as the title window's parent, so that the title window scales.
    std::unique_ptr<QWidget> desktop_;
    QPointer<CMainAboutDlg> title_;
    std::unique_ptr<platform::HelpWindow> helpWindow_;
    int productLibraryHandle_ = 0;
    uint32_t helpContext_ = 0;
    bool helpJump_ = false;
    bool freeMemory_ = false;
    int freeMemoryPages_ = 0;
};
