/*
 * Records from the default input and plays to the default output, with one sound held in memory
 * between them. Open() must succeed before Record() or Play(). Recording runs in the background:
 * bytes gather in captured_ and become sound_ only when Stop() is called, by the caller, by the
 * time limit, or by Play(), Save() or a new Record(). Play() blocks in a local event loop until
 * the sound has ended. A live source_ is what marks a recording in progress.
 */
#include "platform/wave_audio.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include "platform/dos_path.h"
#include "platform/sound_errors.h"

namespace platform {

namespace {

constexpr int kRecordingRate = 22050;
constexpr int kRecordingChannels = 1;
constexpr int kBitsPerSample = 16;
// A sound plays for its length; past that and this grace the wait ends whatever the device does.
constexpr int kPlayGraceMs = 3000;
constexpr int kPlayedPollMs = 50;
constexpr qint64 kPlayTailUs = 250000;  // the device's own latency
constexpr qint64 kMicrosecondsPerMs = 1000;
constexpr qint64 kNanosecondsPerUs = 1000;

QAudioFormat FormatOf(const WaveData& wave) {
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    // Any width other than 8 bits is treated as 16-bit samples.
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

uint32_t ErrorOf(QAudio::Error error) {
    switch (error) {
        case QAudio::NoError:
            return kSoundNoError;
        case QAudio::OpenError:
            return kSoundDeviceBusy;
        default:
            return kSoundDeviceFailed;
    }
}

}  // namespace

WaveDevice::WaveDevice() = default;

WaveDevice::~WaveDevice() {
    Close();
}

bool WaveDevice::HasAudioDevices() {
    return !QMediaDevices::defaultAudioInput().isNull() && !QMediaDevices::defaultAudioOutput().isNull();
}

uint32_t WaveDevice::Open(const QString& element) {
    // The old sound goes first, so a failed Open() leaves the device closed and empty.
    Close();
    if (!HasAudioDevices()) return kSoundNoDevice;
    if (!element.isEmpty()) {
        const QString path = RealPath(element);
        if (path.isEmpty() || !QFile::exists(path)) return kSoundFileNotFound;
        std::optional<WaveData> wave = LoadWaveFile(path);
        if (!wave) return kSoundBadFile;
        sound_ = std::move(*wave);
    }
    open_ = true;
    return kSoundNoError;
}

uint32_t WaveDevice::Record(int limitMs) {
    if (!open_) return kSoundNoDevice;
    if (source_) Stop();
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull()) return kSoundNoDevice;
    WaveData wave;
    wave.sampleRate = kRecordingRate;
    wave.channels = kRecordingChannels;
    wave.bitsPerSample = kBitsPerSample;
    const QAudioFormat format = FormatOf(wave);
    if (!input.isFormatSupported(format)) return kSoundDeviceFailed;
    // From here the previous sound is gone, even if the source then fails to start.
    sound_ = wave;
    captured_.clear();
    source_ = std::make_unique<QAudioSource>(input, format);
    // A limit of 1000 ms at 22050 Hz, mono, 16 bits allows 44100 bytes. A negative limit counts as
    // 0.
    limitBytes_ = format.bytesForDuration(qint64(std::max(0, limitMs)) * kMicrosecondsPerMs);
    QIODevice* stream = source_->start();
    stream_ = stream;
    if (!stream || source_->error() != QAudio::NoError) {
        const uint32_t error = stream ? ErrorOf(source_->error()) : kSoundDeviceFailed;
        source_.reset();
        stream_ = nullptr;
        return error;
    }
    // The device's data is taken as it comes, up to the limit.
    QObject::connect(stream, &QIODevice::readyRead, source_.get(), [this, stream] {
        const QByteArray data = stream->readAll();
        captured_.append(data.left(std::max<qsizetype>(0, limitBytes_ - captured_.size())));
    });
    // The device holds to its limit even when nobody stops it.
    QTimer::singleShot(std::max(0, limitMs), source_.get(), [this] { Stop(); });
    return kSoundNoError;
}

uint32_t WaveDevice::Stop() {
    // Calling this with no recording under way is harmless, so the caller and the time limit may
    // both do it.
    if (!source_) return kSoundNoError;
    // Fetches what the device has delivered since the last readyRead, before the source stops.
    if (stream_) captured_.append(stream_->readAll());
    source_->stop();
    FinishRecording();
    return kSoundNoError;
}

void WaveDevice::FinishRecording() {
    // Stop() appends its last bytes without regard to the limit, so the limit is applied again
    // here.
    sound_.samples = captured_.left(limitBytes_);
    // Whole frames only.
    const int frame = sound_.channels * sound_.bitsPerSample / 8;
    // With 2-byte frames, 1001 bytes are cut to 1000.
    if (frame > 0) sound_.samples.truncate(sound_.samples.size() - sound_.samples.size() % frame);
    source_.reset();
    stream_ = nullptr;
    captured_.clear();
}

uint32_t WaveDevice::Play() {
    if (!open_) return kSoundNoDevice;
    if (source_) Stop();
    if (sound_.samples.isEmpty()) return kSoundNothingRecorded;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return kSoundNoDevice;
    const QAudioFormat format = FormatOf(sound_);
    if (!output.isFormatSupported(format)) return kSoundBadFile;
    QBuffer buffer(&sound_.samples);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(output, format);
    QEventLoop loop;
    connect(&sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) loop.quit();
    });
    const qint64 lengthUs = format.durationForBytes(int(sound_.samples.size()));
    // A backstop: for a sound of 1 second the loop ends after 4 seconds at the latest.
    QTimer::singleShot(int(lengthUs / kMicrosecondsPerMs) + kPlayGraceMs, &loop, &QEventLoop::quit);
    // Not every device goes idle when its data runs out: the sound has ended once all of it has been
    // handed over and its length has passed.
    QElapsedTimer since;
    QTimer played;
    played.setInterval(kPlayedPollMs);
    connect(&played, &QTimer::timeout, &loop, [&] {
        // For the same sound this holds once the buffer is used up and 1.25 seconds have passed,
        // checked every 50 ms.
        if (buffer.atEnd() && since.nsecsElapsed() / kNanosecondsPerUs >= lengthUs + kPlayTailUs) loop.quit();
    });
    sink.start(&buffer);
    if (sink.error() != QAudio::NoError) return ErrorOf(sink.error());
    since.start();
    played.start();
    loop.exec();
    // Taken before stop(), so that it tells how the playing itself ended.
    const QAudio::Error error = sink.error();
    sink.stop();
    // Running dry at the end of the sound is how playing ends.
    return error == QAudio::UnderrunError ? kSoundNoError : ErrorOf(error);
}

uint32_t WaveDevice::Save(const QString& dosPath, bool replace) {
    // Saving during a recording ends it and writes what was captured so far.
    if (source_) Stop();
    if (sound_.samples.isEmpty()) return kSoundNothingRecorded;
    const QString path = RealPath(dosPath);
    if (path.isEmpty() || !SaveWaveFile(path, sound_, replace)) return kSoundCannotWrite;
    return kSoundNoError;
}

void WaveDevice::Close() {
    // Unlike Stop(), this throws the recording away instead of keeping it as the sound.
    if (source_) source_->stop();
    source_.reset();
    stream_ = nullptr;
    captured_.clear();
    sound_ = {};
    open_ = false;
}

}  // namespace platform
