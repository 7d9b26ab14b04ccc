// A scan tool in its TERMINAL mode, as a state machine of its menus: keys go in, painted screens
// come out, as fast as a 19200-baud line carries them. Versions 92 to 95 differ in their menu texts
// and in how the data list's cursor moves. The tool has a data list of sensors whose values move
// with time, a live display of the marked sensors, and stored snapshots that it prints over the
// line. Switches make the tool fall silent or send noise without end in place of its screens. The
// simulator owns its screens and data; nothing here touches a port.
#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <vector>

namespace scantoolsim {

class ScanToolSimulator {
public:
    enum class Screen {
        FunctionMenu,
        SetupFirst,
        SetupSecond,
        Version,
        DataMode,
        CharacterSize,
        DataList,
        Live,
        Options,
        PrintMenu,
        SnapshotList,
        FirstFrame,
        LastFrame,
        PrintPrompt,
        Printed,
    };
    static constexpr int kCharsPerMs = 2;
    static constexpr int kLiveFramePeriodMs = 1600;

    explicit ScanToolSimulator(int version = 94);

    void key(char key);
    // Moves the tool's clock on by elapsedMs and returns what it has sent meanwhile.
    QByteArray takeOutput(int64_t elapsedMs = 0);
    // How long until the tool sends its next character; -1 when it sends nothing unasked.
    int64_t msUntilOutput() const;

    // Either stops what the tool was still sending.
    void setSilent(bool silent) {
        silent_ = silent;
        if (silent) output_.clear();
    }
    void setNoise(bool noise) {
        noise_ = noise;
        if (noise) output_.clear();
    }
    Screen screen() const { return screen_; }
    bool customDataMode() const { return custom_; }
    int version() const { return version_; }
    QByteArray menuTitle() const;
    // The data list in screen order, and the sensors marked for the live display, in marking order.
    static QList<QByteArray> SensorNames();
    const std::vector<int>& marked() const { return marked_; }
    static QList<QByteArray> SnapshotNames();
    // The value text of a sensor at a time of the tool's clock (at most 8 characters).
    static QByteArray ValueText(int sensor, int64_t atMs);
    int64_t now() const { return now_; }

private:
    void paint(const QByteArray& text);
    void showFunctionMenu();
    void dataListKey(char key);
    void showDataList();
    QByteArray cursorAt(int item) const;
    void moveCursor(char key);
    void startLive();
    void queueLiveFrame();
    void showSnapshotHeader(bool first);
    void printSnapshot();

    int version_;
    Screen screen_ = Screen::FunctionMenu;
    bool custom_ = false;
    bool silent_ = false;
    bool noise_ = false;
    bool selecting_ = false;
    int cursor_ = 0;
    int snapshot_ = 0;
    std::vector<int> marked_;
    int64_t now_ = 0;
    int64_t nextFrameAt_ = 0;
    uint32_t noiseSeed_ = 12345;
    QByteArray output_;
};

}  // namespace scantoolsim
