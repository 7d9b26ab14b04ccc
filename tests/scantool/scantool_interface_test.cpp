/*
 * Drives the connection object against a simulated tool and checks the state that each success or
 * failure leaves behind. A test connects first, then fetches a list, and then selects sensors or
 * downloads a snapshot from it. Failures are read from the object's state and from the recorded
 * report boxes. In the file tests chosenFile stands for the user's answer to the file dialog. The
 * last test rounds trace ranges without any connection.
 */
#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "scantool/scan_tool_codes.h"
#include "scantool_fixture.h"
#include "shared/app_paths.h"

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

using namespace scantool;
using scantoolsim::ScanToolSimulator;

namespace {

class ScantoolInterfaceTest : public ScantoolFixture {};

// A snapshot of three sensors, frames -2 to 2: an integer, a real and a text value per frame.
ScanToolSnapshot SmallSnapshot() {
    // The trace test counts on these values: the first sensor runs from 600 at frame -2 to 1000 at
    // frame 2, the second stays at 13.5, and the third changes from CLOSED to OPEN at frame 0.
    ScanToolSnapshot s;
    s.firstFrame = -2;
    s.lastFrame = 2;
    s.title = "EVENT";
    s.number = 4;
    s.sensorNames = {"ENGINE RPM", "BATTERY VOLTAGE", "CLOSED LOOP"};
    for (int frame = -2; frame <= 2; ++frame) {
        SensorFrame values(3);
        ParseSensorValue(QByteArray::number(800 + 100 * frame), values[0]);
        ParseSensorValue("13.5 \xFFV", values[1]);
        ParseSensorValue(frame < 0 ? "CLOSED" : "OPEN", values[2]);
        s.frames.push_back(values);
    }
    return s;
}

}  // namespace

TEST_F(ScantoolInterfaceTest, RealTimeFillsTheBufferUntilTheLinkIsLostOnce) {
    startRealTime();
    // The buffer fills from its end: the first valid frame starts at 49 and moves down by one with
    // each read, so three reads give 46.
    EXPECT_EQ(link.GetFirstValidFrame(), 49);
    EXPECT_EQ(link.CurrentFrame(), 49);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(link.ReadNextFrame(), kOk);
    EXPECT_EQ(link.GetFirstValidFrame(), 46);
    EXPECT_FALSE(link.FormatSensorValue(0).isEmpty());
    ASSERT_TRUE(link.Trace(0));
    EXPECT_GT(link.Trace(0)->value(49), 0);
    EXPECT_TRUE(reports().isEmpty());

    tool.setSilent(true);
    // A single unanswered read ends the run: the frames are dropped and the object asks for a
    // resync.
    EXPECT_EQ(link.ReadNextFrame(), kNoResponse);
    EXPECT_FALSE(link.IsRealTime());
    EXPECT_FALSE(link.HasFrames());
    EXPECT_TRUE(link.NeedsResync());
}

TEST_F(ScantoolInterfaceTest, FailedSelectionIsReportedAndRealTimeDoesNotStart) {
    ASSERT_TRUE(link.Connect());
    ASSERT_EQ(link.FetchSensorList(), 0);
    QList<QByteArray> names = link.GetToolSensorNames().mid(0, 8);
    // Seven names come from the tool's own list and one does not; that one is enough to fail the
    // whole selection, and real time then refuses to start.
    names[3] = "NO SUCH SENSOR";
    EXPECT_EQ(link.SendSensorSelection(names), kSensorNotOnScreen);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_FALSE(link.HasFrames());
    EXPECT_FALSE(link.StartRealTime());
    EXPECT_FALSE(link.IsRealTime());
}

TEST_F(ScantoolInterfaceTest, ReconnectLetsGoOfTheOldPortFirst) {
    ASSERT_TRUE(link.Connect());
    // The stored port is asked for again at the second Connect, so the change takes effect without
    // a new object.
    storedPort = 2;
    ASSERT_TRUE(link.Connect());
    // Closing 1 must come before opening 2, or both lines would be held at once. The log has no
    // "close 2" because the object still holds that line.
    EXPECT_EQ(lineLog, (QStringList{"open 1", "close 1", "open 2"}));
}

TEST_F(ScantoolInterfaceTest, SilentToolAtConnectIsReportedAndLeftUnconnected) {
    tool.setSilent(true);
    EXPECT_FALSE(link.Connect());
    EXPECT_FALSE(link.IsConnected());
    EXPECT_TRUE(link.NeedsResync());
    ASSERT_EQ(reports().size(), 1);
    EXPECT_TRUE(reports()[0].contains("No response from the scantool"));
}

