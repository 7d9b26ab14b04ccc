// Writes on a file system that runs full: notes, settings, snapshots, working copies of articles and
// the usage log. Each write either goes through whole, or fails with the report that belongs to it
// and leaves what was there before; none leaves a half file behind. The disc is filled to a few
// different amounts of room, so that writes fail at their first byte and part-way through.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "notes_fixture.h"
#include "own_volume.h"
#include "platform/dos_path.h"
#include "platform/ini_document.h"
#include "platform/ini_file.h"
#include "scantool/scan_tool_codes.h"
#include "scantool/scan_tool_snapshot.h"
#include "shared/dos_file.h"
#include "shared/error_report_settings.h"
#include "shared/watch_log.h"

namespace {

// Must still hold everything the tests store on drive C before Fill is called.
constexpr qint64 kVolumeBytes = 2 * 1024 * 1024;
// Room left when the disc is "full": none, part of a page, some pages.
constexpr qint64 kRoomLeft[] = {0, 3000, 12000, 40000};

// Runs the FullDiskChild tests in a child run, where a file system can be mounted, and passes only
// if they do. The child's output is shown when it fails.
TEST(FullDiskTest, WritesThatDoNotFitAreReportedAndKeepWhatWasThere) {
    QByteArray output;
    const own_volume::ChildRun run = own_volume::RunChild(QStringLiteral("FullDiskChild.*"), &output);
    // Without the right to mount there is nothing to test, so this counts as skipped and not as
    // failed.
    if (run == own_volume::ChildRun::kNoNamespace)
        GTEST_SKIP() << "a small file system of the test's own needs root or user namespaces";
    EXPECT_EQ(run, own_volume::ChildRun::kPassed) << output.toStdString();
}

// The notes fixture with drive C on a file system of 2 MB.
class FullDiskChild : public NotesFixture {
protected:
    // The small volume is mounted before the notes fixture sets itself up, so that the files it
    // puts on drive C land on that volume and not in the folder beneath it.
    void SetUp() override {
        if (!own_volume::InChild()) GTEST_SKIP() << "runs in a child run of FullDiskTest";
        drive_ = testing_support::Home() + QStringLiteral("/c");
        ASSERT_TRUE(QDir().mkpath(drive_));
        ASSERT_TRUE(own_volume::MountSmall(drive_, kVolumeBytes));
        mounted_ = true;
        NotesFixture::SetUp();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp skipped or failed. Without a mount the notes
        // fixture was never set up, so there is nothing to take down.
        if (!mounted_) return;
        NotesFixture::TearDown();
        own_volume::Unmount(drive_);
    }

    // Fills the disc until room bytes are left. The box script is begun first, so that the boxes
    // looked at later come from writes on the full disc. ASSERT_TRUE needs a function returning
    // void, here and in MakeRoom.
    void Fill(qint64 room) {
        platform::MessageBoxScript::begin();
        ASSERT_TRUE(own_volume::FillUpTo(Filler(), room));
    }
    // Goes with one Fill before it: removing the filler fails when there is none.
    void MakeRoom() {
        ASSERT_TRUE(QFile::remove(Filler()));
        platform::MessageBoxScript::begin();
    }
    QString Filler() const { return drive_ + QStringLiteral("/FILLER"); }

    // Looks for the text as a part of any box shown, so callers can give just the words that
    // matter.
    static bool Reported(const char* text) { return Boxes().join(u'|').contains(QLatin1String(text)); }
    // Files of a folder whose names say they are unfinished writes.
    QStringList Leftovers(const QString& folder) const {
        // A second dot counts as unfinished too: BIG.INI passes, while a name such as BIG.INI.x1
        // is listed. Hidden files are included, and folders below the one given are not searched.
        QStringList left;
        for (const QString& name : QDir(drive_ + u'/' + folder).entryList(QDir::Files | QDir::Hidden))
            if (name.contains(QLatin1String(".tmp")) || name.contains(QLatin1String(".new-")) ||
                name.count(u'.') > 1)
                left << name;
        return left;
    }

