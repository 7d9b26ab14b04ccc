/*
 * Builds the frame window from the INI settings, takes it down again and routes commands to their
 * handlers. The constructor starts the record manager and disc library, reads the settings into
 * members, and then sizes the window and fills it, because menus and tool bar depend on those
 * members. Shortcuts post their command instead of calling a handler; a command arriving as a
 * message goes through OnMessage to OnCommand. There the handler groups are tried first, then the
 * frame's own switch, and what is left goes to the application object.
 */
#include "shell/main_frame.h"

#include "scantool/scantool_interface.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

#include "data/btrieve_api.h"
#include "data/product_configuration.h"
#include "data/product_list.h"
#include "data/vehicle_lists.h"
#include "documents/article/article_markers.h"
#include "documents/article/hyperlink.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/string_table.h"
#include "screens/vehicle/vehicle_resolution.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/tool_bar_ex.h"
#include "shell/about_texts.h"
#include "shell/front_screen_view.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

namespace {

using namespace shell;

constexpr int kErrorNoMemory = 14;
// Longest text kept from a TRUE/FALSE setting; two of the reads below keep one character less.
constexpr int kFlagTextLimit = 80;
// Serves both as the fixed window size and as the assumed desktop size when there is no screen
// scaler.
constexpr int kTemplateWidth = 640;
constexpr int kTemplateHeight = 480;

// The names of this INI section and key come from the program's string table, so these are string
// ids and not values.
constexpr unsigned kFrontScreenSectionString = 61323;
constexpr unsigned kSingleFrontScreenKeyString = 61326;

const QString kCaptionBeforeTitle = QStringLiteral("Quendral");

// Accepts the word TRUE in any letter case and nothing else: "1", "yes" and an empty value all
// count as false.
bool IsTrue(const QString& value) {
    return value.compare(u"TRUE", Qt::CaseInsensitive) == 0;
}

// The cut to limit characters is made after the lookup, so it shortens a default value as well.
QString ZovIniString(const QString& section, const QString& key, const QString& defaultValue, int limit) {
    return platform::GetProfileString(GetZovIniPath(), section, key, defaultValue).left(limit);
}

int ZovIniInt(const QString& section, const QString& key, int defaultValue) {
    return platform::GetProfileInt(GetZovIniPath(), section, key, defaultValue);
}

}  // namespace

// After either early return created_ is still false and constructing_ still true, and the settings
// keep the defaults given in the class.
CMainFrame::CMainFrame(CZovApp& app) : app_(app), repostCommand_(kCmdHome) {
    // Without the record manager or the disc library the frame stays uncreated (they reported why).
    if (!InitBtrieve()) return;
    SetShell(this);
    AddAccelerators();
    if (!StartDiscLibrary()) return;

    // Read from the shared INI file, not the viewer's own; a missing entry means no scan tool.
    scantoolEnabled_ = platform::GetProfileInt(GetSharedIniPath(), QStringLiteral("Scantool"),
                                               QStringLiteral("Enabled"), 0) != 0;
    singleFrontScreen_ = ZovIniInt(platform::ProgramString(kFrontScreenSectionString),
                                   platform::ProgramString(kSingleFrontScreenKeyString), 0) != 0;
    frontScreenOrigin_ = singleFrontScreen_ ? QPoint(-1, -1) : QPoint(0, 0);

    multipleListBoxes_ =
        IsTrue(ZovIniString(QStringLiteral("Pick Screen"), QStringLiteral("MultipleListBoxes"),
                            QStringLiteral("FALSE"), kFlagTextLimit));
    skipPickScreen_ = ZovIniInt(QStringLiteral("Pick Screen"), QStringLiteral("SkipIfSingle"), 0);
    // Hidden buttons are registered before the first tool-bar layout is set at the end of
    // construction.
    if (skipPickScreen_ != 0) {
        AddHiddenButton(kCmdSelectVehicle);
        AddHiddenButton(kCmdSelectVehicleAlt);
    }
    if (CurrentProductConfiguration().vehicleListFiles) AddHiddenButton(kCmdOtherProducts);
    skipSingleCategory_ = ZovIniInt(QStringLiteral("Category Screen"), QStringLiteral("SkipIfSingle"), 0);
    // Must follow the read of SkipIfSingle above, since the first value remembered is the one kept
    // for the run.
    RememberSkipPickScreen();

    // Read before the window is made: the menu bar that its creation builds offers Parts Locator.
    categoryOnTitleScreen_ =
        IsTrue(ZovIniString(QStringLiteral("Category Screen"), QStringLiteral("CategoryOnTitleScreen"),
                            QStringLiteral("FALSE"), kFlagTextLimit));
    useDropDowns_ = IsTrue(ZovIniString(QStringLiteral("Section Screen"), QStringLiteral("UseDropDowns"),
                                        QStringLiteral("FALSE"), kFlagTextLimit));
    // Unlike the other flags this one defaults to TRUE, so annotation is on when the entry is
    // missing, but any word other than TRUE turns it off.
    annotationEnabled_ = IsTrue(ZovIniString(QStringLiteral("Annotation"), QStringLiteral("EnableAnnotation"),
                                             QStringLiteral("TRUE"), kFlagTextLimit - 1));
    partsLocatorEnabled_ =
        IsTrue(platform::GetProfileString(GetPartsLocatorIniPath(), QStringLiteral("Parts Locator"),
                                          QStringLiteral("EnablePartsLocate"), QStringLiteral("FALSE"))
                   .left(kFlagTextLimit - 1));

    MakeWindowGeometry();
    created_ = OnCreate();
    // Layout 0 is used with the scan tool enabled and layout 1 without it.
    if (created_) SetToolbarLayout(scantoolEnabled_ ? 0 : 1);
    constructing_ = false;

    platform::IdleUpdates::Add(this, [this] { UpdateCommandUi(); });
    // Passing the frame as context object makes Qt drop this connection when the frame is
    // destroyed.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { OnActivateApp(state == Qt::ApplicationActive); });
}

