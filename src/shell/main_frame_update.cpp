// The status bar's panes and the update handlers: when the program goes idle, every tool-bar button,
// menu item and status pane is set as the frame's state says.
#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/navigation_state.h"
#include "data/product_configuration.h"
#include "data/product_list.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/hyperlink.h"
#include "documents/article/search_phrases.h"
#include "documents/print/printer_helpers.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "screens/sections/category.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/pick.h"
#include "shared/app_paths.h"
#include "shared/tool_bar_ex.h"
#include "shell/frame_layout.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

constexpr int kMinimumPaneWidth = 30;
constexpr int kStatusFontNameLimit = 32;
constexpr int kStatusFontHeight = 20;
constexpr int kBoldWeight = 700;
constexpr int kMediumWeight = 500;
// All three names are needed: a vehicle with a year and a make but no model does not count as
// named.
bool VehicleNamed(const CurrentVehicle& vehicle) {
    return !vehicle.yearName.isEmpty() && !vehicle.makeName.isEmpty() && !vehicle.modelName.isEmpty();
}

}  // namespace

// Besides naming the frame's commands, this is the last resort of StateOfCommand. A new command
// that is neither here nor in the update table is shown disabled, even if some handler would carry
// it out.
bool CMainFrame::IsCommandHandled(unsigned command) const {
    if (IsScantoolCommand(command) || IsFamilyCommand(command)) return true;
    switch (command) {
        case kCmdExitProgram:
        case kCmdAppExit:
        case kCmdHome:
        case kCmdPreviousScreen:
        case kCmdSelectVehicle:
        case kCmdSelectVehicleAlt:
        case kCmdRepairScreen:
        case kCmdApplicationSetup:
        case kCmdHelpButton:
        case kCmdLumenar:
        case kCmdToggleMenuBar:
        case kCmdAbout:
        case kCmdAppAbout:
        case kCmdHelp:
        case kCmdContextHelp:
        case kCmdHelpIndex:
        case kCmdHelpUsing:
        case kCmdHelpFinder:
        case kCmdErrorLogging:
        case kCmdCdPreferences:
        case kCmdDataPaths:
        case kCmdUserList:
        case kCmdPartsLocator:
        case kCmdPartsLocatorAlt:
        case kCmdEstimator:
        case kCmdTableOfContents:
        case kCmdNoOperation:
        case kCmdNothing:
        case kCmdSections:
        case kCmdOpenSections:
        case kCmdOpenArticle:
        case kCmdPreviousArticle:
        case kCmdNextArticle:
        case kCmdShowArticleFile:
        case kCmdAnnotate:
        case kCmdLinkToArticle:
        case kCmdLinkBack:
        case kCmdLinkOriginal:
        case kCmdSearch:
        case kCmdSearchAgain:
        case kCmdFigureList:
        case kCmdHeadingList:
        case kCmdTableList:
            return true;
        default:
            // Ranges include both their first and last command.
            return IsLookupCommand(command) || IsPrintCommand(command) ||
                   (command >= kCmdFirstSaveVehicle && command <= kCmdLastSaveVehicle) ||
                   (command >= kCmdFirstArticleHistory && command <= kCmdLastArticleHistory) ||
                   command == kCmdLumenarHelp ||
                   (command >= kCmdFirstAdvertiser && command <= kCmdLastAdvertiser);
    }
}

