/*
 * Builds and shows the modeless cancel box of a search and switches the windows behind it off and
 * on. OnInitDialog disables the owner, the figure window and the tool bar; EnableOwner gives back
 * only the two windows.
 */
#include "documents/article/abort_search.h"

#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_template.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_abort_search.h"

namespace {

QWidget* FrameOf(QWidget* owner) {
    if (ShellLink* shell = Shell()) return shell->FrameWindow();
    return owner ? owner->window() : nullptr;
}

}  // namespace

CAbortSearch::CAbortSearch(QWidget* owner)
    : CScalingDialog(g_pScreenScaler, kTemplateId, FrameOf(owner)),
      ui_(std::make_unique<Ui::CAbortSearch>()),
      owner_(owner) {
    ui_->setupUi(this);
    setModal(false);
    // Changing the flags hides a Qt window, so this comes before show().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CAbortSearch::reject);
    show();
}

// Covers a search that ends without Cancel; after a Cancel, enabling again changes nothing.
CAbortSearch::~CAbortSearch() {
    EnableOwner();
}

bool CAbortSearch::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    CenterOverParent();
    if (ShellLink* shell = Shell()) shell->EnableToolbar(0);
    if (owner_) owner_->setEnabled(false);
    // The figure window works on the article being searched: it waits as the view does.
    figureWindow_ = GetFigureFrame();
    if (figureWindow_) figureWindow_->setEnabled(false);
    if (QWidget* frame = parentWidget()) frame->activateWindow();
    return result;
}

void CAbortSearch::OnCancel() {
    aborted_ = true;
    // The frame's tool bar stays off until the search command has ended.
    EnableOwner();
    CScalingDialog::OnCancel();
}

// Both pointers are QPointers, so a window destroyed in the meantime is skipped.
void CAbortSearch::EnableOwner() {
    if (owner_) owner_->setEnabled(true);
    if (figureWindow_) figureWindow_->setEnabled(true);
}
