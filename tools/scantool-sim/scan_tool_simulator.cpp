#include "scan_tool_simulator.h"

namespace scantoolsim {

namespace {

constexpr char kClear[] = "\x1b[2J\x1b[1;1H";
constexpr int kNewestMenuVersion = 95;  // from this version the menus are in mixed case

}  // namespace

ScanToolSimulator::ScanToolSimulator(int version) : version_(version) {}

QByteArray ScanToolSimulator::menuTitle() const {
    return version_ >= kNewestMenuVersion ? "Diag Function" : "DIAGNOSTIC FUNCTION";
}

void ScanToolSimulator::paint(const QByteArray& text) {
    if (!silent_ && !noise_) output_ += kClear + text;  // noise drowns the screens
}

void ScanToolSimulator::showFunctionMenu() {
    screen_ = Screen::FunctionMenu;
    paint("\x1b[2;10H" + menuTitle() + "\r\n\x1b[4;2H1 Data List\r\n\x1b[5;2H2 Snapshot\r\n");
}

void ScanToolSimulator::key(char key) {
    if (key == 0x11) return;  // flow control, not a key
    if (key == 'm') {
        showFunctionMenu();
        return;
    }
    if (key == 'f') {
        screen_ = Screen::SetupFirst;
        paint("SET-UP\r\n2 Next\r\n");
        return;
    }
    switch (screen_) {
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

QByteArray ScanToolSimulator::takeOutput(int64_t elapsedMs) {
    if (noise_) {
        for (int64_t i = 0; i < elapsedMs; ++i) {
            noiseSeed_ = noiseSeed_ * 1103515245u + 12345u;
            char c = char(' ' + (noiseSeed_ >> 16) % 95);
            output_.append((noiseSeed_ >> 8) % 50 == 0 ? '\n' : c);
        }
    }
    QByteArray sent;
    sent.swap(output_);
    return sent;
}

}  // namespace scantoolsim
