// disctool COMMAND ARGS...: looks the command up in the table and runs it.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "commands.h"

namespace {

// Serves both the lookup and the list of names in the usage message, so a command added here
// appears in both. Names match exactly, case included.
constexpr disctool::Command kCommands[] = {
    {"explode", disctool::ExplodeCommand},
    {"implode", disctool::ImplodeCommand},
    {"records", disctool::RecordsCommand},
    {"sample", disctool::SampleCommand},
};

}  // namespace

namespace disctool {

int Fail(const QString& message) {
    std::fprintf(stderr, "disctool: %s\n", qPrintable(message));
    return 1;
}

}  // namespace disctool

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Drops the program's own name. The command name is taken off next, so a command counts only
    // its own arguments: "explode A B" reaches it as two.
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        QStringList names;
        for (const auto& command : kCommands)
            names << QString::fromLatin1(command.name);
        return disctool::Fail("usage: disctool COMMAND ARGS... (commands: " + names.join(", ") + ")");
    }
    const QString name = arguments.takeFirst();
    for (const auto& command : kCommands)
        if (name == QLatin1String(command.name)) return command.run(arguments);
    return disctool::Fail("unknown command: " + name);
}
