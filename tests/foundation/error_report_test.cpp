/*
 * Checks how errors become message boxes and log entries, which texts and resource ids belong to a
 * source and number, and how the settings in erreport.ini are read and written. Most tests write
 * an ini with Settings, report an error, then compare the boxes recorded by MessageBoxScript and
 * the bytes of the log with text built by FullText. The clock is driven, so the date in the
 * reports is fixed. Fake shell and title window objects record what is done to the main window
 * around a box. The host directory, message script, clock and window links are global, so SetUp
 * and TearDown must set and reset them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QWidget>

#include "drive_fixture.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/sound_errors.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/error_report_settings.h"
#include "shared/error_reporter.h"
#include "shared/shell_link.h"

using namespace platform;

namespace {

const QByteArray kRule = QByteArray(33, '-');

// A fresh host folder with an erreport.ini, a scripted message box and a clock standing on
// Monday, 5 January 1998.
class ErrorReportTest : public DriveFixture {
protected:
    void SetUp() override {
        // The drives have to exist first: the base class empties C and reloads the machine, and
        // the host folder is then made inside it. SetCurrentDirectory would fail on a folder not
        // yet there.
        DriveFixture::SetUp();
        SetHostDirectory(QStringLiteral("C:\\HOST"));
        QDir().mkpath(cRoot + QStringLiteral("/host"));
        ASSERT_TRUE(SetCurrentDirectory(QStringLiteral("C:\\HOST")));
        // Each test starts with no erreport.ini, and the flush keeps values cached from an earlier
        // test from standing in for it.
        FlushProfileCache();
        MessageBoxScript::begin();
        Clock::SetDriven(true);
        Clock::SetNow(QDateTime(QDate(1998, 1, 5), QTime(10, 30)));
    }
    void TearDown() override {
        Clock::SetDriven(false);
        MessageBoxScript::end();
        // The fakes are local to a test body and already destroyed when TearDown runs, so the
        // global links must not keep pointing at them.
        SetShell(nullptr);
        SetTitleWindow(nullptr);
    }

    // Writes the whole ini as raw bytes, past the profile functions, and so has to flush their
    // cache afterwards. The first two arguments go in as given, which lets tests try spellings
    // such as "yes" or "TRUE".
    void Settings(const char* verbose, const char* logToFile, const char* logFile = "ERRORS.LOG") {
        Put(cRoot + QStringLiteral("/host/erreport.ini"),
            QByteArray("[PRODUCT]\r\nCaption=Repair Reference\r\n[Verbose]\r\nVerbose=") + verbose +
                "\r\n[LogFile]\r\nLogToFile=" + logToFile + "\r\nLogFile=" + logFile + "\r\n");
        FlushProfileCache();
    }
    // Reads the log at the default name used by Settings. The tests take an empty result to mean
    // that nothing was logged.
    QByteArray Log() const { return testing_support::ReadFile(cRoot + QStringLiteral("/host/ERRORS.LOG")); }
    // Texts in the order the boxes were shown since the last MessageBoxScript::begin.
    QStringList Boxes() const {
        QStringList texts;
        for (const MessageBoxRecord& box : MessageBoxScript::shown())
            texts << box.text;
        return texts;
    }

    // The full text of the reports below, as the log holds it.
    static QByteArray FullText(const char* errorText, const char* message, uint32_t number,
                               const char* source, int line) {
        // The number is printed as signed: 4294967295 would appear as -1. Lines end in CR LF as in
        // the log, so a test that compares with a box has to turn them into plain line feeds
        // first.
        return QByteArray("The following error has occurred:\r\n\r\n") + errorText + "\r\n" + message +
               "\r\n\r\nError number: " + QByteArray::number(int32_t(number)) +
               "\r\nError source: " + source +
               "\r\nMonday, January 5, 1998\r\n\r\nLine: " + QByteArray::number(line) +
               "\r\nIn module: vehicle.cpp\r\nReleased on: Jan  1 1998 08:00:00\r\n";
    }
};

// A fixed build stamp handed to the reports, so the "Released on" line doesn't change with each
// build.
constexpr const char* kStamp = "Jan  1 1998 08:00:00";

}  // namespace

TEST_F(ErrorReportTest, BriefReportHasNoHeadingAndNeverLogs) {
    // Verbose and LogToFile are both on, which shows that the brief form heeds neither of them.
    Settings("YES", "YES");
    ReportErrorBrief(73, kSourceProgram, QString(), 0, "", "");
    // Number 0 of this source has a text of its own. The message follows the error text after a
    // line feed, so an empty message, as in the call before, leaves the text ending in one.
    ReportErrorBrief(0, kSourceProgram, QStringLiteral("detail"), 0, "", "");
    EXPECT_EQ(Boxes(), QStringList({"Maintenance information does not exist for this selected vehicle.\n",
                                    "Errors specific to this program.\ndetail"}));
    const MessageBoxRecord box = MessageBoxScript::shown().front();
    EXPECT_EQ(box.caption, QStringLiteral("Repair Reference"));
    EXPECT_EQ(box.flags, unsigned(MB_OK));
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(ErrorReportTest, VerboseAndLogSettingsChooseWhatIsShownAndLogged) {
    const QByteArray full = FullText("FILE NOT FOUND", "VEHICLE.DAT", 12, "Database", 42);
    // The brief text stops after the message: number, source, date and line belong to the full
    // form.
    const QString brief = QStringLiteral("The following error has occurred:\n\nFILE NOT FOUND\nVEHICLE.DAT");
    const struct {
        const char* verbose;
        const char* logToFile;
        bool showsFull;
        bool logs;
    } cases[] = {
        {"NO", "NO", false, false}, {"NO", "YES", false, true},  {"yes", "Yes", true, true},
        {"YES", "NO", true, false}, {"TRUE", "1", false, false},  // only YES counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verbose) + "/" + c.logToFile);
        // Log entries are appended, so the log of the case before has to go or it would be counted
        // again.
        QFile::remove(cRoot + QStringLiteral("/host/ERRORS.LOG"));
        // Starts a new record of boxes; without it the second case would find two boxes where one
        // is expected.
        MessageBoxScript::begin();
        Settings(c.verbose, c.logToFile);
        ReportError(12, kSourceDatabase, QStringLiteral("VEHICLE.DAT"), 42, "vehicle.cpp", kStamp);
        ASSERT_EQ(Boxes().size(), 1);
        // The box shows the same full text as the log but with LF line ends. Verbose decides the
        // box alone: with NO and YES the box is brief while the log still gets the full text.
        EXPECT_EQ(Boxes().front(), c.showsFull ? QString::fromLatin1(full).replace("\r\n", "\n") : brief);
        EXPECT_EQ(Log(), c.logs ? "\r\n\r\n" + kRule + "\r\n" + full : QByteArray());
    }
}

TEST_F(ErrorReportTest, LogErrorLogsWithoutBoxWhateverLogToFileSays) {
    // LogToFile is NO here and both entries are still written, because LogError doesn't ask that
    // setting. Two calls also show that the second entry is appended after the first.
    Settings("YES", "NO");
    LogError(7219, kSourceIndex, QStringLiteral("first"), 10, "vehicle.cpp", kStamp);
    LogError(3, kSourceProgram, QStringLiteral("second"), 20, "vehicle.cpp", kStamp);
    EXPECT_TRUE(MessageBoxScript::shown().isEmpty());
    // Each entry: CR LF, CR LF, 33 hyphens, CR LF, the full text.
    EXPECT_EQ(Log(), "\r\n\r\n" + kRule + "\r\n" +
                         FullText("Unable to open VEHICLE.DAT.", "first", 7219, "Index", 10) + "\r\n\r\n" +
                         kRule + "\r\n" +
                         FullText("Could not get TSB categories.", "second", 3, "Program Local", 20));
}

TEST_F(ErrorReportTest, MissingSettingsOrLogGiveDefaultsAndSilence) {
    // No ini exists yet, as Settings hasn't been called: the caption is empty and the brief form
    // is used.
    ReportError(1, kSourceDatabase, QString(), 0, "", "");
    ASSERT_EQ(MessageBoxScript::shown().size(), 1);
    EXPECT_EQ(MessageBoxScript::shown().front().caption, QString());
    EXPECT_EQ(Boxes().front(), QStringLiteral("The following error has occurred:\n\nINVALID OPERATION\n"));

    // A log that cannot be opened (a directory, a missing folder, no name) is not reported.
    for (const char* name : {"C:\\HOST", "C:\\NOWHERE\\ERR.LOG", ""}) {
        Settings("NO", "YES", name);
        LogError(1, kSourceDatabase, QString(), 0, "", "");
        ReportError(1, kSourceDatabase, QString(), 0, "", "");
    }
    // One box from the first report and one from ReportError for each of the three names make 4.
    // LogError adds none, and neither does the failure to open the log.
    EXPECT_EQ(MessageBoxScript::shown().size(), 4);
}

TEST_F(ErrorReportTest, TextsOfEachSourceAndTheUnknownForms) {
    Settings("NO", "NO");
    // The unknown form names the source and repeats the number as unsigned, unlike the signed
    // number in the full report. Index numbers count from 7000, so a bare 15 is unknown there
    // while 7015 has a text.
    const struct {
        uint16_t source;
        uint32_t number;
        const char* shown;
    } cases[] = {
        {kSourceDatabase, 9, "END-OF-FILE"},
        {kSourceDatabase, 33, "Unknown Database error number 33"},
        {kSourceDatabase, 0, "Unknown Database error number 0"},
        {kSourceIndex, 7000, "Index errors."},
        {kSourceIndex, 7015, "Not enough memory."},
        {kSourceIndex, 7219, "Unable to open VEHICLE.DAT."},
        {kSourceIndex, 7300, "Unknown Index error number 7300"},
        {kSourceIndex, 15, "Unknown Index error number 15"},
        {kSourceMci, kSoundFileNotFound, "The sound file cannot be found."},
        {kSourceMci, 9999, "Unknown MCI error number 9999"},
        {kSourceTarnex, 1, "Unknown TARNEX DLL error number 1"},
        {kSourceOle, 14, "OLE interface error."},
        // Numbers past a source's run do not wrap into the next source's texts.
        {kSourceDatabase, 300, "Unknown Database error number 300"},
        {13, 4294967295u, "Unknown OLE error number 4294967295"},
        {20, 5, "Unknown Unknown error number 5"},
    };
    for (const auto& c : cases) {
        // The record is restarted for each case, so front() is the box of this case.
        MessageBoxScript::begin();
        ReportErrorBrief(c.number, c.source, QString(), 0, "", "");
        ASSERT_EQ(Boxes().size(), 1);
        EXPECT_EQ(Boxes().front(), QString::fromLatin1(c.shown) + u'\n') << c.source << "/" << c.number;
    }

    MessageBoxScript::begin();
    // Source 20 has no name. This call shows no box, so the front box checked below comes from
    // ReportError.
    LogError(5, 20, QString(), 0, "vehicle.cpp", kStamp);
    Settings("YES", "NO");
    // With -1 the number line reads "-1", and the error text is a bare "Unknown" in place of the
    // longer form with source and number.
    ReportError(uint32_t(-1), 20, QStringLiteral("m"), 0, "vehicle.cpp", kStamp);
    EXPECT_TRUE(
        Boxes().front().startsWith("The following error has occurred:\n\nUnknown\nm\n\nError number: -1\n"
                                   "Error source: Unknown\n"));
}

// The id is 22000 plus 300 for each source step plus the number, with 7000 taken off index numbers
// first. Source 3, number 73 gives 22000 + 900 + 73 = 22973; source 6, number 7015 gives 22000 +
// 1800 + 15 = 23815.
TEST(ErrorTextIds, FollowTheRuleAndInvert) {
    const struct {
        uint16_t source;
        uint32_t number;
        uint16_t id;
    } cases[] = {
        {3, 73, 22973}, {6, 7015, 23815}, {6, 7000, 23800}, {6, 7219, 24019},
        {0, 9, 22009},  {13, 14, 25914},  {20, 5, 28005},   {7, 40000, uint16_t(22000 + 2100 + 40000)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorTextResourceId(c.source, c.number), c.id) << c.source << "/" << c.number;
        // A source has room for 300 numbers, so a larger one, such as 40000, lands in another
        // source's range and can't be turned back. Index numbers can, because their offset within
        // the range stays below 300.
        if (c.number < 300 || c.source == kSourceIndex) {
            EXPECT_EQ(ErrorNumberFromId(c.id, c.source), c.number) << c.source << "/" << c.number;
        }
    }
}

TEST(ErrorReporterDate, IsEnglishWhateverTheLocale) {
    // A default-built QLocale copies the current default, which is put back at the end so that
    // other tests don't run in German.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(CErrorReporter::FormatDate(QDate(2024, 3, 9)), QStringLiteral("Saturday, March 9, 2024"));
    EXPECT_EQ(CErrorReporter::FormatDate(QDate(1999, 12, 31)), QStringLiteral("Friday, December 31, 1999"));
    QLocale::setDefault(saved);
}

namespace {

// Writes the tool bar and popup calls down in order, so a test can compare the whole sequence. The
// fields frame and created let it play a shell whose frame is missing or still being built.
struct FakeShell : ShellLink {
    QWidget* frame = nullptr;
    bool created = true;
    QStringList calls;
    QWidget* FrameWindow() override { return frame; }
    bool IsCreated() const override { return created; }
    void EnableToolbar(int mode) override { calls << QStringLiteral("toolbar %1").arg(mode); }
    void ShowOwnedPopups(bool show) override { calls << QStringLiteral("popups %1").arg(show); }
    void PostFrameCommand(unsigned) override {}
    void SetHelpContext(uint32_t) override {}
    void ShowHelp() override {}
};

// Counts closings, so a test can tell one close per report from none or several.
struct FakeTitle : TitleWindowLink {
    int closed = 0;
    void CloseTitleWindow() override { ++closed; }
};

}  // namespace

TEST_F(ErrorReportTest, FrameToolBarAndPopupsAreHeldAroundBoxesOnly) {
    QWidget window;
    FakeShell shell;
    shell.frame = &window;
    FakeTitle title;
    SetShell(&shell);
    SetTitleWindow(&title);

    ReportErrorBrief(1, kSourceProgram, QString(), 0, "", "");
    // The calls undo each other in reverse order: the tool bar is switched off first and the
    // popups hidden, then after the box the popups return before the tool bar.
    EXPECT_EQ(shell.calls, QStringList({"toolbar 0", "popups 0", "popups 1", "toolbar 2"}));
    shell.calls.clear();
    ReportError(1, kSourceProgram, QString(), 0, "", "");
    EXPECT_EQ(shell.calls.size(), 4);
    shell.calls.clear();
    // No box is shown for a log entry, so there is nothing to hold the frame for.
    LogError(1, kSourceProgram, QString(), 0, "", "");
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_EQ(title.closed, 0);

    // While the frame is still being built, and before there is one, the report is not the frame's:
    // the title window is closed first and the frame's tool bar is left alone.
    shell.created = false;
    ReportError(1, kSourceProgram, QString(), 0, "", "");
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_EQ(title.closed, 1);
    shell.created = true;
    shell.frame = nullptr;
    ReportErrorBrief(1, kSourceProgram, QString(), 0, "", "");
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_EQ(title.closed, 2);
    // Two boxes with the frame in place and two without it; the LogError call in between adds
    // none.
    EXPECT_EQ(MessageBoxScript::shown().size(), 4);
}

TEST_F(ErrorReportTest, SettingsReadWriteAndReportUnsavedValues) {
    const QString ini = GetErrorReportIniPath();
    auto settings = CreateErrorReportSettings(ini);
    ASSERT_NE(settings, nullptr);
    // The fields start with values that differ from the defaults, so the checks below show that a
    // read from a missing ini really overwrites them.
    ErrorLogOptions options{true, false, QStringLiteral("x")};
    ErrorReportProduct product;
    ASSERT_TRUE(settings->ReadLogOptions(options));
    EXPECT_FALSE(options.verbose);
    EXPECT_TRUE(options.logFileName.isEmpty());
    ASSERT_TRUE(settings->ReadProductInfo(product));
    EXPECT_EQ(product.caption, QString());
    // With no ini the version falls back to this text. After SetErrorReportProduct has been given
    // an empty version, it reads back empty and the fallback no longer appears.
    EXPECT_EQ(product.version, QStringLiteral("Error Reporting Mechanism"));

    EXPECT_TRUE(settings->WriteLogOptions({true, true, QStringLiteral("ERR.LOG")}));
    EXPECT_TRUE(SetErrorReportProduct(ini, QStringLiteral("Repair Reference"), QString()));
    const QByteArray written = testing_support::ReadFile(cRoot + QStringLiteral("/host/erreport.ini"));
    for (const char* line : {"Verbose=YES", "LogToFile=YES", "LogFile=ERR.LOG", "Caption=Repair Reference"})
        EXPECT_TRUE(written.contains(line)) << line;
    ASSERT_TRUE(settings->ReadLogOptions(options));
    EXPECT_TRUE(options.verbose && options.logToFile);
    EXPECT_EQ(options.logFileName, QStringLiteral("ERR.LOG"));
    ASSERT_TRUE(settings->ReadProductInfo(product));
    EXPECT_EQ(product.version, QString());
    EXPECT_TRUE(MessageBoxScript::shown().isEmpty());

    // Values are cut to what the old 128-character buffers held.
    Settings("NO", "NO", QByteArray(200, 'L').constData());
    settings->ReadLogOptions(options);
    // One of the 128 places went to the closing null, so a name of 200 letters keeps its first
    // 127.
    EXPECT_EQ(options.logFileName.size(), 127);

    // A file that cannot be written: one box, false.
    QFile::setPermissions(cRoot + QStringLiteral("/host/erreport.ini"), QFile::ReadOwner);
    EXPECT_FALSE(settings->WriteLogOptions({false, false, QString()}));
    EXPECT_FALSE(SetErrorReportProduct(ini, QStringLiteral("c"), QString()));
    // Write access comes back before the assertion below, which could leave the test early.
    QFile::setPermissions(cRoot + QStringLiteral("/host/erreport.ini"), QFile::ReadOwner | QFile::WriteOwner);
    // One box for each of the two refused writes. Reading and the earlier successful writes showed
    // none.
    ASSERT_EQ(MessageBoxScript::shown().size(), 2);
    for (const MessageBoxRecord& box : MessageBoxScript::shown()) {
        EXPECT_EQ(box.text, QStringLiteral("Unable to save ini parameters."));
        EXPECT_EQ(box.caption, QStringLiteral("Error Reporting Mechanism"));
        EXPECT_EQ(box.flags, unsigned(MB_OK));
    }
}
