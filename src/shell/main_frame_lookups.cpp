// The look-up screens: the bulletin filter and titles, the PROM selection and information screens,
// and the article of a bulletin that a PROM refers to.
#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/product_configuration.h"
#include "documents/article/hyperlink.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/bulletin/tsb_titles_dlg.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

constexpr int kErrorNoMemory = 14;
constexpr int kLayoutSections = 5;
constexpr int kLayoutBulletinsNoVehicle = 6;
constexpr int kLayoutFilter = 7;
constexpr int kLayoutFilterNoVehicle = 8;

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
        default:
            return false;
    }
}

bool CMainFrame::IsLookupCommand(unsigned command) {
    switch (command) {
        case kCmdFilterTitles:
        case kCmdDisplayTsbTitles:
            return true;
        default:
            return false;
    }
}

void CMainFrame::OnFilterTitles() {
    const bool tsbEdition = CurrentProductConfiguration().tsbEdition;
    if (tsbEdition) {
        hidden_.Remove(kCmdSelectVehicle);
        hidden_.Remove(kCmdSelectVehicleAlt);
    }
    auto* screen = new (std::nothrow) CFilterTitlesDlg(this, GetScreenRect(), true);
    if (!screen) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_HERE);
        return;
    }
    SetCurrentScreen(screen);
    SetToolbarLayout(!tsbEdition || BulletinsByVehicle() ? kLayoutFilter : kLayoutFilterNoVehicle);
    repostCommand_ = tsbEdition ? kCmdSelectVehicle : kCmdSections;
}

void CMainFrame::OnDisplayTsbTitles() {
    if (repostCommand_ == kCmdDisplayTsbTitles) {
        FreeHyperlink();
        CloseFloatingDialog();
    } else {
        g_navigationState.sectionTitle.clear();
        ClearViewedTitles();
    }
    auto* screen = new (std::nothrow) CTSBTitlesDlg(GetScreenRect(), this);
    if (!screen) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_HERE);
        return;
    }
    SetCurrentScreen(screen);
    SetToolbarLayout(BulletinsByVehicle() ? kLayoutSections : kLayoutBulletinsNoVehicle);
    repostCommand_ = kCmdFilterTitles;
}