TEST_F(ScantoolInterfaceTest, DownloadHoldsTheSnapshotAndALostLinkIsReported) {
    ASSERT_TRUE(link.Connect());
    const QList<QByteArray>* list = link.FetchSnapshotList();
    ASSERT_TRUE(list);
    ASSERT_EQ(link.GetSnapshotListCount(), 3);
    // An empty progress callback is allowed. Entry 2 is the third in the list, "3 STALL", and
    // viewing starts at its first frame, -2.
    EXPECT_EQ(link.DownloadSnapshot({}, list->at(2)), kOk);
    EXPECT_EQ(link.GetFirstFrame(), -2);
    EXPECT_EQ(link.GetLastFrame(), 2);
    EXPECT_EQ(link.CurrentFrame(), -2);
    EXPECT_EQ(link.GetSnapshotName(), "3 STALL");
    EXPECT_EQ(link.GetSnapshotHeaderText(), "STALL AT STOP");

    ASSERT_TRUE(link.FetchSnapshotList());
    int code = link.DownloadSnapshot(
        [this](int, int, int index, int) {
            // The tool falls silent in the middle of the download, when some frames have already
            // arrived. Neither those nor the snapshot held before are kept.
            if (index == 5) tool.setSilent(true);
        },
        ScanToolSimulator::SnapshotNames()[1]);
    EXPECT_EQ(code, kNoResponse);
    EXPECT_FALSE(link.HasFrames());
    EXPECT_EQ(link.GetSnapshotName(), CScantoolInterface::kNoSnapshot);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_TRUE(reports()[0].contains("ScanTool Error: No response"));
}

TEST_F(ScantoolInterfaceTest, SavingMakesTheDirectoryAndAFailedSaveKeepsTheOldFile) {
    SetWorkstationDirectory(QStringLiteral("C:\\WS"));
    // Just the workstation directory is made here; the SNAPSHOT directory below it is left for the
    // save to create.
    ASSERT_TRUE(QDir().mkpath(platform::RealPath("C:\\WS")));
    ASSERT_TRUE(link.Connect());
    ASSERT_TRUE(link.FetchSnapshotList());
    ASSERT_EQ(link.DownloadSnapshot({}, "3 STALL"), kOk);
    chosenFile = CScantoolInterface::SnapshotDirectory() + "\\STALL.SNP";
    link.SaveSnapshot();
    const QString real = platform::RealPath(*chosenFile);
    ASSERT_TRUE(QFileInfo::exists(real)) << "the missing SNAPSHOT directory is made";
    const QByteArray saved = testing_support::ReadFile(real);

    // A disc that fills up after a few bytes.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an error instead, as on a full disc.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lowering the soft limit alone lets the process raise it again. The limit holds for each file
    // the process writes, so it is put back before anything is checked.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    link.SaveSnapshot();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    // The old file must match byte for byte; a save that wrote straight into it would have left it
    // cut short.
    EXPECT_EQ(testing_support::ReadFile(real), saved);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_TRUE(reports()[0].contains("Error saving the snapshot file"));

    // Restarting: a fresh object loads what was saved.
    CScantoolInterface fresh;
    // The new object shares nothing with the first but the file, so equal values must have come
    // through it.
    fresh.SetFileHook([this](CScantoolInterface::FileMode) { return chosenFile; });
    fresh.Init(nullptr);
    fresh.LoadSnapshot();
    ASSERT_TRUE(fresh.HasFrames());
    EXPECT_EQ(fresh.GetSensorCount(), link.GetSensorCount());
    EXPECT_EQ(fresh.GetFrameValues(1)->at(0), link.GetFrameValues(1)->at(0));
}

