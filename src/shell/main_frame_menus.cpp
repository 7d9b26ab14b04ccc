// The run-time menus: the menu bar is rebuilt from its template after every change of screen, with
// the popups that the installation's settings call for, and the same builders fill the pop-up menus
// of the Application Setup, Lumenar and Help buttons.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "data/disc_lib.h"
#include "data/product_configuration.h"
#include "data/product_list.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/tool_bar_ex.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

// Builds the frame's menu bar and button pop-ups from fixed item tables, INI switches and the
// state of the current screen. RebuildMenus lays down File, View and Help, then adjusts View and
// inserts the optional popups by position, so the order of its calls decides the layout. Items
// carry their command number as a property; a click posts that number to the frame, and opening
// the menu uses it to refresh the item's state. The Setup and advertiser builders are shared by
// the bar and the tool bar buttons, so both show the same rows.
constexpr int kSetupValueLimit = 79;
// Caps the advertiser rows whatever the INI claims: NumOfAdvertisers=50 still gives 20 items,
// numbered 1 to 20.
constexpr int kAdvertiserLimit = 20;
constexpr int kAdvertiserValueLimit = 31;
// Positions count from 0 in the bar as it stands at the moment of insertion. File, View, Help
// becomes File, View, Setup, Help, and Lumenar at 3 then also lands before Help.
constexpr int kSetupMenuPosition = 2;
constexpr int kLumenarMenuPosition = 3;
constexpr unsigned kScantoolMenuString = 61500;
constexpr unsigned kScantoolSetupString = 61501;

// One row of a menu template. A separator has command 0 and a null text, so code that reads the
// text must test it first.
struct MenuItem {
    unsigned command;  // 0: a separator
    const char* text;
};

// Menu template 2.
constexpr MenuItem kFileItems[] = {{kCmdPrint, "&Print"}, {0, nullptr}, {kCmdAppExit, "E&xit"}};
constexpr MenuItem kViewItems[] = {{kCmdHome, "H&ome"},
                                   {kCmdPreviousScreen, "&Back"},
                                   {0, nullptr},
                                   {kCmdSelectVehicle, "&Vehicle"},
                                   {kCmdRepairScreen, "&Repair"},
                                   {kCmdEstimator, "&Estimator"}};
constexpr MenuItem kHelpItems[] = {{kCmdHelpIndex, "&Help"}, {kCmdAbout, "&About"}};
// Menu template 221: the article screen's items of the View popup.
constexpr MenuItem kArticleItems[] = {{kCmdPreviousArticle, "&Previous Article"},
                                      {kCmdNextArticle, "&Next Article"},
                                      {0, nullptr},
                                      {kCmdSearch, "S&earch"},
                                      {kCmdSearchAgain, "Se&arch Next\tF3"},
                                      {0, nullptr},
                                      {kCmdFigureList, "&Figures"},
                                      {kCmdHeadingList, "&Headings"},
                                      {kCmdTableList, "&Tables"},
                                      {0, nullptr},
                                      {kCmdAnnotate, "Annotate"}};

// Accepts the word TRUE in any case and nothing else: a value of 1 or YES counts as off.
bool IsTrue(const QString& value) {
    return value.compare(u"TRUE", Qt::CaseInsensitive) == 0;
}

QString SharedSetup(const char* key, const char* defaultValue) {
    return platform::GetProfileString(GetSharedIniPath(), QStringLiteral("Setup"), QLatin1String(key),
                                      QLatin1String(defaultValue))
        .left(kSetupValueLimit);
}

QString AdvertIniPath() {
    QString path = GetHostDirectory();
    AppendPathComponent(path, QStringLiteral("ADVERT.INI"));
    return path;
}

void RemoveCommand(QMenu* menu, unsigned command) {
    // actions() returns its own copy of the list, so removing entries from the menu does not upset
    // the loop. Separators have no command property and read as 0, so they stay.
    for (QAction* action : menu->actions()) {
        if (action->property(kCommandIdProperty).toUInt() == command) {
            menu->removeAction(action);
            // removeAction only detaches the action; it would otherwise live on until its parent
            // goes.
            delete action;
        }
    }
}

}  // namespace

