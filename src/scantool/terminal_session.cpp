/*
 * Drives the tool's menus by sending keys and judging the text that comes back. Every read goes
 * through read() into the one buffer_, which holds() and the walking methods then inspect, so a
 * method's outcome often lies in what it leaves there. TermInitTool sets the order at connect
 * time: drain, walk to the function menu, read the version, choose the data mode. The version in
 * turn selects the menu words that later reads use as their pattern.
 */
#include "scantool/terminal_session.h"

#include "platform/clock.h"
#include "scantool/scan_tool_codes.h"

namespace scantool {

namespace {

constexpr char kResyncKeys[] = "\x11\\p\\p";
constexpr char kBackKeys[] = "m\\p";
constexpr char kYesKeys[] = "1\\p";
constexpr char kNoKeys[] = "2\\p";
constexpr char kSetupKeys[] = "f\\p2\\pf\\p2\\p";
constexpr char kVersionKeys[] = "0\\p";
constexpr char kStandardModeKeys[] = "2\\p\\p";
constexpr char kCustomModeKeys[] = "3\\p\\p";
constexpr char kEscape[] = "\x1b";
constexpr char kYesNoPrompt[] = "#4Press: 1-Yes, 2-No";
constexpr char kMarkedList[] = "7m + ";
constexpr char kVersionPrefix[] = "DOM ";

constexpr int kDrainTimeoutMs = 500;
constexpr int kDrainLimitMs = 8000;  // a tool that never stops sending
constexpr int kWalkReadMs = 500;
constexpr int kWalkPassesMax = 20;
// The seventh empty read in a row gives up.
constexpr int kEmptyReadsTolerated = 6;
constexpr int kReadsPerPassMax = 40;
constexpr int kPromptReadMs = 2000;
constexpr int kPromptPassesMax = 60;
constexpr int kWaitReadsMax = 40;
constexpr int kVersionReadMs = 1000;
constexpr int kShortWordEmptyReadsMax = 10;

}  // namespace

// Versions 92 to 94 share one wording and 95 has its own. For other values the word is empty, as
// during the first walk of TermInitTool, when the version is still unknown.
QByteArray TerminalSession::menuWord() const {
    if (version_ >= kFirstKnownVersion && version_ < kLastKnownVersion) return "DIAGNOSTIC FUNCTION";
    if (version_ == kLastKnownVersion) return "Diag Function";
    return {};
}

QByteArray TerminalSession::shortMenuWord() const {
    if (version_ >= kFirstKnownVersion && version_ < kLastKnownVersion) return "DIAGNOSTIC";
    if (version_ == kLastKnownVersion) return "Diag";
    return {};
}

bool TerminalSession::read(QByteArrayView pattern, int timeoutMs, int maxCount) {
    // Two separate facts are kept: the result says whether text arrived, lastReadTimedOut_ whether
    // the serial layer reported kNoResponse.
    lastReadTimedOut_ = serial_.ReadScanToolText(buffer_, maxCount, pattern, timeoutMs) == kNoResponse;
    return !buffer_.isEmpty();
}

// Tests the wordings of all versions, so it works before the version has been read.
bool TerminalSession::holdsFunctionMenu() const {
    return holds("DIAGNOSTIC FUNCTION") || holds("Diag Function") || holds("Desired Function");
}

void TerminalSession::sendResyncKeys() {
    send(kResyncKeys);
}

void TerminalSession::DrainToolOutput() {
    readUntilSilence({}, kDrainTimeoutMs);
}

void TerminalSession::readUntilSilence(QByteArrayView pattern, int timeoutMs) {
    int64_t limit = platform::Clock::TickCount() + kDrainLimitMs;
    // The clock is checked after a read, so the limit can be overrun by the length of one read.
    while (read(pattern, timeoutMs) && platform::Clock::TickCount() < limit) {
    }
}

bool TerminalSession::waitForText(QByteArrayView text, int timeoutMs) {
    return waitForAny(text, {text}, timeoutMs);
}

bool TerminalSession::waitForAny(QByteArrayView pattern, std::initializer_list<QByteArrayView> texts,
                                 int timeoutMs) {
    using platform::Clock;
    int64_t start = Clock::TickCount();
    int64_t silent = 0;
    for (;;) {
        int64_t before = Clock::TickCount();
        if (read(pattern, timeoutMs)) {
            for (QByteArrayView text : texts) {
                if (holds(text)) return true;
            }
        } else {
            // Silence is added up over the whole wait and text does not reset it. The timeout is
            // thus only the length of one read: at 250 ms, about 32 empty reads make up
            // kSilenceLimitMs.
            silent += Clock::TickCount() - before;
            if (silent >= kSilenceLimitMs) return false;
        }
        if (Clock::TickCount() - start >= kSendingLimitMs) return false;
    }
}

// Gives no result; the caller judges by buffer_, which holds the function menu if it was reached.
void TerminalSession::TermAnswerPrompts() {
    int emptyReads = 0;
    for (int pass = 0; emptyReads <= kEmptyReadsTolerated && pass < kPromptPassesMax; ++pass) {
        if (!read(menuWord(), kPromptReadMs)) {
            ++emptyReads;
            continue;
        }
        emptyReads = 0;
        if (holds("continue")) {
            send(kYesKeys);
            continue;
        }
        if (holdsFunctionMenu()) return;
        qsizetype engine = buffer_.indexOf("-ENGINE");
        // Sends the character in front of "-ENGINE" as the choice, so "3-ENGINE" is answered with
        // "3". An index of 0 has no such character and is skipped.
        if (engine > 0) send(QByteArray(1, buffer_[engine - 1]) + "\\p");
    }
}

// Each pass reads until a known screen or silence turns up, then either stops at the menu or sends
// back keys and tries again.
int TerminalSession::TermReturnToMenu() {
    sendResyncKeys();
    send(kBackKeys);
    int result = kOk;
    int emptyReads = 0;
    int passes = 0;
    while (result == kOk && passes < kWalkPassesMax) {
        ++passes;
        for (int reads = 0;; ++reads) {
            if (reads == kReadsPerPassMax) {
                result = kNoFunctionMenu;  // text without end, none of it a menu
                break;
            }
            if (!read(menuWord(), kWalkReadMs)) {
                // Counted across passes, since an empty read ends its pass; only arriving text
                // sets the count back to 0.
                if (++emptyReads > kEmptyReadsTolerated) result = kNoFunctionMenu;
            } else {
                emptyReads = 0;
                if (holds(kYesNoPrompt)) {
                    send(kNoKeys);
                    TermAnswerPrompts();
                } else if (holds("Desired Function")) {
                    break;
                } else if (holds("return to Model Year") || holds("Re-use?")) {
                    send(kYesKeys);
                    TermAnswerPrompts();
                    break;
                }
            }
            // Looks at the buffer TermAnswerPrompts may have refilled, so a menu reached while
            // answering a prompt is noticed here.
            if (result != kOk || buffer_.isEmpty() || holds("Diag Function") ||
                holds("DIAGNOSTIC FUNCTION") || holds(kMarkedList))
                break;
        }
        if (result != kOk) break;
        // Must come before the test for a non-empty buffer, which would take the marked list for
        // the menu.
        if (holds(kMarkedList)) {
            send(kBackKeys);
            send(kBackKeys);
        } else if (!buffer_.isEmpty()) {
            break;
        } else {
            send(kBackKeys);
        }
    }
    // A walk that needed its last pass counts as failed.
    if (result == kOk && passes == kWalkPassesMax) result = kNoFunctionMenu;
    return result;
}

// Unlike TermInitTool, keeps the known version, so the walk can read with the right menu word.
int TerminalSession::TermResync() {
    buffer_.clear();
    computerListShown_ = false;
    DrainToolOutput();
    sendResyncKeys();
    return TermReturnToMenu();
}

int TerminalSession::TermInitTool() {
    buffer_.clear();
    computerListShown_ = false;
    version_ = kUnknownVersion;
    DrainToolOutput();
    sendResyncKeys();
    if (int result = TermReturnToMenu()) return result;
    // Needs the function menu reached just before, and must precede SelectCustomDataMode, whose
    // wait for the short menu word depends on version_.
    if (int result = ReadToolVersion()) return result;
    SelectCustomDataMode();
    return kOk;
}

bool TerminalSession::waitForTextOrSilence(QByteArrayView text, int timeoutMs) {
    for (int reads = 0; reads < kWaitReadsMax; ++reads) {
        if (!read(text, timeoutMs)) return false;
        if (holds(text)) return true;
    }
    return false;
}

void TerminalSession::waitForShortMenuWord() {
    QByteArray word = shortMenuWord();
    if (word.isEmpty()) return;  // no menu word to wait for beyond the known versions
    // Empty reads are counted in total here, not in a row. Giving up is not reported, and the
    // callers carry on.
    int emptyReads = 0;
    for (int reads = 0; reads < kWaitReadsMax && emptyReads < kShortWordEmptyReadsMax; ++reads) {
        if (!read(word, kVersionReadMs))
            ++emptyReads;
        else if (holds(word))
            return;
    }
}

int TerminalSession::ReadToolVersion() {
    version_ = 0;
    send(kSetupKeys);
    DrainToolOutput();
    send(kVersionKeys);
    waitForTextOrSilence(": ", kWalkReadMs);
    read(kEscape, kVersionReadMs);
    int result = kBadToolVersion;
    // The digits follow the four characters of the prefix: "DOM 93" gives 93. At most five are
    // converted, which keeps the number within int. A version above 95 is accepted too, but has no
    // menu words.
    if (buffer_.startsWith(kVersionPrefix)) {
        QByteArray digits;
        for (qsizetype i = 4; i < buffer_.size() && std::isdigit(uchar(buffer_[i])); ++i)
            digits.append(buffer_[i]);
        version_ = digits.left(5).toInt();
        if (version_ >= kFirstKnownVersion) result = kOk;
    }
    // Done for a rejected version as well, so that the tool's remaining output does not run into
    // the next step.
    waitForShortMenuWord();
    DrainToolOutput();
    return result;
}

void TerminalSession::SelectCustomDataMode() {
    send(kSetupKeys);
    DrainToolOutput();
    send(kStandardModeKeys);
    waitForTextOrSilence("CUSTOM", kWalkReadMs);
    // Falls back to the standard keys when the last read did not bring the word.
    send(holds("CUSTOM") ? kCustomModeKeys : kStandardModeKeys);
    waitForShortMenuWord();
    DrainToolOutput();
}

}  // namespace scantool
