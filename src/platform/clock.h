// The one clock of the programs. Tests can drive it: then waits return at once and move the clock.
// A wait sleeps, it never spins. A long wait keeps the windows painted while it holds back user input
// and timers, which reach their receivers after the wait, in order.
#pragma once

#include <QDateTime>
#include <cstdint>

namespace platform {

class Clock {
public:
    // Milliseconds since an arbitrary start (wraps like a 32-bit tick count when truncated).
    static int64_t TickCount();
    // The local date and time.
    static QDateTime Now();
    // Seconds since 1 January 1970, UTC.
    static int64_t UnixTime();

    // Blocks for the given time without painting.
    static void Sleep(int milliseconds);
    // Blocks for the given time; windows keep painting, input and timers wait until it ends.
    static void WaitKeepingPainted(int milliseconds);
    // Keeps the windows painted now (for loops that wait on something else, such as a port).
    static void KeepPainted();

    // Driven mode for tests: the clock stands still unless advanced or waited on.
    static void SetDriven(bool driven);
    static bool IsDriven();
    // Both act only on the driven clock.
    static void Advance(int64_t milliseconds);
    static void SetNow(const QDateTime& localTime);
};

}  // namespace platform