    QString drive_;
    // Set only once the mount has succeeded; TearDown goes by it.
    bool mounted_ = false;
};

TEST_F(FullDiskChild, ANoteThatDoesNotFitIsReportedAndTheNoteBeforeStays) {
    OpenArticle();
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) { Write(dialog, "the note before"); });
    ASSERT_EQ(AnnotationText(Stored(kNoteLine)), "the note before");
    int refused = 0;
    for (const qint64 room : kRoomLeft) {
        Fill(room);
        // The first line was given a note above and the next was not, so the rounds try both
        // replacing a note and adding one.
        for (const uint16_t line : {uint16_t(kNoteLine), uint16_t(kNoteLine + 1)}) {
            const QByteArray before = Stored(line);
            // The room is part of the text, so each round writes something new (3000 bytes free,
            // then 12000 bytes free). With the same text again, a write that silently did nothing
            // could pass for a good one.
            const QString text = QStringLiteral("%1 bytes free ").arg(room) + QString(1100, u'n');
            // Begun again for each line, or the report for the first would be taken as one for the
            // second.
            platform::MessageBoxScript::begin();
            Annotate(line, [&](CAnnotationDlg& dialog) { Write(dialog, text); });
            if (Reported("Writing Annotation file.")) {
                EXPECT_TRUE(Reported("DISK FULL")) << Boxes().join(u'|').toStdString();
                EXPECT_EQ(Stored(line), before) << "line " << line << " with " << room << " bytes free";
                // The icon must agree with what is stored, so a refused note does not appear on
                // the screen as if it had been kept.
                EXPECT_EQ(IconOf(line), AnnotationTypeOf(before));
                ++refused;
            } else {
                EXPECT_EQ(AnnotationText(Stored(line)), text.toLatin1()) << "not reported, not written";
            }
        }
        MakeRoom();
    }
    // Without a single refusal the rounds would have shown nothing about a full disc.
    EXPECT_GT(refused, 0);
    EXPECT_EQ(Leftovers(QStringLiteral("HOST")), QStringList());
    // Once there is room again notes are written as before.
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) { Write(dialog, "the note after"); });
    EXPECT_EQ(AnnotationText(Stored(kNoteLine)), "the note after");
}

