// Which programs of the family run on this installation for this user. A running program listens
// on a local socket named after the user, the installation ($ZOV_HOME) and its file name; another
// program finds it by connecting and asks it to come to the front by sending one line. Two
// installations of one user (two workstations on one machine) do not see each other's programs.
//
// A program that ends, even by a crash, leaves nothing that counts: a socket file without a
// listener is taken over by the next instance. Ownership: the caller keeps the announcement for as
// long as the program runs. Nothing reports; failures give false.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace platform {

class RunningProgram : public QObject {
    Q_OBJECT

public:
    // programName: the program's file name ("ZOV.EXE"), compared without regard to case.
    explicit RunningProgram(const QString& programName, QObject* parent = nullptr);
    ~RunningProgram() override;

    // False when another instance already listens (or the socket cannot be made).
    bool isAnnounced() const;

signals:
    // Another program asked this one to come to the front.
    void raiseRequested();

private:
    std::unique_ptr<QLocalServer> server_;
};

// Whether the program runs on this installation for this user.
bool IsFamilyProgramRunning(const QString& programName);
// Asks the running program to come to the front; false when none runs.
bool RaiseFamilyProgram(const QString& programName);

// The socket's full path (per user, per installation, per program).
QString RunningProgramSocket(const QString& programName);

}  // namespace platform
