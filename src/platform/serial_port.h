// The serial line to a scan tool. SerialLine is what the scan-tool layer talks to; SerialPort is
// the real one, a COM port mapped to a device in machine.ini [Ports]. Waits sleep and keep the
// windows painted; input and timers wait until they end. A port that failed to open drops what is
// written and never has input.
#pragma once

#include <QSerialPort>
#include <QString>
#include <cstdint>
#include <memory>

namespace platform {

class SerialLine {
public:
    virtual ~SerialLine() = default;
    virtual void putChar(char character) = 0;
    virtual bool isInputWaiting() = 0;
    virtual char getChar() = 0;  // 0 when nothing is waiting
    // Returns when input is waiting or the time has passed, whichever comes first.
    virtual void waitForInput(int milliseconds) = 0;
};

struct SerialLineSettings {
    int32_t baudRate = 9600;
    int dataBits = 8;
    int parity = 0;  // 0 none, 1 even, 2 odd
    int stopBits = 1;
    int flowMode = 2;  // 0 none, 1 hardware, 2 software
};

class SerialPort : public SerialLine {
public:
    // COM1..COM4 as machine.ini maps them; open() fails for a number that is not mapped.
    explicit SerialPort(int comNumber);
    ~SerialPort() override;

    bool open(const SerialLineSettings& settings);
    void close();
    bool isOpen() const;
    QString device() const { return device_; }

    void putChar(char character) override;
    bool isInputWaiting() override;
    char getChar() override;
    void waitForInput(int milliseconds) override;

private:
    QString device_;
    std::unique_ptr<QSerialPort> port_;
};

}  // namespace platform
