// The program directory's files: the product and resolution libraries copied from the build, the
// library files that the programs load by name or look for (each a small file with a version
// resource, listed with its minimum version in DLLLIST.ini of the host directory), and ZOV.EXE and
// DRAVLIN.EXE as links to the built programs when the build has them. These are the installation's
// own files: a file that differs from what it should be is replaced whole.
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
