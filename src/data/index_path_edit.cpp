/*
 * Holds small helpers for dialogs with an index path edit: reading it, browsing for it, showing
 * help and finding a caption. They keep no state.
 */
#include "data/index_path_edit.h"

#include <QGuiApplication>
#include <QLineEdit>

#include "shared/browse_dir_dlg.h"
#include "shared/dos_file.h"
#include "shared/shell_link.h"

QString TakeIndexPath(const QLineEdit* edit) {
    QString path = edit->text();
    TrimTrailingChars(path, QStringLiteral("\\ "));
    return path;
}

void BrowseForIndexPath(QLineEdit* edit, const SetHelpContextCallback& helpContext,
                        const ShowHelpCallback& help) {
    CBrowseDirDlg browse(edit->text(), helpContext, help);
    // The browse dialog is modal, and cancelling it leaves the typed text alone.
    if (browse.exec() == QDialog::Accepted) edit->setText(browse.Path());
}

void ShowDialogHelp(int templateId, const SetHelpContextCallback& helpContext, const ShowHelpCallback& help) {
    // The context goes first because help() takes no argument saying which dialog is meant. Either
    // callback may be empty.
    if (helpContext) helpContext(kDialogHelpContextKind, templateId);
    if (help) help();
}

QString MainWindowTitle() {
    ShellLink* shell = Shell();
    QWidget* frame = shell ? shell->FrameWindow() : nullptr;
    return frame ? frame->windowTitle() : QGuiApplication::applicationDisplayName();
}
