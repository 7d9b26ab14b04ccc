/*
 * Runs a menu state machine whose output goes through one byte queue. key() chooses by screen_
 * what a key does, changes the state and paints text, which paint() appends to output_.
 * takeOutput() moves now_ on, adds the live frames that have come due and hands out as many bytes
 * as the elapsed time carries. The state therefore runs ahead of the text: screen_ already names
 * the new screen while its characters still wait in the queue.
 */
#include "scan_tool_simulator.h"

#include <algorithm>

namespace scantoolsim {

namespace {

constexpr char kClear[] = "\x1b[2J\x1b[1;1H";
constexpr int kNewestMenuVersion = 95;   // from this version the menus are in mixed case
constexpr int kFirstCursorVersion = 93;  // version 92 only walks down its data list
constexpr int kRowsPerColumn = 12;
constexpr int kFirstRow = 4;
constexpr int kFirstColumn = 4;
constexpr int kColumnWidth = 21;
constexpr char kXon = 0x11;

QByteArray At(int row, int column) {
    return "\x1b[" + QByteArray::number(row) + ';' + QByteArray::number(column) + 'H';
}

// Items fill one column from the top before the next begins: item 13 lands in row 4 + 13 % 12 = 5
// and column 4 + 21 * (13 / 12) = 25.
int ItemRow(int item) {
    return kFirstRow + item % kRowsPerColumn;
}

int ItemColumn(int item) {
    return kFirstColumn + kColumnWidth * (item / kRowsPerColumn);
}

}  // namespace

ScanToolSimulator::ScanToolSimulator(int version) : version_(version) {}

QByteArray ScanToolSimulator::menuTitle() const {
    return version_ >= kNewestMenuVersion ? "Diag Function" : "DIAGNOSTIC FUNCTION";
}

// Text painted while the tool is silent or noisy is lost, not held back. The callers still change
// screen_ and the marks, so the menus keep following the keys.
void ScanToolSimulator::paint(const QByteArray& text) {
    if (!silent_ && !noise_) output_ += text;  // noise drowns the screens
}

void ScanToolSimulator::showFunctionMenu() {
    screen_ = Screen::FunctionMenu;
    paint(kClear + At(2, 10) + menuTitle() + "\r\n" + At(4, 2) + "1 Data List\r\n" + At(5, 2) +
          "4 Options\r\n");
}

QByteArray ScanToolSimulator::cursorAt(int item) const {
    return At(ItemRow(item), ItemColumn(item) - 1) + ">";
}

void ScanToolSimulator::showDataList() {
    screen_ = Screen::DataList;
    const QList<QByteArray> names = SensorNames();
    QByteArray screen = kClear + QByteArray("DATA LIST\r\n");
    for (int i = 0; i < names.size(); ++i)
        screen += At(ItemRow(i), ItemColumn(i)) + names[i];
    screen += At(18, 1) + "Press 1 to Select" + At(19, 1) + "Press U D L R to Move";
    // Marks are drawn before the cursor because the three-character mark also covers the cursor's
    // column.
    for (int item : marked_)
        screen += At(ItemRow(item), ItemColumn(item) - 3) + "\x1b[7m + \x1b[0m";
    if (selecting_) screen += cursorAt(cursor_);
    paint(screen);
}

// Items are numbered down the columns, so up and down change the index by 1, left and right by 12.
// A key that leads nowhere leaves the target at the old item, and the cursor is repainted in
// place.
void ScanToolSimulator::moveCursor(char key) {
    const int count = int(SensorNames().size());
    int to = cursor_;
    if (version_ < kFirstCursorVersion) {
        if (key == 'd') to = (cursor_ + 1) % count;
    } else if (key == 'd' && cursor_ % kRowsPerColumn + 1 < kRowsPerColumn && cursor_ + 1 < count) {
        // Down stops at the foot of a column: from item 11, 11 % 12 + 1 is 12 and the test fails,
        // although item 12 heads the next column.
        to = cursor_ + 1;
    } else if (key == 'u' && cursor_ % kRowsPerColumn > 0) {
        to = cursor_ - 1;
    } else if (key == 'r' && cursor_ + kRowsPerColumn < count) {
        to = cursor_ + kRowsPerColumn;
    } else if (key == 'l' && cursor_ >= kRowsPerColumn) {
        to = cursor_ - kRowsPerColumn;
    }
    paint(At(ItemRow(cursor_), ItemColumn(cursor_) - 1) + " " + cursorAt(to));
    cursor_ = to;
}

void ScanToolSimulator::dataListKey(char key) {
    switch (key) {
        case '4':
            selecting_ = !selecting_;
            cursor_ = 0;
            showDataList();
            return;
        case '1':
            if (!selecting_) return;
            if (auto at = std::find(marked_.begin(), marked_.end(), cursor_); at != marked_.end())
                marked_.erase(at);
            else
                marked_.push_back(cursor_);
            paint(At(ItemRow(cursor_), ItemColumn(cursor_) - 3) + "\x1b[7m + \x1b[0m" + cursorAt(cursor_));
            return;
        case '\r':
            startLive();
            return;
        default:
            if (selecting_) moveCursor(key);
    }
}

void ScanToolSimulator::startLive() {
    screen_ = Screen::Live;
    QByteArray screen = kClear;
    const QList<QByteArray> names = SensorNames();
    // Sensor i in marking order gets row i + 3, the row to which queueLiveFrame() writes its
    // value, so the two must change together.
    for (size_t i = 0; i < marked_.size(); ++i)
        screen += At(int(i) + 3, 1) + names[marked_[i]];
    paint(screen + At(1, 1) + "DATA   Press any key to exit");
    // Makes the first frame due at once: the next takeOutput() queues it, even with no time
    // elapsed.
    nextFrameAt_ = now_;
}

void ScanToolSimulator::key(char key) {
    // This test must come before the live one, or a resumed line would end the live display.
    if (key == kXon) return;  // flow control, not a key
    if (screen_ == Screen::Live) {
        showDataList();  // any key leaves the live display
        return;
    }
    // The keys m and f are handled ahead of the switch, so they work from every screen but the
    // live one.
    if (key == 'm') {
        if (screen_ == Screen::DataList) {
            selecting_ = false;
            screen_ = Screen::CharacterSize;
            paint(kClear + QByteArray("DATA DISPLAY\r\n1 LARGE CHARACTERS\r\n2 SMALL CHARACTERS\r\n"));
        } else {
            showFunctionMenu();
        }
        return;
    }
    if (key == 'f') {
        screen_ = Screen::SetupFirst;
        paint("SET-UP\r\n2 Next\r\n");
        return;
    }
    switch (screen_) {
        case Screen::FunctionMenu:
            if (key == '1') {
                screen_ = Screen::CharacterSize;
                paint(kClear + QByteArray("DATA DISPLAY\r\n1 LARGE CHARACTERS\r\n2 SMALL CHARACTERS\r\n"));
            } else if (key == '4') {
                screen_ = Screen::Options;
                paint(kClear + QByteArray("OPTIONS\r\n1 TOOL SET-UP\r\n3 PRINT\r\n"));
            }
            break;
        case Screen::CharacterSize:
            if (key == '2') {
                marked_.clear();
                selecting_ = false;
                showDataList();
            }
            break;
        case Screen::DataList:
            dataListKey(key);
            break;
        case Screen::Options:
            if (key == '3') {
                screen_ = Screen::PrintMenu;
                paint(kClear + QByteArray("PRINT\r\n1 DATA LIST\r\n5 PRINT EVENT\r\n"));
            }
            break;
        case Screen::PrintMenu:
            if (key == '5') {
                screen_ = Screen::SnapshotList;
                QByteArray screen = kClear + QByteArray("\x1b#4Press: 1-3 TO SELECT\x1b[K");
                for (const QByteArray& name : SnapshotNames())
                    screen += "\x1b#4 " + name + "\x1b[K";
                paint(screen);
            }
            break;
        case Screen::SnapshotList:
            // The test bounds the index that kSnapshots is read with: for three snapshots, keys 1
            // to 3 pass and give 0 to 2.
            if (key >= '1' && key < '1' + SnapshotNames().size()) {
                snapshot_ = key - '1';
                showSnapshotHeader(true);
            }
            break;
        case Screen::FirstFrame:
            if (key == '\r') showSnapshotHeader(false);
            break;
        case Screen::LastFrame:
            if (key == '\r') {
                screen_ = Screen::PrintPrompt;
                paint(kClear + QByteArray("PRINT EVENT\r\nPRESS 1 TO PRINT\r\nPRESS 1 THEN WAIT"));
            }
            break;
        case Screen::PrintPrompt:
            if (key == '1') {
                screen_ = Screen::Printed;
                printSnapshot();
            }
            break;
        case Screen::Printed:
            // The key is taken even while the printout is still being sent; the menu then queues
            // up behind the rest of it.
            if (key == '1') showFunctionMenu();
            break;
        case Screen::SetupFirst:
            if (key == '2') {
                screen_ = Screen::SetupSecond;
                paint("SET-UP 2\r\n0 Software  2 Data Mode\r\n");
            }
            break;
        case Screen::SetupSecond:
            if (key == '0') {
                screen_ = Screen::Version;
                paint("SOFTWARE: DOM " + QByteArray::number(version_) + "\x1b[0m\r\n");
                showFunctionMenu();
            } else if (key == '2') {
                screen_ = Screen::DataMode;
                paint("DATA MODE\r\n2 STANDARD\r\n3 CUSTOM\r\n");
            }
            break;
        case Screen::DataMode:
            if (key == '2' || key == '3') {
                custom_ = key == '3';
                showFunctionMenu();
            }
            break;
        default:
            break;
    }
}

int64_t ScanToolSimulator::msUntilOutput() const {
    // Queued text and noise are due now. An overdue live frame gives 0, since a negative wait
    // could be mistaken for the -1 below.
    if (!output_.isEmpty() || noise_) return 0;
    if (screen_ == Screen::Live && !silent_) return std::max<int64_t>(nextFrameAt_ - now_, 0);
    return -1;
}

QByteArray ScanToolSimulator::takeOutput(int64_t elapsedMs) {
    now_ += elapsedMs;
    if (noise_) {
        // One character a millisecond is half of what the line carries, so noise does not pile up
        // in output_.
        for (int64_t i = 0; i < elapsedMs; ++i) {
            noiseSeed_ = noiseSeed_ * 1103515245u + 12345u;
            char c = char(' ' + (noiseSeed_ >> 16) % 95);
            output_.append((noiseSeed_ >> 8) % 50 == 0 ? '\n' : c);
        }
    }
    // Each period passed gets its own frame: for a display started at 0 and next asked after 5000
    // ms, these are the frames of 0, 1600, 3200 and 4800. queueLiveFrame() reads nextFrameAt_ for
    // its values, so the step forward comes after it. The loop also runs while the tool is silent,
    // so no frames are left to catch up on later.
    while (screen_ == Screen::Live && nextFrameAt_ <= now_) {
        queueLiveFrame();
        nextFrameAt_ += kLiveFramePeriodMs;
    }
    // In 1600 ms at most 3200 characters go out; the rest stays queued for the next call. With 0
    // ms nothing is sent.
    qsizetype count = std::min<qsizetype>(output_.size(), elapsedMs * kCharsPerMs);
    QByteArray sent = output_.left(count);
    output_.remove(0, count);
    return sent;
}

}  // namespace scantoolsim
