// The simulator's core as a serial line on the driven clock: waiting moves the clock, and the
// tool's output is taken as time passes.
#pragma once

#include <algorithm>

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "scan_tool_simulator.h"

class SimulatorLine : public platform::SerialLine {
public:
    explicit SimulatorLine(scantoolsim::ScanToolSimulator& tool) : tool_(tool) {}

    void putChar(char character) override { tool_.key(character); }
    bool isInputWaiting() override {
        pull();
        return !pending_.isEmpty();
    }
    char getChar() override {
        if (!isInputWaiting()) return 0;
        char c = pending_.front();
        pending_.remove(0, 1);
        return c;
    }
    void waitForInput(int milliseconds) override {
        if (isInputWaiting()) return;
        int64_t next = tool_.msUntilOutput();
        platform::Clock::Advance(next < 0 ? milliseconds : std::clamp<int64_t>(next, 1, milliseconds));
    }

private:
    void pull() {
        int64_t now = platform::Clock::TickCount();
        pending_ += tool_.takeOutput(last_ < 0 ? 0 : now - last_);
        last_ = now;
    }
    scantoolsim::ScanToolSimulator& tool_;
    QByteArray pending_;
    int64_t last_ = -1;
};
