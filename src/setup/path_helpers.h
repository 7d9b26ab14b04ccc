// The setup program's path helpers: the DOS path validator, directory creation with its reports,
// trailing backslashes, forced deletion, and the check that keeps a name taken from a setup file
// inside the directory it is joined to. They differ from the viewer's helpers of the same names.
#pragma once

#include <QString>

class QWidget;

namespace setup {

// Removes every backslash at the end ("C:\" becomes "C:").
void StripTrailingBackslashes(QString& path);

// A drive letter, a colon, then optionally "\" and components of at most eight permitted characters
// (no dots, no device names). White space at the start, and at the end of a valid path, is removed in
// place.
bool IsValidDosPath(QString& path);

// Validates the path, creates it when missing and checks that it is a directory. Refusals are
// reported (25304, 25313, 25303) over the owner.
bool CheckOrCreateDirectory(const QString& path, QWidget* owner);

// 0 when the file is gone (a missing file counts as deleted), else nonzero. Read-only is cleared first.
int DeleteFileForce(const QString& path);

// True when a relative path taken from a setup file stays inside the directory it is joined to: no
// drive, no leading backslash, no "." or ".." component, no empty component. With allowPattern the
// last component may hold "*" and "?".
bool IsContainedRelativePath(const QString& relative, bool allowPattern = false);

}  // namespace setup
