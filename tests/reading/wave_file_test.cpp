// WAV files of recorded notes: what is written reads back, damaged or foreign files are refused
// without reading past their end, and a save that must not replace leaves an existing file alone.
#include "platform/wave_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

platform::WaveData Sample() {
    platform::WaveData wave;
    wave.sampleRate = 22050;
    wave.channels = 1;
    wave.bitsPerSample = 16;
    wave.samples = QByteArray("\x01\x02\x03\x04\x05\x06", 6);
    return wave;
}

TEST(WaveFileTest, WhatIsWrittenReadsBack) {
    const QByteArray file = platform::EncodeWave(Sample());
    ASSERT_EQ(file.size(), 44 + 6);
    EXPECT_EQ(file.left(4), "RIFF");
    const auto wave = platform::DecodeWave(file);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->sampleRate, 22050);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_EQ(wave->samples, Sample().samples);
    // A data chunk cut short plays what is there, in whole frames.
    const auto torn = platform::DecodeWave(file.left(file.size() - 1));
    ASSERT_TRUE(torn.has_value());
    EXPECT_EQ(torn->samples.size(), 4);
}

TEST(WaveFileTest, DamagedAndForeignFilesAreRefused) {
    const QByteArray good = platform::EncodeWave(Sample());
    auto with = [&](int offset, const QByteArray& bytes) {
        QByteArray file = good;
        file.replace(offset, int(bytes.size()), bytes);
        return file;
    };
    const QByteArray cases[] = {
        QByteArray(),
        good.left(20),                                // the format chunk cut off
        with(8, "AVI "),                              // not wave data
        with(20, QByteArray("\x03\x00", 2)),          // not PCM
        with(22, QByteArray("\x09\x00", 2)),          // nine channels
        with(34, QByteArray("\x0C\x00", 2)),          // 12 bits a sample
        with(16, QByteArray("\xFF\xFF\xFF\x7F", 4)),  // a format chunk longer than the file
        with(12, "data"),                             // data before any format
    };
    for (const QByteArray& file : cases)
        EXPECT_FALSE(platform::DecodeWave(file).has_value()) << file.toHex().toStdString();
    EXPECT_TRUE(platform::EncodeWave(platform::WaveData{}).isEmpty());
}

TEST(WaveFileTest, ASaveWithoutReplaceLeavesAnExistingFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/NOTE0000.000";
    ASSERT_TRUE(platform::SaveWaveFile(path, Sample(), false));
    ASSERT_TRUE(platform::LoadWaveFile(path).has_value());
    platform::WaveData other = Sample();
    other.samples = QByteArray(8, '\x7F');
    EXPECT_FALSE(platform::SaveWaveFile(path, other, false));
    EXPECT_EQ(platform::LoadWaveFile(path)->samples, Sample().samples);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary file left behind
    EXPECT_TRUE(platform::SaveWaveFile(path, other, true));
    EXPECT_EQ(platform::LoadWaveFile(path)->samples, other.samples);
}

}  // namespace
