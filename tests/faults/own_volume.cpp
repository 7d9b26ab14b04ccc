/*
 * Runs selected cases of this test program again in a child process with its own mounts, and gives
 * those cases the means to mount, unmount and fill a volume. RunChild marks the child through an
 * environment variable, detaches its namespaces before the program starts, and turns its exit
 * status and output into a result. InChild reads that mark. The mount functions act on whatever
 * namespace the caller is in, so a case must ask InChild before it uses them.
 */
#include "own_volume.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstring>

namespace own_volume {

namespace {

const char* const kChildVariable = "ZOV_OWN_VOLUME_CHILD";
// Differs from the 0 and 1 with which a gtest run ends, so a failed setup is not taken for a
// failed case.
constexpr int kNoNamespaceExit = 77;
constexpr int kChildTimeoutMs = 110000;
constexpr qint64 kChunk = 64 * 1024;

// The text goes out in a single write because the kernel takes an id map in one piece. It runs
// between fork and exec, hence the bare system calls.
bool WriteText(const char* path, const char* text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const auto length = ssize_t(std::strlen(text));
    const bool written = ::write(fd, text, size_t(length)) == length;
    return ::close(fd) == 0 && written;
}

}  // namespace

ChildRun RunChild(const QString& filter, QByteArray* output) {
    // Made before the fork: the child only makes system calls.
    const QByteArray uidMap = "0 " + QByteArray::number(::getuid()) + " 1";
    // Maps id 0 inside to the caller's own id, for a range of one: group 1000 gives "0 1000 1".
    // Read beforehand, since inside a new user namespace the ids show as unmapped.
    const QByteArray gidMap = "0 " + QByteArray::number(::getgid()) + " 1";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildVariable, QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([&uidMap, &gidMap] {
        // Root with the right to mount needs only a mount namespace; anyone else becomes root of a
        // user namespace of their own first.
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(kNoNamespaceExit);
            // Without root rights outside, the kernel refuses gid_map until setgroups is denied,
            // so this order matters.
            if (!WriteText("/proc/self/setgroups", "deny") ||
                !WriteText("/proc/self/uid_map", uidMap.constData()) ||
                !WriteText("/proc/self/gid_map", gidMap.constData()))
                ::_exit(kNoNamespaceExit);
        }
        // Nothing mounted here may show in the namespace of the parent.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(kNoNamespaceExit);
    });
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    const bool finished = child.waitForFinished(kChildTimeoutMs);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    *output = child.readAll();
    if (!finished) output->append("\nthe child run did not finish in time");
    if (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == kNoNamespaceExit)
        return ChildRun::kNoNamespace;
    // Skipped cases also exit with 0, so the output is searched too: a single skipped case makes
    // the run count as failed.
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        output->contains("[  PASSED  ]") && !output->contains("[  SKIPPED ]");
    return passed ? ChildRun::kPassed : ChildRun::kFailed;
}

bool InChild() {
    return !qEnvironmentVariableIsEmpty(kChildVariable);
}

bool MountSmall(const QString& realFolder, qint64 bytes) {
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    return ::mount("zov-test", QFile::encodeName(realFolder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                   options.constData()) == 0;
}

// Takes two steps because a plain bind mount ignores the read-only flag; the remount applies it.
bool MountReadOnly(const QString& realFolder) {
    const QByteArray path = QFile::encodeName(realFolder);
    return ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// A lazy detach succeeds even while files on the volume are still open.
bool Unmount(const QString& realFolder) {
    return ::umount2(QFile::encodeName(realFolder).constData(), MNT_DETACH) == 0;
}

bool FillUpTo(const QString& fillerPath, qint64 leave) {
    const QByteArray path = QFile::encodeName(fillerPath);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const QByteArray chunk(kChunk, 'f');
    // A piece that does not fit in whole is written in part; the write after it fails.
    ssize_t written = 0;
    do {
        written = ::write(fd, chunk.constData(), size_t(chunk.size()));
    } while (written > 0);
    // Running out of space is the one expected end of the loop; any other error makes the call
    // fail.
    const bool full = written < 0 && errno == ENOSPC;
    struct statvfs volume {};
    bool ok = full && ::fstatvfs(fd, &volume) == 0;
    if (ok && leave > 0) {
        const off_t size = ::lseek(fd, 0, SEEK_END);
        // Cuts the room back off the filler's end: a file grown to 1048576 bytes with leave 4096
        // shrinks to 1044480. A filler shorter than leave cannot free that much, so the call
        // fails.
        ok = size >= leave && ::ftruncate(fd, size - off_t(leave)) == 0;
    }
    return ::close(fd) == 0 && ok;
}

}  // namespace own_volume
