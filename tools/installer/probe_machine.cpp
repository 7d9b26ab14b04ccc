/*
 * Switches the process to a temporary machine.ini by way of ZOV_HOME. The variable moves only
 * after that file is written whole, so an early return leaves ok() false and the variable as it
 * was.
 */
#include "probe_machine.h"

#include <QFile>

#include "platform/ini_file.h"
#include "platform/machine.h"

namespace installer {

ProbeMachine::ProbeMachine(const QString& programsFolder, const QList<QChar>& letters,
                           const QStringList& folders) {
    // A variable that is set but empty saves the same bytes as an unset one; this flag tells them
    // apart for the destructor.
    hadHome_ = qEnvironmentVariableIsSet("ZOV_HOME");
    savedHome_ = qgetenv("ZOV_HOME");
    if (!folder_.isValid()) return;
    QByteArray ini =
        "[Drives]\nC=c\n" + QByteArray(1, char(kProgramsDrive)) + '=' + programsFolder.toUtf8() + '\n';
    for (qsizetype i = 0; i < letters.size() && i < folders.size(); ++i)
        ini += QByteArray(1, char(letters[i].unicode())) + '=' + folders[i].toUtf8() + '\n';
    QFile file(folder_.path() + QStringLiteral("/machine.ini"));
    if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size()) return;
    file.close();
    qputenv("ZOV_HOME", folder_.path().toUtf8());
    platform::Machine::reload();
    platform::FlushProfileCache();
    ok_ = true;
}

ProbeMachine::~ProbeMachine() {
    if (hadHome_) {
        qputenv("ZOV_HOME", savedHome_);
    } else {
        qunsetenv("ZOV_HOME");
    }
    platform::FlushProfileCache();
}

}  // namespace installer
