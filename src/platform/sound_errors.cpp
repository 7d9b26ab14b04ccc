/*
 * Maps each sound error number to a fixed English sentence through one switch, with no state and
 * no lookup of outside resources. A new error number needs its own case here, or its message comes
 * out empty.
 */
#include "platform/sound_errors.h"

namespace platform {

QString SoundErrorText(uint32_t error) {
    switch (error) {
        case kSoundNoError:
            return QStringLiteral("The sound operation succeeded.");
        case kSoundNoDevice:
            return QStringLiteral("No sound device is available for playing or recording.");
        case kSoundDeviceBusy:
            return QStringLiteral("The sound device is being used by another program.");
        case kSoundFileNotFound:
            return QStringLiteral("The sound file cannot be found.");
        case kSoundBadFile:
            return QStringLiteral("The sound file is damaged or is not in a format that can be played.");
        case kSoundCannotWrite:
            return QStringLiteral(
                "The sound file cannot be written. Check the disk space and the file's "
                "protection.");
        case kSoundNothingRecorded:
            return QStringLiteral("There is no recording to play or save.");
        case kSoundDeviceFailed:
            return QStringLiteral("The sound device reported a hardware error.");
        // Success has a text of its own, so an empty result means an unknown number and not that
        // all went well.
        default:
            return {};
    }
}

}  // namespace platform
