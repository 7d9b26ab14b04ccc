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
#include <functional>
#include <memory>

#include "setup/setup_files.h"

class QWidget;

namespace setup {

class CDeleteProgressDlg;
class CSetupCopyProgressDlg;

// Records an installed file (its full path, shared flag, maximum flag) in the package list.
using InstalledFileRecorder = std::function<void(const QString& path, bool shared, bool maximum)>;
// A recorder into one package list; with an empty path nothing is recorded.
InstalledFileRecorder PackageListRecorder(const QString& packageListPath);

class CFileCopier {
public:
    // recorder: told of every installed (or kept) file; may be empty.
    CFileCopier(bool withDialog, QWidget* owner, InstalledFileRecorder recorder);
    ~CFileCopier();
    CFileCopier(const CFileCopier&) = delete;
    CFileCopier& operator=(const CFileCopier&) = delete;

    bool CopyFileList(const QString& title, const QList<CopyEntry>& entries, const QString& sourceDirectory,
                      const QString& destinationDirectory, bool maximum);
    CSetupCopyProgressDlg* dialog() const { return dialog_.get(); }

private:
    bool CopyOne(const CopyEntry& entry, const QString& sourceDirectory, const QString& destinationDirectory,
                 bool maximum);
    bool FindDestination(int kind, const QString& subDirectory, const QString& applicationDirectory,
                         QString* destination);
    bool PumpMessages();

    bool withDialog_;
    QWidget* owner_;
    InstalledFileRecorder recorder_;
    std::unique_ptr<CSetupCopyProgressDlg> dialog_;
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
    std::unique_ptr<CDeleteProgressDlg> dialog_;
};

}  // namespace setup
