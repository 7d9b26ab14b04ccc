#include "platform/programs.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <optional>

#include "platform/clock.h"
#include "platform/dos_path.h"

namespace platform {
namespace {

constexpr int64_t kFileNotFound = 2;
constexpr int64_t kPathNotFound = 3;
constexpr int64_t kNotAProgram = 11;
// How often a wait for a program looks whether it still runs.
constexpr int kPollMilliseconds = 50;

struct ProcessState {
    char state = 0;
    quint64 startTime = 0;
};

// The state letter and start time of a process from /proc; none when it does not exist.
std::optional<ProcessState> ReadProcessState(int64_t processId) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = stat.read(4096);
    // The command name in parentheses may hold blanks and parentheses: fields follow the last ')'.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0) return std::nullopt;
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    // fields[0] is the state (field 3 of the file), fields[19] the start time (field 22).
    constexpr int kStartTimeField = 19;
    if (fields.size() <= kStartTimeField || fields[0].isEmpty()) return std::nullopt;
    return ProcessState{fields[0][0], fields[kStartTimeField].toULongLong()};
}

// Start times of the programs started here, so that a reused process id is not taken for them.
QHash<int64_t, quint64>& StartedPrograms() {
    static QHash<int64_t, quint64> started;
    return started;
}

}  // namespace

int64_t StartProgram(const QString& dosPath, const QStringList& arguments,
                     const QString& workingDosDirectory) {
    const QString program = RealPath(dosPath);
    if (program.isEmpty()) return kPathNotFound;
    const QFileInfo info(program);
    if (!info.exists()) return QFileInfo(info.path()).isDir() ? kFileNotFound : kPathNotFound;
    if (!info.isFile() || !info.isExecutable()) return kNotAProgram;

    QString directory;
    if (!workingDosDirectory.isEmpty()) {
        directory = RealPath(workingDosDirectory);
        if (directory.isEmpty() || !QFileInfo(directory).isDir()) return kPathNotFound;
    }

    // Detached, so that a program outlives the one that started it (an update replaces its starter).
    qint64 processId = 0;
    if (!QProcess::startDetached(info.absoluteFilePath(), arguments, directory, &processId) ||
        processId <= 0) {
        return kNotAProgram;
    }
    if (const auto state = ReadProcessState(processId)) StartedPrograms().insert(processId, state->startTime);
    return ProgramHandle(processId);
}

bool IsProgramRunning(int64_t programHandle) {
    // A failure code names no program, even where a process of that id exists.
    if (programHandle <= kLastStartFailure) return false;
    const int64_t processId = ProgramProcessId(programHandle);
    const auto state = ReadProcessState(processId);
    const auto started = StartedPrograms().constFind(processId);
    const bool running = state && state->state != 'Z' && state->state != 'X' &&
                         (started == StartedPrograms().constEnd() || *started == state->startTime);
    if (!running && started != StartedPrograms().constEnd()) StartedPrograms().erase(started);
    return running;
}

bool WaitForProgram(int64_t programHandle, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    while (IsProgramRunning(programHandle)) {
        if (deadline.hasExpired()) return false;
        const int slice =
            deadline.isForever()
                ? kPollMilliseconds
                : static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 1, kPollMilliseconds));
        // The program runs in real time: a driven clock would not let it finish.
        if (Clock::IsDriven()) {
            QThread::msleep(static_cast<unsigned long>(slice));
        } else {
            Clock::WaitKeepingPainted(slice);
        }
    }
    return true;
}

}  // namespace platform
