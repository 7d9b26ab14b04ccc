// The look-up screens: the bulletin filter and titles, the PROM selection and information screens,
// and the article of a bulletin that a PROM refers to.
#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/product_configuration.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_markers.h"
#include "documents/article/article_view.h"
#include "documents/article/hyperlink.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/bulletin/tsb_filter_state.h"
#include "screens/bulletin/tsb_titles_dlg.h"
#include "screens/prom/prom_dlg3.h"
#include "screens/prom/prom_selection_dlg.h"
#include "screens/prom/prom_selection_filter.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

// Opens the bulletin and PROM look-up screens in the frame and presets the bulletin category and
// section for the bulletin edition. The screen handlers build a screen, make it current, choose a
// tool bar layout and then record in repostCommand_ the command that leads back. Two of them also
// read that field on entry: finding their own command there means a return rather than a fresh
// visit. The chosen file, title, category and section are passed between screens in
// g_navigationState.
constexpr int kErrorNoMemory = 14;
// Layout 5 also serves the bulletin titles when bulletins are listed by vehicle; layout 6 takes
// its place when they are not.
constexpr int kLayoutSections = 5;
constexpr int kLayoutBulletinsNoVehicle = 6;
constexpr int kLayoutFilter = 7;
constexpr int kLayoutFilterNoVehicle = 8;
constexpr int kLayoutPromSelection = 9;
constexpr int kLayoutPromInformation = 10;
const QString kTsbText = QStringLiteral("TSB");
const QString kBulletinSectionText = QStringLiteral("TECH SERVICE BULLETINS");
const QString kTsbYearName = QStringLiteral("1901");

// A missing key counts as 1, so bulletins go by vehicle unless the INI holds an explicit 0.
bool BulletinsByVehicle() {
    return platform::GetProfileInt(GetZovIniPath(), QStringLiteral("Pick Screen"),
                                   QStringLiteral("GnrTsbsByVehicle"), 1) != 0;
}

}  // namespace

bool CMainFrame::OnLookupCommand(unsigned command) {
    switch (command) {
        case kCmdFilterTitles:
            OnFilterTitles();
            return true;
        case kCmdDisplayTsbTitles:
            OnDisplayTsbTitles();
            return true;
        case kCmdPromSelection:
            OnPromSelection();
            return true;
        case kCmdPromInformation:
            OnPromInformation();
            return true;
        case kCmdOpenRelatedArticle:
            OnOpenRelatedArticle();
            return true;
        default:
            return false;
    }
}

// Answers for the same five commands as OnLookupCommand but runs nothing. A command added to one
// switch has to be added to the other, or the two disagree on what a look-up is.
bool CMainFrame::IsLookupCommand(unsigned command) {
    switch (command) {
        case kCmdFilterTitles:
        case kCmdDisplayTsbTitles:
        case kCmdPromSelection:
        case kCmdPromInformation:
        case kCmdOpenRelatedArticle:
            return true;
        default:
            return false;
    }
}

void CMainFrame::OnFilterTitles() {
    const bool tsbEdition = CurrentProductConfiguration().tsbEdition;
    if (tsbEdition) {
        RemoveHiddenButton(kCmdSelectVehicle);
        RemoveHiddenButton(kCmdSelectVehicleAlt);
    }
    // The nothrow form returns null when memory runs out; plain new would throw and the test below
    // would never see a null.
    auto* screen = new (std::nothrow) CFilterTitlesDlg(this, GetScreenRect(), true);
    if (!screen) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return;
    }
    SetCurrentScreen(screen);
    // The layout without a vehicle needs both conditions: the bulletin edition and
    // GnrTsbsByVehicle set to 0. In other editions the INI is not read at all, and layout 7 is
    // used.
    SetToolbarLayout(!tsbEdition || BulletinsByVehicle() ? kLayoutFilter : kLayoutFilterNoVehicle);
    // The bulletin edition reaches this screen straight from the vehicle, through EnterTsbEdition,
    // so the way back skips the sections screen.
    repostCommand_ = tsbEdition ? kCmdSelectVehicle : kCmdSections;
}

void CMainFrame::OnDisplayTsbTitles() {
    // An article opened from the titles leaves this command in repostCommand_ when the user is to
    // come back here. The link object and floating dialog of the article are then dropped, while
    // the section title and the marks of viewed titles are kept; a fresh listing clears those two
    // instead.
    if (repostCommand_ == kCmdDisplayTsbTitles) {
        FreeHyperlink();
        CloseFloatingDialog();
    } else {
        g_navigationState.sectionTitle.clear();
        ClearViewedTitles();
    }
    auto* screen = new (std::nothrow) CTSBTitlesDlg(GetScreenRect(), this);
    if (!screen) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return;
    }
    SetCurrentScreen(screen);
    SetToolbarLayout(BulletinsByVehicle() ? kLayoutSections : kLayoutBulletinsNoVehicle);
    repostCommand_ = kCmdFilterTitles;
}

void CMainFrame::OnPromSelection() {
    // The selection screen kept below the information screen comes back as it was.
    if (QWidget* saved = savedScreen_) {
        SetCurrentScreen(saved);
        // The saved pointer is used once. Cleared here, it makes the next visit build a new
        // selection screen unless OnPromInformation has saved one again.
        savedScreen_ = nullptr;
    } else {
        auto* screen = new (std::nothrow) CPromSelectionDlg(GetScreenRect(), this);
        if (!screen) {
            ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
            return;
        }
        SetCurrentScreen(screen);
    }
    SetToolbarLayout(kLayoutPromSelection);
    repostCommand_ = kCmdSections;
}