// Finds a command's state in three steps: the handler table, then the scantool views, then
// IsCommandHandled. kCmdAbout, for example, has no table entry and is no setup exception, so it is
// enabled simply because IsCommandHandled lists it.
CMainFrame::CommandState CMainFrame::StateOfCommand(unsigned command) const {
    using Handler = CommandState (CMainFrame::*)(unsigned) const;
    struct Entry {
        std::initializer_list<unsigned> commands;
        Handler handler;
    };
    // Keep Entry a plain aggregate: initializing the static table directly extends the life of the
    // arrays behind the initializer lists to that of the table. A constructor taking the list as a
    // parameter would leave the member pointing at an array already gone.
    static const Entry kUpdateHandlers[] = {
        {{kCmdExitProgram, kCmdHelpButton, kCmdNoOperation, kCmdLinkBack, kCmdLinkOriginal, kCmdScantool},
         &CMainFrame::OnUpdateAlwaysEnabled},
        {{kCmdHome}, &CMainFrame::OnUpdateHome},
        {{kCmdPreviousScreen}, &CMainFrame::OnUpdatePreviousScreen},
        {{kCmdSelectVehicle, kCmdSelectVehicleAlt}, &CMainFrame::OnUpdateSelectVehicle},
        {{kCmdRepairScreen}, &CMainFrame::OnUpdateRepairScreen},
        {{kCmdEstimator}, &CMainFrame::OnUpdateEstimator},
        {{kCmdErrorLogging, kCmdScantoolSetup, kCmdPartsLocator, kCmdPartsLocatorAlt, kCmdCdPreferences,
          kCmdDataPaths, kCmdCompanyInformation, kCmdAddProducts, kCmdUserList},
         &CMainFrame::OnUpdateSetupItem},
        {{kCmdPrintPreferences}, &CMainFrame::OnUpdatePrintPreferences},
        {{kCmdApplicationSetup}, &CMainFrame::OnUpdateSetupButton},
        {{kCmdOtherProducts}, &CMainFrame::OnUpdateProductsButton},
        {{kCmdLumenar}, &CMainFrame::OnUpdateLumenarButton},
        {{kCmdPreviousArticle, kCmdNextArticle, kCmdSearchAgain, kCmdHeadingList, kCmdFigureList,
          kCmdTableList},
         &CMainFrame::OnUpdateArticleButton},
        {{kCmdSearch}, &CMainFrame::OnUpdateSearch},
        {{kCmdAnnotate}, &CMainFrame::OnUpdateAnnotate},
        {{kCmdPrint, kCmdPrintScantool}, &CMainFrame::OnUpdatePrint},
        {{kCmdPrintPromInformation}, &CMainFrame::OnUpdatePrintProm},
    };
    // The first entry that lists the command decides and the search stops, so a command placed in
    // two entries would only use the earlier one.
    for (const Entry& entry : kUpdateHandlers) {
        if (std::find(entry.commands.begin(), entry.commands.end(), command) != entry.commands.end())
            return (this->*entry.handler)(command);
    }
    const auto on = [](bool enabled) { return enabled ? CommandState::Enabled : CommandState::Disabled; };
    // These follow the scantool_ pointer alone and must be tested before the general answer below,
    // which does not look at it.
    if (command >= kCmdFirstScantoolView && command <= kCmdLastScantoolView) return on(scantool_ != nullptr);
    return on(IsCommandHandled(command));
}

// Enabled in every case, but the first command to ask also sets off the printer check. The flag
// changes inside a const method, so it has to be mutable.
CMainFrame::CommandState CMainFrame::OnUpdateAlwaysEnabled(unsigned) const {
    // A missing default printer is reported once in the run.
    if (!printerChecked_) {
        // Set before the check, so that an idle update running while CheckDefaultPrinter is still
        // busy does not start it a second time.
        printerChecked_ = true;
        CheckDefaultPrinter(true);
    }
    return CommandState::Enabled;
}

// A null currentScreen_ means the front screen, where there is nowhere to go home from.
// OnUpdateSetupItem reads the same pointer the other way round.
CMainFrame::CommandState CMainFrame::OnUpdateHome(unsigned) const {
    return currentScreen_ ? CommandState::Enabled : CommandState::Disabled;
}

CMainFrame::CommandState CMainFrame::OnUpdatePreviousScreen(unsigned) const {
    return currentScreen_ ? CommandState::Enabled : CommandState::Disabled;
}

CMainFrame::CommandState CMainFrame::OnUpdateSelectVehicle(unsigned) const {
    // qobject_cast gives null for a null pointer as well as for another class, so the command is
    // also enabled on the front screen.
    return qobject_cast<const CPick*>(currentScreen_.data()) ? CommandState::Disabled : CommandState::Enabled;
}