TEST_F(FullDiskChild, SettingsThatDoNotFitAreReportedAndEachKeyIsTheOldOrTheNew) {
    const QString path = QStringLiteral("C:\\HOST\\erreport.ini");
    const CErrorReportSettings settings(path);
    // These values are written while there is room: the product info must survive each later save,
    // and FIRST.LOG is the old name a refused save may leave.
    ASSERT_TRUE(settings.WriteProductInfo({QStringLiteral("Workshop"), QStringLiteral("1")}));
    ASSERT_TRUE(settings.WriteLogOptions({false, false, QStringLiteral("FIRST.LOG")}));
    // A larger file beside it, so that a copy of it can fail part-way.
    for (int n = 0; n < 300; ++n)
        ASSERT_TRUE(platform::WriteProfileString(QStringLiteral("C:\\HOST\\BIG.INI"), QStringLiteral("Keys"),
                                                 QStringLiteral("Key%1").arg(n), QString(60, u'v')));
    int refused = 0;
    for (const qint64 room : kRoomLeft) {
        Fill(room);
        const QString name = QStringLiteral("R%1.LOG").arg(room);
        const bool saved = settings.WriteLogOptions({true, true, name});
        // Flushed so that the settings read next come from the file and not from values still held
        // in memory.
        platform::FlushProfileCache();
        ErrorLogOptions options;
        ASSERT_TRUE(settings.ReadLogOptions(options));
        if (saved) {
            EXPECT_TRUE(Boxes().isEmpty());
            EXPECT_EQ(options.logFileName, name);
        } else {
            ++refused;
            EXPECT_TRUE(Reported("Unable to save ini parameters."));
            // A refused save may have stored some of its keys already. The name may thus be this
            // round's, one from an earlier round such as R0.LOG, or still FIRST.LOG, but nothing
            // else.
            EXPECT_TRUE(options.logFileName == name || options.logFileName.startsWith(u'R') ||
                        options.logFileName == QLatin1String("FIRST.LOG"));
        }
        ErrorReportProduct product;
        ASSERT_TRUE(settings.ReadProductInfo(product));
        EXPECT_EQ(product.caption, QStringLiteral("Workshop")) << "a key not written was lost";

        // Read anew each round, since an earlier round may have added its key. The 300 values
        // alone make 18000 characters, more than the 12000 bytes of the third round and fewer than
        // the 40000 of the last.
        const QByteArray big =
            testing_support::ReadFile(platform::IniRealPath(QStringLiteral("C:\\HOST\\BIG.INI")));
        // The key carries the room in its name (Extra0, Extra3000), so a write that succeeds adds
        // a key and never replaces one; the check below counts on exactly one more.
        const bool grown =
            platform::WriteProfileString(QStringLiteral("C:\\HOST\\BIG.INI"), QStringLiteral("Keys"),
                                         QStringLiteral("Extra%1").arg(room), QString(2000, u'x'));
        platform::FlushProfileCache();
        const QByteArray after =
            testing_support::ReadFile(platform::IniRealPath(QStringLiteral("C:\\HOST\\BIG.INI")));
        if (grown)
            EXPECT_EQ(platform::IniDocument::parse(after).keys(QStringLiteral("Keys")).size(),
                      platform::IniDocument::parse(big).keys(QStringLiteral("Keys")).size() + 1);
        else
            EXPECT_EQ(after, big) << "a failed write changed the file";
        refused += grown ? 0 : 1;
        // Looked at while the disc is still full, so an unfinished file cannot be missed because
        // later writes cleared it away. The filler lies in the root of the drive and is not seen
        // here.
        EXPECT_EQ(Leftovers(QStringLiteral("HOST")), QStringList());
        MakeRoom();
    }
    EXPECT_GT(refused, 0);
}

TEST_F(FullDiskChild, ASnapshotThatDoesNotFitFailsAndTheOneBeforeStays) {
    const QString path = drive_ + QStringLiteral("/WORK/EVENT.SNP");
    // Makes a snapshot of four channels with the given number of frames and returns the result of
    // writing it, where 0 is success.
    auto write = [&](int frames, const QByteArray& title) {
        std::unique_ptr<scantool::ScanToolSnapshot> snapshot;
        EXPECT_EQ(scantool::CreateRealTimeBuffer({"RPM", "TPS", "ECT", "MAP"}, frames, snapshot), 0);
        snapshot->title = title;
        return scantool::WriteSnapshotFile(path, *snapshot);
    };
    ASSERT_EQ(write(10, "before"), 0);
    int refused = 0;
    for (const qint64 room : kRoomLeft) {
        Fill(room);
        const QByteArray before = testing_support::ReadFile(path);
        // 2000 frames against the 10 of the snapshot in place, so the new file needs far more room
        // than the old one.
        const int result = write(2000, "after");
        std::unique_ptr<scantool::ScanToolSnapshot> read;
        // The file must be readable after either outcome; only then does the title tell which
        // snapshot it is.
        ASSERT_EQ(scantool::ReadSnapshotFile(path, read), 0) << "with " << room << " bytes free";
        if (result == 0) {
            EXPECT_EQ(read->title, "after");
        } else {
            ++refused;
            EXPECT_EQ(result, scantool::kSnapshotWriteFailed);
            EXPECT_EQ(testing_support::ReadFile(path), before);
        }
        EXPECT_EQ(Leftovers(QStringLiteral("WORK")), QStringList());
        MakeRoom();
        // Puts the small snapshot back. After a write that succeeded the title would otherwise
        // already be "after", and the next success would prove nothing.
        ASSERT_EQ(write(10, "before"), 0);
    }
    EXPECT_GT(refused, 0);
}

