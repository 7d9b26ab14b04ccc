// CD-ROM drives: the letters that machine.ini marks as cdrom, and the door and media of each.
// A drive with a device ([CD Devices]) is asked through the device: media present, can eject and
// open door. A drive that is only a folder has media when the folder exists and is not empty, and
// cannot eject. Nothing here shows a window or reports an error: results say what happened.
#pragma once

#include <QChar>
#include <QList>

namespace platform {

// True when machine.ini marks the drive as a CD-ROM drive.
bool IsCdRomDrive(QChar letter);
// The CD-ROM drive letters, upper case, in letter order.
QList<QChar> CdRomDriveLetters();

// The version of the CD services, major and hundredths (2.10 is {2, 10}).
struct CdServicesVersion {
    int major = 0;
    int minor = 0;
};
CdServicesVersion GetCdServicesVersion();
// True when a version is at least the one the disc library needs (2.0).
bool IsCdServicesVersionSufficient(CdServicesVersion version);

// Results of the door and media calls.
enum CdResult : int {
    kCdOk = 0,
    kCdNotCdRom = 1,      // the letter is not a CD-ROM drive
    kCdDeviceError = 2,   // the device cannot be opened or refused the request
    kCdNotSupported = 3,  // the drive cannot do it (a folder drive has no door)
};

// Door and media of the CD-ROM drives. The disc library holds one; tests put in their own.
class CdDriveControl {
public:
    virtual ~CdDriveControl() = default;
    virtual int MediaPresent(QChar letter, bool* present);
    virtual bool CanEject(QChar letter);
    // Unlocks and opens the door.
    virtual int OpenDoor(QChar letter);
};

}  // namespace platform
