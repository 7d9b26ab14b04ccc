// The article screen: its document, tool bar and view, opening the chosen title, the article commands
// passed to the view, and the whole window switched off while a print job runs.
#include <QMenuBar>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/product_configuration.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_markers.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/article_view.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "screens/bulletin/tsb_titles_dlg.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shell/about_texts.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

constexpr int kErrorNoMemory = 14;
// GetArticleToolbarLayout chooses among layouts 11 to 16 for an open article. Layouts 5 and 6 are
// put back by OnOpenArticle when the article could not be opened.
constexpr int kLayoutArticle = 11;
constexpr int kLayoutArticleNoNotes = 12;
constexpr int kLayoutSections = 5;
constexpr int kLayoutBulletinsNoVehicle = 6;
constexpr int kLayoutLinksAnnotated = 13;
constexpr int kLayoutLinks = 14;
constexpr int kLayoutLinksFirstAnnotated = 15;
constexpr int kLayoutLinksFirst = 16;
constexpr int kArticleToolbarId = 1;
const QString kTsbYearName = QStringLiteral("1901");

}  // namespace

// Each kind has one layout with annotations and one without: kind 2 gives 13 or 14, kind 3 gives
// 15 or 16, and any other value falls through to 11 or 12. The calls in this file pass 1 and so
// take the default branch.
int CMainFrame::GetArticleToolbarLayout(int kind) const {
    switch (kind) {
        case 2:
            return annotationEnabled_ ? kLayoutLinksAnnotated : kLayoutLinks;
        case 3:
            return annotationEnabled_ ? kLayoutLinksFirstAnnotated : kLayoutLinksFirst;
        default:
            return annotationEnabled_ ? kLayoutArticle : kLayoutArticleNoNotes;
    }
}

// Null when no screen is open or the open one is of another class, so callers must test the
// result.
CArticleView* CMainFrame::CurrentArticleView() const {
    return qobject_cast<CArticleView*>(currentScreen_.data());
}

// Returns 1 with the view in *viewOut, 2 when the disc was refused and 0 for other failures;
// *viewOut is null unless the result is 1. The view is not yet the current screen: OnOpenArticle
// installs it and then loads the article into it.
int CMainFrame::CreateArticleWindows(bool openedByLink, CArticleView** viewOut) {
    *viewOut = nullptr;
    GetArticleMarkers();
    auto document = std::make_unique<CArticleDoc>(g_navigationState.chosenFileName);
    // Tested before the layout and windows are touched, so a failed open leaves the present tool
    // bar alone. The unique_ptr frees the document on this return.
    if (document->OpenState() != kArticleOpen) return document->OpenState() == kArticleDiscRefused ? 2 : 0;
    SetToolbarLayout(GetArticleToolbarLayout(1));

    const QRect area = GetScreenRect();
    // The article tool bar outlives a single article and is reused while it exists; only the view
    // is made anew each time.
    if (!articleToolBar_) {
        auto* bar = new (std::nothrow) ArticleToolBar(toolbar_, this);
        if (!bar) {
            ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
            return 0;
        }
        bar->setProperty("controlId", kArticleToolbarId);
        bar->MoveBar(area);
        bar->show();
        articleToolBar_ = bar;
    }
    auto* view = new (std::nothrow) CArticleView(document.get(), this);
    if (!view) {
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return 0;
    }
    // The document goes with the view that draws it.
    document.release()->setParent(view);
    view->SetOpenedByLink(openedByLink);
    // The view starts below the article tool bar: with a bar 30 high, an area 600 high leaves the
    // view 570. PlaceArticleWindows does the same sum and must stay in step with this one.
    view->setGeometry(area.adjusted(0, articleToolBar_->barHeight(), 0, 0));
    view->show();
    view->SetToolBar(articleToolBar_);
    *viewOut = view;
    return 1;
}

