#include "platform/running_program.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include "platform/machine.h"

namespace platform {
namespace {

// A listener on this machine answers at once; this only bounds a hung one.
constexpr int kConnectTimeoutMs = 500;
constexpr int kWriteTimeoutMs = 500;
constexpr int kInstallationHashLength = 16;
const QByteArray kRaiseLine = QByteArrayLiteral("raise\n");

// The user's runtime directory, else a directory of the user's own in the temporary one; only its
// owner can reach the sockets in it.
QString SocketDirectory() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
    QString own = QDir::tempPath() + QStringLiteral("/zov-%1").arg(::getuid());
    QDir().mkpath(own);
    const QFileInfo info(own);
    // A directory of that name that someone else made (or a link) is not used.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid()) return QDir::tempPath();
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return own;
}

// Connects to the program's socket; the socket is open on success.
bool Connect(QLocalSocket& socket, const QString& programName) {
    socket.connectToServer(RunningProgramSocket(programName));
    return socket.waitForConnected(kConnectTimeoutMs);
}

}  // namespace

QString RunningProgramSocket(const QString& programName) {
    const QByteArray home = QFileInfo(Machine::current().home()).absoluteFilePath().toUtf8();
    const QString installation = QString::fromLatin1(
        QCryptographicHash::hash(home, QCryptographicHash::Sha256).toHex().left(kInstallationHashLength));
    // Only letters, digits and dots of the name: it becomes part of a file name.
    QString name;
    for (const QChar c : programName.toUpper()) {
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'.') name += c;
    }
    return QDir(SocketDirectory())
        .filePath(QStringLiteral("zov-%1-%2-%3").arg(::getuid()).arg(installation, name));
}

RunningProgram::RunningProgram(const QString& programName, QObject* parent)
    : QObject(parent), server_(std::make_unique<QLocalServer>()) {
    const QString path = RunningProgramSocket(programName);
    // A plain listen fails on a name in use, where one with access options would replace it.
    if (IsFamilyProgramRunning(programName)) return;
    if (!server_->listen(path)) {
        // A socket file that nobody listens on is what an ended instance leaves.
        if (IsFamilyProgramRunning(programName)) return;
        QLocalServer::removeServer(path);
        if (!server_->listen(path)) return;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(kRaiseLine)) emit raiseRequested();
            });
        }
    });
}

RunningProgram::~RunningProgram() = default;

bool RunningProgram::isAnnounced() const {
    return server_->isListening();
}

bool IsFamilyProgramRunning(const QString& programName) {
    QLocalSocket socket;
    return Connect(socket, programName);
}

bool RaiseFamilyProgram(const QString& programName) {
    QLocalSocket socket;
    if (!Connect(socket, programName)) return false;
    socket.write(kRaiseLine);
    return socket.waitForBytesWritten(kWriteTimeoutMs);
}

}  // namespace platform
