/*
 * Opens one serial device and moves single characters over it, waiting for input in short slices.
 * The constructor only looks up the device name, and open() does the work. Every other method
 * checks isOpen() first, so a port that is closed or failed to open stays harmless to call.
 * Callers poll isInputWaiting() or sleep in waitForInput(), then take characters with getChar().
 */
#include "platform/serial_port.h"

#include "platform/clock.h"
#include "platform/machine.h"

#include <QElapsedTimer>

namespace platform {

namespace {

// Long enough not to wake needlessly, short enough that the windows stay painted.
constexpr int kWaitSliceMs = 30;

QSerialPort::Parity parityOf(int parity) {
    switch (parity) {
        case 1:
            return QSerialPort::EvenParity;
        case 2:
            return QSerialPort::OddParity;
        default:
            return QSerialPort::NoParity;
    }
}

QSerialPort::FlowControl flowOf(int mode) {
    switch (mode) {
        case 1:
            return QSerialPort::HardwareControl;
        case 2:
            return QSerialPort::SoftwareControl;
        default:
            return QSerialPort::NoFlowControl;
    }
}

}  // namespace

SerialPort::SerialPort(int comNumber) : device_(Machine::current().portDevice(comNumber)) {}

SerialPort::~SerialPort() = default;

bool SerialPort::open(const SerialLineSettings& settings) {
    // QSerialPort holds its device exclusively, so an earlier port is dropped before the same
    // device is opened again. The new one reaches port_ only once it has opened, and a failure
    // leaves port_ null.
    port_.reset();
    if (device_.isEmpty()) return false;
    auto port = std::make_unique<QSerialPort>(device_);
    if (!port->open(QIODevice::ReadWrite)) return false;
    port->setBaudRate(settings.baudRate);
    port->setDataBits(settings.dataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8);
    port->setParity(parityOf(settings.parity));
    port->setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port->setFlowControl(flowOf(settings.flowMode));
    port_ = std::move(port);
    return true;
}

void SerialPort::close() {
    if (port_) port_->close();
}

bool SerialPort::isOpen() const {
    return port_ && port_->isOpen();
}

void SerialPort::putChar(char character) {
    if (!isOpen()) return;
    port_->putChar(character);
    port_->flush();
}

bool SerialPort::isInputWaiting() {
    return isOpen() && port_->bytesAvailable() > 0;
}

// A received zero byte looks the same as no input, so ask isInputWaiting() first where that
// matters.
char SerialPort::getChar() {
    char character = 0;
    if (isInputWaiting()) port_->getChar(&character);
    return character;
}

void SerialPort::waitForInput(int milliseconds) {
    if (!isOpen()) {
        Clock::WaitKeepingPainted(milliseconds);
        return;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    while (port_->bytesAvailable() == 0) {
        int64_t left = milliseconds - elapsed.elapsed();
        if (left <= 0) break;
        // A wait of 70 ms with no input runs in slices of at most 30, 30 and 10 ms, repainting
        // after each.
        port_->waitForReadyRead(int(std::min<int64_t>(left, kWaitSliceMs)));
        Clock::KeepPainted();
    }
}

}  // namespace platform
