// Files that belong to the program itself (ARTCLMKR.INI, the link back-stack) lie in the program's
// directory.
#pragma once

#include <QString>

// The program's directory joined with a file name. False, after reporting error 112, when the
// program's directory is not known.
bool MakeProgramDirPath(const QString& fileName, QString* path);
