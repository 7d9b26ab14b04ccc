/*
 * Tests the layer that sends keys to the scan tool and reads its text, along with the checks on
 * port settings. Most timing runs on a driven clock with a scripted line, where a wait moves the
 * clock at once and elapsed times can be compared exactly. The last test uses real time and a
 * pseudo-terminal, going through the port mapping in machine.ini. Reads share one line, so
 * whatever a read leaves behind is the start of the next.
 */
#include "scantool/serial_layer.h"
#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/serial_port.h"
#include "scantool/scan_tool_codes.h"
#include "scripted_line.h"
#include "test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <QFile>

using namespace scantool;
using platform::Clock;

namespace {

class SerialLayerTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetDriven(true); }
    // The clock is shared by the whole process, so it must run by itself again for tests that talk
    // to real devices.
    void TearDown() override { Clock::SetDriven(false); }
    int64_t since(int64_t start) const { return Clock::TickCount() - start; }
    // Declared before the layer that points to it, so it is built first and destroyed last.
    ScriptedLine line;
    SerialLayer layer{&line};
};

}  // namespace

TEST_F(SerialLayerTest, KeysPauseAtTheirEscapes) {
    int64_t start = Clock::TickCount();
    // The result counts the characters of the key string, escape included: three here, though just
    // the m is sent.
    EXPECT_EQ(layer.SendScanToolKeys("m\\p"), 3);
    EXPECT_EQ(line.written(), "m");
    EXPECT_EQ(since(start), 250);

    start = Clock::TickCount();
    layer.SendScanToolKeys("f\\p2\\pf\\p2\\p");
    ASSERT_EQ(line.written(), "mf2f2");
    // Entry 0 is the m sent earlier. The four new keys go out at 0, 250, 500 and 750 ms, and the
    // last pause ends at 1000.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(line.writes()[size_t(i)].first, start + 250 * (i - 1));
    EXPECT_EQ(since(start), 1000);

    start = Clock::TickCount();
    // Only \x11 and the carriage return reach the line. The \d, the \q and the lone backslash at
    // the end write nothing, and the three calls take 2000 ms together.
    layer.SendScanToolKeys("\\d");
    layer.SendScanToolKeys("\\q\x11");
    layer.SendScanToolKeys("\r\\");
    EXPECT_EQ(line.written(), "mf2f2\x11\r");
    EXPECT_EQ(since(start), 2000);
}

TEST_F(SerialLayerTest, ReadsEndAtLineFeedPatternCountOrSilence) {
    QByteArray buffer;
    line.arrive("first line\nsecond");
    // The read stops after the line feed and leaves "second" on the line for the next one.
    EXPECT_EQ(layer.ReadScanToolText(buffer, 2048, {}, 500), kOk);
    EXPECT_EQ(buffer, "first line\n");

    // A pattern ends the read in the middle of a line; then the rest of it comes.
    line.arrive(" PRESS 1 more\n");
    EXPECT_EQ(layer.ReadScanToolText(buffer, 2048, "PRESS 1", 500), kOk);
    EXPECT_EQ(buffer, "second PRESS 1");
    EXPECT_EQ(layer.ReadScanToolText(buffer, 4, {}, 500), kOk);
    EXPECT_EQ(buffer, " mor");
    // Takes the remaining "e" and line feed, so the timed reads below start with an empty line.
    EXPECT_EQ(layer.ReadScanToolText(buffer, 2048, {}, 500), kOk);

    // The time-out runs from the last character: one every 400 ms keeps a 500 ms read going.
    int64_t start = Clock::TickCount();
    line.arrive("slow\n", 400, 400);
    EXPECT_EQ(layer.ReadScanToolText(buffer, 2048, {}, 500), kOk);
    EXPECT_EQ(buffer, "slow\n");
    // The first of five characters comes at 400 ms and the line feed at 400 + 4 * 400 = 2000, well
    // beyond a single time-out.
    EXPECT_EQ(since(start), 2000);

    start = Clock::TickCount();
    EXPECT_EQ(layer.ReadScanToolText(buffer, 2048, {}, 500), kNoResponse);
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_GE(since(start), 500);
    EXPECT_LE(since(start), 502);

    line.arrive("half");
    EXPECT_EQ(layer.ReadScanToolText(buffer, 2048, {}, 500), kNoResponse);
    // Text that came before the silence stays in the buffer, even though the read reports no
    // response.
    EXPECT_EQ(buffer, "half");

    SerialLayer unconnected;
    EXPECT_EQ(unconnected.ReadScanToolText(buffer, 2048, {}, 300), kNoResponse);
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(SerialSettingsTest, FirstBadSettingDecidesTheCode) {
    struct Case {
        SerialPortSettings settings;
        int code;
    };
    // The fields are baud rate, port, data bits, parity, stop bits and flow mode. In the second
    // row all six are bad and the port wins, so it is checked before the baud rate.
    const Case cases[] = {
        {{}, kOk},
        {{19200, 1, 8, 0, 1, 2}, kBadBaudRate},
        {{19200, 0, 9, 5, 3, 7}, kBadPortNumber},
        {{9600, 4, 9, 0, 1, 2}, kBadDataBits},
        {{14400, 2, 7, 3, 1, 2}, kBadParity},
        {{300, 3, 8, 2, 3, 2}, kBadStopBits},
        {{2400, 1, 8, 1, 2, 3}, kBadFlowMode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckSerialSettings(c.settings), c.code);
    EXPECT_EQ(SetSerialMode(9600, 8, 0, 1), "9600,n,8,1");
    EXPECT_EQ(SetSerialMode(9600, 8, 2, 1), "9600,o,8,1");
    EXPECT_EQ(SetSerialMode(1200, 7, 1, 2), "1200,e,7,2");
    // An unknown parity falls back to n.
    EXPECT_EQ(SetSerialMode(9600, 8, 9, 1), "9600,n,8,1");
}

TEST(SerialPortTest, MappedComPortTalksThroughAPseudoTerminal) {
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    // Both calls must succeed before the slave side can be opened.
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    QString slave = QString::fromLocal8Bit(ptsname(master));
    ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + "/machine.ini",
                                           ("[Ports]\r\nCOM2=" + slave + "\r\n").toUtf8()));
    platform::Machine::reload();

    platform::SerialPort unmapped(3);
    EXPECT_FALSE(unmapped.open({}));
    unmapped.putChar('x');  // dropped
    EXPECT_EQ(unmapped.getChar(), 0);

    platform::SerialPort port(2);
    ASSERT_EQ(port.device(), slave);
    platform::SerialLineSettings settings;
    settings.flowMode = 0;  // XON would be taken by the line discipline
    ASSERT_TRUE(port.open(settings));
    SerialLayer layer(&port);
    layer.SendScanToolKeys("m\\p");
    char written = 0;
    // Blocks until a byte arrives, which shows that the key went through the real device.
    ASSERT_EQ(read(master, &written, 1), 1);
    EXPECT_EQ(written, 'm');

    ASSERT_EQ(write(master, "DOM 94\x1b", 7), 7);
    QByteArray buffer;
    // There is no line feed in this answer, so the escape character serves as the pattern that
    // ends the read.
    EXPECT_EQ(layer.ReadScanToolText(buffer, 2048, "\x1b", 2000), kOk);
    EXPECT_EQ(buffer, "DOM 94\x1b");
    EXPECT_EQ(layer.ReadScanToolText(buffer, 2048, {}, 100), kNoResponse);
    port.close();
    close(master);
    QFile::remove(testing_support::Home() + "/machine.ini");
    platform::Machine::reload();
}
