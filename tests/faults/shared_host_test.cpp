// Eight workstations writing notes into one host directory at once: every note is there
// afterwards (a Save that waited out the lock is reported and saved again, as its user would), and
// the usage log that they all append to is still a valid log.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QSet>
#include <memory>
#include <vector>

#include "data/btrieve_api.h"
#include "documents/annotation/annotation_file.h"
#include "notes_writer.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/module_table.h"
#include "platform/record_status.h"
#include "shared/app_paths.h"
#include "shared/watch_log.h"
#include "test_support.h"

namespace {

constexpr int kWriters = 8;
constexpr int kNotesEach = 40;
// Generous: under a heavy load a writer may wait out the lock wait and save again (notes_writer.cpp).
constexpr int kWriterMs = 180000;

QList<QByteArray> Columns(const QByteArray& slot) {
    QList<QByteArray> columns;
    for (const QByteArray& column : slot.trimmed().split(','))
        columns << (column.size() >= 2 && column.startsWith('"') ? column.mid(1, column.size() - 2) : column);
    return columns;
}

class SharedHostTest : public testing::Test {
protected:
    void SetUp() override {
        home_ = testing_support::Home();
        QDir(home_ + "/c").removeRecursively();
        for (const char* folder : {"/c/ZOV", "/c/HOST"})
            QDir().mkpath(home_ + folder);
        ASSERT_TRUE(testing_support::WriteFile(home_ + "/machine.ini", "[Drives]\r\nC=c\r\n"));
        ASSERT_TRUE(testing_support::WriteFile(home_ + "/c/ZOV/WBTRCALL.DLL", "library"));
        platform::Machine::reload();
        platform::FlushProfileCache();
    }

    QString home_;
};

TEST_F(SharedHostTest, EightWorkstationsLoseNoNoteAndKeepTheUsageLogValid) {
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto writer = std::make_unique<QProcess>();
        writer->setProcessChannelMode(QProcess::ForwardedChannels);
        writer->start(QStringLiteral(ZOV_NOTES_WRITER), {QString::number(w), QString::number(kNotesEach)});
        ASSERT_TRUE(writer->waitForStarted(5000));
        writers.push_back(std::move(writer));
    }
    for (auto& writer : writers)
        writer->closeWriteChannel();  // all begin together
    for (int w = 0; w < kWriters; ++w) {
        ASSERT_TRUE(writers[size_t(w)]->waitForFinished(kWriterMs)) << "writer " << w << " hangs";
        EXPECT_EQ(writers[size_t(w)]->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writers[size_t(w)]->exitCode(), 0) << "writer " << w;
    }

    // Every note, read back by a ninth workstation.
    platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
    CBtrieveApi api;
    SetBtrieveApi(&api);
    ASSERT_EQ(api.Load(QString(), QString()), 0);
    SetHostDirectory(QStringLiteral("C:\\HOST"));
    {
        AnnotationFile notes;
        ASSERT_TRUE(notes.Open());
        for (int w = 0; w < kWriters; ++w) {
            for (int n = 0; n < kNotesEach; ++n) {
                QByteArray record;
                ASSERT_EQ(notes.Read(notes_writer::Key(w, n), &record), platform::kStatusOk)
                    << "note " << n << " of writer " << w << " is lost";
                EXPECT_EQ(AnnotationText(record), notes_writer::Text(w, n));
            }
        }
    }
    api.Unload();
    SetBtrieveApi(nullptr);

    // The usage log: whole slots, a pointer slot naming the slot after the last record, and no
    // record written twice or over another. A writer gives a record up when the log stays held, so
    // not every record need be there.
    const QByteArray log = testing_support::ReadFile(home_ + "/c/HOST/WATCH.TXT");
    ASSERT_FALSE(log.isEmpty());
    ASSERT_EQ(log.size() % kWatchSlotLength, 0);
    const QByteArray pointer = log.mid(kWatchSlotLength, kWatchSlotLength);
    const int next = pointer.mid(135, 5).toInt();
    const int records = int(log.size() / kWatchSlotLength) - kWatchFirstRecordSlot;
    EXPECT_EQ(next, records + kWatchFirstRecordSlot);
    QSet<QByteArray> titles;
    for (int slot = kWatchFirstRecordSlot; slot < next; ++slot) {
        const QByteArray line = log.mid(qsizetype(slot) * kWatchSlotLength, kWatchSlotLength);
        ASSERT_TRUE(line.endsWith("\r\n")) << "slot " << slot;
        const QList<QByteArray> columns = Columns(line);
        ASSERT_EQ(columns.size(), 10) << "slot " << slot;
        titles.insert(columns[8].trimmed());
    }
    EXPECT_EQ(titles.size(), records);
    EXPECT_GT(records, 0);
}

}  // namespace
