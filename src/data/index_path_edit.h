// What the Data Paths and Index Path dialogs share: the index path edit with its Browse button and the
// Help button. The edit belongs to the dialog; these helpers only read and fill it.
#pragma once

#include <QString>

#include "shared/help_callbacks.h"

class QLineEdit;
class QWidget;

// The edit's text without trailing backslashes and blanks.
QString TakeIndexPath(const QLineEdit* edit);
// Opens the Browse dialog on the edit's text (no parent); after OK its directory goes into the edit.
void BrowseForIndexPath(QLineEdit* edit, const SetHelpContextCallback& helpContext,
                        const ShowHelpCallback& help);
// The help context of a dialog template, then help.
void ShowDialogHelp(int templateId, const SetHelpContextCallback& helpContext, const ShowHelpCallback& help);
// The caption of the dialogs' own boxes: the main window's title.
QString MainWindowTitle();
