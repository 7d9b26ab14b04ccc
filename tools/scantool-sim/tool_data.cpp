// The tool's data: its sensors with values that move with time, and the snapshots it has stored.
#include "scan_tool_simulator.h"

#include <cmath>
#include <cstdio>

namespace scantoolsim {

namespace {

enum class Kind { Integer, Real, Text };

// Units follow a blank and one more character (a no-break space or the degree sign), which the
// program's value rule skips.
struct Sensor {
    const char* name;
    Kind kind;
    double base;
    double swing;
    const char* unit;  // or, for texts, the word below and above the middle
    const char* high;
};

// The position in this table is the sensor's number in marked_, on the data list and in
// ValueText(), so an entry put in the middle renumbers all that follow. The units ending in C are
// split in two because a hex escape takes in every hex digit after it, and the C would become part
// of the number.
constexpr Sensor kSensors[] = {
    {"ENGINE RPM", Kind::Integer, 1500, 700, "", nullptr},
    {"COOLANT TEMP", Kind::Integer, 88, 6,
     " \xF8"
     "C",
     nullptr},
    {"INTAKE AIR TEMP", Kind::Integer, 32, 4,
     " \xF8"
     "C",
     nullptr},
    {"THROTTLE POSITION", Kind::Integer, 22, 18, " \xFF%", nullptr},
    {"BATTERY VOLTAGE", Kind::Real, 13.8, 0.6, " \xFFV", nullptr},
    {"MAP SENSOR", Kind::Integer, 50, 30, " \xFFkPa", nullptr},
    {"O2 SENSOR", Kind::Integer, 450, 350, " \xFFmV", nullptr},
    {"SPARK ADVANCE", Kind::Integer, 18, 10, " \xFF\xF8", nullptr},
    {"CLOSED LOOP", Kind::Text, 0, 0, "OPEN", "CLOSED"},
    {"IDLE AIR CONTROL", Kind::Integer, 40, 20, "", nullptr},
    {"VEHICLE SPEED", Kind::Integer, 35, 30, " \xFFMPH", nullptr},
    {"FUEL PUMP", Kind::Text, 0, 0, "OFF", "ON"},
    {"A/C REQUEST", Kind::Text, 0, 0, "NO", "YES"},
    {"KNOCK RETARD", Kind::Real, 1.5, 1.5, " \xFF\xF8", nullptr},
    {"INJECTOR PULSE", Kind::Real, 3.0, 1.2, " \xFFmS", nullptr},
    {"BLOCK LEARN", Kind::Integer, 128, 6, "", nullptr},
    {"FUEL TRIM", Kind::Integer, 0, 9, " \xFF%", nullptr},
    {"RICH/LEAN", Kind::Text, 0, 0, "LEAN", "RICH"},
    {"EGR DUTY CYCLE", Kind::Integer, 15, 15, " \xFF%", nullptr},
    {"PARK/NEUTRAL", Kind::Text, 0, 0, "R-D-L", "P-N"},
    {"TCC", Kind::Text, 0, 0, "OFF", "ON"},
    {"CANISTER PURGE", Kind::Integer, 30, 25, " \xFF%", nullptr},
    {"POWER STEERING", Kind::Text, 0, 0, "NORM", "HIGH"},
    {"FAN REQUEST", Kind::Text, 0, 0, "OFF", "ON"},
};

struct Snapshot {
    const char* name;
    const char* header;  // the printout's first line, after the title and number
    int first;
    int last;
};

constexpr char kTitle[] = "EVENT";
// Each name begins with the digit that selects it, so the order matters: key 2 gives index 1,
// which must be the entry named 2.
constexpr Snapshot kSnapshots[] = {
    {"1 IDLE SURGE", "IDLE SURGE VIN 1G1JC5444R7252367", -10, 10},
    {"2 HOT RESTART", "HOT RESTART VIN 2G4WS52J1Y1137704", -24, 25},
    {"3 STALL", "STALL AT STOP", -2, 2},
};
constexpr int kFrameMs = 250;  // the tool stores four frames a second

}  // namespace

QList<QByteArray> ScanToolSimulator::SensorNames() {
    QList<QByteArray> names;
    for (const Sensor& s : kSensors)
        names.append(s.name);
    return names;
}

QList<QByteArray> ScanToolSimulator::SnapshotNames() {
    QList<QByteArray> names;
    for (const Snapshot& s : kSnapshots)
        names.append(s.name);
    return names;
}

// The result depends on the arguments alone, so the same sensor and time give the same text in the
// live display and in a printout. The sensor must be a valid index into kSensors; the time may be
// negative.
QByteArray ScanToolSimulator::ValueText(int sensor, int64_t atMs) {
    const Sensor& s = kSensors[sensor];
    // Each sensor has its own speed and starting point, so the values do not move in step.
    double phase = double(atMs) / 1000.0 * (0.35 + 0.05 * sensor) + sensor;
    double wave = std::sin(phase) + 0.3 * std::sin(phase * 3.1);
    char text[32];
    switch (s.kind) {
        case Kind::Integer:
            // The wave stays within -1.3 and 1.3, so the division keeps the value within base plus
            // or minus swing. ENGINE RPM moves between 800 and 2200 and reads 1500 at time 0,
            // where its phase is 0.
            std::snprintf(text, sizeof text, "%d%s", int(std::lround(s.base + s.swing * wave / 1.3)), s.unit);
            break;
        case Kind::Real:
            std::snprintf(text, sizeof text, "%.1f%s", s.base + s.swing * wave / 1.3, s.unit);
            break;
        case Kind::Text:
            std::snprintf(text, sizeof text, "%s", wave > 0 ? s.high : s.unit);
            break;
    }
    return QByteArray(text).left(8);
}

void ScanToolSimulator::queueLiveFrame() {
    for (size_t i = 0; i < marked_.size(); ++i) {
        // The values are those of the time the frame was due, not of now_. Padding to 8 characters
        // wipes the tail of a longer old value, as when YES becomes NO.
        QByteArray value = ValueText(marked_[i], nextFrameAt_).leftJustified(8, ' ');
        paint("\x1b[" + QByteArray::number(int(i) + 3) + ";22H" + value);
    }
}

void ScanToolSimulator::showSnapshotHeader(bool first) {
    const Snapshot& s = kSnapshots[snapshot_];
    // The screen set here decides what the next Enter does in key(): after the first frame it
    // shows the last, after the last the print prompt.
    screen_ = first ? Screen::FirstFrame : Screen::LastFrame;
    paint(QByteArray("\x1b[2J\x1b[1;1H\x1b#4Press ENTER to Continue\x1b[6;1H") +
          (first ? "FIRST FRAME: " : "LAST FRAME: ") + "\x1b[7m" +
          QByteArray::number(first ? s.first : s.last) + "\x1b[0m");
}

void ScanToolSimulator::printSnapshot() {
    const Snapshot& s = kSnapshots[snapshot_];
    const QByteArray rule(40, '-');
    QByteArray out =
        "\r\n" + QByteArray(kTitle) + ' ' + QByteArray::number(snapshot_ + 1) + ' ' + s.header + "\r\n";
    // Both ends are included: -10 to 10 makes 21 frames.
    for (int frame = s.first; frame <= s.last; ++frame) {
        if (frame != s.first) out += QByteArray(kTitle) + ' ' + QByteArray::number(snapshot_ + 1) + "\r\n";
        // SENSOR and 16 blanks make 22 characters, the width to which the names below are padded,
        // so VALUE stands over the values.
        out += rule + "\r\nFRAME " + QByteArray::number(frame) + "\r\n" + rule + "\r\n\r\nSENSOR" +
               QByteArray(16, ' ') + "VALUE\r\n\r\n";
        for (int i = 0; i < int(std::size(kSensors)); ++i) {
            // Frame 0 of each snapshot lies a minute after that of the one before. Frame -24 of
            // the second is at 60000 - 6000 = 54000 ms.
            int64_t at = int64_t(snapshot_) * 60000 + int64_t(frame) * kFrameMs;
            out += QByteArray(kSensors[i].name).leftJustified(22, ' ') + ValueText(i, at) + "\r\n";
        }
        out += "\r\n";
    }
    out += rule + "\r\nPRESS F6 TO PRINT AGAIN\r\nPRESS 1 TO CONTINUE\r\n";
    paint(out);
}

}  // namespace scantoolsim
