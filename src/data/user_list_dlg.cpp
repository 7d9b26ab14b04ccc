/*
 * Fills its list once, when the dialog is first shown, by calling GetNextUserListEntry until it
 * reports the end. RunUserListDialog builds the dialog on the stack and blocks in exec until it is
 * closed. The help callbacks are moved into the dialog and are tested before each call, as either
 * may be empty.
 */
#include "data/user_list_dlg.h"

#include <QListWidget>
#include <QPushButton>

#include "data/user_list.h"
#include "shared/dialog_style.h"
#include "shared/shell_link.h"
#include "ui_user_list_dlg.h"

namespace {
constexpr int kWalkLimit = 10000;  // far more lines than slots; the walk cannot run away
}

CUserListDlg::CUserListDlg(SetHelpContextCallback setHelpContext, ShowHelpCallback showHelp,
                           QWidget* centreOver)
    : ui_(std::make_unique<Ui::CUserListDlg>()),
      setHelpContext_(std::move(setHelpContext)),
      showHelp_(std::move(showHelp)),
      centreOver_(centreOver) {
    ui_->setupUi(this);
    FixTemplateDialog(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->helpButton, &QPushButton::clicked, this, &CUserListDlg::OnHelp);
}

CUserListDlg::~CUserListDlg() = default;

void CUserListDlg::showEvent(QShowEvent* event) {
    // A dialog can be shown more than once; the flag prevents doubled lines and a second move.
    if (!initialised_) {
        initialised_ = true;
        if (setHelpContext_) setHelpContext_(kDialogHelpContextKind, kTemplateId);
        // centreOver_ is a QPointer, so a widget destroyed in the meantime reads as null and the
        // frame window takes its place.
        QWidget* over = centreOver_;
        if (!over && Shell()) over = Shell()->FrameWindow();
        if (over) {
            QRect placed(QPoint(0, 0), size());
            placed.moveCenter(over->window()->frameGeometry().center());
            move(placed.topLeft());
        }
        QString line;
        int position = 0;
        for (int i = 0; i < kWalkLimit; ++i) {
            const bool more = GetNextUserListEntry(line, kUserListLineLength, position);
            // Adds the line before looking at the result, because the single line of a standalone
            // PC arrives together with false.
            if (!line.isEmpty()) ui_->userList->addItem(line);
            if (!more) break;
        }
    }
    QDialog::showEvent(event);
}

QStringList CUserListDlg::Lines() const {
    QStringList lines;
    for (int i = 0; i < ui_->userList->count(); ++i)
        lines << ui_->userList->item(i)->text();
    return lines;
}

void CUserListDlg::OnHelp() {
    // Sets the context again before help opens, since it may have changed after the dialog was
    // shown.
    if (setHelpContext_) setHelpContext_(kDialogHelpContextKind, kTemplateId);
    if (showHelp_) showHelp_();
}

void RunUserListDialog(SetHelpContextCallback setHelpContext, ShowHelpCallback showHelp, QWidget* owner) {
    CUserListDlg dialog(std::move(setHelpContext), std::move(showHelp), owner);
    dialog.exec();
}
