// The snapshot operations of the terminal-mode driver: the tool's list of stored snapshots and the
// download of one, which has the tool print it over the line and reads the printout back.
#include "scantool/scan_tool_codes.h"
#include "scantool/terminal_mode_driver.h"

#include <cstdlib>

namespace scantool {

namespace {

constexpr char kEscape[] = "\x1b";
constexpr char kDoubleHeight[] = "\x1b#4";
constexpr char kEnterKeys[] = "\r\\p";
constexpr int kMenuWaitMs = 1000;
constexpr int kListWaitMs = 2000;
constexpr int kListReadMs = 100;
constexpr int kEntryPromptMs = 5000;
constexpr int kReverseVideoMs = 250;
constexpr int kPressOneMs = 500;
constexpr int kLineMs = 1000;
constexpr int kFrameLinesMs = 500;
constexpr int kLeaveWaitMs = 2000;
constexpr int kFrameHeaderLines = 6;
// Index of the last name character, so a name takes characters 0 to 21 and the value starts at 22.
// The two constants must change together.
constexpr int kNameColumn = 21;
constexpr int kValueColumn = 22;
constexpr int kSnapshotsMax = 256;
constexpr int kListPassesMax = 1024;
constexpr int kSensorsMax = 1024;
constexpr int kFramesMax = 0x7fff;  // frame numbers are 16-bit
constexpr int kDownloadLinesMax = 400000;
constexpr int kFrameLinesMax = kSensorsMax + 64;  // against a tool that prints without end

// The copy gives strtol the terminating zero a view need not have. Text without a number yields 0,
// and clamping keeps later casts to int16_t from wrapping: "40000" becomes 32767.
int DecimalValue(QByteArrayView text) {
    QByteArray copy = text.toByteArray();
    long value = std::strtol(copy.constData(), nullptr, 10);
    return int(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

// Cuts at whichever of the two line-end characters comes first, so "\r\n", "\n" and a lone "\r"
// all work.
QByteArray CutAtLineEnd(QByteArray line) {
    qsizetype cr = line.indexOf('\r');
    if (cr >= 0) line.truncate(cr);
    qsizetype lf = line.indexOf('\n');
    if (lf >= 0) line.truncate(lf);
    return line;
}

}  // namespace

// Each key is sent only after the screen it belongs to has shown up; the first missing screen ends
// the attempt.
bool TerminalModeDriver::openPrintEventMenu() {
    TerminalSession& s = session_;
    s.DrainToolOutput();
    s.send("4\\p");
    if (!s.waitForTextOrSilence("OPTIONS", kMenuWaitMs)) return false;
    s.send("3\\p");
    if (!s.waitForTextOrSilence("PRINT EVENT", kMenuWaitMs)) return false;
    s.send("5\\p");
    return s.waitForTextOrSilence("#4Press:", kListWaitMs);
}

int TerminalModeDriver::TermGetSnapshotList(QList<QByteArray>& names) {
    names.clear();
    if (!openPrintEventMenu()) return kNoSnapshotMenus;
    TerminalSession& s = session_;
    for (int pass = 0; pass < kListPassesMax && names.size() < kSnapshotsMax; ++pass) {
        // The first read runs up to the sequence in front of an entry and its text is discarded;
        // the second, up to the next escape, brings the entry itself.
        s.read(kDoubleHeight, kListReadMs);
        s.read(kEscape, kListReadMs);
        if (s.buffer().isEmpty()) break;
        // A lone character is just the escape, not an entry.
        if (s.buffer().size() == 1) continue;
        QByteArray entry = s.buffer();
        qsizetype escape = entry.indexOf('\x1b');
        if (escape >= 0) entry.truncate(escape);
        qsizetype start = 0;
        while (start < entry.size() && entry[start] == ' ')
            ++start;
        names.append(entry.mid(start));
    }
    s.TermReturnToMenu();
    // The order matters as much as the names: TermDownloadSnapshot types an entry's position in
    // this list to choose it.
    lastSnapshots_ = names;
    return kOk;
}

// Splits at the first two blanks, both of which must exist. "EVENT 7 COLD START VIN 123" gives
// title "EVENT", number 7, header text "COLD START" and VIN text "123". The title matters beyond
// display, since downloadLines recognizes the start of a frame by it.
int TerminalModeDriver::ParseSnapshotHeaderLine(QByteArrayView line, ScanToolSnapshot& snapshot) {
    qsizetype blank = line.indexOf(' ');
    if (blank < 0) return kHeaderNoNumber;
    qsizetype second = line.indexOf(' ', blank + 1);
    if (second < 0) return kHeaderNoNumber;
    snapshot.title = line.first(blank).toByteArray();
    snapshot.number = int16_t(DecimalValue(line.sliced(blank + 1, second - blank - 1)));
    QByteArray rest = line.sliced(second + 1).toByteArray();
    qsizetype vin = rest.indexOf("VIN");
    if (vin >= 0) {
        // Drops the blank before "VIN"; the lower bound of 0 covers a text that begins with it.
        // The 4 below skips "VIN" and its separator.
        snapshot.headerText = rest.left(std::max<qsizetype>(vin - 1, 0));
        snapshot.vinText = rest.mid(vin + 4);
    } else {
        while (rest.endsWith(' '))
            rest.chop(1);
        snapshot.headerText = rest;
        snapshot.vinText.clear();
    }
    return kOk;
}

int TerminalModeDriver::readReverseVideoNumber(int& number) {
    TerminalSession& s = session_;
    if (!s.waitForTextOrSilence("4Press ENTER to Continue", kEntryPromptMs)) return kNoHeaderScreens;
    // The number stands in reverse video, so the sequence that switches this on is awaited first
    // and the next read holds the digits.
    if (!s.waitForTextOrSilence("\x1b[7m", kReverseVideoMs)) return kNoHeaderScreens;
    s.read({}, kReverseVideoMs);
    number = DecimalValue(s.buffer());
    return kOk;
}

bool TerminalModeDriver::readLine(int timeoutMs, QByteArray& line) {
    TerminalSession& s = session_;
    int silent = 0;
    for (int reads = 0; reads < kDownloadLinesMax; ++reads) {
        if (!s.read("\n", timeoutMs)) {
            // Silence is added up in steps of the timeout and not reset by text: 8 empty reads at
            // 1000 ms, or 16 at 500 ms, end the wait.
            silent += timeoutMs;
            if (silent >= TerminalSession::kSilenceLimitMs) return false;
            continue;
        }
        if (s.holds("\n")) {
            line = CutAtLineEnd(s.buffer());
            return true;
        }
    }
    return false;
}

// Takes the first and last frame numbers from two successive screens, starts the printout and
// parses its header line. The snapshot is handed out only when that line could be parsed.
int TerminalModeDriver::readSnapshotHeader(int& first, int& last, std::unique_ptr<ScanToolSnapshot>& out) {
    out.reset();
    TerminalSession& s = session_;
    if (int code = readReverseVideoNumber(first)) return code;
    s.send(kEnterKeys);
    if (int code = readReverseVideoNumber(last)) return code;
    s.send(kEnterKeys);
    // The prompt has to be seen twice before the key that starts printing is sent.
    for (int i = 0; i < 2; ++i) {
        if (!s.waitForTextOrSilence("PRESS 1", kPressOneMs)) return kNoHeaderScreens;
    }
    s.send("1\\p");
    s.waitForTextOrSilence("\n", kLineMs);
    QByteArray line;
    for (int reads = 0; reads < kListPassesMax; ++reads) {
        // Silence leaves the buffer empty, which ParseSnapshotHeaderLine then reports as
        // kHeaderNoNumber.
        if (!s.read("\n", kLineMs)) break;
        if (s.holds("\n")) break;
    }
    line = CutAtLineEnd(s.buffer());
    auto snapshot = std::make_unique<ScanToolSnapshot>();
    if (int code = ParseSnapshotHeaderLine(line, *snapshot)) return code;
    out = std::move(snapshot);
    return kOk;
}

bool TerminalModeDriver::readFrameHeaderLines(int timeoutMs, int& frameNumber, bool& sawFrame) {
    sawFrame = false;
    // All six lines are read even after "FRAME" was found, so that the next line read is the first
    // one after the frame header. Without a "FRAME" line the number stays as the caller set it.
    for (int i = 0; i < kFrameHeaderLines; ++i) {
        QByteArray line;
        if (!readLine(timeoutMs, line)) return false;
        qsizetype at = line.indexOf("FRAME");
        if (at >= 0) {
            frameNumber = DecimalValue(QByteArrayView(line).sliced(at + 5));
            sawFrame = true;
        }
    }
    return true;
}

// Sorts printed lines into frames. A line starting with the title opens a new frame; other lines
// are values, matched to sensors purely by their order. Only "PRESS F6" ends the download with
// success. The caller must have added frame 0, because values go into the last frame.
int TerminalModeDriver::downloadLines(ScanToolSnapshot& snapshot, int& frameIndex, int& triggerIndex,
                                      int& lastSeen, int first, int last, const SnapshotProgress& progress) {
    size_t valueIndex = 0;
    int frameLines = 0;
    for (int lines = 0; lines < kDownloadLinesMax; ++lines) {
        QByteArray line;
        if (!readLine(kLineMs, line) || ++frameLines > kFrameLinesMax) return kNoResponse;
        if (line.isEmpty() || line.startsWith("--")) continue;
        if (line.contains("PRESS F6")) return kOk;
        if (snapshot.title.isEmpty() || !line.startsWith(snapshot.title)) {
            SensorFrame& frame = snapshot.frames.back();
            // Frame 0 defines the sensors: each line adds a name and a slot. Later frames are
            // created with that many slots, and surplus lines are ignored.
            if (frameIndex == 0 && snapshot.sensorNames.size() < kSensorsMax) {
                QByteArray name = line.left(kNameColumn + 1);
                while (name.endsWith(' '))
                    name.chop(1);
                snapshot.sensorNames.append(name);
                frame.emplace_back();
            }
            if (valueIndex < frame.size()) {
                // A line too short to hold a value leaves its value cleared.
                if (line.size() > kValueColumn)
                    ParseSensorValue(QByteArrayView(line).sliced(kValueColumn), frame[valueIndex]);
                // Moves on even if the value was missing or could not be parsed, so the values
                // after it keep their sensors.
                ++valueIndex;
            }
            continue;
        }
        // Allows 32767 frames at most, so that frame numbers counted from the index fit 16 bits.
        if (frameIndex + 1 >= kFramesMax) return kNoResponse;
        ++frameIndex;
        snapshot.frames.emplace_back(size_t(snapshot.sensorCount()));
        valueIndex = 0;
        frameLines = 0;
        int number = 0;
        bool sawFrame = false;
        if (!readFrameHeaderLines(kFrameLinesMs, number, sawFrame)) return kNoResponse;
        if (sawFrame) {
            lastSeen = number;
            // Frame number 0 marks the trigger, with the frames before it numbered negatively.
            if (number == 0) triggerIndex = frameIndex;
            if (progress) progress(first, last, frameIndex, number);
        }
    }
    return kNoResponse;
}

// Relies on lastSnapshots_ from an earlier TermGetSnapshotList. If a name occurs twice, the first
// entry is taken. The result pointer stays null on every error, including a failed file write.
int TerminalModeDriver::TermDownloadSnapshot(const QByteArray& name, const QString& path,
                                             std::unique_ptr<ScanToolSnapshot>& out,
                                             const SnapshotProgress& progress) {
    out.reset();
    TerminalSession& s = session_;
    openPrintEventMenu();
    qsizetype position = lastSnapshots_.indexOf(name);
    if (position < 0) {
        s.TermReturnToMenu();
        return kSnapshotNotListed;
    }
    // The list index counts from 0, the tool's entries from 1.
    s.send(QByteArray::number(position + 1) + "\\p");
    int first = 0;
    int last = 0;
    std::unique_ptr<ScanToolSnapshot> snapshot;
    if (int code = readSnapshotHeader(first, last, snapshot)) return code;

    int firstSeen = 0;
    bool sawFrame = false;
    // Frame 0 is handled here because readSnapshotHeader has already consumed its title line, so
    // downloadLines never sees it.
    int code = readFrameHeaderLines(kLineMs, firstSeen, sawFrame) ? kOk : kNoResponse;
    if (code == kOk && sawFrame && progress) progress(first, last, 0, firstSeen);
    int frameIndex = 0;
    int triggerIndex = -1;
    int lastSeen = firstSeen;
    snapshot->frames.emplace_back();
    if (code == kOk)
        code = downloadLines(*snapshot, frameIndex, triggerIndex, lastSeen, first, last, progress);

    // A failed download first sends the back key, then leaves through the same steps as a finished
    // one; the code is returned only after that.
    if (code != kOk) s.send("m\\p");
    s.waitForTextOrSilence("PRESS 1", kLeaveWaitMs);
    s.send("1\\p");
    s.TermReturnToMenu();
    if (code != kOk) return code;

    const int framesRead = frameIndex + 1;
    snapshot->kind = ScanToolSnapshot::kDriverKind;
    // The printed numbers are kept only if both the announced range and the numbers seen match the
    // frames read: -5 to 10 needs 16 frames.
    if (last - first + 1 == framesRead && lastSeen - firstSeen + 1 == framesRead) {
        snapshot->firstFrame = int16_t(firstSeen);
        snapshot->lastFrame = int16_t(lastSeen);
    } else {
        // Otherwise frames are numbered from the trigger: with the trigger at index 5 of 16
        // frames, -5 to 10. Without one, numbering starts at 0, which also suits a trigger in
        // frame 0, as downloadLines does not record that.
        int start = triggerIndex < 0 ? 0 : -triggerIndex;
        snapshot->firstFrame = int16_t(start);
        snapshot->lastFrame = int16_t(start + framesRead - 1);
    }
    if (!path.isEmpty()) {
        if (int written = WriteSnapshotFile(path, *snapshot)) return written;
    }
    out = std::move(snapshot);
    return kOk;
}

}  // namespace scantool
