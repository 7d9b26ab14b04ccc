#include "shared/shell_link.h"

namespace {
ShellLink* g_shell = nullptr;
TitleWindowLink* g_titleWindow = nullptr;
}  // namespace

ShellLink* Shell() {
    return g_shell;
}
void SetShell(ShellLink* shell) {
    g_shell = shell;
}
void PostCommandToFrame(unsigned command) {
    if (g_shell) g_shell->PostFrameCommand(command);
}
TitleWindowLink* TitleWindow() {
    return g_titleWindow;
}
void SetTitleWindow(TitleWindowLink* title) {
    g_titleWindow = title;
}
