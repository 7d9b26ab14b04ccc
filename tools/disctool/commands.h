// The commands of disctool. Each takes the arguments after its name, reports a failure as one line on
// stderr and returns the process exit code.
#pragma once

#include <QStringList>

namespace disctool {

using CommandFunction = int (*)(const QStringList& arguments);

struct Command {
    const char* name;
    CommandFunction run;
};

int ExplodeCommand(const QStringList& arguments);
int ImplodeCommand(const QStringList& arguments);
int SampleCommand(const QStringList& arguments);
int RecordsCommand(const QStringList& arguments);

// Prints "disctool: " and the message on stderr; returns the failure exit code.
int Fail(const QString& message);

}  // namespace disctool
