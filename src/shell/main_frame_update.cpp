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
#include "platform/fonts.h"
#include "platform/ini_file.h"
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
constexpr unsigned kAlwaysEnabled[] = {kCmdExitProgram, kCmdHelpButton, kCmdNoOperation, kCmdAppExit};
// Setup items that only the front screen offers.
constexpr unsigned kFrontScreenOnly[] = {kCmdErrorLogging,       kCmdScantoolSetup, kCmdPartsLocator,
                                         kCmdPartsLocatorAlt,    kCmdCdPreferences, kCmdDataPaths,
                                         kCmdCompanyInformation, kCmdAddProducts,   kCmdUserList};

template <size_t N>
bool Contains(const unsigned (&list)[N], unsigned command) {
    return std::find(std::begin(list), std::end(list), command) != std::end(list);
}

bool VehicleNamed(const CurrentVehicle& vehicle) {
    return !vehicle.yearName.isEmpty() && !vehicle.makeName.isEmpty() && !vehicle.modelName.isEmpty();
}

}  // namespace

bool CMainFrame::IsCommandHandled(unsigned command) const {
    bool scantool = false;
    ScantoolCommandState(command, &scantool);
    if (scantool || IsFamilyCommand(command)) return true;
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
            return IsLookupCommand(command) || IsPrintCommand(command) ||
                   (command >= kCmdFirstSaveVehicle && command <= kCmdLastSaveVehicle) ||
                   (command >= kCmdFirstArticleHistory && command <= kCmdLastArticleHistory) ||
                   command == kCmdLumenarHelp ||
                   (command >= kCmdFirstAdvertiser && command <= kCmdLastAdvertiser);
    }
}

CMainFrame::CommandState CMainFrame::StateOfCommand(unsigned command) const {
    const auto on = [](bool enabled) { return enabled ? CommandState::Enabled : CommandState::Disabled; };
    if (Contains(kAlwaysEnabled, command)) return CommandState::Enabled;
    if (command == kCmdScantoolSetup) return on(!currentScreen_ && scantoolEnabled_);
    if (IsPrintCommand(command) && command != kCmdCompanyInformation) return PrintCommandState(command);
    if (Contains(kFrontScreenOnly, command)) return on(!currentScreen_ && IsCommandHandled(command));
    bool scantool = false;
    if (const CommandState state = ScantoolCommandState(command, &scantool); scantool) return state;
    if (const CommandState state = FamilyCommandState(command, &scantool); scantool) return state;
    const CurrentVehicle& vehicle = g_currentVehicle;
    switch (command) {
        case kCmdHome:
        case kCmdPreviousScreen:
            return on(currentScreen_ != nullptr);
        case kCmdSelectVehicle:
        case kCmdSelectVehicleAlt:
            return on(!qobject_cast<const CPick*>(currentScreen_.data()));
        case kCmdRepairScreen:
            if (IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kRepairProductType)))
                return CommandState::Unchanged;
            return on(CurrentProductConfiguration().tsbEdition || VehicleNamed(vehicle));
        case kCmdEstimator:
            if (!IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kEstimateProductType)) &&
                IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kRepairProductType)))
                return CommandState::Disabled;
            return on(VehicleNamed(vehicle));
        case kCmdApplicationSetup:
            return on(HasSetupItems());
        case kCmdPreviousArticle:
        case kCmdNextArticle:
        case kCmdSearchAgain:
        case kCmdFigureList:
        case kCmdHeadingList:
        case kCmdTableList:
            // Only the article tool bar knows; without one the items keep their state.
            if (!articleToolBar_) return CommandState::Unchanged;
            return on(articleToolBar_->IsCommandEnabled(command));
        case kCmdSearch:
            if (!articleToolBar_) return CommandState::Unchanged;
            return on(IsSearchAllowedByIni());
        case kCmdLumenar:
            return on(lumenarFlag_);
        case kCmdLinkBack:
        case kCmdLinkOriginal:
            return on(GetHyperlink() != nullptr);
        case kCmdAnnotate: {
            const auto* view = qobject_cast<const CArticleView*>(currentScreen_.data());
            return on(view && view->CanAnnotate());
        }
        default:
            return on(IsCommandHandled(command));
    }
}

void CMainFrame::ApplyCommandState(QAction* item, unsigned command) const {
    switch (StateOfCommand(command)) {
        case CommandState::Enabled:
            item->setEnabled(true);
            break;
        case CommandState::Disabled:
            item->setEnabled(false);
            break;
        case CommandState::Unchanged:
            break;
    }
}

void CMainFrame::UpdateCommandUi() {
    // Without an estimating product the frame cannot be in estimate mode.
    if (!IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kEstimateProductType)) &&
        IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kRepairProductType)))
        estimateMode_ = false;
    UpdateStatusPanes();
    UpdateToolbarButtons();
}

void CMainFrame::UpdateToolbarButtons() {
    if (!toolbar_) return;
    for (QAction* action : toolbar_->actions()) {
        if (!action->isSeparator()) ApplyCommandState(action, CToolBarEx::CommandId(action));
    }
}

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
    const int weight = platform::GetProfileInt(ini, section, QStringLiteral("FontBold"), 1) != 0
                           ? kBoldWeight
                           : kMediumWeight;
    statusBar_->setFont(platform::MakeFont(face, height, weight));

    QList<unsigned> ids = {kPaneYear, kPaneMake, kPaneModel, kPaneCategory};
    if (CurrentProductConfiguration().vehicleListFiles) ids << kPaneStretch << kPaneLastDisc;
    for (unsigned id : ids) {
        auto* pane = new QLabel(statusBar_);
        pane->setProperty("paneId", id);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (id == kPaneStretch) {
            pane->setFrameStyle(QFrame::NoFrame);
            statusBar_->addWidget(pane, 1);
            continue;
        }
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

QString CMainFrame::PaneText(unsigned paneId) const {
    for (const QLabel* pane : statusBar_->findChildren<QLabel*>()) {
        if (pane->property("paneId").toUInt() == paneId) return pane->isHidden() ? QString() : pane->text();
    }
    return {};
}

void CMainFrame::UpdateStatusPanes() {
    if (!statusBar_) return;
    const auto texts = VehiclePaneTexts(g_currentVehicle.yearName, g_currentVehicle.makeName,
                                        g_currentVehicle.modelName, g_navigationState.categoryTitle);
    for (int i = 0; i < panes_.size() && i < static_cast<int>(texts.size()); ++i)
        ShowPaneText(panes_[i], texts[static_cast<size_t>(i)]);
    if (lastDiscPane_) {
        QString status;
        DiscLibGetStatusText(GetDiscLibrary(), status);
        if (!status.isEmpty() && status != u"Unknown CD") ShowPaneText(lastDiscPane_, status);
    }
}

void CMainFrame::ShowPaneText(QLabel* pane, const QString& text) {
    if (!IsShownVehicleName(text)) {
        pane->hide();
        pane->setEnabled(false);
        return;
    }
    const QString shown = u' ' + text + u' ';
    pane->setMinimumWidth(std::max(kMinimumPaneWidth, pane->fontMetrics().horizontalAdvance(shown)));
    pane->setText(shown);
    pane->setEnabled(true);
    pane->show();
}