QAction* CMainFrame::AddMenuCommand(QMenu* menu, unsigned command, const QString& text) {
    // An empty text also gives a separator, so a numbered advertiser without an INI entry shows as
    // a line instead of a blank item.
    if (command == 0 || text.isEmpty()) return menu->addSeparator();
    QAction* action = menu->addAction(text);
    action->setProperty(kCommandIdProperty, command);
    // The number is captured by value because the parameter is gone by the time of the click. With
    // the frame as context object, the connection ends when the frame is destroyed.
    connect(action, &QAction::triggered, this, [this, command] { platform::PostCommand(this, command); });
    return action;
}

QMenu* CMainFrame::NewPopup(const QString& title, QWidget* parent) {
    auto* popup = new QMenu(title, parent);
    EnableItemsOnShow(popup);
    return popup;
}

void CMainFrame::OnToggleMenuBar() {
    // menuWidget() gives null when there is no bar, whereas QMainWindow's menuBar() would create
    // one and the bar could never be found hidden.
    if (QWidget* bar = menuWidget()) {
        setMenuWidget(nullptr);
        delete bar;
        return;
    }
    RebuildMenus(new QMenuBar(this));
}

void CMainFrame::RebuildMenus(QMenuBar* bar) {
    // Called without a bar, this refreshes the installed one. When the user has switched the bar
    // off there is none, and the rebuild ends here without bringing it back.
    if (!bar) bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar) return;
    bar->clear();
    auto fill = [this, bar](const QString& title, std::span<const MenuItem> items) {
        QMenu* popup = NewPopup(title, bar);
        for (const MenuItem& item : items)
            AddMenuCommand(popup, item.command, item.text ? QString::fromLatin1(item.text) : QString());
        bar->addMenu(popup);
        return popup;
    };
    fill(QStringLiteral("&File"), kFileItems);
    QMenu* view = fill(QStringLiteral("&View"), kViewItems);
    fill(QStringLiteral("&Help"), kHelpItems);

    AdjustViewMenu(view);
    InsertSetupMenu(bar);
    InsertLumenarMenu(bar);
    InsertProductsMenu(bar);
    AddHistoryMenu(bar);
    // A new bar from OnToggleMenuBar is installed once it is filled; a refreshed one is already in
    // place.
    if (menuWidget() != bar) setMenuBar(bar);
}

// The history entries go into the File popup, the first of the bar.
void CMainFrame::AddHistoryMenu(QMenuBar* bar) {
    const QList<QAction*> top = bar->actions();
    if (QMenu* file = top.isEmpty() ? nullptr : top.first()->menu()) AddHistoryItems(file);
}

void CMainFrame::AppendArticleViewItems(QMenu* view) {
    view->addSeparator();
    for (const MenuItem& item : kArticleItems)
        AddMenuCommand(view, item.command, item.text ? QString::fromLatin1(item.text) : QString());
}

// Fits the View popup to the current screen. The Estimator row of the template is taken out in
// every case, and Vehicle goes when the pick screen is skipped. An open article adds its own items
// and returns early, so the scan tool row appears only when it is enabled and no screen is
// current.
void CMainFrame::AdjustViewMenu(QMenu* view) {
    RemoveCommand(view, kCmdEstimator);
    if (skipPickScreen_ != 0) RemoveCommand(view, kCmdSelectVehicle);
    if (CurrentArticleView()) {
        AppendArticleViewItems(view);
        return;
    }
    if (scantoolEnabled_ && !currentScreen_)
        AddMenuCommand(view, kCmdScantool, platform::ProgramString(kScantoolMenuString));
}

