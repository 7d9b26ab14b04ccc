/*
 * Drives the terminal mode driver against a simulated tool, from the function menu through sensor
 * selection, live frames and snapshot download and back to the menu. Commands travel from the
 * driver through the serial layer and the simulator line to the simulator, whose marks and current
 * screen the tests inspect directly. Time is a driven clock, so long timeouts cost no real
 * waiting. The last test needs none of this and feeds header lines straight to the parser.
 */
#include "scantool/terminal_mode_driver.h"
#include "platform/clock.h"
#include "scan_tool_simulator.h"
#include "scantool/scan_tool_codes.h"
#include "simulator_line.h"

#include <gtest/gtest.h>

using namespace scantool;
using platform::Clock;
using scantoolsim::ScanToolSimulator;

namespace {

class TerminalModeDriverTest : public ::testing::Test {
protected:
    // The clock mode is static state shared by the tests of the process, which is why TearDown
    // switches it back.
    void SetUp() override { Clock::SetDriven(true); }
    void TearDown() override { Clock::SetDriven(false); }

    // May be called again within a test to start over with a new tool and driver on the same
    // serial layer. The line must be set before the driver is initialized, since initialization
    // already talks to the tool. A failed ASSERT here ends connect, not the test.
    void connect(int version) {
        tool = std::make_unique<ScanToolSimulator>(version);
        line = std::make_unique<SimulatorLine>(*tool);
        serial.setLine(line.get());
        driver = std::make_unique<TerminalModeDriver>(serial);
        ASSERT_EQ(driver->initialize(), kOk);
    }

    // Members are destroyed in reverse order: driver, serial layer, line, tool. Each goes before
    // the object it was built on, so keep the order of declaration.
    std::unique_ptr<ScanToolSimulator> tool;
    std::unique_ptr<SimulatorLine> line;
    SerialLayer serial;
    std::unique_ptr<TerminalModeDriver> driver;
};

}  // namespace

TEST_F(TerminalModeDriverTest, SelectsSensorsAndReadsLiveFramesOnEveryVersion) {
    // Both columns of the data list, out of screen order.
    const std::vector<int> chosen = {13, 0, 4, 20, 8, 1, 23, 12};
    for (int version : {92, 93, 94, 95}) {
        SCOPED_TRACE(version);
        connect(version);
        QList<QByteArray> names;
        ASSERT_EQ(driver->getSensorList(names), kOk);
        EXPECT_EQ(names, ScanToolSimulator::SensorNames());
        EXPECT_EQ(tool->screen(), ScanToolSimulator::Screen::FunctionMenu);

        QList<QByteArray> selection;
        for (int index : chosen)
            selection.append(names[index]);
        ASSERT_EQ(driver->sendSensorSelection(selection), kOk);
        // The tool must be marked in the order asked for, not in screen order, because the
        // readings of a frame are matched to sensors by position alone.
        EXPECT_EQ(tool->marked(), chosen);
        EXPECT_EQ(driver->supportsRealTime(), version != 95);

        // Version 95 reports no real-time support, yet starting and reading frames is expected to
        // work there too: the flag informs the caller and does not block the call.
        ASSERT_EQ(driver->startRealTime(), kOk);
        for (int frame = 0; frame < 3; ++frame) {
            SensorFrame values;
            ASSERT_EQ(driver->readFrame(values), kOk);
            // Position i holds the reading of chosen[i], so values[2] belongs to sensor 4 and
            // values[7] to sensor 12.
            ASSERT_EQ(values.size(), chosen.size());
            EXPECT_EQ(values[1].type(), SensorValueType::Integer);  // engine speed
            EXPECT_EQ(values[2].type(), SensorValueType::Real);     // battery
            EXPECT_EQ(values[2].unitText(), "V");
            EXPECT_EQ(values[4].type(), SensorValueType::Text);
            EXPECT_FALSE(values[7].valueText().endsWith(' '));  // the tool pads its values
        }
        EXPECT_EQ(driver->stopRealTime(), kOk);
        EXPECT_EQ(tool->screen(), ScanToolSimulator::Screen::FunctionMenu);
    }
}

TEST_F(TerminalModeDriverTest, UnknownSensorStopsTheSelection) {
    connect(94);
    QList<QByteArray> names;
    ASSERT_EQ(driver->getSensorList(names), kOk);
    EXPECT_EQ(driver->sendSensorSelection({names[0], "NO SUCH SENSOR", names[1]}), kSensorNotOnScreen);
    // Names are marked one at a time: the first was already marked when the second was not found,
    // and the third was never tried.
    EXPECT_EQ(tool->marked(), std::vector<int>{0});
}

