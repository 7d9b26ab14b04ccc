// CMainFrame: the viewer's one top-level window. It holds exactly one screen at a time in the area
// between its tool bar and status bar, or shows the front screen (a picture or a coloured title) when
// none is open; at most one floating dialog stands over it. Screens never open screens: they post
// commands to the frame, which builds, installs and replaces them. The frame applies one of the
// numbered tool-bar layouts for every screen, shows the vehicle in its status bar and asks before it
// exits.
//
// Ownership: the frame owns the current screen, the screen waiting to be destroyed, the saved screen
// and the floating dialog (Qt children, deleted by the frame), its bars and its front-screen picture.
// It registers itself as the program's shell (shared/shell_link.h) while it exists. A frame whose
// construction stopped early (IsCreated false) has reported why and is deleted by the application.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "documents/article/article_tool_bar.h"
#include "documents/article/article_view.h"
#include "shared/frame_wnd_ex.h"
#include "shared/shell_link.h"
#include "shell/toolbar_layouts.h"

// The frame's reports name the frame module as their source, as the verbose report and the error log
// show it.
#define ZOV_FRAME_HERE __LINE__, "mainfrm", BuildStamp()

class CScantoolInterface;
class CScantoolView;
struct ArticleHistoryEntry;
class CToolBarEx;
class CZovApp;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace shell {
class FrontScreenView;
}

class CMainFrame : public CFrameWndEx, public ShellLink {
    Q_OBJECT

public:
    explicit CMainFrame(CZovApp& app);
    ~CMainFrame() override;

    bool IsCreated() const override { return created_; }
    CZovApp& App() const { return app_; }

    // ShellLink.
    QWidget* FrameWindow() override { return this; }
    // 0 disables and 1 enables every button of the current layout; 2 repeats the last of the two.
    void EnableToolbar(int mode) override;
    void ShowOwnedPopups(bool show) override;
    void PostFrameCommand(unsigned command) override;
    void SetHelpContext(uint32_t context) override;
    void ShowHelp() override;
    bool OpenHelpFile(const QString& directory, const QString& fileName, int context) override;

    // Screens. A screen is a child of the frame placed in GetScreenRect(); the frame owns it once
    // installed. The screen replaced goes when the posted command 32788 arrives, after the handler
    // that installed the new one has returned.
    QRect GetScreenRect() const;
    void SetCurrentScreen(QWidget* screen);
    // Installs a screen and keeps the current one alive but hidden (no menu rebuild, no 32788).
    void ShowScreenOverCurrent(QWidget* screen);
    void DestroyPreviousScreen();
    void DestroySavedScreen();
    // The one floating dialog: Cancel is sent to it and it is deleted; 1 when there was one.
    int CloseFloatingDialog();
    void SetFloatingDialog(QWidget* dialog);
    void ShowStatusMessage(const QString& text) override;
    void ReplaceFloatingDialog(QWidget* dialog) override {
        CloseFloatingDialog();
        SetFloatingDialog(dialog);
    }
    QWidget* CurrentScreen() const { return currentScreen_; }
    QWidget* SavedScreen() const { return savedScreen_; }
    QWidget* FloatingDialog() const { return floatingDialog_; }
    void SetSavedScreen(QWidget* screen) { savedScreen_ = screen; }

    // Titles viewed in the current title list (list indexes); callers stay below the count.
    int AddViewedTitle(uint16_t index);
    int GetViewedTitle(int position) override { return viewedTitles_.at(position); }
    int GetViewedTitleCount() override { return static_cast<int>(viewedTitles_.size()); }
    void ClearViewedTitles() override { viewedTitles_.clear(); }
    // The list index of the title being opened (-1 none); it counts as viewed once its article loaded.
    void SetPendingTitleIndex(int16_t index) override { pendingTitle_ = index; }
    void AddPendingTitleToViewed() override;
    void SetTitleListSelection(int16_t index) override;
    void SetRecordNextArticle(bool record) override { recordNextArticle_ = record; }
    platform::ResourceLibrary* LoadResolutionDll(int type) override;

    // The article screen: 1 built, 2 the article's disc was refused, 0 it failed (reported).
    int CreateArticleWindows(bool openedByLink, CArticleView** viewOut);
    // Layout 11 or 12 for kind 1, 13 or 14 for kind 2, 15 or 16 for kind 3, by annotation.
    int GetArticleToolbarLayout(int kind) const;
    CArticleView* CurrentArticleView() const;
    ArticleToolBar* ArticleBar() const { return articleToolBar_; }
    // The scan tool: its connection object (made by the first scan-tool command) and its screen.
    CScantoolInterface* Scantool() const;
    CScantoolView* CurrentScantoolView() const;

