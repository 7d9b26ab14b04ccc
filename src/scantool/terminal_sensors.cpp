// The sensor and live-data operations of the terminal-mode driver: the sensor names of the tool's
// data list, marking the chosen ones by moving the tool's cursor, and reading live frames.
#include "scantool/scan_tool_codes.h"
#include "scantool/terminal_mode_driver.h"

namespace scantool {

namespace {

constexpr char kEscape[] = "\x1b";
constexpr int kScreenWaitMs = 5000;
constexpr int kSmallWaitMs = 2000;
constexpr int kLineEndMs = 250;
constexpr int kItemReadMs = 500;
constexpr int kCursorReadMs = 250;
constexpr int kMoveReadMs = 100;
constexpr int kLiveReadMs = 8000;
constexpr int kStartColumn = 3;
constexpr int kStartRow = 4;
constexpr int kFirstCursorVersion = 93;  // version 92 only walks down its list
constexpr int kCursorKeysMax = 200;      // against a tool whose cursor never gets there
constexpr int kItemReadsMax = 64;
constexpr int kItemsMax = 512;
// Characters past this length are still read, so the stream stays in step, but they are not
// stored.
constexpr int kValueStoredMax = 127;
constexpr int kValueCharsMax = 2048;  // against a value that never ends
constexpr int kPositionReadsMax = 64;

}  // namespace

int TerminalModeDriver::openDataListScreen() {
    TerminalSession& s = session_;
    s.send("1\\p");
    s.pause(SerialLayer::kShortPauseMs);
    if (!s.waitForAny("SMALL CHARACTERS", {"SMALL CHARACTERS", "7m + ", "NO DATA"}, kScreenWaitMs))
        return kNoResponse;
    // Both texts end the wait early but mean there is no list to open, so they are sorted out
    // before any further key is sent.
    if (s.holds("7m + ") || s.holds("NO DATA")) return kNoSensorData;
    s.send("2\\p\\p");
    return s.waitForText("\n", kLineEndMs) ? kOk : kNoResponse;
}

// Fills items_ with the names and their screen positions, which TermSendSensorSelection later
// needs to find them again. Both lists are emptied first, so a failed call leaves no old positions
// behind.
int TerminalModeDriver::TermGetSensorList(QList<QByteArray>& names) {
    names.clear();
    items_.clear();
    TerminalSession& s = session_;
    if (int code = openDataListScreen()) {
        s.TermReturnToMenu();
        return code;
    }
    s.send("4\\p\\p");
    s.DrainToolOutput();
    s.send("4\\p\\p");
    s.send("m\\p");
    bool shown = s.waitForText("SMALL CHARACTERS", kSmallWaitMs);
    if (shown) {
        s.send("\\p\\p2\\p");
        shown = s.waitForText("\n", kLineEndMs);
    }
    if (!shown) {
        s.TermReturnToMenu();
        return kNoResponse;
    }
    // Silence for one read ends the list. ParseScreenItem returning 0 ends only the current
    // buffer, and once kItemsMax items are held the remaining output is still read but no longer
    // stored.
    for (int reads = 0; reads < kItemReadsMax && s.read({}, kItemReadMs); ++reads) {
        QByteArrayView rest(s.buffer());
        SensorScreenItem item;
        while (items_.size() < size_t(kItemsMax)) {
            qsizetype used = ParseScreenItem(rest, item);
            if (used == 0) break;
            items_.push_back(item);
            rest = rest.sliced(used);
        }
    }
    s.TermReturnToMenu();
    for (const SensorScreenItem& item : items_)
        names.append(item.name);
    return kOk;
}

int TerminalModeDriver::moveCursorTo(const SensorScreenItem& item, int& column, int& row) {
    TerminalSession& s = session_;
    // The target is the column just left of the name: an item at column 4, row 6 is reached from
    // column 3, row 4 when the tool reports column 3, row 6. The position comes from the tool's
    // own reports, not from counting keys.
    for (int keys = 0; column + 1 != item.column || row != item.row; ++keys) {
        if (keys == kCursorKeysMax) return kNoResponse;
        const char* key = "d\\p";
        if (session_.version() >= kFirstCursorVersion) {
            // The column is settled before the row; "d" remains when the column fits and the item
            // lies lower.
            if (column < item.column - 1)
                key = "r\\p";
            else if (column > item.column - 1)
                key = "l\\p";
            else if (item.row < row)
                key = "u\\p";
        }
        s.send(key);
        // Reads on until the tool falls silent, so that the last position reported decides the
        // next key.
        for (int reads = 0; reads < kPositionReadsMax && s.read(">", kMoveReadMs); ++reads)
            ParseCursorPosition(s.buffer(), column, row);
    }
    return kOk;
}

// Names are looked up in items_, so TermGetSensorList must have run before. Names beyond
// kChosenMax are ignored without an error.
int TerminalModeDriver::TermSendSensorSelection(const QList<QByteArray>& names) {
    TerminalSession& s = session_;
    openDataListScreen();
    s.send("4\\p");
    s.readUntilSilence(">", kCursorReadMs);
    // The cursor's assumed starting place; moveCursorTo updates both variables, and the next item
    // is approached from there.
    int column = kStartColumn;
    int row = kStartRow;
    int handled = 0;
    for (const QByteArray& name : names) {
        if (handled == kChosenMax) break;
        auto item = std::find_if(items_.begin(), items_.end(),
                                 [&name](const SensorScreenItem& i) { return i.name == name; });
        if (item == items_.end()) return kSensorNotOnScreen;
        if (int code = moveCursorTo(*item, column, row)) return code;
        s.send("1\\p");
        s.readUntilSilence(">", kMoveReadMs);
        ++handled;
    }
    // Set only once the names are marked, because TermStartRealTime and TermReadFrame take it as
    // the number of values to expect.
    chosenCount_ = handled;
    return kOk;
}

int TerminalModeDriver::TermStartRealTime() {
    TerminalSession& s = session_;
    s.DrainToolOutput();
    s.send("\r\\p");
    if (!s.waitForText("key to exit", kLineEndMs)) return kNoResponse;
    // One read more than there are chosen sensors: with 3 chosen, 4 reads up to an escape must
    // succeed.
    for (int i = 0; i <= chosenCount_; ++i) {
        s.read(kEscape, kLiveReadMs);
        if (s.lastReadTimedOut()) return kNoResponse;
    }
    return kOk;
}

int TerminalModeDriver::TermReadFrame(SensorFrame& frame) {
    TerminalSession& s = session_;
    // The frame is only ever enlarged, so a caller may reuse one; entries past chosenCount_ are
    // left as they were. On an error the values already parsed stay in it.
    if (frame.size() < size_t(chosenCount_)) frame.resize(size_t(chosenCount_));
    for (int i = 0; i < chosenCount_; ++i) {
        // The positioning sequence in front of the value.
        for (int reads = 0;; ++reads) {
            if (reads == kPositionReadsMax) return kNoResponse;
            s.read("H", kLiveReadMs);
            if (s.lastReadTimedOut()) return kNoResponse;
            // A read may also end without the 'H', so reading goes on until the sequence is
            // complete.
            if (s.buffer().endsWith('H')) break;
        }
        QByteArray text;
        for (int count = 0;; ++count) {
            if (count == kValueCharsMax) return kValueTooLong;
            // Reading single characters lets the value stop exactly at the escape. That escape
            // opens the next positioning sequence, whose remainder the next round's search for 'H'
            // consumes.
            s.read({}, kLiveReadMs, 1);
            if (s.lastReadTimedOut()) return kNoResponse;
            if (s.buffer() == kEscape) break;
            if (text.size() < kValueStoredMax) text.append(s.buffer());
        }
        while (text.endsWith(' '))
            text.chop(1);
        if (int code = ParseSensorValue(text, frame[size_t(i)])) return code;
    }
    return kOk;
}

}  // namespace scantool
