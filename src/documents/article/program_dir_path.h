// Files that belong to the program itself, such as ARTCLMKR.INI, lie in the program's directory. (The
// link back-stack does not: each workstation keeps its own, see link_history.h.)
#pragma once

#include <QString>

// The program's directory joined with a file name. False, after reporting error 112, when the
// program's directory is not known.
bool MakeProgramDirPath(const QString& fileName, QString* path);