// Also runs for a frame whose construction stopped early, hence the tests for a timer, a record
// manager and the shell registration. The pick files are closed while the record manager is still
// loaded, and it is stopped before it is unloaded.
CMainFrame::~CMainFrame() {
    if (exitTimer_ != 0) killTimer(exitTimer_);
    ClosePickFiles();
    if (CBtrieveApi* api = GetBtrieveApi()) {
        api->Stop();
        api->Unload();
    }
    FreeVehicleLists();
    FreeArticleMarkers();
    FreeHyperlink();
    DestroySavedScreen();
    // A frame that failed before registering must not clear a registration that is not its own.
    if (Shell() == this) SetShell(nullptr);
}

// With scaling enabled the window covers the desktop, maximised. Otherwise it is fixed at 640 by
// 480 and centred: on a 1024 by 768 desktop the corner is (192, 144). Without a scaler the desktop
// is taken as 640 by 480, which gives (0, 0).
void CMainFrame::MakeWindowGeometry() {
    setWindowTitle(kCaptionBeforeTitle);
    const QSize desktop =
        g_pScreenScaler ? g_pScreenScaler->GetScreenSize() : QSize(kTemplateWidth, kTemplateHeight);
    if (g_pScreenScaler && g_pScreenScaler->IsEnabled()) {
        setGeometry(QRect(QPoint(0, 0), desktop));
        setWindowState(Qt::WindowMaximized);
        return;
    }
    // No maximise button is requested, in keeping with the fixed size set below.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const QPoint corner((desktop.width() - kTemplateWidth) / 2, (desktop.height() - kTemplateHeight) / 2);
    setGeometry(QRect(corner, QSize(kTemplateWidth, kTemplateHeight)));
    setFixedSize(kTemplateWidth, kTemplateHeight);
}

void CMainFrame::AddAccelerators() {
    const std::pair<QKeySequence, unsigned> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_B), kCmdExitProgram},
        {QKeySequence(Qt::CTRL | Qt::Key_F), kCmdShowArticleFile},
        {QKeySequence(Qt::CTRL | Qt::Key_M), kCmdToggleMenuBar},
        {QKeySequence(Qt::Key_F1), kCmdHelp},
        {QKeySequence(Qt::SHIFT | Qt::Key_F1), kCmdContextHelp},
        {QKeySequence(Qt::Key_F3), kCmdSearchAgain},
    };
    for (const auto& [sequence, command] : keys) {
        auto* shortcut = new QShortcut(sequence, this);
        // The command is copied into the lambda because the key table is a local array, gone by
        // the time a key is pressed.
        connect(shortcut, &QShortcut::activated, this,
                [this, command = command] { platform::PostCommand(this, command); });
    }
}