CMainFrame::CommandState CMainFrame::OnUpdateRepairScreen(unsigned) const {
    if (IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kRepairProductType)))
        return CommandState::Unchanged;
    QWidget* screen = currentScreen_;
    // Outside the TSB edition the command needs a fully named vehicle and is off on the category
    // screen, where it would lead back to itself. The TSB edition skips both conditions.
    if (!CurrentProductConfiguration().tsbEdition &&
        (!VehicleNamed(g_currentVehicle) || qobject_cast<CCategory*>(screen)))
        return CommandState::Disabled;
    // Where the category screen is skipped, the sections screen is the repair screen.
    const bool categorySkipped = skipSingleCategory_ != 0 || categoryOnTitleScreen_;
    // The conditional applies to the whole && expression. On the sections screen with categories
    // skipped the result is Disabled; on the same screen with categories in use it is Enabled,
    // since the category screen is then a different place.
    return categorySkipped && qobject_cast<CSectionsDialog*>(screen) ? CommandState::Disabled
                                                                     : CommandState::Enabled;
}

// A missing estimating product disables the command only if a repair product is there. With
// neither available, the test falls through to the vehicle, which must have all its names, with no
// article open.
CMainFrame::CommandState CMainFrame::OnUpdateEstimator(unsigned) const {
    // Estimate mode itself is dropped by the idle update (UpdateCommandUi).
    if (!IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kEstimateProductType)) &&
        IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kRepairProductType)))
        return CommandState::Disabled;
    return VehicleNamed(g_currentVehicle) && !CurrentArticleView() ? CommandState::Enabled
                                                                   : CommandState::Disabled;
}

// The Setup items, Add Products and the User List are offered on the front screen only.
CMainFrame::CommandState CMainFrame::OnUpdateSetupItem(unsigned) const {
    return currentScreen_ ? CommandState::Disabled : CommandState::Enabled;
}

CMainFrame::CommandState CMainFrame::OnUpdateArticleButton(unsigned command) const {
    // Only the article tool bar knows; without one the items keep their state.
    if (!articleToolBar_) return CommandState::Unchanged;
    return articleToolBar_->IsCommandEnabled(command) ? CommandState::Enabled : CommandState::Disabled;
}

// The article tool bar only decides whether there is an answer at all; the answer itself comes
// from the ini setting.
CMainFrame::CommandState CMainFrame::OnUpdateSearch(unsigned) const {
    if (!articleToolBar_) return CommandState::Unchanged;
    return IsSearchAllowedByIni() ? CommandState::Enabled : CommandState::Disabled;
}

CMainFrame::CommandState CMainFrame::OnUpdateAnnotate(unsigned) const {
    // A null screen or a screen that is not an article gives a null view, and the command is then
    // disabled.
    const auto* view = qobject_cast<const CArticleView*>(currentScreen_.data());
    return view && view->CanAnnotate() ? CommandState::Enabled : CommandState::Disabled;
}

void CMainFrame::ApplyCommandState(QAction* item, unsigned command) const {
    switch (StateOfCommand(command)) {
        case CommandState::Enabled:
            item->setEnabled(true);
            break;
        case CommandState::Disabled:
            item->setEnabled(false);
            break;
        // The item keeps whatever state it had, for instance the one EnableToolbar last gave it.
        case CommandState::Unchanged:
            break;
    }
}

// The mode is settled first, so that the panes and buttons updated below already see it. Only the
// flag in memory changes: the EstimateSelected entry that SetMode wrote stays as it was.
void CMainFrame::UpdateCommandUi() {
    // Without an estimating product the frame cannot be in estimate mode.
    if (!IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kEstimateProductType)) &&
        IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kRepairProductType)))
        estimateMode_ = false;
    OnUpdateYearPane();
    OnUpdateLastDiscPane();
    UpdateToolbarButtons();
}

void CMainFrame::UpdateToolbarButtons() {
    if (!toolbar_) return;
    for (QAction* action : toolbar_->actions()) {
        // Separators carry no command, so they are passed over.
        if (!action->isSeparator()) ApplyCommandState(action, CToolBarEx::CommandId(action));
    }
}