    // Switches the menu bar, the tool bar and the window off (a print job runs) and on again.
    void EnableMainWindow(bool enable) override;
    // The article tool bar's list buttons, which run the handlers of commands 706, 711 and 707.
    void ShowFigureList() override { OnFigureList(); }
    void ShowTableList() override { OnTableList(); }
    void ShowHeadingList() override { OnHeadingList(); }

    // Tool bar.
    void SetToolbarLayout(int number);
    void ApplyToolbarLayout(shell::ToolbarLayout layout);
    void StretchToolbarGap();
    void AddHiddenButton(int command) { hidden_.Add(command); }
    bool IsButtonHidden(int command) const { return hidden_.Contains(command); }
    void RemoveHiddenButton(int command) { hidden_.Remove(command); }
    CToolBarEx* ToolBar() const { return toolbar_; }
    // The action of a command's button in the current layout, or null.
    QAction* ToolbarButton(unsigned command) const;

    // What Previous Screen (716) posts.
    unsigned RepostCommand() const { return repostCommand_; }
    void SetPreviousScreenCommand(unsigned command) override { repostCommand_ = command; }

    bool IsExiting() const { return exiting_; }
    bool IsWindowDestroyed() const { return windowDestroyed_; }
    bool UsesFrontScreenBitmap() const { return useFrontScreenBitmap_ && !frontScreen_.isNull(); }
    QString FrontScreenTitle() const { return frontScreenTitle_; }
    QColor FrontScreenColour() const { return frontScreenColour_; }
    QPoint FrontScreenOrigin() const { return frontScreenOrigin_; }
    QStatusBar* StatusBarWidget() const { return statusBar_; }
    // The shown text of a pane (its id); empty while the pane is hidden.
    QString PaneText(unsigned paneId) const;

    // Sets every pane and button as their update handlers say (the idle update).
    void UpdateCommandUi();
    // What the update handler of a command decides: a command without one is enabled when the frame
    // handles it.
    enum class CommandState { Enabled, Disabled, Unchanged };
    CommandState StateOfCommand(unsigned command) const;
    bool IsCommandHandled(unsigned command) const;
    void ApplyCommandState(QAction* item, unsigned command) const;
    // The update handlers, each for the commands that its table entry names (main_frame_update.cpp).
    CommandState OnUpdateAlwaysEnabled(unsigned command) const;
    CommandState OnUpdateHome(unsigned command) const;
    CommandState OnUpdatePreviousScreen(unsigned command) const;
    CommandState OnUpdateSelectVehicle(unsigned command) const;
    CommandState OnUpdateRepairScreen(unsigned command) const;
    CommandState OnUpdateEstimator(unsigned command) const;
    CommandState OnUpdateSetupItem(unsigned command) const;
    CommandState OnUpdatePrintPreferences(unsigned command) const;
    CommandState OnUpdateSetupButton(unsigned command) const;
    CommandState OnUpdateProductsButton(unsigned command) const;
    CommandState OnUpdateArticleButton(unsigned command) const;
    CommandState OnUpdateSearch(unsigned command) const;
    CommandState OnUpdateAnnotate(unsigned command) const;
    CommandState OnUpdatePrint(unsigned command) const;
    CommandState OnUpdatePrintProm(unsigned command) const;

    // The deferred error report, shown by message 0x971.
    struct DeferredErrorReport {
        uint16_t mode = 0;
        uint32_t number = 0;
        uint16_t source = 0;
        QString message;
        int line = 0;
        QString file;
        QString stamp;
    };
    void SetDeferredError(const DeferredErrorReport& report);

    // Menus.
    void RebuildMenus(QMenuBar* bar);
    void OnToggleMenuBar();
    bool HasSetupItems() const;
    int FillSetupMenu(QMenu* popup);
    void FillAdvertiserMenu(QMenu* popup);
    bool LumenarFlag() const override { return lumenarFlag_; }

    // The skip-vehicle-selection setting: the first value of the run is kept.
    void RememberSkipPickScreen();
    void RestoreSkipPickScreen();
    void ClearSkipPickScreen() override;
    // Chooses the pseudo-vehicle "1901", "ALL", "ALL" when vehicle selection is skipped.
    void PreselectSingleVehicle();
    bool EstimateMode() const { return estimateMode_; }

