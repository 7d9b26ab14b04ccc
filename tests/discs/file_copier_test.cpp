/*
 * Copies files through CopyFileWithProgress and checks the targets, the gauge and the messages. A
 * CFileCopier carries the progress dialog and the cancel flag from OpenCopyProgress to
 * CloseCopyProgress. The failure cases, a missing folder, a cancel and a write cut short, share
 * one rule: finished pairs stay, and the target being written keeps its old content with no
 * partial file beside it.
 */
#include "data/file_copier.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "data/copy_progress_dlg.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "products_fixture.h"
#include "shared/app_paths.h"
#include "shared/controls.h"

namespace {

using platform::MessageBoxScript;

class FileCopier : public ProductsFixture {
protected:
    void SetUp() override {
        ProductsFixture::SetUp();
        // The copier needs the target folder in place; a copy into the missing NOWHERE folder is
        // the failure case further down.
        QDir().mkpath(Real("OUT"));
        MessageBoxScript::begin();
    }
    void TearDown() override { MessageBoxScript::end(); }

    // A file of `size` bytes whose content depends on its name.
    QByteArray PutSource(const QString& name, int size) {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + name.size()) & 0xFF);
        EXPECT_TRUE(testing_support::WriteFile(Real("SRC/" + name), bytes));
        return bytes;
    }
    QStringList OutNames() const { return QDir(Real("OUT")).entryList(QDir::Files, QDir::Name); }
};

TEST_F(FileCopier, CopiesEveryPairWithItsTimeAndReadOnlyBit) {
    // Three full blocks and a tail of 17 bytes exercise the last partial read, and the empty file
    // the case with nothing to read.
    const QByteArray a = PutSource("A.DAT", 3 * kCopyBlockSize + 17);
    const QByteArray b = PutSource("B.DAT", 0);
    // The DOS date packs the years since 1980, the month and the day: 21 * 512 + 1 * 32 + 1 =
    // 0x2A21. The time holds the hour from bit 11 up, so 12 * 2048 = 0x6000.
    ASSERT_TRUE(platform::SetDosFileTime("C:\\SRC\\A.DAT", 0x2A21, 0x6000));  // 1 Jan 2001, 12:00
    ASSERT_TRUE(platform::SetFileAttributes("C:\\SRC\\B.DAT", platform::kAttrReadOnly));
    ASSERT_TRUE(testing_support::WriteFile(Real("OUT/A.DAT"), "old"));

    CFileCopier copier;
    OpenCopyProgress(copier, false);
    // Empty lists succeed with nothing to do, whereas lists of unequal length, tried at the end of
    // the test, fail without a message.
    EXPECT_TRUE(CopyFileWithProgress(copier, {}, {}));
    EXPECT_TRUE(CopyFileWithProgress(copier, {"C:\\SRC\\A.DAT", "c:\\src\\b.dat"},
                                     {"C:\\OUT\\A.DAT", "C:\\OUT\\B.DAT"}));
    CloseCopyProgress(copier);
    EXPECT_EQ(testing_support::ReadFile(Real("OUT/A.DAT")), a);
    EXPECT_EQ(testing_support::ReadFile(Real("OUT/B.DAT")), b);
    EXPECT_EQ(platform::GetDosFileTime("C:\\OUT\\A.DAT"), std::make_pair(uint16_t(0x2A21), uint16_t(0x6000)));
    EXPECT_EQ(platform::GetFileAttributes("C:\\OUT\\A.DAT").value() & platform::kAttrReadOnly, 0u);
    EXPECT_NE(platform::GetFileAttributes("C:\\OUT\\B.DAT").value() & platform::kAttrReadOnly, 0u);
    EXPECT_EQ(OutNames(), (QStringList{"A.DAT", "B.DAT"}));
    EXPECT_FALSE(CopyFileWithProgress(copier, {"C:\\SRC\\A.DAT"}, {}));
    EXPECT_TRUE(MessageBoxScript::shown().isEmpty());
}

TEST_F(FileCopier, GaugeCountsFilesAndAFailureNamesBothPaths) {
    for (const char* name : {"1.DAT", "2.DAT", "3.DAT"})
        PutSource(name, 100);
    CFileCopier copier;
    OpenCopyProgress(copier, true);
    ASSERT_TRUE(copier.dialog);
    EXPECT_TRUE(copier.dialog->isVisible());
    auto* gauge = qobject_cast<QProgressBar*>(FindControl(copier.dialog.get(), CCopyProgressDlg::kGauge));
    ASSERT_TRUE(gauge);
    QList<int> values;
    // Connected once the dialog is open, so the list holds just the changes made by the copy.
    // After each of three files the share is rounded down: 33, 66, 100.
    QObject::connect(gauge, &QProgressBar::valueChanged, [&values](int value) { values << value; });
    EXPECT_TRUE(CopyFileWithProgress(copier, {"C:\\SRC\\1.DAT", "C:\\SRC\\2.DAT", "C:\\SRC\\3.DAT"},
                                     {"C:\\OUT\\1.DAT", "C:\\OUT\\2.DAT", "C:\\OUT\\3.DAT"}));
    EXPECT_EQ(values, (QList<int>{33, 66, 100}));

    // A destination that cannot be written: error 9 with both paths; the pairs before it stay.
    ASSERT_TRUE(platform::WriteProfileString(GetErrorReportIniPath(), "Verbose", "Verbose", "YES"));
    EXPECT_FALSE(CopyFileWithProgress(copier, {"C:\\SRC\\1.DAT", "C:\\SRC\\2.DAT"},
                                      {"C:\\OUT\\1B.DAT", "C:\\NOWHERE\\2.DAT"}));
    ASSERT_EQ(MessageBoxScript::shown().size(), 1);
    const QString report = MessageBoxScript::shown()[0].text;
    EXPECT_TRUE(report.contains("From: C:\\SRC\\2.DAT To: C:\\NOWHERE\\2.DAT")) << report.toStdString();
    EXPECT_TRUE(report.contains("In module: copyfile")) << report.toStdString();
    EXPECT_TRUE(QFile::exists(Real("OUT/1B.DAT")));
    CloseCopyProgress(copier);
    EXPECT_FALSE(copier.dialog);
}

