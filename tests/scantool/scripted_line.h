// A serial line for tests on the driven clock: characters arrive at given times, waits move the
// clock to the next arrival, and what is written is kept with the time it was written.
#pragma once

#include "platform/clock.h"
#include "platform/serial_port.h"

#include <QByteArray>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class ScriptedLine : public platform::SerialLine {
public:
    // Text arriving one character every stepMs, starting atMs from now.
    void arrive(const QByteArray& text, int64_t atMs = 0, int64_t stepMs = 0) {
        int64_t at = platform::Clock::TickCount() + atMs;
        for (char c : text) {
            incoming_.emplace_back(at, c);
            at += stepMs;
        }
    }
    QByteArray written() const {
        QByteArray text;
        for (const auto& [at, c] : written_)
            text.append(c);
        return text;
    }
    const std::vector<std::pair<int64_t, char>>& writes() const { return written_; }

    // Called with each key written, after it is kept; a fake tool answers through arrive().
    std::function<void(char)> onKey;

    void putChar(char character) override {
        written_.emplace_back(platform::Clock::TickCount(), character);
        if (onKey) onKey(character);
    }
    bool isInputWaiting() override {
        return !incoming_.empty() && incoming_.front().first <= platform::Clock::TickCount();
    }
    char getChar() override {
        if (!isInputWaiting()) return 0;
        char c = incoming_.front().second;
        incoming_.pop_front();
        return c;
    }
    void waitForInput(int milliseconds) override {
        int64_t now = platform::Clock::TickCount();
        int64_t until = now + milliseconds;
        if (!incoming_.empty()) until = std::min(until, std::max(now, incoming_.front().first));
        platform::Clock::Advance(until - now);
    }

private:
    std::deque<std::pair<int64_t, char>> incoming_;
    std::vector<std::pair<int64_t, char>> written_;
};
