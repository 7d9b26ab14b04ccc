// CUserListDlg: the modal User List box (template 26570) with one line per workstation that runs the
// program, read by GetNextUserListEntry. It is a plain dialog, never scaled, with no owner window; it
// centres itself over the frame (or the window given).
//
// Ownership: the dialog owns its widgets; the callbacks belong to the caller and may be empty.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "shared/help_callbacks.h"

namespace Ui {
class CUserListDlg;
}

class CUserListDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 26570;
    static constexpr int kUserList = 26440;
    static constexpr int kHelpButton = 26572;

    CUserListDlg(SetHelpContextCallback setHelpContext, ShowHelpCallback showHelp,
                 QWidget* centreOver = nullptr);
    ~CUserListDlg() override;

    QStringList Lines() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnHelp();

    std::unique_ptr<Ui::CUserListDlg> ui_;
    SetHelpContextCallback setHelpContext_;
    ShowHelpCallback showHelp_;
    QPointer<QWidget> centreOver_;
    bool initialised_ = false;
};

// Shows the User List modally and discards it.
void RunUserListDialog(SetHelpContextCallback setHelpContext, ShowHelpCallback showHelp, QWidget* owner);
