// Screen management: one current screen between the bars, the screen it replaced until the posted
// 32788 arrives, a saved screen kept hidden below another, and one floating dialog.
#include <QDialog>
#include <QStatusBar>

#include "data/navigation_state.h"
#include "data/product_family.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/article_view.h"
#include "platform/messages.h"
#include "screens/sections/sections_dialog.h"
#include "shared/resolution_library.h"
#include "shared/scaling_dialog.h"
#include "shared/screen_scaler.h"
#include "shared/tool_bar_ex.h"
#include "shell/front_screen_view.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

// Screens are children of the frame's window, not windows of their own.
void AdoptScreen(QWidget* frame, QWidget* screen) {
    if (screen->parentWidget() != frame || screen->isWindow()) screen->setParent(frame, Qt::Widget);
}

// A waiting screen goes once control is back in the event loop, never under a running handler.
void DiscardScreen(QWidget* screen) {
    if (!screen) return;
    screen->hide();
    screen->deleteLater();
}

}  // namespace

void CMainFrame::PlaceScreen(QWidget* screen) {
    const QRect area = GetScreenRect();
    if (qobject_cast<CArticleView*>(screen) && articleToolBar_) {
        PlaceArticleWindows();
        return;
    }
    auto* dialog = qobject_cast<CScalingDialog*>(screen);
    if (!dialog) {
        screen->setGeometry(area);
        return;
    }
    dialog->InitDialog();
    if (g_pScreenScaler && g_pScreenScaler->IsEnabled()) {
        dialog->ScaleToScreen(area);
    } else {
        // Unscaled, a screen keeps its template size at the top left of the area.
        dialog->move(area.topLeft());
    }
}

QRect CMainFrame::GetScreenRect() const {
    return view_ ? view_->geometry() : rect();
}

void CMainFrame::ReplacePreviousScreen(QWidget* incoming) {
    // A screen still waiting for 32788 is not forgotten when another replaces the current one.
    if (previousScreen_ && previousScreen_ != savedScreen_ && previousScreen_ != currentScreen_ &&
        previousScreen_ != incoming)
        DiscardScreen(previousScreen_);
    previousScreen_ = currentScreen_;
}

void CMainFrame::SetCurrentScreen(QWidget* screen) {
    if (exiting_) hide();
    ReplacePreviousScreen(screen);
    currentScreen_ = screen;
    // The article tool bar belongs to article screens only.
    if (!qobject_cast<CArticleView*>(screen)) {
        delete articleToolBar_.data();
        if (auto* previous = qobject_cast<CArticleView*>(previousScreen_.data()))
            previous->SetToolBar(nullptr);
    }
    if (screen) {
        AdoptScreen(this, screen);
        view_->update();
        PlaceScreen(screen);
        screen->show();
        screen->raise();
        screen->setFocus();
    } else {
        view_->update();
        if (statusBar_) statusBar_->repaint();
        if (toolbar_) toolbar_->repaint();
    }
    RebuildMenus(nullptr);
    platform::PostCommand(this, shell::kCmdDestroyPreviousScreen);
}

void CMainFrame::ShowScreenOverCurrent(QWidget* screen) {
    if (!screen) return;
    ReplacePreviousScreen(screen);
    currentScreen_ = screen;
    AdoptScreen(this, screen);
    PlaceScreen(screen);
    if (previousScreen_) previousScreen_->hide();
    screen->show();
    screen->raise();
    screen->setFocus();
}

void CMainFrame::DestroyPreviousScreen() {
    // The saved screen lives on below the one shown over it.
    if (previousScreen_ && previousScreen_ != savedScreen_ && previousScreen_ != currentScreen_)
        DiscardScreen(previousScreen_);
    previousScreen_ = nullptr;
}

void CMainFrame::DestroySavedScreen() {
    if (!savedScreen_) return;
    QWidget* saved = savedScreen_;
    savedScreen_ = nullptr;
    if (previousScreen_ == saved) previousScreen_ = nullptr;
    DiscardScreen(saved);
}

void CMainFrame::SetFloatingDialog(QWidget* dialog) {
    floatingDialog_ = dialog;
}

int CMainFrame::CloseFloatingDialog() {
    if (!floatingDialog_) return 0;
    QWidget* dialog = floatingDialog_;
    floatingDialog_ = nullptr;
    if (auto* box = qobject_cast<QDialog*>(dialog)) box->reject();
    dialog->hide();
    dialog->deleteLater();
    return 1;
}

int CMainFrame::AddViewedTitle(uint16_t index) {
    viewedTitles_.append(index);
    return static_cast<int>(viewedTitles_.size()) - 1;
}

void CMainFrame::AddPendingTitleToViewed() {
    if (pendingTitle_ < 0) return;
    AddViewedTitle(static_cast<uint16_t>(pendingTitle_));
    pendingTitle_ = -1;
}

void CMainFrame::SetTitleListSelection(int16_t index) {
    CSectionsDialog::s_nLastTitleSel = index;
}

platform::ResourceLibrary* CMainFrame::LoadResolutionDll(int type) {
    QString programPath;
    GetProgramPath(&programPath);
    return ::LoadResolutionDll(programPath, type) ? GetResolutionDllHandle() : nullptr;
}

void CMainFrame::OnSize() {
    if (currentScreen_) PlaceScreen(currentScreen_);
    if (!layout_.empty() && created_ && !constructing_) StretchToolbarGap();
}