TEST_F(FileCopier, CancelDuringTheSecondFileKeepsTheFirstAndLeavesNoHalfFile) {
    PutSource("1.DAT", 100);
    // Eight blocks make the second copy long enough for the cancel to arrive while it is under
    // way.
    PutSource("2.DAT", 8 * kCopyBlockSize);
    PutSource("3.DAT", 100);
    ASSERT_TRUE(testing_support::WriteFile(Real("OUT/2.DAT"), "old second"));
    CFileCopier copier;
    OpenCopyProgress(copier, true);
    auto* gauge = qobject_cast<QProgressBar*>(FindControl(copier.dialog.get(), CCopyProgressDlg::kGauge));
    auto* cancel =
        qobject_cast<QPushButton*>(FindControl(copier.dialog.get(), CCopyProgressDlg::kCancelButton));
    ASSERT_TRUE(gauge && cancel);
    // The user presses Cancel once the first file is done.
    QObject::connect(gauge, &QProgressBar::valueChanged, [cancel](int value) {
        // The value 33 means one file of three is done. The zero timer puts the click off until
        // events are next processed, so it lands during the copy of 2.DAT and not inside the
        // gauge's own signal.
        if (value == 33) QTimer::singleShot(0, cancel, &QPushButton::click);
    });
    EXPECT_FALSE(CopyFileWithProgress(copier, {"C:\\SRC\\1.DAT", "C:\\SRC\\2.DAT", "C:\\SRC\\3.DAT"},
                                      {"C:\\OUT\\1.DAT", "C:\\OUT\\2.DAT", "C:\\OUT\\3.DAT"}));
    EXPECT_TRUE(MessageBoxScript::shown().isEmpty());
    // The gauge moves when a file is finished, so the interrupted second one leaves it at 33.
    EXPECT_EQ(gauge->value(), 33);
    EXPECT_EQ(OutNames(), (QStringList{"1.DAT", "2.DAT"}));
    EXPECT_EQ(testing_support::ReadFile(Real("OUT/2.DAT")), "old second");
    // The flag is cleared for the next run.
    EXPECT_TRUE(CopyFileWithProgress(copier, {"C:\\SRC\\3.DAT"}, {"C:\\OUT\\3.DAT"}));
    CloseCopyProgress(copier);
}

// In a child whose files may not grow past a limit, the copy fails half-way with a short write.
TEST_F(FileCopier, AShortWriteHalfWayLeavesTheOldTargetWhole) {
    // The limit falls 100 bytes into the sixth block, so that write is cut short in the middle of
    // a block instead of failing cleanly at its start.
    constexpr rlim_t kFileSizeLimit = 5 * kCopyBlockSize + 100;
    const QByteArray big = PutSource("BIG.DAT", 10 * kCopyBlockSize);
    ASSERT_TRUE(testing_support::WriteFile(Real("OUT/BIG.DAT"), "the old target"));
    // A process that lowers its hard limit cannot normally raise it again, so the limit is set in
    // a child and the test process keeps its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills a process that writes past its file size limit. Ignored, it
        // lets the write return an error that the copier can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kFileSizeLimit, kFileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        CFileCopier copier;
        OpenCopyProgress(copier, false);
        // _exit ends the child at once, without running the test program's exit handlers a second
        // time. Exit code 0 means the copy failed as wanted, 1 that it went through, and 3 that
        // the limit could not be set.
        _exit(CopyFileWithProgress(copier, {"C:\\SRC\\BIG.DAT"}, {"C:\\OUT\\BIG.DAT"}) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the copy should have failed";
    EXPECT_EQ(testing_support::ReadFile(Real("OUT/BIG.DAT")), "the old target");
    EXPECT_EQ(OutNames(), QStringList{"BIG.DAT"});
    // Without the limit the same copy goes through.
    CFileCopier copier;
    // This copier is used without OpenCopyProgress, so a copy does not depend on that call.
    EXPECT_TRUE(CopyFileWithProgress(copier, {"C:\\SRC\\BIG.DAT"}, {"C:\\OUT\\BIG.DAT"}));
    EXPECT_EQ(testing_support::ReadFile(Real("OUT/BIG.DAT")), big);
}

}  // namespace
