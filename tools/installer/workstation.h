// A workstation of a network host: its own machine ($ZOV_HOME, or the home given) with drive C, the
// host's shared folder as network drive N and the disc folders as CD-ROM drives. The installer
// gives it what the host's setup gives a workstation (the host path in the family INI, the
// workstation INI's name, the data paths and disc roots, the user's name for the User List), then
// runs the workstation setup program from the host directory, which installs, updates or removes
// the workstation, and finally turns the program items it hands back into desktop entries, or
// removes them.
//
// Failures are one line in the result; the workstation setup reports its own.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "installation.h"

namespace installer {

struct WorkstationRequest {
    QString home;          // the workstation's machine (real folder)
    QString sharedFolder;  // the host's shared folder
    QStringList discFolders;
    QString userName;  // shown in the User List; empty keeps what is there
};

// What the workstation's shared INI gets once it is installed: the data paths (the disc drives in
// order), each product's disc roots and the user's name.
struct WorkstationSettings {
    QStringList dataPaths;
    QList<std::pair<QString, QString>> discRoots;  // product section and Disc_<n> key, in order
    QStringList discRootDrives;                    // the drive of each disc root
    QString userName;
};

// Lays out the workstation's machine, the family INI's host path and the workstation INI's name;
// nothing is copied yet. settings receives what ApplyHandoff writes after an install.
InstallResult PrepareWorkstation(const WorkstationRequest& request, WorkstationSettings* settings);

// Runs DRAVLIN.EXE of the host directory with "HWND=" and waits until it ends; its exit code, or -1
// when it could not be started. The hand-off's Return is cleared first, so that only this run's
// outcome is applied.
int RunWorkstationSetup(const QString& home, const QStringList& extraArguments = {});

// The program items of the hand-off INI as desktop entries in applicationsFolder (real): added
// after an install, together with the settings, removed after a removal, nothing after a cancelled
// or failed run. The notes say what was done.
InstallResult ApplyHandoff(const QString& home, const QString& applicationsFolder,
                           const WorkstationSettings& settings);

// Where desktop entries go: $XDG_DATA_HOME/applications.
QString DefaultApplicationsFolder();
// The desktop entry file of one item of a workstation.
QString DesktopEntryName(const QString& home, const QString& title);

}  // namespace installer
