// CFileCopier: installs a list of copy-list entries from a source directory into a destination
// directory, each where its kind sends it; asks before replacing a newer installed file and while a
// destination is in use; records every file in the workstation's package list; shows its progress in
// a modeless box with Cancel. CFileDeleter deletes a list of files with the same box.
//
// Ownership: a controller is made for one list and owns its box. Errors are reported through
// ReportSetupError over the owner; a list fails at the first copy error, a cancel or a refused
// question, and files copied before it stay. A deleter goes on after a failed file and returns false.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "setup/setup_files.h"

class QWidget;

namespace setup {

class SetupProgressDlg;

class CFileCopier {
public:
    // packageListPath: where installed files are recorded; empty records nothing.
    CFileCopier(bool withDialog, QWidget* owner, const QString& packageListPath);
    ~CFileCopier();
    CFileCopier(const CFileCopier&) = delete;
    CFileCopier& operator=(const CFileCopier&) = delete;

    bool CopyFileList(const QString& title, const QList<CopyEntry>& entries, const QString& sourceDirectory,
                      const QString& destinationDirectory, bool maximum);
    SetupProgressDlg* dialog() const { return dialog_.get(); }

private:
    bool CopyOne(const CopyEntry& entry, const QString& sourceDirectory, const QString& destinationDirectory,
                 bool maximum);
    bool DestinationFor(int kind, const QString& subDirectory, const QString& applicationDirectory,
                        QString* destination);
    bool PumpMessages();

    bool withDialog_;
    QWidget* owner_;
    QString packageListPath_;
    std::unique_ptr<SetupProgressDlg> dialog_;
};

class CFileDeleter {
public:
    CFileDeleter(bool withDialog, QWidget* owner);
    ~CFileDeleter();
    CFileDeleter(const CFileDeleter&) = delete;
    CFileDeleter& operator=(const CFileDeleter&) = delete;

    // True when every file is gone; each failure is reported (25316) and the next file follows.
    bool DeleteFileList(const QString& title, const QStringList& paths);

private:
    bool withDialog_;
    QWidget* owner_;
    std::unique_ptr<SetupProgressDlg> dialog_;
};

}  // namespace setup
