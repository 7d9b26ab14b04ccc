// WAV files of 16-bit or 8-bit PCM: the recordings of notes. Reading checks every chunk's bounds;
// a file that is not PCM wave data is refused. Writing goes through a finished temporary file.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

struct WaveData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;  // 8 or 16
    QByteArray samples;     // interleaved, as the file holds them
};

// The file image of the data; empty when the format cannot be written.
QByteArray EncodeWave(const WaveData& wave);
// The data of a file image; none when it is not PCM wave data of a format we play.
std::optional<WaveData> DecodeWave(const QByteArray& file);

// Real paths. Saving never leaves a partial file under the name; without replace an existing file
// stays and the save fails.
bool SaveWaveFile(const QString& realPath, const WaveData& wave, bool replace);
std::optional<WaveData> LoadWaveFile(const QString& realPath);

}  // namespace platform
