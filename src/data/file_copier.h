// Copies a list of files block by block, keeping each file's date, time and read-only attribute, with
// an optional modeless "Copying Files" box that shows the pair being copied, a gauge and Cancel.
//
// Each destination is written to a temporary file beside it and renamed over it only when the whole
// file was copied, so a failed or cancelled copy leaves that destination as it was (or absent) and
// never half a file; pairs copied before it stay copied. A short write is a failure. Without the box
// nothing is reported; with it a failure reports error 9 naming both paths, a cancel reports nothing.
//
// Ownership: the copier is usually a local of the caller and owns its dialog.
#pragma once

#include <QStringList>
#include <memory>

class CCopyProgressDlg;

inline constexpr int kCopyBlockSize = 16536;

struct CFileCopier {
    CFileCopier();
    ~CFileCopier();
    CFileCopier(const CFileCopier&) = delete;
    CFileCopier& operator=(const CFileCopier&) = delete;

    bool showProgress = false;
    std::unique_ptr<CCopyProgressDlg> dialog;
};

// Sets the flag and, when it is set, shows the progress box.
void OpenCopyProgress(CFileCopier& copier, bool showProgress);
// Source i is copied to destination i; true when every file was copied. Lists of different lengths
// copy nothing and fail.
bool CopyFileWithProgress(CFileCopier& copier, const QStringList& sources, const QStringList& destinations);
// Closes the box (and enables the frame window again).
void CloseCopyProgress(CFileCopier& copier);
