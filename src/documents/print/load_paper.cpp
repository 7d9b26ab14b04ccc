/*
 * Turns the answer to one of two modal prompts into 1 or 0 and records the loaded size only after
 * OK.
 */
#include "documents/print/load_paper.h"

#include "documents/print/load_legal_paper_dlg.h"
#include "documents/print/load_letter_paper_dlg.h"
#include "documents/print/printer_helpers.h"
#include "shared/shell_link.h"

int PromptLoadPaper(bool legal) {
    QWidget* owner = Shell() ? Shell()->FrameWindow() : nullptr;
    if (legal) {
        CLoadLegalPaperDlg dialog(owner);
        if (dialog.exec() == QDialog::Accepted) {
            SetLoadedPaperLegal(true);
            return 1;
        }
        // Use Letter goes on without touching the recorded size.
        return dialog.UseLetter() ? 1 : 0;
    }
    CLoadLetterPaperDlg dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return 0;
    SetLoadedPaperLegal(false);
    return 1;
}