// Returns false only when the tool bar or status bar cannot be made, which is reported as error
// 14; the constructor stores the result in created_.
bool CMainFrame::OnCreate() {
    view_ = new shell::FrontScreenView(this);
    setCentralWidget(view_);
    if (!CreateToolbar() || !CreateStatusBar()) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return false;
    }
    // Has to come before the test of useFrontScreenBitmap_, which decides whether a picture is
    // loaded.
    ReadFrontScreenSettings();
    if (useFrontScreenBitmap_) LoadFrontScreenBitmap();
    setWindowTitle(ProgramTitle());
    PreselectSingleVehicle();
    app_.FreeGlobalMemoryPages();
    // This is the handler of Ctrl+M, run once here during creation.
    OnToggleMenuBar();
    return true;
}

void CMainFrame::PostFrameCommand(unsigned command) {
    platform::PostCommand(this, command);
}

void CMainFrame::SetHelpContext(uint32_t context) {
    app_.SetHelpContext(context);
}

void CMainFrame::ShowHelp() {
    app_.OnHelp();
}

void CMainFrame::ShowOwnedPopups(bool show) {
    // A dialog embedded as a plain child is left alone, as it hides and shows with its parent;
    // only a separate top-level window needs this.
    if (floatingDialog_ && floatingDialog_->isWindow()) floatingDialog_->setVisible(show);
}

bool CMainFrame::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam, intptr_t* result) {
    *result = 0;
    if (message == platform::WM_COMMAND) {
        // Only the low 16 bits carry the command: a wParam of 0x00018014 gives 0x8014, which is
        // 32788. The message counts as handled even if nobody knows the command.
        OnCommand(static_cast<unsigned>(wParam & 0xFFFF));
        return true;
    }
    if (OnPrivateMessage(message)) return true;
    return CFrameWndEx::OnMessage(message, wParam, lParam, result);
}

void CMainFrame::OnCommand(unsigned command) {
    // Evaluation stops at the first group that returns true, so a command claimed by a group never
    // reaches the switch below, and the order decides if two groups claim the same one.
    if (OnSetupCommand(command) || OnScantoolCommand(command) || OnArticleCommand(command) ||
        OnLinkCommand(command) || OnLookupCommand(command) || OnNotesCommand(command) ||
        OnPrintCommand(command) || OnSearchCommand(command) || OnFamilyCommand(command) ||
        OnLumenarCommand(command))
        return;
    switch (command) {
        case kCmdExitProgram:
            OnExitProgram();
            return;
        case kCmdAppExit:
            close();
            return;
        case kCmdHome:
            OnHome();
            return;
        case kCmdPreviousScreen:
            OnPreviousScreen();
            return;
        case kCmdDestroyPreviousScreen:
            DestroyPreviousScreen();
            return;
        case kCmdCloseFloatingDialog:
            CloseFloatingDialog();
            return;
        case kCmdSelectVehicle:
        case kCmdSelectVehicleAlt:
            OnSelectVehicle();
            return;
        case kCmdRepairScreen:
            OnRepairScreen();
            return;
        case kCmdSections:
            OnSections();
            return;
        case kCmdOpenSections:
            OnOpenSections();
            return;
        case kCmdOpenArticle:
            OnOpenArticle();
            return;
        case kCmdToggleMenuBar:
            OnToggleMenuBar();
            return;
        case kCmdApplicationSetup:
            OnApplicationSetup();
            return;
        case kCmdHelpButton:
            OnHelpButton();
            return;
        case kCmdLumenar:
            OnLumenarButton();
            return;
        // Swallowed here so that it is not passed on to the application object.
        case kCmdNoOperation:
            return;
        default:
            app_.OnCommand(command);
            return;
    }
}

void CMainFrame::focusInEvent(QFocusEvent* event) {
    CFrameWndEx::focusInEvent(event);
    OnSetFocus();
}

void CMainFrame::OnSetFocus() {
    // Hands the keyboard on to the open screen. The pointer turns null by itself when the screen
    // is deleted, and then the frame keeps the focus.
    if (currentScreen_) currentScreen_->setFocus();
}
