// A scan tool in its TERMINAL mode, as a state machine of its menus: keys go in, painted screens
// come out. Versions 92 to 95 differ in their menu texts. Switches make the tool fall silent or
// send noise without end in place of its screens. The simulator owns its screens; nothing here touches a
// port.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace scantoolsim {

class ScanToolSimulator {
public:
    enum class Screen { FunctionMenu, SetupFirst, SetupSecond, Version, DataMode };

    explicit ScanToolSimulator(int version = 94);

    void key(char key);
    // What the tool has sent by now; with noise on, elapsedMs adds that many characters of it.
    QByteArray takeOutput(int64_t elapsedMs = 0);

    void setSilent(bool silent) { silent_ = silent; }
    void setNoise(bool noise) { noise_ = noise; }
    Screen screen() const { return screen_; }
    bool customDataMode() const { return custom_; }
    int version() const { return version_; }
    QByteArray menuTitle() const;

private:
    void paint(const QByteArray& text);
    void showFunctionMenu();

    int version_;
    Screen screen_ = Screen::FunctionMenu;
    bool custom_ = false;
    bool silent_ = false;
    bool noise_ = false;
    uint32_t noiseSeed_ = 12345;
    QByteArray output_;
};

}  // namespace scantoolsim
