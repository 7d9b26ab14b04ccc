/*
 * Handles the message that sets a frame's status text and leaves other messages to the caller by
 * returning false. The text is either looked up from a command identifier or taken from the
 * message itself, then shown if the frame allows it and has a status bar.
 */
#include "shared/frame_wnd_ex.h"

#include <QStatusBar>
#include <utility>

#include "platform/string_table.h"
#include "shared/tool_bar_ex.h"

CFrameWndEx::CFrameWndEx(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags) {}

bool CFrameWndEx::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam, intptr_t* result) {
    if (message != platform::WM_SETMESSAGESTRING) return false;
    const auto id = static_cast<unsigned>(wParam);
    // lParam is read as a pointer only when the identifier is 0; otherwise it is ignored.
    const auto* text = id == 0 && lParam != 0 ? reinterpret_cast<const QString*>(lParam) : nullptr;
    *result = OnSetMessageString(id, text ? *text : QString());
    return true;
}

unsigned CFrameWndEx::OnSetMessageString(unsigned id, const QString& text) {
    if (ShowsPrompts()) {
        const QString shown = id != 0 ? CommandPrompt(CommandString(id)) : text;
        // statusBar() would make one; a frame without a status bar has nowhere to show the prompt.
        if (auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (shown.isEmpty()) {
                bar->clearMessage();
            } else {
                bar->showMessage(shown);
            }
        }
    }
    // Stores the new identifier and returns the old one: after calls with 5 and then 9, the second
    // returns 5.
    return std::exchange(lastMessageId_, id);
}

QString CFrameWndEx::CommandString(unsigned id) const {
    return platform::ProgramString(id);
}
