// The program directory's files: the product and resolution libraries copied from the build, the
// library files that the programs load by name or look for (each a small file with a version
// resource, listed with its minimum version in DLLLIST.ini of the host directory), and copies of
// the built programs as ZOV.EXE and DRAVLIN.EXE when the build has them (copies, since a drive
// never follows a link out of its folder). These are the installation's own files: one that
// differs from what it should be is replaced whole.
#pragma once

#include <QStringList>

#include "installation.h"

namespace installer {

void InstallProgramFiles(const Layout& layout, const ProductStrings& strings, const QString& programsFolder,
                         QStringList* failures, QStringList* notes);

// The library files that the programs check, and the version each carries.
QStringList CheckedLibraryNames();
inline constexpr const char* kCheckedLibraryVersion = "1.0";

// Makes a DOS directory and its parents; false when it cannot be made.
bool MakeDirectories(const QString& dosPath);

}  // namespace installer
