// Starting other programs: by DOS path with an argument list, never through a shell.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

// Starts a program and returns its process id, or a value of 32 or less on failure
// (2 file not found, 3 path not found, 11 not a program).
int64_t StartProgram(const QString& dosPath, const QStringList& arguments,
                     const QString& workingDosDirectory = QString());
// Whether a started program still runs.
bool IsProgramRunning(int64_t processId);
// Waits until it ends, keeping windows painted; false when the time-out (ms, -1 none) ran out.
bool WaitForProgram(int64_t processId, int timeoutMs = -1);

}  // namespace platform