// Creates the bar, its font and its panes, all of them empty. The texts come later, from
// OnUpdateYearPane and OnUpdateLastDiscPane.
bool CMainFrame::CreateStatusBar() {
    statusBar_ = new QStatusBar(this);
    setStatusBar(statusBar_);
    statusBar_->setSizeGripEnabled(false);
    const QString section = QStringLiteral("Status Bar");
    const QString ini = GetZovIniPath();
    const QString face =
        platform::GetProfileString(ini, section, QStringLiteral("FontName"), QStringLiteral("Arial"))
            .left(kStatusFontNameLimit);
    const int height = platform::GetProfileInt(ini, section, QStringLiteral("FontHeight"), kStatusFontHeight);
    // A missing FontBold entry reads as 1 and gives weight 700; only an explicit 0 gives 500.
    const int weight = platform::GetProfileInt(ini, section, QStringLiteral("FontBold"), 1) != 0
                           ? kBoldWeight
                           : kMediumWeight;
    statusBar_->setFont(platform::MakeFont(face, height, weight));
    // While a message is up, ShowPaneText sets texts without showing the panes. The signal with an
    // empty text means that the message has gone, so the panes are worked out again and can
    // appear.
    connect(statusBar_, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (!message.isEmpty()) return;
        OnUpdateYearPane();
        OnUpdateLastDiscPane();
    });

    // The order matters: the vehicle panes go into panes_ in this order, and OnUpdateYearPane
    // pairs them by index with the texts it gets.
    QList<unsigned> ids = {kPaneYear, kPaneMake, kPaneModel, kPaneCategory};
    if (CurrentProductConfiguration().vehicleListFiles) ids << kPaneStretch << kPaneLastDisc;
    for (unsigned id : ids) {
        auto* pane = new QLabel(statusBar_);
        pane->setProperty("paneId", id);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (id == kPaneStretch) {
            pane->setFrameStyle(QFrame::NoFrame);
            // This frameless pane is the only one with a stretch factor, so it takes the spare
            // width and pushes the last-disc pane to the right. It goes into neither panes_ nor
            // lastDiscPane_, and so never gets a text.
            statusBar_->addWidget(pane, 1);
            continue;
        }
        // A pane starts hidden and appears once ShowPaneText has a text for it.
        pane->hide();
        statusBar_->addWidget(pane);
        if (id == kPaneLastDisc) {
            lastDiscPane_ = pane;
        } else {
            panes_ << pane;
        }
    }
    return true;
}

// Finds the pane by the paneId property set in CreateStatusBar, which must have run first. The
// text comes back with the space that ShowPaneText puts on either side; a hidden pane or an
// unknown id gives an empty string.
QString CMainFrame::PaneText(unsigned paneId) const {
    for (const QLabel* pane : statusBar_->findChildren<QLabel*>()) {
        if (pane->property("paneId").toUInt() == paneId) return pane->isHidden() ? QString() : pane->text();
    }
    return {};
}

// One pass over the vehicle panes: each shows the first of year, make, model and category title that
// is shown and not yet in an earlier pane.
void CMainFrame::OnUpdateYearPane() {
    if (!statusBar_) return;
    const auto texts = VehiclePaneTexts(g_currentVehicle.yearName, g_currentVehicle.makeName,
                                        g_currentVehicle.modelName, g_navigationState.categoryTitle);
    // Stops at the shorter of the two lists, so a change in the number of panes or texts cannot
    // run past either end.
    for (int i = 0; i < panes_.size() && i < static_cast<int>(texts.size()); ++i)
        ShowPaneText(panes_[i], texts[static_cast<size_t>(i)]);
}

void CMainFrame::OnUpdateLastDiscPane() {
    // The pane exists only when the product configuration has vehicleListFiles set.
    if (!lastDiscPane_) return;
    QString status;
    DiscLibGetStatusText(GetDiscLibrary(), status);
    // With no status or an unknown disc the pane is left alone, so it goes on showing the last
    // disc that was recognised.
    if (!status.isEmpty() && status != u"Unknown CD") ShowPaneText(lastDiscPane_, status);
}

// A text that does not count as a vehicle name hides its pane. Any other text is stored at once,
// even under a status message, and the pane is shown when there is none.
void CMainFrame::ShowPaneText(QLabel* pane, const QString& text) {
    if (!IsShownVehicleName(text)) {
        pane->hide();
        pane->setEnabled(false);
        return;
    }
    const QString shown = u' ' + text + u' ';
    // The width is measured with the added spaces: a text 18 pixels wide gets the minimum of 30,
    // one of 42 pixels gets 42.
    pane->setMinimumWidth(std::max(kMinimumPaneWidth, pane->fontMetrics().horizontalAdvance(shown)));
    pane->setText(shown);
    pane->setEnabled(true);
    // A message of the status bar takes the panes' place; they come back when it goes.
    if (statusBar_->currentMessage().isEmpty()) pane->show();
}
