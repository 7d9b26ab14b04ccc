/*
 * Connects a terminal session to the scan tool simulator, first inside the process and then as a
 * separate program. Inside, keys pass from the session through the serial layer and the simulator
 * line to the tool, and its output comes back as the driven clock moves. The program test sends
 * the same exchange through a pseudo-terminal in real time.
 */
#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/serial_port.h"
#include "scan_tool_simulator.h"
#include "scantool/scan_tool_codes.h"
#include "scantool/terminal_session.h"
#include "simulator_line.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>

using namespace scantool;
using platform::Clock;
using scantoolsim::ScanToolSimulator;

namespace {

class SimulatorTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetDriven(true); }
    void TearDown() override { Clock::SetDriven(false); }
};

}  // namespace

TEST_F(SimulatorTest, ConnectsToEveryKnownVersion) {
    for (int version : {92, 93, 94, 95}) {
        SCOPED_TRACE(version);
        ScanToolSimulator tool(version);
        tool.key('f');  // left in another screen
        SimulatorLine line(tool);
        SerialLayer serial(&line);
        TerminalSession session(serial);
        EXPECT_EQ(session.TermInitTool(), kOk);
        EXPECT_EQ(session.version(), version);
        // The session has to learn the menu word from the tool's output, so it is compared with
        // the title the tool itself holds.
        EXPECT_EQ(session.menuWord(), tool.menuTitle());
        EXPECT_TRUE(tool.customDataMode());
        EXPECT_EQ(tool.screen(), ScanToolSimulator::Screen::FunctionMenu);
        EXPECT_EQ(session.TermResync(), kOk);
    }
}

TEST_F(SimulatorTest, SilentAndNoisyToolsFailTheConnection) {
    // One pass has a tool that says nothing, the other a tool that sends noise; both must end with
    // the same code.
    for (bool noise : {false, true}) {
        SCOPED_TRACE(noise);
        ScanToolSimulator tool(94);
        tool.setSilent(!noise);
        tool.setNoise(noise);
        SimulatorLine line(tool);
        SerialLayer serial(&line);
        TerminalSession session(serial);
        int64_t start = Clock::TickCount();
        EXPECT_EQ(session.TermInitTool(), kNoFunctionMenu);
        // This is time on the driven clock: it limits how long the attempts may go on without
        // making the test wait.
        EXPECT_LT(Clock::TickCount() - start, 60000);
    }
}

TEST(SimulatorProgramTest, ConnectsThroughARealPseudoTerminal) {
    QProcess sim;
    sim.start(QStringLiteral(ZOV_BIN_DIR "/scantool-sim"), {"--version", "95"});
    ASSERT_TRUE(sim.waitForStarted(5000));
    ASSERT_TRUE(sim.waitForReadyRead(5000));
    // The program's first output line is the name of its terminal device, so it must be read
    // before COM1 can be mapped.
    QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + "/machine.ini",
                                           ("[Ports]\r\nCOM1=" + device + "\r\n").toUtf8()));
    platform::Machine::reload();
    {
        platform::SerialPort port(1);
        platform::SerialLineSettings settings;
        settings.flowMode = 0;  // the resynchronisation key must reach the tool
        ASSERT_TRUE(port.open(settings));
        SerialLayer serial(&port);
        TerminalSession session(serial);
        EXPECT_EQ(session.TermInitTool(), kOk);
        EXPECT_EQ(session.version(), 95);
        EXPECT_FALSE(session.supportsRealTime());
    }
    sim.kill();
    // Waits for the process to end before its QProcess object is destroyed.
    sim.waitForFinished(5000);
    QFile::remove(testing_support::Home() + "/machine.ini");
    platform::Machine::reload();
}