TEST_F(FullDiskChild, AnArticleWhoseWorkingCopyDoesNotFitIsReportedAndNotOpened) {
    OpenArticle();  // its working copy is made while there is room
    const QString shown = platform::RealPath(document->WorkingCopyPath());
    PutCompressed("ART1", Lines(3000, "Packed"));
    PutPlain("ART2", Lines(3000, "Plain"));
    int refused = 0;
    for (const qint64 room : kRoomLeft) {
        for (const char* name : {"ART2.A", "ART1.A"}) {
            // Taken before each opening and not once for all, because the opening before may have
            // changed or removed this copy.
            const QByteArray before = testing_support::ReadFile(shown);
            Fill(room);
            CArticleDoc other(QString::fromLatin1(name), Discs());
            if (other.OpenState() == kArticleOpen) {
                EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(u'|').toStdString();
                // A working copy cut short without a report would show here as fewer than 3002
                // lines.
                EXPECT_EQ(other.LineCount(), 3000 + 2);
            } else {
                ++refused;
                EXPECT_TRUE(Reported("Could not copy file(s).")) << Boxes().join(u'|').toStdString();
                // The copy of the article on the screen is the one it had (a compressed article's
                // copy goes to a name of its own, and the copies before it are removed first).
                if (QFileInfo::exists(shown)) {
                    EXPECT_EQ(testing_support::ReadFile(shown), before) << name;
                }
            }
            EXPECT_EQ(Leftovers(QStringLiteral("WORK")), QStringList())
                << name << " with " << room << " bytes free";
            MakeRoom();
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(FullDiskChild, TheUsageLogKeepsItsRecordsWhenTheDiscIsFull) {
    InitWatchLog(QStringLiteral("C:\\HOST\\ZOV.INI"), QStringLiteral("C:\\HOST"));
    const QString path = drive_ + QStringLiteral("/HOST/WATCH.TXT");
    auto record = [](int n) {
        CWatchRecord watch;
        watch.title = QStringLiteral("Title %1").arg(n);
        WriteWatchRecord(kWatchArticleViewed, watch);
    };
    // Counts on through all rounds, so each record has a title of its own: 0 to 2 before the first
    // fill, 3 to 42 in the first round, 43 to 82 in the second.
    int written = 0;
    for (; written < 3; ++written)
        record(written);
    for (const qint64 room : kRoomLeft) {
        Fill(room);
        const QByteArray before = testing_support::ReadFile(path);
        ASSERT_FALSE(before.isEmpty());
        // Some of the 40 may not fit. No report is looked for; what counts is the state of the
        // file afterwards.
        for (int n = 0; n < 40; ++n)
            record(written++);
        const QByteArray after = testing_support::ReadFile(path);
        ASSERT_GE(after.size(), before.size()) << "records were lost with " << room << " bytes free";
        // A record written in part would leave a size that is not a whole number of slots.
        EXPECT_EQ(after.size() % kWatchSlotLength, 0);
        // Every record that was there is still there; new ones follow whole.
        EXPECT_EQ(after.mid(2 * kWatchSlotLength, before.size() - 2 * kWatchSlotLength),
                  before.mid(2 * kWatchSlotLength));
        // The second slot holds a five-character number that must equal the slots in the file:
        // with 10 slots, 0 to 9, it is 10, the slot just past the end. It moves with every record
        // added, which is why the comparison above starts at the third slot.
        const int next = after.mid(kWatchSlotLength + 135, 5).toInt();
        EXPECT_EQ(next, after.size() / kWatchSlotLength);
        MakeRoom();
    }
}

}  // namespace
