/*
 * Lists the tool's computers and selects one by sending keys and reading the painted screens.
 * TermSelectComputer sends a name's position in the list that TermGetComputerList last kept, so
 * the list must be fetched first and its order kept. Once the session's computerListShown flag is
 * set, listing gives an empty list and selecting sends no keys.
 */
#include "scantool/terminal_mode_driver.h"

#include "scantool/scan_tool_codes.h"

namespace scantool {

namespace {

constexpr char kEscape[] = "\x1b";
constexpr char kDoubleHeight[] = "\x1b#4";
constexpr int kListReadMs = 100;
constexpr int kPromptWaitMs = 1000;
constexpr int kComputerWaitMs = 5000;
constexpr int kBlankWaitMs = 2500;
constexpr int kListReadsMax = 200;   // against a tool that lists without end
constexpr int kEmptyPassesMax = 10;  // against a tool that falls silent in its list
constexpr int kComputersMax = 64;

// An empty text passes too, so a silent read counts as an empty pass.
bool OnlyBlanksAndEscapes(const QByteArray& text) {
    for (char c : text) {
        if (c != ' ' && c != '\x1b') return false;
    }
    return true;
}

}  // namespace

int TerminalModeDriver::TermGetComputerList(QList<QByteArray>& names) {
    names.clear();
    TerminalSession& s = session_;
    if (s.computerListShown()) {
        lastComputers_.clear();
        return kOk;
    }
    s.send("m\\p");
    if (!s.waitForText("#4Press:", kPromptWaitMs)) return kNoResponse;
    // Counts empty passes in a row. Ten passes of two silent 100 ms reads end the list after about
    // 2 s; a pass with other text starts the count again.
    int emptyPasses = 0;
    for (int pass = 0; pass < kListReadsMax && emptyPasses < kEmptyPassesMax; ++pass) {
        s.read(kDoubleHeight, kListReadMs);
        if (s.holds("2-No")) {
            s.send("2\\p");
            s.setComputerListShown(true);
            s.TermReturnToMenu();
            break;
        }
        if (s.holds("DIAGNOSTIC FUNCTION") || s.holds("Diag Function")) {
            // Reaching the function screen before any name means there was nothing to choose from;
            // after a name it only ends the list.
            if (names.isEmpty()) s.setComputerListShown(true);
            break;
        }
        s.read(kEscape, kListReadMs);
        if (s.holds("DIAGNOSTIC FUNCTION") || s.holds("Diag Function")) break;
        QByteArray text = s.buffer();
        if (OnlyBlanksAndEscapes(text)) {
            ++emptyPasses;
            continue;
        }
        emptyPasses = 0;
        if (!text.contains("Press") && !text.contains("<M>ode") && !text.contains("->") &&
            names.size() < kComputersMax) {
            // Takes off the escape that ended the read, then the number up to the first dash:
            // "2-A-B" gives "A-B".
            text.chop(1);
            qsizetype dash = text.indexOf('-');
            names.append(dash < 0 ? text : text.mid(dash + 1));
        }
        if (text.contains("Press") || text.contains("<M>ode")) break;
    }
    lastComputers_ = names;
    return kOk;
}

int TerminalModeDriver::TermSelectComputer(const QByteArray& name) {
    TerminalSession& s = session_;
    s.DrainToolOutput();
    if (name.isEmpty() || s.computerListShown()) return kOk;
    for (qsizetype i = 0; i < lastComputers_.size(); ++i) {
        if (lastComputers_[i] != name) continue;
        // Positions count from 1, so the third name sends "3" and then pauses.
        s.send(QByteArray::number(i + 1) + "\\p");
        // "Press", ending early at the tool's MENU.
        for (int reads = 0; reads < kListReadsMax; ++reads) {
            if (!s.read("Press", kComputerWaitMs) || s.holds("Press") || s.holds("MENU")) break;
        }
        if (s.holds("MENU")) continue;
        // Reads a single character. Only a lone blank is answered with "1"; anything else is left
        // alone.
        s.read({}, kBlankWaitMs, 1);
        if (s.buffer() == " ") {
            s.send("1");
            s.waitForTextOrSilence("MENU", kComputerWaitMs);
        }
    }
    return kOk;
}

int TerminalModeDriver::TermStopRealTime() {
    session_.TermReturnToMenu();
    return kOk;
}

}  // namespace scantool
