/*
 * Runs file operations in a second process by starting the test program again with the action in
 * an environment variable. In that copy a static initialiser carries out the action and exits
 * before main. Run waits for the exit code, while Holder keeps the child alive with its file open
 * or locked until release closes its input.
 */
#include "child_process.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <cstdio>

#include "platform/file_handle.h"
#include "shared/dos_file.h"

namespace child_process {
namespace {

constexpr char kVariable[] = "ZOV_TEST_CHILD";
constexpr int kTimeoutMs = 10000;
constexpr char kSeparator = '|';

// Returns 0 when every step behaves, otherwise 10 to 16 to tell which one did not. The limit
// should be at least 10, so that the short write at the start fits, and limit + 100 must fit in 16
// bits for the last one.
int ShortWrite(qint64 limit, const QString& path) {
    struct rlimit size = {rlim_t(limit), rlim_t(limit)};
    // The limit binds the whole process, hence the child. Unless SIGXFSZ is ignored, crossing it
    // would kill the process instead of making the write fail.
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) return 10;
    ::signal(SIGXFSZ, SIG_IGN);
    const QByteArray bytes(int(limit) + 100, 'w');
    platform::FileHandle handle;
    if (!handle.create(path)) return 11;
    if (handle.write(bytes.constData(), bytes.size()) != -1) return 12;
    if (handle.size() != limit) return 13;  // the part that fitted was stored, still a failure
    handle.close();
    CDosFile file;
    if (!file.Open(path, platform::OF_READWRITE, false, true)) return 14;
    if (!file.Seek(0, platform::kSeekSet) || !file.Write(bytes.constData(), 10)) return 15;
    return file.Write(bytes.constData(), uint16_t(bytes.size())) ? 16 : 0;
}

// Waits until the parent closes our input.
void Hold() {
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
}

int Act(const QStringList& action) {
    const QString verb = action.value(0);
    if (verb == QStringLiteral("short-write") && action.size() == 3) {
        return ShortWrite(action[1].toLongLong(), action[2]);
    }
    const bool hold = verb.startsWith(QStringLiteral("hold-"));
    const QString what = hold ? verb.mid(5) : verb;
    platform::FileHandle handle;
    bool ok = false;
    if (what == QStringLiteral("open") && action.size() == 3) {
        ok = handle.open(action[2], action[1].toUInt(nullptr, 0));
    } else if (what == QStringLiteral("lock") && action.size() == 5) {
        ok = handle.open(action[4], action[3].toUInt(nullptr, 0)) &&
             handle.lockRegion(action[1].toLongLong(), action[2].toLongLong());
    } else {
        return 20;
    }
    if (hold) {
        std::fputs(ok ? "ok\n" : "fail\n", stdout);
        // Output to a pipe is buffered, so without the flush the parent would wait for a line
        // while the child waits in Hold.
        std::fflush(stdout);
        Hold();
    }
    return ok ? 0 : 1;
}

// Runs before main(): a child acts and exits without starting the tests.
[[maybe_unused]] const bool kChild = [] {
    const QByteArray action = qgetenv(kVariable);
    if (action.isEmpty()) return false;
    const int code = Act(QString::fromUtf8(action).split(QChar(kSeparator)));
    std::fflush(stdout);
    ::_exit(code);
}();

void Launch(QProcess& process, const QStringList& action) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The separator splits the action again in the child, so no argument may contain it.
    environment.insert(QString::fromLatin1(kVariable), action.join(QChar(kSeparator)));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {});
}

}  // namespace

int Run(const QStringList& action) {
    QProcess process;
    Launch(process, action);
    process.closeWriteChannel();
    if (!process.waitForFinished(kTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished(kTimeoutMs);
        return -1;
    }
    return process.exitCode();
}

// The action needs at least its verb, which gets the prefix: "lock" becomes "hold-lock".
bool Holder::start(const QStringList& action) {
    QStringList held = action;
    held[0] = QStringLiteral("hold-") + held[0];
    Launch(process_, held);
    if (!process_.waitForStarted(kTimeoutMs)) return false;
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kTimeoutMs)) return false;
    }
    return process_.readLine().trimmed() == "ok";
}

void Holder::release() {
    if (process_.state() == QProcess::NotRunning) return;
    // End of input ends the read loop in Hold, and the child exits, giving up its handle.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(kTimeoutMs)) {
        process_.kill();
        process_.waitForFinished(kTimeoutMs);
    }
}

}  // namespace child_process
