// The shared state and connect-time steps of driving the tool in its TERMINAL mode: the receive
// buffer, the tool version and its menu words, the walk back to the function menu and the version
// and data-mode steps. The session does not own its serial layer. Every loop is bounded: a tool
// that stays silent or never stops sending ends a walk with 107 and a wait with 120.
#pragma once

#include "scantool/serial_layer.h"

#include <QByteArray>
#include <initializer_list>

namespace scantool {

class TerminalSession {
public:
    static constexpr int kUnknownVersion = -1;
    static constexpr int kFirstKnownVersion = 92;
    static constexpr int kLastKnownVersion = 95;
    static constexpr int kBufferSize = 2048;

    explicit TerminalSession(SerialLayer& serial) : serial_(serial) {}

    int TermInitTool();  // 0, 107 or 119
    int TermResync();    // 0 or 107
    int TermReturnToMenu();
    void TermAnswerPrompts();
    void DrainToolOutput();
    int ReadToolVersion();  // 0 or 119
    void SelectCustomDataMode();

    int version() const { return version_; }
    bool supportsRealTime() const { return version_ != kUnknownVersion && version_ != kLastKnownVersion; }
    QByteArray menuWord() const;
    QByteArray shortMenuWord() const;
    const QByteArray& buffer() const { return buffer_; }
    bool computerListShown() const { return computerListShown_; }
    void setComputerListShown(bool shown) { computerListShown_ = shown; }

    // One read into the receive buffer; true when something arrived.
    bool read(QByteArrayView pattern, int timeoutMs, int maxCount = kBufferSize);
    // Whether the last read ended by its time-out.
    bool lastReadTimedOut() const { return lastReadTimedOut_; }
    bool holds(QByteArrayView text) const { return buffer_.contains(text); }
    bool holdsFunctionMenu() const;
    void send(QByteArrayView keys) { serial_.SendScanToolKeys(keys); }
    void pause(int milliseconds) { serial_.ScioDelay(milliseconds); }
    void sendResyncKeys();

    // Reads with the pattern until the buffer holds it or a read returns nothing, at most
    // kWaitReadsMax reads (against a tool that sends without end); true when the text came.
    bool waitForTextOrSilence(QByteArrayView text, int timeoutMs);
    // Reads with the pattern until the buffer holds it; false (no response) once the tool has been
    // silent for kSilenceLimitMs in all or has sent for kSendingLimitMs without the text.
    bool waitForText(QByteArrayView text, int timeoutMs);
    // The same, until any of the texts is in the buffer.
    bool waitForAny(QByteArrayView pattern, std::initializer_list<QByteArrayView> texts, int timeoutMs);
    // Reads with the timeout until a read returns nothing, at most kDrainLimitMs.
    void readUntilSilence(QByteArrayView pattern, int timeoutMs);

    static constexpr int kSilenceLimitMs = 8000;
    static constexpr int kSendingLimitMs = 30000;

private:
    void waitForShortMenuWord();

    SerialLayer& serial_;
    QByteArray buffer_;
    int version_ = kUnknownVersion;
    bool computerListShown_ = false;
    bool lastReadTimedOut_ = false;
};

}  // namespace scantool
