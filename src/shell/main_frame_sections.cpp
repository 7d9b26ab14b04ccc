// From a chosen vehicle to its titles: the category screen (or its skip), the sections screen and the
// index categories whose single article opens at once.
#include <QPushButton>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "documents/article/hyperlink.h"
#include "platform/messages.h"
#include "screens/sections/category.h"
#include "screens/sections/category_navigation.h"
#include "screens/sections/section_choice.h"
#include "screens/sections/sections_dialog.h"
#include "shared/error_report.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

// Carries a chosen vehicle on to its titles. OpenCategoryScreen shows the categories or, when that
// choice is not needed, posts kCmdSections; OnSections then opens the sections screen, passes on
// to another command, or opens the one article of an index category. The selection travels in
// g_navigationState, where -1 marks an index not chosen. repostCommand_ is read to tell a return
// from a fresh entry, and it is set to the step before when a screen is installed.
constexpr int kErrorNoMemory = 14;
constexpr int kLayoutCategory = 3;
constexpr int kLayoutSections = 5;
constexpr int kArticleFileNameLength = 12;
// As many category buttons as ZOVBTN.INI may give.
constexpr int kCategoryButtonLimit = 25;

// isHidden is used and not isVisible, since it does not depend on whether the parent windows are
// shown. Indexes that give a null button are passed over.
bool LaidOutAnyButton(const CCategory& screen) {
    for (int i = 0; i < kCategoryButtonLimit; ++i) {
        const QWidget* button = screen.CategoryButton(i);
        if (button && button->isEnabled() && !button->isHidden()) return true;
    }
    return false;
}

}  // namespace

void CMainFrame::OpenCategoryScreen() {
    NavigationState& navigation = g_navigationState;
    CSectionsDialog::s_nLastTitleSel = -1;
    LoadCategoryList();
    if ((navigation.categoryCount == 1 && skipSingleCategory_ != 0) || categoryOnTitleScreen_) {
        // Tested again because it wins when both conditions hold: the index is then -1. Only the
        // single-category case selects index 0, and it does so before the title is built.
        if (categoryOnTitleScreen_) {
            navigation.categoryIndex = -1;
        } else {
            navigation.categoryIndex = 0;
            BuildCategoryTitle();
        }
        navigation.sectionIndex = -1;
        platform::PostCommand(this, kCmdSections);
        return;
    }
    navigation.categoryTitle.clear();
    auto* screen = new (std::nothrow) CCategory(this, GetScreenRect());
    if (!screen) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return;
    }
    SetCurrentScreen(screen);
    // The command is posted, so it is handled after repostCommand_ is set below; with the pick
    // screen skipped, OnSelectVehicle then goes Home and does not lead back here.
    if (!LaidOutAnyButton(*screen)) platform::PostCommand(this, kCmdSelectVehicle);
    SetToolbarLayout(kLayoutCategory);
    repostCommand_ = kCmdSelectVehicle;
}

void CMainFrame::OpenSectionsScreen() {
    const int templateId = SectionsTemplateFor(ReadSectionScreenSettings());
    auto* screen = new (std::nothrow) CSectionsDialog(GetScreenRect(), templateId, this);
    if (!screen) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return;
    }
    SetCurrentScreen(screen);
    SetToolbarLayout(kLayoutSections);
    repostCommand_ = kCmdRepairScreen;
}

void CMainFrame::OnSections() {
    NavigationState& navigation = g_navigationState;
    // On a return the section title, the viewed titles and the title count are kept; a fresh entry
    // resets them further down.
    if (repostCommand_ == kCmdSections) {
        FreeHyperlink();
        CloseFloatingDialog();
        OpenSectionsScreen();
        return;
    }
    navigation.sectionTitle.clear();
    navigation.sectionIndex = -1;
    const unsigned command = GetSectionScreenCommand();
    if (command != kCmdSections) {
        platform::PostCommand(this, command);
        return;
    }
    ClearViewedTitles();
    navigation.titleCount = 0;
    if (!IsIndexCategory()) {
        OpenSectionsScreen();
        return;
    }
    OpenIndexCategoryArticle();
    repostCommand_ = kCmdRepairScreen;
}

// An index category has one article: the first of its first section.
void CMainFrame::OpenIndexCategoryArticle() {
    NavigationState& navigation = g_navigationState;
    int sections = 0;
    int status = BuildCategorySectionList(GetSelectedCategoryCode(), sections);
    // An empty list ends quietly without a report, and it must be caught here because the next
    // line takes the front of g_pSectionList.
    if (status == 0 && sections < 1) return;
    if (status == 0) status = BuildArticleList(g_pSectionList.front().code, navigation.titleCount);
    if (status == 0 && (navigation.titleCount < 1 || g_pArticleList.empty())) return;
    QString fileName;
    if (status == 0) {
        status = ReadArticleIndexRecord(g_pArticleList.front().articleNumber, navigation.listMode, fileName);
    }
    if (status != 0) {
        ReportError(static_cast<uint32_t>(status), kSourceIndex, QString(), ZOV_FRAME_HERE);
        return;
    }
    navigation.chosenTitle = g_pSectionList.front().nameText();
    navigation.chosenFileName = fileName.left(kArticleFileNameLength);
    OnOpenArticle();
}

// Unlike OnSections, this leaves the section title and index as they are and makes no exception
// for index categories.
void CMainFrame::OnOpenSections() {
    if (repostCommand_ == kCmdSections) return;
    const unsigned command = GetSectionScreenCommand();
    if (command != kCmdSections) {
        platform::PostCommand(this, command);
        return;
    }
    ClearViewedTitles();
    g_navigationState.titleCount = 0;
    OpenSectionsScreen();
}
