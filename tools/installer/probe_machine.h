// A stand-in machine in a temporary folder, for looking at the disc folders and the programs before
// the installation is touched: drive B is the programs folder and each disc folder is the drive
// letter it is going to have. While the object lives, ZOV_HOME names the temporary folder and the
// machine is read from there. The destructor gives ZOV_HOME back but does not read the machine
// again: the caller does that once the installation's own machine.ini is written, so that a run
// that stops at the survey leaves no trace in the installation.
#pragma once

#include <QChar>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

namespace installer {

inline constexpr char16_t kProgramsDrive = u'B';

class ProbeMachine {
public:
    ProbeMachine(const QString& programsFolder, const QList<QChar>& letters, const QStringList& folders);
    ~ProbeMachine();
    ProbeMachine(const ProbeMachine&) = delete;
    ProbeMachine& operator=(const ProbeMachine&) = delete;

    bool ok() const { return ok_; }

private:
    QTemporaryDir folder_;
    QByteArray savedHome_;
    bool hadHome_ = false;
    bool ok_ = false;
};

}  // namespace installer
