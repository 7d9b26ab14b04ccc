// scantool-sim [--version N] [--silent] [--noise]: a scan tool on a pseudo-terminal. Prints the
// terminal's device name on its first line, then answers keys until it is ended; the program on
// the other side may open and close the line as often as it likes meanwhile. SIGUSR1 makes it fall silent or
// speak again, SIGUSR2 starts or stops the noise.
#include "scan_tool_simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#include <QByteArray>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kPollMs = 10;

volatile sig_atomic_t g_toggleSilent = 0;
volatile sig_atomic_t g_toggleNoise = 0;

}  // namespace

int main(int argc, char** argv) {
    int version = 94;
    bool silent = false;
    bool noise = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--version") && i + 1 < argc) version = std::atoi(argv[++i]);
        if (!std::strcmp(argv[i], "--silent")) silent = true;
        if (!std::strcmp(argv[i], "--noise")) noise = true;
    }
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return 1;
    // Holding the terminal open keeps it alive between the other side's opens, raw so that nothing
    // the tool sends comes back to it as keys.
    int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    termios raw{};
    if (slave < 0 || tcgetattr(slave, &raw) != 0) return 1;
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    std::printf("%s\n", ptsname(master));
    std::fflush(stdout);

    scantoolsim::ScanToolSimulator tool(version);
    tool.setSilent(silent);
    tool.setNoise(noise);
    signal(SIGUSR1, [](int) { g_toggleSilent = 1; });
    signal(SIGUSR2, [](int) { g_toggleNoise = 1; });
    QElapsedTimer clock;
    clock.start();
    int64_t last = 0;
    for (;;) {
        if (g_toggleSilent) {
            g_toggleSilent = 0;
            silent = !silent;
            tool.setSilent(silent);
        }
        if (g_toggleNoise) {
            g_toggleNoise = 0;
            noise = !noise;
            tool.setNoise(noise);
        }
        pollfd fds{master, POLLIN, 0};
        poll(&fds, 1, kPollMs);
        if (fds.revents & POLLIN) {
            char keys[256];
            ssize_t count = read(master, keys, sizeof keys);
            for (ssize_t i = 0; i < count; ++i)
                tool.key(keys[i]);
        }
        int64_t now = clock.elapsed();
        QByteArray out = tool.takeOutput(now - last);
        last = now;
        if (!out.isEmpty() && write(master, out.constData(), size_t(out.size())) < 0) return 0;
    }
}
