// Error numbers of the wave-audio layer and their texts. They are reported with the multimedia
// error source, and shown as the message of the program's "Multimedia Control Interface error.".
#pragma once

#include <QString>
#include <cstdint>

namespace platform {

enum SoundError : uint32_t {
    kSoundNoError = 0,
    kSoundNoDevice = 257,
    kSoundDeviceBusy = 258,
    kSoundFileNotFound = 259,
    kSoundBadFile = 260,
    kSoundCannotWrite = 261,
    kSoundNothingRecorded = 262,
    kSoundDeviceFailed = 263,
};

// The text of a sound error; empty for a number the layer does not raise.
QString SoundErrorText(uint32_t error);

}  // namespace platform
