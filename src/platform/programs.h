// Starting other programs: by DOS path with an argument list, never through a shell.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

// StartProgram's answers of this value or less are failures.
inline constexpr int64_t kLastStartFailure = 32;

// What StartProgram answers for a started program is its process id shifted past the failure codes:
// inside a PID namespace a program can have a process id of 32 or less and would look like a failure.
constexpr int64_t ProgramHandle(int64_t processId) {
    return processId + kLastStartFailure;
}
constexpr int64_t ProgramProcessId(int64_t programHandle) {
    return programHandle - kLastStartFailure;
}

// Starts a program and returns its handle (more than 32), or a value of 32 or less on failure
// (2 file not found, 3 path not found, 11 not a program).
int64_t StartProgram(const QString& dosPath, const QStringList& arguments,
                     const QString& workingDosDirectory = QString());
// Whether a program that StartProgram answered with this handle still runs.
bool IsProgramRunning(int64_t programHandle);
// Waits until it ends, keeping windows painted; false when the time-out (ms, -1 none) ran out.
bool WaitForProgram(int64_t programHandle, int timeoutMs = -1);

}  // namespace platform
