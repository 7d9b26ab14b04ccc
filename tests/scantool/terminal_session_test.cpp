/*
 * Tests how a terminal session finds its way to the tool's function menu and learns the tool's
 * version there. A scripted line answers single keys, often by looking at everything written so
 * far, and its replies arrive after a delay on the driven clock. The session has to answer prompts
 * on the way and give up after a bounded number of passes. Silent and endlessly noisy lines check
 * that it always comes back in those cases.
 */
#include "scantool/terminal_session.h"
#include "platform/clock.h"
#include "scantool/scan_tool_codes.h"
#include "scripted_line.h"

#include <gtest/gtest.h>

using namespace scantool;
using platform::Clock;

namespace {

// A line that never stops sending.
class NoisyLine : public platform::SerialLine {
public:
    void putChar(char) override {}
    bool isInputWaiting() override { return true; }
    // Each character read moves the driven clock by one tick, so timeouts can expire although
    // input never runs dry. Every fortieth character is a newline, so the noise also forms
    // complete lines.
    char getChar() override {
        Clock::Advance(1);
        return ++count_ % 40 == 0 ? '\n' : '#';
    }
    void waitForInput(int) override {}

private:
    int count_ = 0;
};

class TerminalSessionTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetDriven(true); }
    void TearDown() override { Clock::SetDriven(false); }

    // A tool in its function menu that answers the set-up keys with the given version text.
    void toolWithVersion(const QByteArray& versionLine, const QByteArray& menu) {
        line.onKey = [this, versionLine, menu](char key) {
            // The keys written so far already include the one being handled, so a reply can depend
            // on the whole sequence and not just on the last key.
            QByteArray keys = line.written();
            if (key == 'm') line.arrive("\x1b[2J" + menu + "\r\n", 100);
            if (key == '0') line.arrive("SOFTWARE: " + versionLine + "\x1b[0m\r\n", 100);
            if (keys.endsWith("f2f22")) line.arrive("1 STANDARD 2 CUSTOM\r\n", 100);
            if (key == '3') line.arrive(menu + "\r\n", 100);
        };
    }

    // The order matters: the serial layer takes the address of the line, and the session takes the
    // serial layer.
    ScriptedLine line;
    SerialLayer serial{&line};
    TerminalSession session{serial};
};

}  // namespace

TEST_F(TerminalSessionTest, InitializeReadsTheVersionAndItsMenuWords) {
    struct Case {
        const char* versionLine;
        const char* menu;
        int code;
        int version;
        bool realTime;
        const char* menuWord;
    };
    // A version outside the supported ones is still recorded, as with 91, while text without a
    // recognized version gives 0. One session serves all cases, so the rows after 95 also show
    // that a new start resets the real-time flag to true and clears the menu word.
    const Case cases[] = {
        {"DOM 92", "DIAGNOSTIC FUNCTION", kOk, 92, true, "DIAGNOSTIC FUNCTION"},
        {"DOM 94", "DIAGNOSTIC FUNCTION", kOk, 94, true, "DIAGNOSTIC FUNCTION"},
        {"DOM 95", "Diag Function", kOk, 95, false, "Diag Function"},
        {"DOM 91", "DIAGNOSTIC FUNCTION", kBadToolVersion, 91, true, ""},
        {"VERSION 3", "DIAGNOSTIC FUNCTION", kBadToolVersion, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versionLine);
        ScriptedLine fresh;
        // Assigning into the same object clears the written keys and the handler while the serial
        // layer's pointer stays valid.
        line = std::move(fresh);
        toolWithVersion(c.versionLine, c.menu);
        EXPECT_EQ(session.TermInitTool(), c.code);
        EXPECT_EQ(session.version(), c.version);
        EXPECT_EQ(session.supportsRealTime(), c.realTime);
        EXPECT_EQ(session.menuWord(), QByteArray(c.menuWord));
        if (c.code == kOk) {
            EXPECT_TRUE(line.written().endsWith("f2f223"));  // the custom data mode
        }
    }
}

TEST_F(TerminalSessionTest, PromptsOnTheWayBackAreAnswered) {
    // return to Model Year -> continue -> an engine list -> the function menu.
    line.onKey = [this](char key) {
        // The replies compare the full history, so a key sent too often or out of order gets no
        // answer. In the engine list the digit in front of "-ENGINE" is the one to press, here 4.
        QByteArray keys = line.written();
        if (keys == "\x11\x11m") line.arrive("Press 1 to return to Model Year\r\n", 100);
        if (keys == "\x11\x11m1") line.arrive("Press 1 to continue\r\n", 100);
        if (keys == "\x11\x11m11") line.arrive("1 V6 4-ENGINE\r\n", 100);
        if (key == '4') line.arrive("DIAGNOSTIC FUNCTION\r\n", 100);
    };
    session.sendResyncKeys();
    EXPECT_EQ(session.TermReturnToMenu(), kOk);
    EXPECT_EQ(line.written(), "\x11\x11m114");
}

TEST_F(TerminalSessionTest, MarkedListGetsTwoBackKeysAndTheTwentiethPassFails) {
    // Each pass shows the marked list until the menu comes after the given number of passes.
    for (int menuPass : {19, 20}) {
        SCOPED_TRACE(menuPass);
        ScriptedLine fresh;
        line = std::move(fresh);
        int passes = 0;
        line.onKey = [this, &passes, menuPass](char key) {
            // Only odd back keys are answered. The first brings up pass 1, and each later pass
            // costs two, the first of which is ignored here.
            if (key != 'm' || line.written().count('m') % 2 == 0) return;
            ++passes;
            line.arrive(passes < menuPass ? "\x1b[7m + RPM\r\n" : "DIAGNOSTIC FUNCTION\r\n", 100);
        };
        EXPECT_EQ(session.TermReturnToMenu(), menuPass == 19 ? kOk : kNoFunctionMenu);
        // With the menu on pass 19 that makes 1 + 2 * 18 = 37 back keys. On pass 20 it makes 39,
        // and the walk fails although the menu has just arrived.
        EXPECT_EQ(line.written().count('m'), 1 + 2 * (menuPass - 1));
    }
}

TEST_F(TerminalSessionTest, SilentAndNoisyToolsEndTheWalk) {
    int64_t start = Clock::TickCount();
    EXPECT_EQ(session.TermInitTool(), kNoFunctionMenu);
    // A drain, the keys, and seven empty reads of 500 ms, each followed by a back key.
    EXPECT_LT(Clock::TickCount() - start, 7000);

    NoisyLine noisy;
    SerialLayer noisySerial(&noisy);
    TerminalSession noisySession(noisySerial);
    start = Clock::TickCount();
    EXPECT_EQ(noisySession.TermInitTool(), kNoFunctionMenu);
    EXPECT_EQ(noisySession.TermResync(), kNoFunctionMenu);
    EXPECT_LT(Clock::TickCount() - start, 60000);
}