TEST_F(TerminalModeDriverTest, DownloadsAStoredSnapshot) {
    connect(93);
    QList<QByteArray> snapshots;
    ASSERT_EQ(driver->getSnapshotList(snapshots), kOk);
    EXPECT_EQ(snapshots, ScanToolSimulator::SnapshotNames());
    EXPECT_EQ(tool->screen(), ScanToolSimulator::Screen::FunctionMenu);

    std::vector<std::array<int, 4>> progress;
    std::unique_ptr<ScanToolSnapshot> snapshot;
    // The callback gets the first frame, the last frame, the index counted from zero and the frame
    // number. The number is first + index, so the last call has -24 + 49 = 25.
    ASSERT_EQ(driver->downloadSnapshot(snapshots[1], {}, snapshot,
                                       [&](int a, int b, int c, int d) {
                                           progress.push_back({a, b, c, d});
                                       }),
              kOk);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->title, "EVENT");
    EXPECT_EQ(snapshot->number, 2);
    EXPECT_EQ(snapshot->headerText, "HOT RESTART");
    EXPECT_EQ(snapshot->vinText, "2G4WS52J1Y1137704");
    EXPECT_EQ(snapshot->firstFrame, -24);
    EXPECT_EQ(snapshot->lastFrame, 25);
    EXPECT_EQ(snapshot->frameCount(), 50);
    EXPECT_EQ(snapshot->sensorNames, ScanToolSimulator::SensorNames());
    for (const SensorFrame& frame : snapshot->frames)
        EXPECT_EQ(int(frame.size()), snapshot->sensorCount());
    // Frame 0 of the second snapshot, as the tool stored it.
    EXPECT_EQ(snapshot->frame(0)[0].valueText(), ScanToolSimulator::ValueText(0, 60000));
    // The simulator's frames lie 250 apart around 60000 at frame 0, so frame -24 was taken at
    // 60000 - 6000 = 54000.
    EXPECT_EQ(snapshot->frame(-24)[4].valueText(), ScanToolSimulator::ValueText(4, 60000 - 24 * 250));
    ASSERT_EQ(progress.size(), 50u);
    EXPECT_EQ(progress.front(), (std::array<int, 4>{-24, 25, 0, -24}));
    EXPECT_EQ(progress.back(), (std::array<int, 4>{-24, 25, 49, 25}));
    EXPECT_EQ(tool->screen(), ScanToolSimulator::Screen::FunctionMenu);

    // The pointer still holds the downloaded snapshot here, so the check after this call shows
    // that a failure clears it.
    EXPECT_EQ(driver->downloadSnapshot("9 NOT THERE", {}, snapshot, {}), kSnapshotNotListed);
    EXPECT_FALSE(snapshot);
}

TEST_F(TerminalModeDriverTest, ToolThatFallsSilentOrBabblesEndsEveryOperation) {
    for (bool noise : {false, true}) {
        SCOPED_TRACE(noise);
        connect(94);
        QList<QByteArray> snapshots;
        ASSERT_EQ(driver->getSnapshotList(snapshots), kOk);
        std::unique_ptr<ScanToolSnapshot> snapshot;
        int64_t start = Clock::TickCount();
        // The tool changes its behaviour from inside the progress callback at index 5, the sixth
        // frame. The download is therefore well under way when the answers stop or turn to noise,
        // and no partial snapshot may come out.
        int code = driver->downloadSnapshot(snapshots[1], {}, snapshot, [&](int, int, int index, int) {
            if (index == 5) (noise ? tool->setNoise(true) : tool->setSilent(true));
        });
        EXPECT_EQ(code, kNoResponse);
        // Ticks of the driven clock, not real time: the whole failure must be over within ten
        // simulated minutes.
        EXPECT_LT(Clock::TickCount() - start, 10 * 60 * 1000);
        EXPECT_FALSE(snapshot);

        connect(94);
        QList<QByteArray> names;
        ASSERT_EQ(driver->getSensorList(names), kOk);
        ASSERT_EQ(driver->sendSensorSelection(names.mid(0, 8)), kOk);
        ASSERT_EQ(driver->startRealTime(), kOk);
        (noise ? tool->setNoise(true) : tool->setSilent(true));
        SensorFrame values;
        start = Clock::TickCount();
        int read = driver->readFrame(values);
        // Under noise the read may end because a value grows too long or because no proper answer
        // arrives, so both codes are accepted.
        EXPECT_TRUE(read == kNoResponse || read == kValueTooLong) << read;
        EXPECT_LT(Clock::TickCount() - start, 20000);
    }
}

TEST(SnapshotHeaderLineTest, SplitsTitleNumberHeaderAndVin) {
    struct Case {
        const char* line;
        int code;
        const char* title;
        int number;
        const char* header;
        const char* vin;
    };
    // The number splits the title from the header text, and the word VIN splits that from the VIN.
    // Without VIN the rest of the line is header text with its trailing blanks removed. "EVENT 3"
    // has nothing after its number and is refused just like a line without one, leaving the fields
    // empty and the number 0.
    const Case cases[] = {
        {"EVENT 3 IDLE SURGE VIN 1G1JC5444R7252367", kOk, "EVENT", 3, "IDLE SURGE", "1G1JC5444R7252367"},
        {"EVENT 12 NO STALL   ", kOk, "EVENT", 12, "NO STALL", ""},
        {"EVENT 3", kHeaderNoNumber, "", 0, "", ""},
        {"EVENT", kHeaderNoNumber, "", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScanToolSnapshot snapshot;
        EXPECT_EQ(TerminalModeDriver::ParseSnapshotHeaderLine(c.line, snapshot), c.code);
        EXPECT_EQ(snapshot.title, c.title);
        EXPECT_EQ(snapshot.number, c.number);
        EXPECT_EQ(snapshot.headerText, c.header);
        EXPECT_EQ(snapshot.vinText, c.vin);
    }
}
