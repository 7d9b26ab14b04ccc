/*
 * Checks port settings, builds the mode text, and passes characters to and from the tool's line
 * one at a time. Sending turns escapes into pauses as it meets them; reading waits for input and
 * starts its time-out afresh with each character.
 */
#include "scantool/serial_layer.h"

#include <QLoggingCategory>

#include "platform/clock.h"
#include "scantool/scan_tool_codes.h"

namespace scantool {

namespace {

constexpr int32_t kBaudRates[] = {300, 1200, 2400, 9600, 14400};
// What goes over the line, for QT_LOGGING_RULES="scio.debug=true".
Q_LOGGING_CATEGORY(lcLine, "scio", QtWarningMsg)

}  // namespace

int CheckSerialSettings(const SerialPortSettings& settings) {
    if (settings.portNumber <= 0) return kBadPortNumber;
    if (std::find(std::begin(kBaudRates), std::end(kBaudRates), settings.baudRate) == std::end(kBaudRates))
        return kBadBaudRate;
    if (settings.dataBits != 7 && settings.dataBits != 8) return kBadDataBits;
    if (settings.parity < 0 || settings.parity > 2) return kBadParity;
    if (settings.stopBits != 1 && settings.stopBits != 2) return kBadStopBits;
    if (settings.flowMode < 0 || settings.flowMode > 2) return kBadFlowMode;
    return kOk;
}

QByteArray SetSerialMode(int32_t baudRate, int dataBits, int parity, int stopBits) {
    // Parity 1 is even, 2 is odd and other values give none: 9600, 7, 1, 2 becomes "9600,e,7,2".
    char letter = parity == 1 ? 'e' : parity == 2 ? 'o' : 'n';
    return QByteArray::number(baudRate) + ',' + letter + ',' + QByteArray::number(dataBits) + ',' +
           QByteArray::number(stopBits);
}

void SerialLayer::ScioDelay(int milliseconds) {
    platform::Clock::WaitKeepingPainted(milliseconds);
}

int SerialLayer::SendScanToolKeys(QByteArrayView keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == '\\') {
            // Steps on to the letter after the backslash and stops if there is none, before
            // keys[i] could read past the end. For "m\p" the loop writes m, waits 250 ms and
            // returns 3.
            if (++i >= keys.size()) break;
            if (keys[i] == 'd') ScioDelay(kLongPauseMs);
            if (keys[i] == 'p') ScioDelay(kShortPauseMs);
            continue;
        }
        qCDebug(lcLine) << "key" << keys[i];
        SerialPutChar(keys[i]);
    }
    return int(keys.size());
}

int SerialLayer::ReadScanToolText(QByteArray& buffer, int maxCount, QByteArrayView pattern, int timeoutMs) {
    using platform::Clock;
    buffer.clear();
    int64_t deadline = Clock::TickCount() + timeoutMs;
    for (;;) {
        int64_t now = Clock::TickCount();
        if (timeoutMs != 0 && now > deadline) {
            qCDebug(lcLine) << "silent after" << buffer;
            // What came before the silence stays in the buffer for the caller.
            return kNoResponse;
        }
        // The added 1 keeps the wait above zero when now equals the deadline. Without a time-out
        // the loop looks again at least every 250 ms.
        if (!IsSerialInputWaiting()) {
            // Sleep until input comes or just past the deadline.
            int wait = timeoutMs != 0 ? int(deadline - now + 1) : kShortPauseMs;
            if (line_)
                line_->waitForInput(wait);
            else
                Clock::WaitKeepingPainted(wait);
            continue;
        }
        char character = SerialGetChar();
        buffer.append(character);
        deadline = Clock::TickCount() + timeoutMs;
        if (character == '\n' || buffer.size() >= maxCount) return kOk;
        // Testing after each character ends the read on the pattern's last character, so what
        // follows it stays on the line for the next read.
        if (!pattern.isEmpty() && buffer.contains(pattern)) return kOk;
    }
}

}  // namespace scantool
