/*
 * Answers questions about CD-ROM drives by letter and opens their doors through the Linux CD-ROM
 * ioctls. Each query looks the letter up in the current machine afresh and, where it needs the
 * hardware, opens a descriptor just for that call. A drive without a device path is treated as a
 * plain folder: it can hold a disc's files but has no door.
 */
#include "platform/cd_drive.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <optional>

#include "platform/machine.h"

namespace platform {
namespace {

// What this layer provides is what the disc library asks of version 2.10 of the old services.
constexpr CdServicesVersion kServicesVersion{2, 10};
constexpr int kRequiredMajor = 2;

// Lower-case letters are accepted; an unknown letter and a drive of another type give the same
// empty result.
std::optional<DriveInfo> CdRomDrive(QChar letter) {
    auto info = Machine::current().drive(letter.toUpper());
    if (!info || info->type != DriveType::CdRom) return std::nullopt;
    return info;
}

// An open device descriptor, closed on scope exit.
class DeviceFd {
public:
    // O_NONBLOCK lets the open succeed with no disc in the drive, which the status and eject calls
    // need.
    explicit DeviceFd(const QString& device)
        : fd_(::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~DeviceFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    DeviceFd(const DeviceFd&) = delete;
    DeviceFd& operator=(const DeviceFd&) = delete;
    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

bool IsCdRomDrive(QChar letter) {
    return CdRomDrive(letter).has_value();
}

QList<QChar> CdRomDriveLetters() {
    QList<QChar> letters;
    for (const DriveInfo& info : Machine::current().drives()) {
        if (info.type == DriveType::CdRom) letters.append(info.letter);
    }
    return letters;
}

CdServicesVersion GetCdServicesVersion() {
    return kServicesVersion;
}

bool IsCdServicesVersionSufficient(CdServicesVersion version) {
    // The minor number plays no part: 2.0 and 3.5 pass, 1.99 does not.
    return version.major >= kRequiredMajor;
}

int CdDriveControl::MediaPresent(QChar letter, bool* present) {
    *present = false;
    const auto info = CdRomDrive(letter);
    if (!info) return kCdNotCdRom;
    // A folder counts as a loaded disc when it exists and has at least one entry, hidden ones
    // included.
    if (info->device.isEmpty()) {
        const QDir folder(info->root);
        *present = folder.exists() &&
                   !folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                        .isEmpty();
        return kCdOk;
    }
    const DeviceFd fd(info->device);
    if (!fd.isOpen()) return kCdDeviceError;
    const int status = ::ioctl(fd.get(), CDROM_DRIVE_STATUS, CDSL_CURRENT);
    if (status < 0) return kCdDeviceError;
    *present = status == CDS_DISC_OK;
    // An open tray or an empty drive is also kCdOk, with *present false; kCdDeviceError is kept
    // for a failed open or ioctl.
    return kCdOk;
}

bool CdDriveControl::CanEject(QChar letter) {
    const auto info = CdRomDrive(letter);
    if (!info || info->device.isEmpty()) return false;
    const DeviceFd fd(info->device);
    if (!fd.isOpen()) return false;
    const int capabilities = ::ioctl(fd.get(), CDROM_GET_CAPABILITY, 0);
    return capabilities >= 0 && (capabilities & CDC_OPEN_TRAY) != 0;
}

int CdDriveControl::OpenDoor(QChar letter) {
    const auto info = CdRomDrive(letter);
    if (!info) return kCdNotCdRom;
    if (info->device.isEmpty()) return kCdNotSupported;
    const DeviceFd fd(info->device);
    if (!fd.isOpen()) return kCdDeviceError;
    // A door locked by another program (or left locked) would refuse the eject.
    ::ioctl(fd.get(), CDROM_LOCKDOOR, 0);
    // Only the eject decides the result; a failed unlock is ignored.
    return ::ioctl(fd.get(), CDROMEJECT, 0) < 0 ? kCdDeviceError : kCdOk;
}

}  // namespace platform
