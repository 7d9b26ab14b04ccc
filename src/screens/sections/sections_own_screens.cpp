// The sections screen's sections that have screens of their own: the bulletins, Quick Fixes and
// Tech Tips, listed through the bulletin filter over this screen, and the PROM screens.
#include <QListWidget>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/vehicle_lists.h"
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/screen_support.h"
#include "screens/sections/lumenar_buttons.h"
#include "screens/sections/section_choice.h"
#include "screens/sections/sections_dialog.h"
#include "shared/controls.h"
#include "shared/shell_link.h"

namespace {

constexpr unsigned kPromSelectionScreenCommand = 32784;

}  // namespace

// The first sectionCount_ entries of g_pSectionList decide the state. The bulletins, Quick Fix and
// Tech Tips buttons are switched both ways, so a later call can disable them again, while the PROM
// button is only ever enabled and shown here.
void CSectionsDialog::EnableOwnScreenButtons() {
    const OwnScreenSections found = FindOwnScreenSections(g_pSectionList, sectionCount_);
    const std::pair<int, bool> buttons[] = {{kBulletinsButton, found.bulletins},
                                            {kQuickFixButton, found.quickFix},
                                            {kTechTipsButton, found.techTips}};
    for (const auto& [id, present] : buttons) {
        // FindControl gives null for a button the template does not have, and that button is
        // passed over.
        if (QWidget* button = FindControl(this, id)) button->setEnabled(present);
    }
    if (QWidget* prom = FindControl(this, kPromButton); prom && promButtonLoaded_ && found.prom) {
        prom->setEnabled(true);
        prom->show();
    }
}

// The whole name must match, whatever its case. True means that the name was one of the four, not
// that a list was opened: it is also returned when the filter was cancelled.
bool CSectionsDialog::OpenOwnScreenSection(const QString& name) {
    if (name.compare(kPromSectionName, Qt::CaseInsensitive) == 0) {
        OnPromButton();
    } else if (name.compare(kBulletinSectionName, Qt::CaseInsensitive) == 0) {
        OnTsbButton();
    } else if (name.compare(kQuickFixSectionName, Qt::CaseInsensitive) == 0) {
        OnQuickFixButton();
    } else if (name.compare(kTechTipsSectionName, Qt::CaseInsensitive) == 0) {
        OnTechTipsButton();
    } else {
        return false;
    }
    return true;
}

// The bulletin, Quick Fix and Tech Tips buttons keep the list mode in force, so that a cancelled
// filter goes back to it, and open their section's filter.
void CSectionsDialog::OnTsbButton() {
    savedListMode_ = g_navigationState.listMode;
    // The mode must be set after the old one is saved and before the filter opens. A makePrefix of
    // 1 takes the prefixed bulletins, any other value the plain ones.
    g_navigationState.listMode = g_currentVehicle.makePrefix == 1 ? kListPrefixedBulletins : kListBulletins;
    OpenFilteredList(kBulletinSectionName);
}

void CSectionsDialog::OnQuickFixButton() {
    savedListMode_ = g_navigationState.listMode;
    g_navigationState.listMode = kListQuickFix;
    OpenFilteredList(kQuickFixSectionName);
}

void CSectionsDialog::OnTechTipsButton() {
    savedListMode_ = g_navigationState.listMode;
    g_navigationState.listMode = kListTechTips;
    OpenFilteredList(kTechTipsSectionName);
}

void CSectionsDialog::OnPromButton() {
    PostFrameCommand(kPromSelectionScreenCommand);
}

// Callers must have put the old list mode in savedListMode_ and set the new one, because both
// early returns write savedListMode_ back.
void CSectionsDialog::OpenFilteredList(const QString& sectionName) {
    NavigationState& state = g_navigationState;
    const int found = FindSectionBeginning(g_pSectionList, sectionCount_, sectionName);
    // A negative index means that no loaded section matches, so the filter is not opened and the
    // titles on screen stay.
    if (found < 0) {
        state.listMode = savedListMode_;
        if (QWidget* sections = SectionsControl()) sections->setFocus();
        return;
    }
    state.sectionIndex = int16_t(found);
    state.sectionTitle = sectionName;
    if (Shell()) Shell()->EnableToolbar(0);
    bool cancelled = true;
    {
        // The box lives only in this block: its result is read before it is destroyed, and it is
        // gone before the toolbar is enabled again.
        CFilterTitlesDlg filter(this);
        filter.exec();
        cancelled = filter.Cancelled();
    }
    if (Shell()) Shell()->EnableToolbar(1);
    if (cancelled) {
        TitleList()->clear();
        state.listMode = savedListMode_;
        if (QWidget* sections = SectionsControl()) sections->setFocus();
        return;
    }
    // The remembered index belongs to the list shown before, so it is dropped before FillTitleList
    // builds the new one.
    s_nLastTitleSel = -1;
    lumenarButtons_.reset();
    FillTitleList();
    TitleList()->setFocus();
}
