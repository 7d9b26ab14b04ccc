/*
 * Turns recordings into WAV file images and back, and moves those images to and from disk.
 * SaveWaveFile encodes first and touches the disk only with a non-empty image; LoadWaveFile bounds
 * the size, then hands the bytes to DecodeWave. Encoder and decoder share FormatUsable, so both
 * take the same rates, channel counts and sample widths.
 */
#include "platform/wave_file.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include "platform/binary_reader.h"

namespace platform {

namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr int kFormatChunkSize = 16;
constexpr int kMaxChannels = 2;
constexpr int kMinSampleRate = 4000;
constexpr int kMaxSampleRate = 192000;
// Far longer than any note's recording; a bigger file is not one of ours.
constexpr qint64 kMaxWaveFileSize = 64 * 1024 * 1024;

void PutU16(QByteArray& out, uint16_t value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}
void PutU32(QByteArray& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

bool FormatUsable(int rate, int channels, int bits) {
    return rate >= kMinSampleRate && rate <= kMaxSampleRate && channels >= 1 && channels <= kMaxChannels &&
           (bits == 8 || bits == 16);
}

}  // namespace

QByteArray EncodeWave(const WaveData& wave) {
    if (!FormatUsable(wave.sampleRate, wave.channels, wave.bitsPerSample)) return {};
    const int blockAlign = wave.channels * wave.bitsPerSample / 8;
    QByteArray out;
    out.reserve(int(wave.samples.size()) + 44);
    out.append("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. With 1000 sample bytes it is 1036, and the file has 1044.
    PutU32(out, uint32_t(36 + wave.samples.size()));
    out.append("WAVEfmt ");
    PutU32(out, kFormatChunkSize);
    PutU16(out, kPcmFormat);
    PutU16(out, uint16_t(wave.channels));
    PutU32(out, uint32_t(wave.sampleRate));
    PutU32(out, uint32_t(wave.sampleRate * blockAlign));
    PutU16(out, uint16_t(blockAlign));
    PutU16(out, uint16_t(wave.bitsPerSample));
    out.append("data");
    PutU32(out, uint32_t(wave.samples.size()));
    out.append(wave.samples);
    return out;
}

std::optional<WaveData> DecodeWave(const QByteArray& file) {
    BinaryReader reader(file);
    if (reader.bytes(4) != QByteArrayView("RIFF")) return std::nullopt;
    reader.u32le();
    if (reader.bytes(4) != QByteArrayView("WAVE")) return std::nullopt;
    WaveData wave;
    bool haveFormat = false;
    while (reader.ok() && reader.remaining() >= 8) {
        const QByteArray id = reader.bytes(4).toByteArray();
        const uint32_t size = reader.u32le();
        // A data chunk cut short by a torn write still plays what is there.
        const qsizetype length = std::min<qsizetype>(qsizetype(size), reader.remaining());
        // Worked out before any field is read, because reading moves pos(). Chunks are padded to
        // even length, so the next header lies 6 bytes on after a 5-byte chunk.
        const qsizetype next = reader.pos() + length + (length & 1);
        if (id == "fmt ") {
            if (length < kFormatChunkSize) return std::nullopt;
            const uint16_t format = reader.u16le();
            wave.channels = reader.u16le();
            wave.sampleRate = int(reader.u32le());
            reader.u32le();
            reader.u16le();
            wave.bitsPerSample = reader.u16le();
            if (format != kPcmFormat || !FormatUsable(wave.sampleRate, wave.channels, wave.bitsPerSample))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // The block size comes from the format chunk; without one it would be 0 and the
            // remainder below would divide by zero.
            if (!haveFormat) return std::nullopt;
            const int blockAlign = wave.channels * wave.bitsPerSample / 8;
            // Keeps whole blocks only: for 16-bit stereo a block is 4 bytes, so 10 bytes left give
            // 8.
            wave.samples = reader.bytes(length - length % blockAlign).toByteArray();
            return reader.ok() ? std::optional<WaveData>(wave) : std::nullopt;
        }
        // Also skips format bytes past the 16 read above. A final odd chunk may lack its pad byte,
        // so the target is held to the file's end.
        if (!reader.seek(std::min<qsizetype>(next, reader.size()))) return std::nullopt;
    }
    return std::nullopt;
}

bool SaveWaveFile(const QString& realPath, const WaveData& wave, bool replace) {
    const QByteArray bytes = EncodeWave(wave);
    if (bytes.isEmpty()) return false;
    if (!replace) {
        QTemporaryFile temporary(realPath + QStringLiteral(".XXXXXX"));
        if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush()) return false;
        // QTemporaryFile creates its file for the owner alone, so access is widened before the
        // file gets its real name.
        temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                 QFileDevice::WriteGroup | QFileDevice::ReadOther);
        // A rename that never replaces: two programs saving one name cannot overwrite each other.
        if (!temporary.rename(realPath)) return false;
        // The object follows the renamed file and would delete the finished recording on
        // destruction.
        temporary.setAutoRemove(false);
        return true;
    }
    QSaveFile file(realPath);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<WaveData> LoadWaveFile(const QString& realPath) {
    QFile file(realPath);
    // The size is checked before readAll, so an oversized file is not read into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxWaveFileSize) return std::nullopt;
    return DecodeWave(file.readAll());
}

}  // namespace platform
