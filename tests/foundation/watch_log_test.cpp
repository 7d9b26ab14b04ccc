/*
 * Writes records through WriteWatchRecord and compares the resulting file byte by byte with lines
 * built here. The file is a ring of slots of equal length: slot 0 holds the column names, slot 1 a
 * pointer line with the number of the slot to write next, and the records start at slot 2. The
 * fixture stops the clock at one moment, so that date and time can be compared too. Further tests
 * cover the wrap, damaged pointers, and other processes that hold the log or write to it.
 */
#include "shared/watch_log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QSet>

#include "child_process.h"
#include "drive_fixture.h"
#include "platform/clock.h"
#include "platform/file_handle.h"
#include "platform/ini_file.h"

namespace {

const QString kHost = QStringLiteral("C:\\HOST");
const QString kZovIni = QStringLiteral("C:\\HOST\\ZOV.INI");
const QString kLogPath = QStringLiteral("C:\\HOST\\WATCH.TXT");
const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 7, 9));
constexpr int L = kWatchSlotLength;

// Pads but does not cut: a text wider than its column makes the line longer than a slot, and the
// comparison fails.
QByteArray Field(const QByteArray& text, int width) {
    return '"' + text.leftJustified(width, ' ') + '"';
}

// A record line as the log must hold it, from its ten columns.
QByteArray Line(const QByteArray& type, const QByteArray& fileName, const QByteArray& year,
                const QByteArray& make, const QByteArray& model, const QByteArray& section,
                const QByteArray& title, const QByteArray& caption) {
    return Field(type, 2) + ',' + Field("03/05/24", 8) + ',' + Field("14:07:09", 8) + ',' +
           Field(fileName, 8) + ',' + Field(year, 4) + ',' + Field(make, 24) + ',' + Field(model, 24) + ',' +
           Field(section, 24) + ',' + Field(title, 26) + ',' + Field(caption, 26) + "\r\n";
}

// A pointer line has the layout of a record, with type 99 and the pointer in the title column. The
// title text begins at byte 127 of the slot, which puts the version "05" at 132, a blank at 134
// and the five digits of the next slot at 135.
QByteArray PointerLine(const QByteArray& next) {
    return Line("99", "", "", "", "", "", "WATCH05 " + next, "");
}

// The ten columns of a record slot, blanks kept.
QList<QByteArray> Columns(QByteArray slot) {
    slot.chop(3);       // closing quote and CR LF
    slot.remove(0, 1);  // opening quote
    // Drops the inner quotes first, so that the commas alone part the columns; a comma inside a
    // text would give more than ten.
    return slot.split('"').join().split(',');
}

// Fills the caption and the help file as well, so that a column left blank in the log was left out
// because of the record's type and not for want of a value.
CWatchRecord FullRecord() {
    CWatchRecord r;
    r.year = "1995";
    r.make = "CHEVROLET";
    r.model = "CAMARO";
    r.section = "ENGINE";
    r.title = "SPARK PLUGS";
    r.fileName = "C:\\DATA\\AB12.TXT";
    r.caption = "FIGURE 3";
    r.helpFile = "ZOVHELP.HLP";
    return r;
}

// Gives each test a C: drive with a HOST directory, a stopped clock and a log that does not exist
// yet.
class WatchLogTest : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        QDir().mkpath(cRoot + "/HOST");
        platform::Clock::SetDriven(true);
        platform::Clock::SetNow(kWhen);
        InitWatchLog(kZovIni, kHost);
    }
    void TearDown() override { platform::Clock::SetDriven(false); }

    // The cached profile is flushed after the file is written and before the log is set up again,
    // so that InitWatchLog meets the new count.
    void SetMaxRecords(int maxRecords) {
        Put(cRoot + "/HOST/ZOV.INI", "[Watch]\r\nMaxRecords=" + QByteArray::number(maxRecords) + "\r\n");
        platform::FlushProfileCache();
        InitWatchLog(kZovIni, kHost);
    }
    void Write(int type, CWatchRecord record = FullRecord()) { WriteWatchRecord(type, record); }
    QString LogFile() const { return cRoot + "/HOST/WATCH.TXT"; }
    QByteArray Log() const { return testing_support::ReadFile(LogFile()); }
    // Reads the file anew on each call, so it shows the state after the latest write. A slot past
    // the end comes back empty.
    QByteArray Slot(int n) const { return Log().mid(n * L, L); }
};

TEST_F(WatchLogTest, FirstRecordMakesHeaderPointerAndRecord) {
    EXPECT_FALSE(QFile::exists(LogFile()));
    Write(kWatchArticleViewed);
    const QByteArray log = Log();
    ASSERT_EQ(log.size(), 3 * L);
    EXPECT_EQ(Slot(0), QByteArray("\"WatchType\",\"Date\",\"Time\",\"FileName\",\"Year\",\"Make\",\"Model\","
                                  "\"Section\",\"Title\",\"Caption\"")
                               .leftJustified(L - 2, ' ') +
                           "\r\n");
    // The pointer names the slot after the record just written: 3, not 2.
    EXPECT_EQ(Slot(1), PointerLine("00003"));
    EXPECT_EQ(log.mid(L + 132, 8), "05 00003");
    // The file name column holds the name without directory and extension, and the caption stays
    // blank for this type.
    EXPECT_EQ(Slot(2), Line("00", "AB12", "1995", "CHEVROLET", "CAMARO", "ENGINE", "SPARK PLUGS", ""));
}

