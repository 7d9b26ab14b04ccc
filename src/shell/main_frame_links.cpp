// The link commands of the article screen: open a link's target, go back one link, go back to where
// the first link was followed. The link object lives while links are in use and is dropped once the
// back-stack is empty or the article and link context is left.
#include "data/navigation_state.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_view.h"
#include "documents/article/hyperlink.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "screens/screen_support.h"
#include "shared/app_paths.h"
#include "shared/tool_bar_ex.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

constexpr int kLinkButtonsAtEnd = 2;
constexpr int kLinkButtonsFirst = 3;
constexpr int kPlainArticle = 1;
constexpr int kDefaultHyperlinkStyle = 2;
constexpr int kHyperlinkStyleAtEnd = 1;

// Following a link and going back read the one setting of the shared INI, so that the link buttons
// keep their place along the chain.
int LinkLayoutKind() {
    const int style = platform::GetProfileInt(GetSharedIniPath(), QStringLiteral("ToolBar"),
                                              QStringLiteral("HyperlinkStyle"), kDefaultHyperlinkStyle);
    return style == kHyperlinkStyleAtEnd ? kLinkButtonsAtEnd : kLinkButtonsFirst;
}

}  // namespace

bool CMainFrame::OnLinkCommand(unsigned command) {
    switch (command) {
        case kCmdLinkToArticle:
            OnLinkToArticle();
            return true;
        case kCmdLinkBack:
            OnLinkBack();
            return true;
        case kCmdLinkOriginal:
            OnLinkOriginal();
            return true;
        default:
            return false;
    }
}

void CMainFrame::OnLinkBack() {
    LinkBack(false);
}

void CMainFrame::OnLinkOriginal() {
    LinkBack(true);
}

void CMainFrame::OnLinkToArticle() {
    const WaitCursor wait;
    CHyperlink* link = GetHyperlink();
    if (!link) return;
    const CArticleLocator target = link->GetTarget();
    g_navigationState.chosenFileName = target.GetFileName();
    CArticleView* view = nullptr;
    const int result = CreateArticleWindows(true, &view);
    if (result == 1) {
        // The layout first, so that the article is placed in the window it is shown in.
        SetToolbarLayout(GetArticleToolbarLayout(LinkLayoutKind()));
        SetCurrentScreen(view);
        const int initialList = platform::GetProfileInt(GetSharedIniPath(), QStringLiteral("Article"),
                                                        QStringLiteral("InitialList"), 0);
        view->OpenArticle(target, initialList != 0);
        if (toolbar_) toolbar_->update();
        return;
    }
    FailedLinkOpen(result);
}

void CMainFrame::LinkBack(bool toOrigin) {
    const WaitCursor wait;
    CHyperlink* link = GetHyperlink();
    if (!link) return;
    CArticleLocator locator;
    // A pop that fails leaves the frame where it is.
    if (!(toOrigin ? link->Home(&locator) : link->Back(&locator))) return;
    g_navigationState.chosenFileName = locator.GetFileName();
    g_navigationState.chosenTitle = locator.GetTitle();
    CArticleView* view = nullptr;
    const int result = CreateArticleWindows(false, &view);
    if (result != 1) {
        FailedLinkOpen(result);
        return;
    }
    const bool linksRemain = link->GetDepth() != 0;
    SetToolbarLayout(GetArticleToolbarLayout(linksRemain ? LinkLayoutKind() : kPlainArticle));
    SetCurrentScreen(view);
    view->OpenArticle(locator, false);
    if (!linksRemain) FreeHyperlink();
    if (toolbar_) toolbar_->update();
    repostCommand_ = IsTopTenArticle(locator) ? kCmdRepairScreen : kCmdSections;
}

// A refused disc goes home; any other failure back to the title list.
void CMainFrame::FailedLinkOpen(int result) {
    if (result == 2) {
        platform::PostCommand(this, kCmdHome);
        return;
    }
    repostCommand_ = kCmdSections;
    platform::PostCommand(this, repostCommand_);
}
