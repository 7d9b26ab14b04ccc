// The scan tool's side of the serial line: settings checks, key strings with their timed pauses,
// and reads of the tool's terminal output until a line feed, a count, a text or a time-out. The
// layer does not own its line; without one, writes are dropped and every read times out empty.
#pragma once

#include "platform/serial_port.h"

#include <QByteArray>
#include <QByteArrayView>

namespace scantool {

struct SerialPortSettings {
    int32_t baudRate = 9600;
    int portNumber = 1;  // 1..4 for COM1..COM4
    int dataBits = 8;
    int parity = 0;
    int stopBits = 1;
    int flowMode = 2;
};

// 0, or 111 to 116 for the first setting out of range.
int CheckSerialSettings(const SerialPortSettings& settings);
// The mode text such as 9600,n,8,1.
QByteArray SetSerialMode(int32_t baudRate, int dataBits, int parity, int stopBits);

class SerialLayer {
public:
    static constexpr int kLongPauseMs = 2000;  // the "\d" escape
    static constexpr int kShortPauseMs = 250;  // the "\p" escape
    static constexpr int kSettleMs = 500;      // after opening

    explicit SerialLayer(platform::SerialLine* line = nullptr) : line_(line) {}
    void setLine(platform::SerialLine* line) { line_ = line; }
    platform::SerialLine* line() const { return line_; }

    // Writes the keys one character at a time; "\d" and "\p" pause, a backslash before anything
    // else (or at the end) sends nothing. Returns the string's length.
    int SendScanToolKeys(QByteArrayView keys);
    // Reads into buffer (emptied first) until a line feed, maxCount characters, or the pattern
    // anywhere in the buffer: 0. 120 when timeoutMs passed without a character (it runs from the
    // last character; 0 means no time-out).
    int ReadScanToolText(QByteArray& buffer, int maxCount, QByteArrayView pattern, int timeoutMs);
    bool IsSerialInputWaiting() { return line_ && line_->isInputWaiting(); }
    void SerialPutChar(char character) {
        if (line_) line_->putChar(character);
    }
    char SerialGetChar() { return line_ ? line_->getChar() : 0; }
    void ScioDelay(int milliseconds);

private:
    platform::SerialLine* line_;
};

}  // namespace scantool
