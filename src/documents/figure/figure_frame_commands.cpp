// The figure frame's commands: the tool bar's states, the idle enabling of its buttons and menu, and
// the way of each command to the raster view, the document or the frame.
#include <QAction>
#include <QMenuBar>

#include "documents/figure/figure_document.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_view_raster.h"
#include "platform/messages.h"
#include "shared/shell_link.h"
#include "shared/tool_bar_ex.h"

namespace {

// The buttons that stay pressed; UpdateCommandUi takes their check from the raster view.
bool IsToggle(unsigned command) {
    return command == kFigCmdEnhanceImage || command == kFigCmdPanWindow || command == kFigCmdGrabFigure;
}

// One flag for the program: whether the figure tool bar was last enabled.
bool g_toolBarEnabled = false;

}  // namespace

bool CFigureFrame::IsToolBarEnabled() const {
    return toolBar_ && toolBar_->isEnabled();
}

void CFigureFrame::EnableFigureToolBar(int mode) {
    if (!toolBar_) return;
    // After mode 0, mode 2 gives off again; after mode 1, on. Mode 2 reads the flag and leaves it
    // as it is.
    const bool enable = mode == 1 || (mode == 2 && g_toolBarEnabled);
    if (mode != 2) g_toolBarEnabled = mode == 1;
    for (QAction* action : toolBar_->actions()) {
        const unsigned command = CToolBarEx::CommandId(action);
        if (!command) continue;
        if (enable) action->setCheckable(IsToggle(command));
        action->setEnabled(enable);
    }
    toolBar_->setEnabled(enable);
    // The command buttons are now on, whatever the view can do; the idle update narrows them to
    // the commands that IsCommandEnabled allows.
    if (enable) platform::IdleUpdates::Request();
}

bool CFigureFrame::IsCommandEnabled(unsigned command) const {
    switch (command) {
        case kFigCmdNextFigure:
            return document_ && document_->CanNextFigure();
        case kFigCmdPreviousFigure:
            return document_ && document_->CanPreviousFigure();
        case kFigCmdExitFigureView:
        case kFigCmdHelp:
        case kFigCmdToggleMenu:
        case kFigCmdShowFigurePath:
        case kFigCmdHelpTask:
        case kFigCmdContextHelp:
            return true;
        default:
            break;
    }
    // The remaining commands are the raster view's to judge, so zoom, print and the toggles are
    // off while the empty view is shown.
    if (CFigureView_Raster* raster = RasterView()) return raster->IsCommandEnabled(command);
    return false;
}

void CFigureFrame::UpdateCommandUi() {
    // Without this the loop would switch on again the buttons that mode 0 has switched off.
    if (!toolBar_ || !toolBar_->isEnabled()) return;
    CFigureView_Raster* raster = RasterView();
    for (QAction* action : toolBar_->actions()) {
        const unsigned command = CToolBarEx::CommandId(action);
        if (!command) continue;
        action->setEnabled(IsCommandEnabled(command));
        if (action->isCheckable()) action->setChecked(raster && raster->IsCommandChecked(command));
    }
    if (menu_) {
        // value(0) gives null for a menu bar without entries, and the loop then runs over an empty
        // list.
        for (QAction* action :
             menu_->actions().value(0) ? menu_->actions().value(0)->menu()->actions() : QList<QAction*>{}) {
            const unsigned command = action->property(kCommandIdProperty).toUInt();
            if (command) action->setEnabled(IsToolBarEnabled() && IsCommandEnabled(command));
        }
    }
}

bool CFigureFrame::OnFigureCommand(unsigned command) {
    // A command runs only while its button would be enabled (a key as much as a click).
    if (!IsCommandEnabled(command)) return false;
    // The raster view goes first; a command it does not take falls through to the frame.
    if (CFigureView_Raster* raster = RasterView(); raster && raster->OnCommand(command)) return true;
    switch (command) {
        case kFigCmdNextFigure:
            // document_ needs no test here: IsCommandEnabled refuses both figure steps without
            // one.
            document_->OnNextFigure();
            return true;
        case kFigCmdPreviousFigure:
            document_->OnPreviousFigure();
            return true;
        case kFigCmdShowFigurePath:
            document_->OnShowFigurePath();
            return true;
        case kFigCmdExitFigureView:
            close();
            return true;
        case kFigCmdHelp:
        case kFigCmdHelpTask:
        case kFigCmdContextHelp:
            if (Shell()) {
                // Only this command resets the context; the other two open help for the one
                // already set.
                if (command == kFigCmdHelp) Shell()->SetHelpContext(kFigureWindowHelp);
                Shell()->ShowHelp();
            }
            return true;
        case kFigCmdToggleMenu:
            if (menu_) menu_->setVisible(menu_->isHidden());
            return true;
        default:
            return false;
    }
}

bool CFigureFrame::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam, intptr_t* result) {
    if (message == platform::WM_COMMAND) {
        // The low word is the command: 0x00018005 gives 0x8005.
        const auto command = unsigned(wParam & 0xFFFF);
        // Taken before OnFigureCommand, whose IsCommandEnabled has no case for it and would refuse
        // it under the empty view.
        if (command == kFigCmdFigureError) {
            OnFigureError();
            return true;
        }
        // A command that is disabled or unknown gives false and is not offered to the base class.
        return OnFigureCommand(command);
    }
    return CFrameWndEx::OnMessage(message, wParam, lParam, result);
}
