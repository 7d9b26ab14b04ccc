// The wave-audio device of the notes: one recording or one file at a time, recorded from the
// default input and played on the default output through Qt Multimedia. Open names a wave file to
// play, or nothing for a new recording; Record runs in the background up to a time limit until
// Stop; Play runs to the end of the sound (the event loop keeps turning); Save writes the recording
// as a WAV file.
//
// Every call answers a sound error (sound_errors.h), 0 for success. Without an audio device Open
// answers kSoundNoDevice, so a caller can test for one by opening and closing. The device owns its
// Qt audio objects and the sound in memory; Close (and destruction) drops both.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/wave_file.h"

class QAudioSource;
class QIODevice;

namespace platform {

class WaveDevice : public QObject {
public:
    WaveDevice();
    ~WaveDevice() override;

    // True when the system has a default audio input and output.
    static bool HasAudioDevices();

    // A DOS path of a wave file, or empty for a new recording.
    uint32_t Open(const QString& element);
    bool IsOpen() const { return open_; }
    // Starts recording from the beginning; it ends at Stop or after limitMs.
    uint32_t Record(int limitMs);
    bool IsRecording() const { return source_ != nullptr; }
    uint32_t Stop();
    // Plays from the start and returns when the sound has ended.
    uint32_t Play();
    // Writes the recording (DOS path); without replace an existing file is left alone and the save fails.
    uint32_t Save(const QString& dosPath, bool replace);
    void Close();

    // The sound in memory: recorded or loaded.
    const WaveData& Sound() const { return sound_; }

private:
    void FinishRecording();

    bool open_ = false;
    WaveData sound_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* stream_ = nullptr;  // the source's, while it records
    QByteArray captured_;
    int limitBytes_ = 0;
};

}  // namespace platform
