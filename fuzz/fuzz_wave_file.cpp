// Wave files of notes: any bytes are refused or give PCM data that writes back and reads again the
// same.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/wave_file.h"

namespace {

// Does nothing unless the variable is set; then it writes two seeds and ends the process.
void WriteSeedsWhenAsked() {
    const QString seeds = qEnvironmentVariable("ZOV_FUZZ_SEEDS");
    if (seeds.isEmpty()) return;
    QDir().mkpath(seeds);
    for (int bits : {8, 16}) {
        platform::WaveData wave;
        wave.sampleRate = 11025;
        // Gives one channel at 8 bits and two at 16, so the 64 bytes make 64 frames in the first
        // seed and 16 in the second.
        wave.channels = bits / 8;
        wave.bitsPerSample = bits;
        wave.samples = QByteArray(64, '\x40');
        QFile file(seeds + QStringLiteral("/wave-%1").arg(bits));
        if (file.open(QIODevice::WriteOnly)) file.write(platform::EncodeWave(wave));
    }
    std::exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsWhenAsked();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto wave = platform::DecodeWave(bytes);
    if (!wave) return 0;
    if (wave->bitsPerSample != 8 && wave->bitsPerSample != 16) std::abort();
    // Samples come out of the input, so more of them than input bytes would mean a length was
    // believed unchecked.
    if (wave->samples.size() > bytes.size()) std::abort();
    const QByteArray again = platform::EncodeWave(*wave);
    // An empty result means the encoder declined the data, which is allowed; anything it does
    // write must decode to the same samples and format.
    if (again.isEmpty()) return 0;
    const auto decoded = platform::DecodeWave(again);
    if (!decoded || decoded->samples != wave->samples || decoded->sampleRate != wave->sampleRate ||
        decoded->channels != wave->channels || decoded->bitsPerSample != wave->bitsPerSample)
        std::abort();
    return 0;
}
