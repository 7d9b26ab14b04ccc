// The machine the programs believe they run on: drive letters, the Windows directory and the
// serial ports, all described by $ZOV_HOME/machine.ini. The file is read on first use and again
// after reload(); tests point ZOV_HOME at a fresh folder and call reload().
//
// machine.ini (INI form, case-blind):
//   [Drives]       C=c                 folder of each drive; relative names lie under $ZOV_HOME
//   [Drive Types]  D=cdrom | network   a drive not named here is a fixed local drive
//   [CD Devices]   D=/dev/sr0          the device behind a CD-ROM drive, for door and media status
//   [Windows]      Directory=C:\WINDOWS
//   [Ports]        COM1=/dev/ttyS0     COM1 to COM4
//   [Printers]     PdfFolder=...       where the PDF printer puts its files (default: the user's documents)
// Without a machine.ini there is one drive, C, in $ZOV_HOME/c, and the Windows directory is C:\WINDOWS.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

enum class DriveType { Fixed, CdRom, Network };

struct DriveInfo {
    QChar letter;  // upper case
    QString root;  // real folder, absolute, without a trailing slash
    DriveType type = DriveType::Fixed;
    QString device;  // CD-ROM device, may be empty
};

class Machine {
public:
    // The machine of this process, read from $ZOV_HOME/machine.ini on first use.
    static const Machine& current();
    // Reads machine.ini again (after ZOV_HOME or the file changed).
    static void reload();

    QString home() const { return home_; }
    QString machineIniPath() const;  // real path of machine.ini
    std::optional<DriveInfo> drive(QChar letter) const;
    QList<DriveInfo> drives() const;                                // in letter order
    QString windowsDirectory() const { return windowsDirectory_; }  // DOS path, no trailing backslash
    QString portDevice(int comNumber) const;                        // empty when not mapped
    // Any other value of machine.ini (section and key case-blind), or the default.
    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;

private:
    Machine() = default;
    void load();

    QString home_;
    QList<DriveInfo> drives_;
    QString windowsDirectory_;
    QList<std::pair<QString, QList<std::pair<QString, QString>>>> sections_;
};

// $ZOV_HOME, or $XDG_DATA_HOME/zov (~/.local/share/zov) when it is not set.
QString DefaultHome();

}  // namespace platform
