// `disctool sample DIR`, run as a program: the discs come from the sources built into it (the update
// disc also from the programs beside it), a second run replaces them, and a folder in the way that is
// no sample disc stops the build untouched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "test_support.h"

namespace {

constexpr int kTimeoutMs = 60000;

int RunSample(const QString& directory, QString* errors = nullptr) {
    QProcess process;
    process.start(QStringLiteral(ZOV_BIN_DIR "/disctool"), {QStringLiteral("sample"), directory});
    EXPECT_TRUE(process.waitForFinished(kTimeoutMs));
    if (errors) *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(SampleCommand, WritesTheDiscsAndReplacesThem) {
    const QString out = testing_support::Home() + QStringLiteral("/samples");
    QDir(out).removeRecursively();
    ASSERT_EQ(RunSample(out), 0);
    for (const char* disc : {"DISC1", "DISC2"}) {
        EXPECT_TRUE(QFile::exists(out + '/' + disc + "/QUENDRAL.TXT")) << disc;
        EXPECT_TRUE(QFile::exists(out + '/' + disc + "/INDEX/VEHICLE.DAT")) << disc;
    }
    EXPECT_TRUE(QFile::exists(out + "/DISC1/TEXT/1/4/HBR10041.vyz"));
    EXPECT_TRUE(QFile::exists(out + "/DISC2/TEXT/1/1/VST50011.vyz"));
    // The update disc with the programs of the build.
    for (const char* file : {"QUENDRAL.TXT", "UPDATE/UPDATE.EXE", "UPDATE/ZOV.EXE", "UPDATE/UPDATE.INI"})
        EXPECT_TRUE(QFile::exists(out + "/UPDATE/" + file)) << file;
    ASSERT_EQ(RunSample(out), 0);

    QDir(out + "/DISC2").removeRecursively();
    ASSERT_TRUE(testing_support::WriteFile(out + "/DISC2/mine.txt", "mine"));
    QString errors;
    EXPECT_EQ(RunSample(out, &errors), 1);
    EXPECT_TRUE(errors.contains("no sample disc")) << errors.toStdString();
    EXPECT_TRUE(QFile::exists(out + "/DISC2/mine.txt"));
}

TEST(SampleCommand, Usage) {
    QProcess process;
    process.start(QStringLiteral(ZOV_BIN_DIR "/disctool"), {QStringLiteral("sample")});
    ASSERT_TRUE(process.waitForFinished(kTimeoutMs));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("usage: disctool sample DIR [--large]"));
}

}  // namespace
