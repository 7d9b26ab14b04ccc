// The drives of the installation's machine.ini. Drive C, the Windows directory and every drive that
// is not a CD-ROM drive are the user's: they are added when missing and never changed. The CD-ROM
// drives follow the discs: one letter per disc folder given, D, E, ... in order, skipping the
// letters of the user's drives; CD-ROM letters of an earlier run that no disc takes are removed.
// A drive's [CD Devices] entry stays while the letter keeps its folder.
//
// machine.ini is UTF-8; the INI document used to edit it keeps bytes as they are (code page 1252
// maps every byte to one character and back), so folder names of any language survive.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace installer {

struct DrivePlan {
    QList<QChar> discLetters;  // one per disc folder
    QString error;             // empty when there are letters enough
};

// True when machine.ini can hold the folder's name as it is (no surrounding blanks, no line break).
bool CanNameFolder(const QString& folder);

// Letters for the disc folders, from the home's machine.ini as it stands (only read).
DrivePlan PlanDrives(const QString& home, int discCount);

// Maps a folder as a network drive of the home's machine.ini (created with the home when missing).
bool WriteNetworkDrive(const QString& home, QChar letter, const QString& folder, QString* error);

// Writes the plan into the home's machine.ini (created with the home when missing); false with a
// reason when it cannot be written or a folder cannot be named in it.
// Maps COM1 to a device (a scan tool's line) in machine.ini.
bool WritePort(const QString& home, const QString& device, QString* error);

bool WriteDrives(const QString& home, const QList<QChar>& letters, const QStringList& folders,
                 QString* error);

}  // namespace installer