TEST_F(WatchLogTest, RecordsCircleThroughSlotsTwoToMaxRecords) {
    // MaxRecords is the number of the last slot, not a count: with 4 the ring has the three slots
    // 2, 3 and 4.
    SetMaxRecords(4);
    const struct {
        int slot;
        QByteArray pointer;
    } steps[] = {{2, "00003"}, {3, "00004"}, {4, "00002"}, {2, "00003"}, {3, "00004"}};
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(n);
        CWatchRecord record = FullRecord();
        record.title = "TITLE " + QString::number(++n);
        Write(kWatchFigureViewed, record);
        EXPECT_EQ(Columns(Slot(step.slot))[8].trimmed(), "TITLE " + QByteArray::number(n));
        EXPECT_EQ(Slot(1), PointerLine(step.pointer));
    }
    // Five writes leave five slots in the file. Slots 2 and 3 now hold titles 4 and 5, while slot
    // 4 still has title 3.
    EXPECT_EQ(Log().size(), 5 * L);
    EXPECT_EQ(Columns(Slot(4))[8].trimmed(), "TITLE 3");
}

TEST_F(WatchLogTest, LastSlotOfTheDefaultRingLiesAtItsOffsetAndWraps) {
    Write(kWatchArticleViewed);
    QByteArray log = Log();
    // Moves the pointer to the last slot of the default ring instead of writing thousands of
    // records. A slot has 185 bytes, so slot 3400 starts at 3400 * 185 = 629000, and the pointer
    // after it goes back to 2.
    log.replace(L + 135, 5, "03400");
    Put(LogFile(), log);
    Write(kWatchArticleViewed);
    log = Log();
    ASSERT_EQ(log.size(), 629000 + L);
    EXPECT_EQ(log.mid(629000, 4), "\"00\"");
    EXPECT_EQ(Slot(1), PointerLine("00002"));
}