// The rows of the Setup popup: each reads its switch of the shared INI and may ask for more.
QList<std::pair<unsigned, QString>> CMainFrame::SetupItems() const {
    // With no Setup keys in the INI, a single PC gets Print Preferences, Error Logging and Company
    // Information, plus Data Paths if the disc library allows a path change. CD Preferences is off
    // by default and stays off on a network workstation even when its key is TRUE.
    const bool singlePc = !CurrentProductConfiguration().IsNetworkWorkstation();
    QList<std::pair<unsigned, QString>> items;
    if (IsTrue(SharedSetup("PrintPreferencesMenu", "TRUE")))
        items.append({kCmdPrintPreferences, QStringLiteral("&Print Preferences...")});
    if (IsTrue(SharedSetup("ErrorLoggingMenu", "TRUE")))
        items.append({kCmdErrorLogging, QStringLiteral("&Error Logging...")});
    if (IsTrue(SharedSetup("CDPreferencesMenu", "FALSE")) && singlePc)
        items.append({kCmdCdPreferences, QStringLiteral("&CD Preferences...")});
    if (IsTrue(SharedSetup("DataPathsMenu", "TRUE")) && DiscLibIsPathChangeAllowed(GetDiscLibrary()) == 1)
        items.append({kCmdDataPaths, QStringLiteral("&Data Paths...")});
    if (IsTrue(SharedSetup("CompanyInformationMenu", "TRUE")))
        items.append({kCmdCompanyInformation, QStringLiteral("&Company Information...")});
    // The user list has no INI switch: a network workstation gets it, a single PC does not.
    if (!singlePc) items.append({kCmdUserList, QStringLiteral("&User List...")});
    // The row needs both the LaborRateMenu switch and partsLocatorEnabled_.
    if (IsTrue(SharedSetup("LaborRateMenu", "TRUE")) && partsLocatorEnabled_)
        items.append({kCmdPartsLocator, QStringLiteral("Parts Locator...")});
    if (scantoolEnabled_) items.append({kCmdScantoolSetup, platform::ProgramString(kScantoolSetupString)});
    return items;
}

// Builds the full list and tests it, so the popup, the button's state and the rows shown follow
// the same rules. The price is that the INI switches are read again on each call.
bool CMainFrame::HasSetupItems() const {
    return !SetupItems().isEmpty();
}

int CMainFrame::FillSetupMenu(QMenu* popup) {
    const auto items = SetupItems();
    for (const auto& [command, text] : items)
        AddMenuCommand(popup, command, text);
    return static_cast<int>(items.size());
}

void CMainFrame::InsertSetupMenu(QMenuBar* bar) {
    if (!HasSetupItems()) return;
    QMenu* popup = NewPopup(QStringLiteral("&Setup"), bar);
    FillSetupMenu(popup);
    const QList<QAction*> top = bar->actions();
    // value() returns null when the position is past the end, and insertMenu with null appends the
    // popup.
    bar->insertMenu(top.value(kSetupMenuPosition, nullptr), popup);
}

// Sets lumenarFlag_, which OnUpdateLumenarButton reads later to enable the tool bar button. The
// flag is cleared first, so without a disc library it ends up false.
bool CMainFrame::ComputeLumenarFlag() {
    lumenarFlag_ = false;
    CDiscMediator* discLibrary = GetDiscLibrary();
    if (!discLibrary) return false;
    bool setting = false;
    // A nonzero return means that the disc library supplied the setting; on 0 the ShowButton entry
    // of the INI decides, with off as the default.
    if (DiscLibGetLumenarSetting(discLibrary, &setting) != 0) {
        lumenarFlag_ = setting;
    } else {
        lumenarFlag_ = platform::GetProfileInt(GetZovIniPath(), QStringLiteral("Advertising"),
                                               QStringLiteral("ShowButton"), 0) != 0;
    }
    return lumenarFlag_;
}

int CMainFrame::AdvertiserCount() {
    return platform::GetProfileInt(AdvertIniPath(), QStringLiteral("Advertiser"),
                                   QStringLiteral("NumOfAdvertisers"), 0);
}

