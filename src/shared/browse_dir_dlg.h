// CBrowseDirDlg: the modal Browse dialog (template 26480) in which the user picks a directory from a
// drive list and an indented directory tree that opens and closes by double click, or types one. OK
// creates a missing directory with all its parents and refuses a path that names a file or that cannot
// be made; Cancel empties the path. The dialog is laid out at template size and never scaled.
//
// Ownership: the dialog owns its widgets; the callbacks belong to the caller. Directory searches and
// directory creation go through the platform layer (DOS paths); a failure shows a message box and keeps
// the dialog open.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "shared/help_callbacks.h"

namespace Ui {
class CBrowseDirDlg;
}

class CBrowseDirDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 26480;

    CBrowseDirDlg(const QString& initialPath, SetHelpContextCallback setHelpContext,
                  ShowHelpCallback showHelp, QWidget* parent = nullptr);
    ~CBrowseDirDlg() override;

    // The initial path; after OK the chosen one, after Cancel empty.
    QString Path() const { return path_; }
    bool Cancelled() const { return cancelled_; }

    void accept() override;
    void reject() override;

private:
    void OnInitDialog();
    void OnOK();
    void OnCancel();
    void OnSelChangeDrive();
    void OnSelChangeDirectory();
    void OnDblClkDirectory();
    void OnHelp();

    void FillDirectoryList();
    int AddSubdirectories(int position, const QString& directory, int level);
    QString DriveText() const;
    QString GetItemPath(int row) const;
    int ItemLevel(int row) const;

    std::unique_ptr<Ui::CBrowseDirDlg> ui_;
    QString path_;
    bool cancelled_ = false;
    SetHelpContextCallback setHelpContext_;
    ShowHelpCallback showHelp_;
};

// Results of CheckOrCreateDirectory.
enum DirectoryCheck : int { kDirectoryUsable = 0, kDirectoryStatusFailed = 1, kDirectoryInvalid = 2 };

// Whether a path may be used as a directory, creating it when missing. A refusal has shown its message
// box (owned by the owner, or the active window).
int CheckOrCreateDirectory(const QString& path, QWidget* owner = nullptr);
// Creates every directory of a path in turn, from the first component to the whole; reports nothing.
void MakeDirectoryPath(const QString& path);
void StripTrailingBackslashes(QString& path);