TEST_F(WatchLogTest, EachTypeKeepsOnlyItsColumns) {
    // Columns: type, date, time, file name, year, make, model, section, title, caption.
    const struct {
        int type;
        QList<QByteArray> kept;  // trimmed columns 3 to 9
    } cases[] = {
        {0, {"AB12", "1995", "CHEVROLET", "CAMARO", "ENGINE", "SPARK PLUGS", ""}},
        {1, {"AB12", "1995", "CHEVROLET", "CAMARO", "ENGINE", "SPARK PLUGS", "FIGURE 3"}},
        {2, {"", "", "", "", "", "", "FIGURE 3"}},
        {5, {"", "1995", "CHEVROLET", "CAMARO", "ENGINE", "", "ZOVHELP.HLP"}},
        {6, {"", "", "", "", "", "", "ZOVHELP.HLP"}},
        {10, {"", "", "", "", "", "", ""}},
        {13, {"AB12", "1995", "CHEVROLET", "CAMARO", "ENGINE", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new file for each type brings its record to slot 2 again.
        QFile::remove(LogFile());
        Write(c.type);
        const QList<QByteArray> columns = Columns(Slot(2));
        ASSERT_EQ(columns.size(), 10);
        EXPECT_EQ(columns[0], QByteArray::number(c.type).rightJustified(2, '0'));
        QList<QByteArray> kept;
        for (int i = 3; i < 10; ++i)
            kept << columns[i].trimmed();
        EXPECT_EQ(kept, c.kept);
    }
    // Type 12 writes nothing; neither does a type that does not fit its two digits.
    for (int type : {int{kWatchNothing}, -1, 100}) {
        QFile::remove(LogFile());
        Write(type);
        EXPECT_FALSE(QFile::exists(LogFile())) << type;
    }
}

TEST_F(WatchLogTest, LongFileNameIsCutSoTheSlotsKeepTheirLength) {
    CWatchRecord record = FullRecord();
    // The dot in the directory name must not be taken for the start of the extension. Of
    // VERYLONGNAME the first 8 characters fit the column.
    record.fileName = "C:\\DATA.DIR\\VERYLONGNAME.TXT";
    // A line break kept in the title would split the record over two lines; a blank takes its
    // place.
    record.title = QStringLiteral("LINE ONE\nLINE TWO");
    Write(kWatchFigureViewed, record);
    // The second record shows that the one before it kept its length and the pointer still leads
    // to the right offset.
    Write(kWatchFigureViewed);
    ASSERT_EQ(Log().size(), 4 * L);
    EXPECT_EQ(Columns(Slot(2))[3], "VERYLONG");
    EXPECT_EQ(Columns(Slot(2))[8].trimmed(), "LINE ONE LINE TWO");
    EXPECT_EQ(Slot(1), PointerLine("00004"));
    EXPECT_EQ(Columns(Slot(3))[3], "AB12    ");
}

TEST_F(WatchLogTest, ForeignOrDamagedPointerDeletesTheFileAndTheNextRecordStartsAnew) {
    Write(kWatchArticleViewed);
    const QByteArray good = Log();
    // Overwrites as many bytes as it is given, so the copy keeps its size and just the patched
    // part is wrong.
    auto patched = [&good](int offset, const QByteArray& bytes) {
        QByteArray log = good;
        log.replace(offset, bytes.size(), bytes);
        return log;
    };
    // Slots 0 and 1 belong to the header and the pointer, so neither can be the next one. The
    // foreign text has 600 bytes, more than two slots, and so can't be told by its length.
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"version 04", patched(L + 132, "04")},         {"no blank after the version", patched(L + 134, "0")},
        {"next slot 1", patched(L + 135, "00001")},     {"next slot 0", patched(L + 135, "00000")},
        {"no digits", patched(L + 135, "ABCDE")},       {"not a pointer line", patched(L, "\"01\"")},
        {"shorter than two slots", good.left(L + 100)}, {"someone else's text", QByteArray(600, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put(LogFile(), c.file);
        // This write deletes the file and its own record is lost. The one after it starts a new
        // log, equal to the first because the clock stands still.
        Write(kWatchArticleViewed);
        EXPECT_FALSE(QFile::exists(LogFile()));
        Write(kWatchArticleViewed);
        EXPECT_EQ(Log(), good);
    }
}

TEST_F(WatchLogTest, EmptyFileIsTakenAsANewLog) {
    // No bytes at all count as a new log, unlike a file that is merely shorter than two slots,
    // which is deleted.
    Put(LogFile(), "");
    Write(kWatchArticleViewed);
    EXPECT_EQ(Log().size(), 3 * L);
    EXPECT_EQ(Slot(1), PointerLine("00003"));
}

TEST_F(WatchLogTest, LogHeldByAnotherProcessIsLeftAlone) {
    Write(kWatchArticleViewed);
    const QByteArray before = Log();
    {
        // The holder lives in another process and keeps the log open for itself alone until the
        // end of this scope.
        child_process::Holder holder;
        ASSERT_TRUE(holder.start(
            {"open", QString::number(platform::OF_READWRITE | platform::OF_SHARE_EXCLUSIVE), kLogPath}));
        Write(kWatchArticleViewed);
        EXPECT_EQ(Log(), before);
    }
    Write(kWatchArticleViewed);
    // Two records, not three: the one refused while the log was held is not written later.
    EXPECT_EQ(Log().size(), 4 * L);
    EXPECT_EQ(Slot(1), PointerLine("00004"));
}

TEST_F(WatchLogTest, SeveralProcessesAppendingKeepAValidLog) {
    platform::Clock::SetDriven(false);  // real waits between retries
    constexpr int kWriters = 4;
    constexpr int kRecordsEach = 25;
    // The pipe is the starting signal. The children wait in read until every copy of its write end
    // is closed, so each child closes its own and the parent closes the last one after the forks.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    QList<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit, so that it does not run on into the rest of the test
        // program.
        if (pid == 0) {
            ::close(start[1]);
            char byte;
            while (::read(start[0], &byte, 1) > 0) {
            }
            for (int r = 0; r < kRecordsEach; ++r) {
                CWatchRecord record;
                record.title = QStringLiteral("W%1 R%2").arg(w).arg(r);
                WriteWatchRecord(kWatchFigureViewed, record);
            }
            ::_exit(0);
        }
        children << pid;
    }
    ::close(start[0]);
    ::close(start[1]);  // all start together
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const QByteArray log = Log();
    ASSERT_EQ(log.size() % L, 0);
    const QByteArray pointer = Slot(1);
    ASSERT_EQ(pointer.left(4), "\"99\"");
    ASSERT_EQ(pointer.mid(132, 3), "05 ");
    const int next = pointer.mid(135, 5).toInt();
    const int records = log.size() / L - 2;
    // Holds as long as the ring has not wrapped: at most 4 * 25 = 100 records are written, far
    // fewer than the default ring takes.
    EXPECT_EQ(next, records + 2);
    // Each writer and round has its own title, so as many different titles as slots means that no
    // record stands twice.
    QSet<QByteArray> titles;
    for (int slot = 2; slot < next; ++slot) {
        const QList<QByteArray> columns = Columns(Slot(slot));
        ASSERT_EQ(columns.size(), 10) << slot;
        EXPECT_EQ(columns[0], "01");
        titles.insert(columns[8].trimmed());
    }
    EXPECT_EQ(titles.size(), records);  // no record written twice or over another
    // A writer gives a record up when the log stays held through its retries, which a loaded
    // machine makes more likely: how many get through is not fixed.
    EXPECT_GT(records, 0);
}

}  // namespace