void CMainFrame::FillAdvertiserMenu(QMenu* popup) {
    const int count = std::min(AdvertiserCount(), kAdvertiserLimit);
    for (int n = 1; n <= count; ++n) {
        // Entries have the form stem,text. For "ACME,Acme Parts" the menu shows "Acme Parts",
        // while OpenAdvertiserHelp takes "ACME" as the help file's stem. A value without a comma
        // serves as both. The cut to 31 characters comes before the split, so a long text loses
        // its end.
        const QString value = platform::GetProfileString(AdvertIniPath(), QStringLiteral("Advertiser"),
                                                         QStringLiteral("Advertiser%1").arg(n))
                                  .left(kAdvertiserValueLimit);
        const qsizetype comma = value.indexOf(u',');
        // Advertiser 1 gets kCmdFirstAdvertiser itself. OnAdvertiser turns the command back into
        // n, so the two sums must stay the inverse of each other.
        AddMenuCommand(popup, kCmdFirstAdvertiser - 1 + static_cast<unsigned>(n),
                       comma < 0 ? value : value.mid(comma + 1));
    }
}

void CMainFrame::InsertLumenarMenu(QMenuBar* bar) {
    if (!ComputeLumenarFlag()) return;
    // The flag goes back to false when there are no advertisers, which disables the tool bar
    // button. ComputeLumenarFlag has to run before this, since it sets the flag anew.
    if (AdvertiserCount() < 1) lumenarFlag_ = false;
    QMenu* popup = NewPopup(QStringLiteral("Lu&menar"), bar);
    FillAdvertiserMenu(popup);
    const QList<QAction*> top = bar->actions();
    // With the Setup popup present, position 3 is Help and Lumenar goes before it. Without Setup
    // the bar has three entries, the look-up gives null and Lumenar is appended after Help.
    bar->insertMenu(top.value(kLumenarMenuPosition, nullptr), popup);
}

void CMainFrame::ShowButtonMenu(QMenu* menu, unsigned command) {
    // toolbar_ is used only when a button was found. If the button or its widget is absent, no
    // menu opens.
    QAction* button = ToolbarButton(command);
    QWidget* widget = button ? toolbar_->widgetForAction(button) : nullptr;
    if (!widget) return;
    // Right-aligned under the button.
    const QPoint corner = widget->mapToGlobal(QPoint(widget->width(), widget->height()));
    menu->adjustSize();
    // The menu's width is taken off the button's lower right corner: with the corner at (500, 40)
    // and a menu 180 wide, it opens at (320, 40). exec() returns when the menu closes, which is
    // why callers can keep the QMenu on the stack.
    menu->exec(corner - QPoint(menu->sizeHint().width(), 0));
}

// Items are enabled as their handlers say when the menu opens.
void CMainFrame::EnableItemsOnShow(QMenu* menu) {
    // The items are looked up when the menu opens, not when this is connected, so callers may
    // connect first and fill the menu afterwards.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction* action : menu->actions()) {
            const unsigned id = action->property(kCommandIdProperty).toUInt();
            // Separators have no command property, read as 0 and are passed over.
            if (id != 0) ApplyCommandState(action, id);
        }
    });
}

void CMainFrame::OnApplicationSetup() {
    if (!HasSetupItems()) return;
    QMenu menu(this);
    EnableItemsOnShow(&menu);
    FillSetupMenu(&menu);
    ShowButtonMenu(&menu, kCmdApplicationSetup);
}

void CMainFrame::OnHelpButton() {
    QMenu menu(this);
    EnableItemsOnShow(&menu);
    // The button's Help item sends kCmdHelpFinder, whereas Help in the menu bar sends
    // kCmdHelpIndex; the two have the same text but are handled as separate commands.
    AddMenuCommand(&menu, kCmdHelpFinder, QStringLiteral("&Help"));
    AddMenuCommand(&menu, kCmdAbout, QStringLiteral("&About"));
    ShowButtonMenu(&menu, kCmdHelpButton);
}

CMainFrame::CommandState CMainFrame::OnUpdateSetupButton(unsigned) const {
    return HasSetupItems() ? CommandState::Enabled : CommandState::Disabled;
}
