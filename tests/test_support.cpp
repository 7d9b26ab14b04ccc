/*
 * Gives tests real file access, a fingerprint of a folder tree and a bounded wait. The tree
 * digests are built on the file reader, which yields empty bytes for whatever it cannot open, so a
 * folder gets the digest of empty content.
 */
#include "test_support.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace testing_support {

QString Home() {
    return qEnvironmentVariable("ZOV_HOME");
}

bool WriteFile(const QString& realPath, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(realPath).absolutePath());
    QFile file(realPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& realPath) {
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QMap<QString, QByteArray> TreeDigests(const QString& realFolder) {
    QMap<QString, QByteArray> digests;
    QDirIterator it(realFolder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // For a folder given without a trailing slash the key is "/a/b.txt", so trees in two
        // places compare equal.
        digests.insert(path.mid(realFolder.size()),
                       QCryptographicHash::hash(ReadFile(path), QCryptographicHash::Sha1));
    }
    return digests;
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // Tested before the deadline, so a condition that already holds succeeds even with a timeout
    // of 0.
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

}  // namespace testing_support