    // MessageTarget.
    bool OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam, intptr_t* result) override;
    // The prompt of a command is not shown: the status bar holds the vehicle.
    bool ShowsPrompts() const override { return false; }

    // The front screen's painting and the client area's size change (called by the front view).
    void OnPaint(QPainter& painter, const QRect& area);
    void OnSize();

    // The family of products (main_frame_family.cpp): the hand-over check (0x5AC), the dialogs it
    // cancels, and the other-products popup (up to 20 items, their family-list places kept).
    void OnHandOver();
    void CloseKnownDialogs();
    int FillProductsMenu(QMenu* popup);
    static constexpr int kOtherProductLimit = 20;

signals:
    // The window went away after Exit.
    void windowDestroyed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool OnCreate();
    bool CreateToolbar();
    bool CreateStatusBar();
    void ReadFrontScreenSettings();
    void LoadFrontScreenBitmap();
    void PlaceFrontScreenBitmap();
    void MakeWindowGeometry();
    void PlaceScreen(QWidget* screen);
    void ReplacePreviousScreen(QWidget* incoming);
    void AddAccelerators();

    void OnCommand(unsigned command);
    bool OnPrivateMessage(unsigned message);
    void OnRebuildMenus();
    // The Setup menu's commands and the commands without menu items (main_frame_setup.cpp).
    bool OnSetupCommand(unsigned command);
    void RunSetupDialog(const std::function<void()>& run, bool toolbarOff = true, bool resetHelp = true);
    void OnErrorLogging();
    void OnCDPreferences();
    void OnDataPaths();
    void OnUserList();
    void OnPartsLocator();
    void OnAbout();
    void OnTableOfContents();
    void OnSaveVehicleCommand();
    void OnDeferredError();
    void OnSetEstimateMode();
    void OnSetRepairMode();
    void SetMode(bool estimate);
    void OnCheckDisc();
    void OnExitWithoutAsking();
    void OnEstimator();
    void OnSelectVehicle();
    void OnVehicleSelected();
    void OnRepairScreen();
    void OnRestoreVehicle();
    // New data from the disc library (main_frame_data_update.cpp).
    void OnReleaseVehicleData();
    void OnResetVehicleSelection();
    void OpenCategoryScreen();
    void OpenSectionsScreen();
    void OnSections();
    void OnOpenSections();
    void OpenIndexCategoryArticle();
    void OnOpenArticle();
    bool OnArticleCommand(unsigned command);
    void OnPreviousArticle();
    void OnNextArticle();
    void OnShowArticleFile();
    // Links (main_frame_links.cpp).
    bool OnLinkCommand(unsigned command);
    void OnLinkToArticle();
    void OnLinkBack();
    void OnLinkOriginal();
    void LinkBack(bool toOrigin);
    void FailedLinkOpen(int result);
    // The look-up screens: bulletin filter and titles, PROM selection and information.
    bool OnLookupCommand(unsigned command);
    static bool IsLookupCommand(unsigned command);
    void OnFilterTitles();
    void OnDisplayTsbTitles();
    void OnPromSelection();
    void OnPromInformation();
    void OnOpenRelatedArticle();
    // The TSB edition: a chosen vehicle goes straight to its bulletin filter (false for the year that
    // stands for every vehicle, which goes through the categories).
    bool EnterTsbEdition();
    int SelectTsbCategory();
    int SelectTsbSection();
    // Notes (main_frame_notes.cpp).
    bool OnNotesCommand(unsigned command);
    void OnAnnotate();
    // The family of products (main_frame_family.cpp).
    bool OnFamilyCommand(unsigned command);
    static bool IsFamilyCommand(unsigned command);
    void InsertProductsMenu(QMenuBar* bar);
    void OnProductsButton();
    void OnOtherProduct(unsigned command);
    void OnAddProducts();
    void LaunchOtherProduct(int item);
    // The family-list position (1-based) of the product of each item of the other-products menu.
    using OtherProductPositions = std::array<int16_t, kOtherProductLimit>;
    OtherProductPositions otherProductPositions_{};
    // Scan tool (main_frame_scantool.cpp).
    bool OnScantoolCommand(unsigned command);
    static bool IsScantoolCommand(unsigned command);
    void OnScantool();
    void OnScantoolView(unsigned command);
    void OnScantoolSetup();
    void OpenScantoolView(unsigned command);
    void StopScantoolRealTime();
    void OnPrintScantool();
    bool IsScantoolSnapshotPrintable() const;
    // Printing, Printer Preferences and Company Information (main_frame_print.cpp).
    bool OnPrintCommand(unsigned command);
    static bool IsPrintCommand(unsigned command);
    bool IsPrintableScreen() const;
    void OnPrint();
    void OnPrintPromInformation();
    void OnPrintPreferences();
    void OnCompanyInformation();

    // The Lumenar help and advertiser commands (main_frame_lumenar.cpp).
    bool OnLumenarCommand(unsigned command);
    void OnLumenar();
    void OnLumenarButton();
    CommandState OnUpdateLumenarButton(unsigned command) const;
    void OnAdvertiser(unsigned command);
    void OpenLumenarHelp();
    void OpenAdvertiserHelp(int n);

    // Search, article history and the article lists (main_frame_search.cpp, main_frame_history.cpp).
    bool OnSearchCommand(unsigned command);
    void OnSearch();
    void OnSearchAgain();
    // The floating figure, table and heading lists of the current article (706, 711, 707).
    void OnFigureList();
    void OnTableList();
    void OnHeadingList();
    void ShowArticleList(int type);
    void RecordArticleHistory(int16_t titleIndex);
    void AddHistoryMenu(QMenuBar* bar);
    void AddHistoryItems(QMenu* file);
    void OnArticleHistory(unsigned command);
    void OpenHistoryEntry(int n);
    enum class HistoryLists { kRestored, kHome, kStop };
    HistoryLists RestoreHistoryLists(const ArticleHistoryEntry& entry);
    void PlaceArticleWindows();
    void AppendArticleViewItems(QMenu* view);
    QAction* AddMenuCommand(QMenu* menu, unsigned command, const QString& text);
    QMenu* NewPopup(const QString& title, QWidget* parent);
    void AdjustViewMenu(QMenu* view);
    QList<std::pair<unsigned, QString>> SetupItems() const;
    void InsertSetupMenu(QMenuBar* bar);
    void InsertLumenarMenu(QMenuBar* bar);
    bool ComputeLumenarFlag();
    static int AdvertiserCount();
    void ShowButtonMenu(QMenu* menu, unsigned command);
    // Items of a menu are enabled as their update handlers say when it opens.
    void EnableItemsOnShow(QMenu* menu);
    void OnApplicationSetup();
    void OnHelpButton();
    void EnableMenuBar(bool enable);
    void OnExitProgram();
    void OnSysCommand();
    void OnPreviousScreen();
    void OnHome();
    void OnClose();
    void OnExitDelayTimer();
    void OnActivateApp(bool active);
    void OnSetFocus();
    void OnUpdateYearPane();
    void OnUpdateLastDiscPane();
    void ShowPaneText(QLabel* pane, const QString& text);
    void UpdateToolbarButtons();
    void SetButtonsEnabled(bool enabled);

    CZovApp& app_;
    shell::FrontScreenView* view_ = nullptr;
    CToolBarEx* toolbar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QList<QLabel*> panes_;
    QLabel* lastDiscPane_ = nullptr;

    QPointer<QWidget> currentScreen_;
    QPointer<QWidget> previousScreen_;
    QPointer<QWidget> savedScreen_;
    QPointer<QWidget> floatingDialog_;
    QPointer<ArticleToolBar> articleToolBar_;
    QList<uint16_t> viewedTitles_;
    int16_t pendingTitle_ = -1;
    bool recordNextArticle_ = false;

    shell::ToolbarLayout layout_;
    shell::HiddenToolbarButtons hidden_;
    QPointer<QAction> gapAction_;
    bool toolbarEnabled_ = true;
    // The default printer is looked up, with its report, at the first idle update of the run.
    mutable bool printerChecked_ = false;

    unsigned repostCommand_;
    bool created_ = false;
    bool constructing_ = true;
    bool exiting_ = false;
    bool askBeforeExit_ = true;
    bool windowDestroyed_ = false;
    int exitTimer_ = 0;

    int skipPickScreen_ = 0;
    int skipSingleCategory_ = 0;
    bool multipleListBoxes_ = false;
    bool scantoolEnabled_ = false;
    bool singleFrontScreen_ = false;
    bool categoryOnTitleScreen_ = false;
    bool useDropDowns_ = false;
    bool annotationEnabled_ = true;
    bool partsLocatorEnabled_ = false;

    bool estimateMode_ = false;
    bool lumenarFlag_ = false;
    bool skipPickRemembered_ = false;
    int rememberedSkipPick_ = 0;
    DeferredErrorReport deferredError_;
    std::unique_ptr<CScantoolInterface> scantool_;

    bool useFrontScreenBitmap_ = true;
    QImage frontScreen_;
    QColor frontScreenColour_;
    QString frontScreenTitle_;
    QPoint frontScreenOrigin_;
};
