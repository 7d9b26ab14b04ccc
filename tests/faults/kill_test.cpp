// Killing a writer at random moments: every change it made is whole or absent afterwards.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <memory>

#include "kill_writer.h"
#include "platform/ini_document.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "scantool/scan_tool_snapshot.h"
#include "test_support.h"

namespace {

constexpr int kKills = 200;
constexpr int kLongestWaitMs = 40;

class KillTest : public testing::Test {
protected:
    void SetUp() override {
        home_ = testing_support::Home();
        QDir(home_ + QStringLiteral("/c")).removeRecursively();
        QDir(home_ + QStringLiteral("/snapshots")).removeRecursively();
        QDir().mkpath(home_ + QStringLiteral("/c"));
        ASSERT_TRUE(
            testing_support::WriteFile(home_ + QStringLiteral("/machine.ini"), "[Drives]\r\nC=c\r\n"));
        platform::Machine::reload();
    }

    // Starts the writer, lets it run for a random moment after it has begun, and kills it.
    void StartAndKill(const QStringList& arguments) {
        QProcess writer;
        writer.start(QStringLiteral(ZOV_KILL_WRITER), arguments);
        ASSERT_TRUE(writer.waitForStarted(5000));
        ASSERT_TRUE(writer.waitForReadyRead(5000)) << "the writer never began";
        QThread::usleep(QRandomGenerator::global()->bounded(kLongestWaitMs * 1000));
        ::kill(pid_t(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(5000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer stopped by itself";
    }

    QString home_;
};

TEST_F(KillTest, SettingsKeepEveryWholeWriteAndNoTornOne) {
    int lastCount = 0;
    int lastSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        StartAndKill({QStringLiteral("ini")});
        platform::FlushProfileCache();
        const QByteArray bytes = testing_support::ReadFile(platform::IniRealPath(kill_writer::kIniFile));
        const platform::IniDocument document = platform::IniDocument::parse(bytes);
        // Keys 0..count-1 in order with their exact values, never fewer than before.
        QStringList keys = document.keys(kill_writer::kIniSection);
        keys.removeAll(kill_writer::kLastKey);
        const int count = int(keys.size());
        for (int n = 0; n < count; ++n) {
            ASSERT_EQ(keys[n], kill_writer::IniKey(n)) << "after kill " << kill;
            ASSERT_EQ(document.value(kill_writer::kIniSection, keys[n]), kill_writer::IniValue(n))
                << "after kill " << kill;
        }
        ASSERT_GE(count, lastCount) << "a change made earlier was lost";
        lastCount = count;
        // Last names a key that is there, and never goes back: a writer killed between a key and
        // Last leaves Last behind, and the next one goes on from the keys.
        if (const auto last = document.value(kill_writer::kIniSection, kill_writer::kLastKey)) {
            const int lastWritten = last->toInt();
            ASSERT_LT(lastWritten, count) << "after kill " << kill;
            ASSERT_GE(lastWritten, lastSeen) << "after kill " << kill;
            lastSeen = lastWritten;
        }
    }
    EXPECT_GT(lastCount, 0) << "the writers never got a change through";
}

TEST_F(KillTest, SnapshotsAreTheOldOrTheNewNeverHalfOfOne) {
    const QString path = home_ + u'/' + kill_writer::kSnapshotPath;
    int whole = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        StartAndKill({QStringLiteral("snapshot"), path});
        if (!QFileInfo::exists(path)) continue;  // killed before its first save
        std::unique_ptr<scantool::ScanToolSnapshot> snapshot;
        ASSERT_EQ(scantool::ReadSnapshotFile(path, snapshot), 0) << "after kill " << kill;
        const QByteArray title = snapshot->title;
        ASSERT_TRUE(title.startsWith("generation ")) << title.constData();
        const int generation = title.mid(11).toInt();
        ASSERT_EQ(snapshot->frameCount(), kill_writer::SnapshotFrames(generation)) << title.constData();
        ++whole;
    }
    EXPECT_GT(whole, kKills / 2);
}

}  // namespace
