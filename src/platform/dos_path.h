// DOS paths. Code and INI files keep paths in DOS form ("C:\ZOV\ZOV.INI"); only this module turns
// them into real paths. Names are matched without regard to case, one component at a time, and
// ".." never climbs above the drive's folder. The current drive and directory belong to the process.
#pragma once

#include <QChar>
#include <QString>

namespace platform {

// The absolute DOS form of a path: drive letter, colon, backslash-separated components, "." and ".."
// resolved (never above the root), relative paths taken from the current directory of their drive.
// Keeps the case of the components as given. Empty when the path names no known drive.
QString FullDosPath(const QString& dosPath);

// The real path that a DOS path names. Existing components are found without regard to case;
// components that do not exist yet keep the case given (so a file can be created there).
// Empty when the drive is unknown.
QString RealPath(const QString& dosPath);

// The DOS path of a real path that lies inside one of the drives' folders; empty otherwise.
QString DosPathFromReal(const QString& realPath);

// The current drive (upper case) and the current directory of a drive ("C:\ZOV", "C:\").
QChar CurrentDrive();
bool SetCurrentDrive(QChar letter);
QString CurrentDirectory(QChar drive = QChar());
// Makes a directory current (and its drive the current drive); false when it does not exist.
bool SetCurrentDirectory(const QString& dosPath);

// The last component of a DOS path ("C:\A\B.TXT" gives "B.TXT"); the whole text when it has none.
QString DosFileName(const QString& dosPath);
// Everything before the last component, without the trailing backslash except at a drive root.
QString DosDirectory(const QString& dosPath);
// True when a name taken from data is a plain file name that cannot lead out of a directory
// (no separator, no drive, not "." or "..", not empty).
bool IsPlainFileName(const QString& name);

}  // namespace platform
