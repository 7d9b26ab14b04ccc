// Killing a writer at random moments: every change it made is whole or absent afterwards.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <memory>

#include "data/btrieve_api.h"
#include "documents/annotation/annotation_file.h"
#include "kill_writer.h"
#include "platform/dos_path.h"
#include "platform/ini_document.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/module_table.h"
#include "platform/record_status.h"
#include "scantool/scan_tool_snapshot.h"
#include "shared/app_paths.h"
#include "shared/watch_log.h"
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

// The usage log as a writer finds it: absent or empty (created, not yet written), or a header and a
// pointer slot of ours, every slot before the one it names whole, and nothing beyond that slot
// unless the ring has wrapped. The slot it names may be torn: it is the next to be written.
void ExpectWholeUsageLog(const QByteArray& log, int kill) {
    if (log.isEmpty()) return;
    ASSERT_GE(log.size(), 2 * kWatchSlotLength) << "after kill " << kill;
    const QByteArray pointer = log.mid(kWatchSlotLength, kWatchSlotLength);
    ASSERT_TRUE(pointer.startsWith("\"99\"") && pointer.mid(132, 3) == "05 ") << "after kill " << kill;
    const int next = pointer.mid(135, 5).toInt();
    const int slotCount = int(log.size() / kWatchSlotLength);
    ASSERT_GE(next, kWatchFirstRecordSlot) << "after kill " << kill;
    ASSERT_LE(next, slotCount) << "the pointer names a slot past the end after kill " << kill;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slot == next) continue;
        const QByteArray line = log.mid(qsizetype(slot) * kWatchSlotLength, kWatchSlotLength);
        ASSERT_TRUE(line.startsWith('"') && line.endsWith("\r\n"))
            << "slot " << slot << " after kill " << kill;
    }
    ASSERT_LE(log.size() - qsizetype(next) * kWatchSlotLength, kWatchSlotLength) << "after kill " << kill;
}

TEST_F(KillTest, NotesAreWholeOrAbsentAndTheirSoundsAndTheUsageLogWhole) {
    for (const char* folder : {"/c/ZOV", "/c/HOST"})
        ASSERT_TRUE(QDir().mkpath(home_ + folder));
    ASSERT_TRUE(testing_support::WriteFile(home_ + "/c/ZOV/WBTRCALL.DLL", "library"));
    platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
    CBtrieveApi api;
    SetBtrieveApi(&api);
    ASSERT_EQ(api.Load(QString(), QString()), 0);
    SetHostDirectory(QStringLiteral("C:\\HOST"));
    const QString annotations = home_ + QStringLiteral("/c/HOST/annot.dat");
    int notesSeen = 0;
    int soundsSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // Generations of different runs never meet.
        StartAndKill({QStringLiteral("notes"), QString::number(kill * 100000)});
        if (!QFileInfo::exists(annotations)) continue;  // killed before the file was made
        AnnotationFile notes;
        ASSERT_TRUE(notes.Open()) << "annot.dat does not open after kill " << kill;
        for (int line = 1; line <= kill_writer::kNoteLines; ++line) {
            QByteArray record;
            const int16_t status = notes.Read(kill_writer::NoteKey(line), &record);
            if (status == platform::kStatusKeyNotFound) continue;
            ASSERT_EQ(status, platform::kStatusOk) << "after kill " << kill;
            const std::optional<kill_writer::NoteContent> note =
                kill_writer::ParseNoteText(AnnotationText(record));
            ASSERT_TRUE(note) << "a torn note after kill " << kill << ": "
                              << AnnotationText(record).constData();
            ASSERT_EQ(note->line, line);
            ASSERT_EQ(StoredChecksum(record), Crc16Ccitt(AnnotationText(record)));
            ++notesSeen;
            const QString sound = RecordSoundName(record);
            ASSERT_EQ(sound.isEmpty(), note->soundGeneration < 0) << "after kill " << kill;
            if (sound.isEmpty()) continue;
            // The sound that the note names is there, whole, and the one recorded with the note.
            const std::optional<platform::WaveData> wave =
                platform::LoadWaveFile(platform::RealPath(SoundFilePath(sound)));
            ASSERT_TRUE(wave) << sound.toStdString() << " after kill " << kill;
            ASSERT_TRUE(wave->samples == kill_writer::NoteSound(note->soundGeneration).samples)
                << sound.toStdString() << " is not the sound of its note after kill " << kill;
            ++soundsSeen;
        }
        ExpectWholeUsageLog(testing_support::ReadFile(home_ + QStringLiteral("/c/HOST/WATCH.TXT")), kill);
        if (HasFatalFailure()) break;
    }
    api.Unload();
    SetBtrieveApi(nullptr);
    EXPECT_GT(notesSeen, 0);
    EXPECT_GT(soundsSeen, 0);
}

}  // namespace