void CMainFrame::OnOpenArticle() {
    setFocus();
    const NavigationState& navigation = g_navigationState;
    const CArticleLocator locator(navigation.chosenFileName, 0, pendingTitle_, navigation.chosenTitle,
                                  StoredPosition(), QString(), 0, false);
    // An article opened from the bulletin titles screen goes back to it.
    const bool fromBulletinTitles = qobject_cast<CTSBTitlesDlg*>(currentScreen_.data()) != nullptr;
    CArticleView* view = nullptr;
    const int result = CreateArticleWindows(false, &view);
    if (result == 1) {
        SetToolbarLayout(GetArticleToolbarLayout(1));
        // This replaces currentScreen_, which is why fromBulletinTitles was worked out earlier;
        // asked after this call, the cast would find the article view instead.
        SetCurrentScreen(view);
        const int initialList = platform::GetProfileInt(GetSharedIniPath(), QStringLiteral("Article"),
                                                        QStringLiteral("InitialList"), 1);
        view->OpenArticle(locator, initialList != 0);
        const bool tsbList = fromBulletinTitles || (CurrentProductConfiguration().tsbEdition &&
                                                    g_currentVehicle.yearName != kTsbYearName);
        // OnPreviousScreen posts this command. With tsbEdition set and a year name of "1998" it is
        // the bulletin titles; with "1901" it is the sections, unless the article was opened from
        // the titles screen.
        repostCommand_ = tsbList ? kCmdDisplayTsbTitles : kCmdSections;
        RecordArticleHistory(locator.GetListIndex());
        return;
    }
    if (result == 2) {
        platform::PostCommand(this, kCmdHome);
        return;
    }
    // Reached only for result 0: the screen in use stays and just its tool bar layout is put back.
    // A missing GnrTsbsByVehicle counts as 1, so layout 5 is the default here.
    if (CurrentProductConfiguration().tsbEdition && navigation.listMode == 1) {
        const bool byVehicle = platform::GetProfileInt(GetZovIniPath(), QStringLiteral("Pick Screen"),
                                                       QStringLiteral("GnrTsbsByVehicle"), 1) != 0;
        SetToolbarLayout(byVehicle ? kLayoutSections : kLayoutBulletinsNoVehicle);
    } else if (currentScreen_) {
        SetToolbarLayout(kLayoutSections);
    }
}

bool CMainFrame::OnArticleCommand(unsigned command) {
    switch (command) {
        case kCmdPreviousArticle:
            OnPreviousArticle();
            return true;
        case kCmdNextArticle:
            OnNextArticle();
            return true;
        case kCmdShowArticleFile:
            OnShowArticleFile();
            return true;
        default:
            return false;
    }
}

void CMainFrame::OnPreviousArticle() {
    if (CArticleView* view = CurrentArticleView()) view->OnPreviousArticle();
}

void CMainFrame::OnNextArticle() {
    if (CArticleView* view = CurrentArticleView()) view->OnNextArticle();
}

// Needs both an article view and its document; otherwise the command does nothing.
void CMainFrame::OnShowArticleFile() {
    CArticleView* view = CurrentArticleView();
    if (view && view->GetDocument())
        platform::MessageBox(this, view->GetDocument()->BasePath(), ProgramTitle(), platform::MB_OK);
}

// Keeps view and tool bar fitted to the current screen area; it does nothing until both exist.
void CMainFrame::PlaceArticleWindows() {
    CArticleView* view = CurrentArticleView();
    if (!view || !articleToolBar_) return;
    const QRect area = GetScreenRect();
    view->setGeometry(area.adjusted(0, articleToolBar_->barHeight(), 0, 0));
    articleToolBar_->MoveBar(area);
    articleToolBar_->RecalcLayout();
}

// Disabling the frame also disables its child widgets, but menu items are actions, not widgets, so
// EnableMenuBar has to switch them separately.
void CMainFrame::EnableMainWindow(bool enable) {
    EnableMenuBar(enable);
    EnableToolbar(enable ? 1 : 0);
    setEnabled(enable);
}

// Every top-level item of the menu bar; nothing without one.
void CMainFrame::EnableMenuBar(bool enable) {
    // OnClose takes the menu bar away once exit is confirmed, so menuWidget() may be null here;
    // qobject_cast passes the null on.
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar) return;
    for (QAction* item : bar->actions())
        item->setEnabled(enable);
}