void CMainFrame::OnPromInformation() {
    // The screen is built before any state changes, so an allocation failure leaves the current
    // screen, savedScreen_ and repostCommand_ as they were.
    auto* screen = new (std::nothrow) CPromDlg3(GetScreenRect(), SelectedPromNumber, SelectedPromYear, this);
    if (!screen) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return;
    }
    // OnOpenRelatedArticle leaves this command behind, so a match means a return from the related
    // article. The selection screen saved on the first visit must then stay in savedScreen_, which
    // is why this branch does not assign it.
    if (repostCommand_ == kCmdPromInformation) {
        FreeHyperlink();
        CloseFloatingDialog();
        SetCurrentScreen(screen);
    } else {
        // Taken before the information screen goes on top, so that it points at the screen
        // underneath, which OnPromSelection brings back.
        savedScreen_ = currentScreen_;
        ShowScreenOverCurrent(screen);
    }
    SetToolbarLayout(kLayoutPromInformation);
    repostCommand_ = kCmdPromSelection;
}

void CMainFrame::OnOpenRelatedArticle() {
    GetArticleMarkers();
    setFocus();
    SetToolbarLayout(GetArticleToolbarLayout(1));
    const NavigationState& navigation = g_navigationState;
    // File name and title come from the navigation state, which has to be filled before this
    // command is run.
    const CArticleLocator locator(navigation.chosenFileName, 0, 0, navigation.chosenTitle, 0, QString(), 0,
                                  true);
    CArticleView* view = nullptr;
    const int result = CreateArticleWindows(false, &view);
    if (result == 1) {
        setFocus();
        SetToolbarLayout(GetArticleToolbarLayout(1));
        SetCurrentScreen(view);
        // The default is 1 here, while OnLinkToArticle reads the same key with 0: with no
        // InitialList entry a related article opens with true and a followed link with false.
        const int initialList = platform::GetProfileInt(GetSharedIniPath(), QStringLiteral("Article"),
                                                        QStringLiteral("InitialList"), 1);
        view->OpenArticle(locator, initialList != 0);
        repostCommand_ = kCmdPromInformation;
    } else if (result == 2) {
        // Result 2 leads home, as in FailedLinkOpen. Other failures stay on the information
        // screen, so its layout replaces the article layout set above.
        platform::PostCommand(this, kCmdHome);
    } else {
        SetToolbarLayout(kLayoutPromInformation);
    }
}

// Builds the vehicle's category list and selects the first entry whose name contains TSB. A return
// of 0 means that the list was built, not that a match was found; without a match the selection
// fields keep their earlier values.
int CMainFrame::SelectTsbCategory() {
    NavigationState& navigation = g_navigationState;
    const CurrentVehicle& vehicle = g_currentVehicle;
    int count = 0;
    const int status = BuildVehicleCategoryList(vehicle.yearCode, vehicle.makeCode, vehicle.modelCode, count);
    if (status != 0) {
        ReportError(uint32_t(status), kSourceIndex, QString(), ZOV_FRAME_HERE);
        navigation.categoryCount = 0;
        return status;
    }
    // A negative count is raised to 0 first, since the unsigned cast would turn -1 into 65535.
    navigation.categoryCount = uint16_t(std::max(count, 0));
    for (int i = 0; i < count && i < int(g_pCategoryList.size()); ++i) {
        const CodeNameEntry& entry = g_pCategoryList[size_t(i)];
        // The match is case-sensitive and may fall anywhere in the name.
        if (!entry.nameText().contains(kTsbText)) continue;
        navigation.categoryIndex = int16_t(i);
        // The filter is reset before the new category is recorded, so the choices made for an
        // earlier one do not carry over.
        ResetTsbFilterState();
        navigation.selectAll = true;
        navigation.tsbNumberListing = false;
        navigation.categoryCode = entry.code;
        navigation.categoryTitle = entry.nameText();
        navigation.tsbCategory = true;
        return 0;
    }
    return 0;
}

int CMainFrame::SelectTsbSection() {
    NavigationState& navigation = g_navigationState;
    // The index refers to g_pCategoryList as SelectTsbCategory left it. An index outside the list
    // is not an error: the section title stays unchanged and 0 is returned.
    if (navigation.categoryIndex < 0 || navigation.categoryIndex >= int(g_pCategoryList.size())) return 0;
    int count = 0;
    const int status =
        BuildCategorySectionList(g_pCategoryList[size_t(navigation.categoryIndex)].code, count);
    if (status != 0) {
        ReportError(uint32_t(status), kSourceIndex, QString(), ZOV_FRAME_HERE);
        navigation.sectionTitle.clear();
        return status;
    }
    for (int i = 0; i < count && i < int(g_pSectionList.size()); ++i) {
        const QString name = g_pSectionList[size_t(i)].nameText();
        if (name.contains(kBulletinSectionText)) {
            navigation.sectionTitle = name.trimmed();
            break;
        }
    }
    return 0;
}

bool CMainFrame::EnterTsbEdition() {
    // The pseudo-year of every vehicle goes through the categories as usual.
    if (g_currentVehicle.yearName == kTsbYearName) return false;
    // Bulletins of an equipment maker are listed with their numbers first.
    g_navigationState.listMode = BulletinsByVehicle() ? kListBulletins : kListEquipmentBulletins;
    // The order matters: the section look-up uses the category index and list that the first call
    // sets up, and it is skipped when that call fails. Either failure sends the user to vehicle
    // selection.
    const bool chosen = SelectTsbCategory() == 0 && SelectTsbSection() == 0;
    platform::PostCommand(this, chosen ? kCmdFilterTitles : kCmdSelectVehicle);
    return true;
}