TEST_F(ScantoolInterfaceTest, FailedLoadsAreReportedByCauseAndHoldNothing) {
    const QByteArray good = [] {
        QString path = testing_support::Home() + "/good.snp";
        WriteSnapshotFile(path, SmallSnapshot());
        return testing_support::ReadFile(path);
    }();
    // A header whose last frame lies before its first: a whole file, but of no frames.
    const QByteArray frameless = [] {
        ScanToolSnapshot s = SmallSnapshot();
        // The last frame becomes -3 with the first at -2, so the count is -3 - (-2) + 1 = 0, which
        // agrees with the emptied frame list.
        s.lastFrame = int16_t(s.firstFrame - 1);
        s.frames.clear();
        QString path = testing_support::Home() + "/frameless.snp";
        WriteSnapshotFile(path, s);
        return testing_support::ReadFile(path);
    }();
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* text;
    };
    const Case cases[] = {
        {"MAGIC.SNP", "ZAX" + good.mid(3), "Invalid snapshot file header"},
        {"MISSING.SNP", {}, "Snapshot file not found"},
        {"CUT.SNP", good.left(good.size() - 10), "Error reading the snapshot file"},
        {"FRAMELESS.SNP", frameless, "Invalid snapshot file header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting the record anew in each pass lets the check below expect exactly one report per
        // case.
        platform::MessageBoxScript::begin();
        const QString dos = QStringLiteral("C:\\") + c.name;
        // Empty bytes mean that no file is written, which is how the MISSING case comes about.
        if (!c.bytes.isEmpty()) testing_support::WriteFile(platform::RealPath(dos), c.bytes);
        chosenFile = dos;
        link.LoadSnapshot();
        EXPECT_FALSE(link.HasFrames());
        ASSERT_EQ(reports().size(), 1);
        EXPECT_TRUE(reports()[0].contains(c.text)) << reports()[0].toStdString();
    }
}

TEST_F(ScantoolInterfaceTest, TracesFollowTheSlotsWithTextLevelsBelowTheNumbers) {
    testing_support::WriteFile(platform::RealPath("C:\\SMALL.SNP"), {});
    WriteSnapshotFile(platform::RealPath("C:\\SMALL.SNP"), SmallSnapshot());
    chosenFile = QStringLiteral("C:\\SMALL.SNP");
    link.LoadSnapshot();
    ASSERT_TRUE(link.HasFrames());
    const ScantoolTrace* rpm = link.Trace(0);
    ASSERT_TRUE(rpm);
    // 800 + 100 * (-2) = 600 and 800 + 100 * 2 = 1000; both are round already, so the axis keeps
    // them.
    EXPECT_FLOAT_EQ(rpm->minimum, 600);
    EXPECT_FLOAT_EQ(rpm->maximum, 1000);
    EXPECT_FLOAT_EQ(link.Trace(1)->minimum, 0);  // a flat 13.5 gets 0 to 25
    EXPECT_FLOAT_EQ(link.Trace(1)->maximum, 25);
    // CLOSED has no level word, OPEN is one: they become 0 and 1.
    const ScantoolTrace* loop = link.Trace(2);
    EXPECT_EQ(loop->texts, (QList<QByteArray>{"CLOSED", "OPEN"}));
    // A trace is asked by frame number, not by position in the list: -2 is the first frame and 2
    // the last.
    EXPECT_FLOAT_EQ(loop->value(-2), 0);
    EXPECT_FLOAT_EQ(loop->value(2), 1);
    EXPECT_FLOAT_EQ(loop->maximum, 1);

    // Slot 3 shows NONE: zeros, and the value formats as empty.
    EXPECT_EQ(link.Slot(3), 3);
    EXPECT_FLOAT_EQ(link.Trace(3)->maximum, 0);
    EXPECT_TRUE(link.FormatSensorValue(3).isEmpty());
    // The values are those of frame -2, where a loaded snapshot starts. A value without a unit
    // keeps the space after it, and a real number is shown with two decimals.
    EXPECT_EQ(link.FormatSensorValue(0), "600 ");
    EXPECT_EQ(link.FormatSensorValue(1), "13.50 V");
    EXPECT_EQ(link.FormatSensorValue(2), "CLOSED ");
}

TEST(TraceAxisTest, RangesAreRoundedOutward) {
    struct Case {
        float minimum, maximum;
        const char* unit;
        float low, high;
    };
    // A flat trace is widened to take in zero: 12.5 gets 0 to 25, and -3 gets -10 to 0. Otherwise
    // the low end goes down to a whole number and the high end up to a round one, as 3.2 to 47
    // becomes 3 to 50 and 1234 becomes 2000. The percent unit sets 0 to 100 whatever the values
    // are.
    const Case cases[] = {
        {12.5f, 12.5f, "", 0, 25}, {-3, -3, "", -10, 0},          {0, 0, "", 0, 1},
        {3.2f, 47, "", 3, 50},     {-12.5f, 1234, "", -13, 2000}, {-40, 400, "%", 0, 100},
    };
    for (const Case& c : cases) {
        ScantoolTrace trace;
        trace.minimum = c.minimum;
        trace.maximum = c.maximum;
        // The range is changed in place, so the results are read from the same trace that held the
        // input.
        RoundTraceAxis(trace, c.unit);
        EXPECT_FLOAT_EQ(trace.minimum, c.low) << c.minimum << " " << c.maximum;
        EXPECT_FLOAT_EQ(trace.maximum, c.high) << c.minimum << " " << c.maximum;
    }
}
