// kill_writer ini|snapshot: writes without end, through the program's own writers, until it is
// killed. It goes on from what an earlier writer left, and says "ready" once it has begun.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>

#include "kill_writer.h"
#include "platform/ini_file.h"
#include "scantool/scan_tool_snapshot.h"

namespace {

int WriteSettings() {
    int next = 0;
    while (!platform::GetProfileString(kill_writer::kIniFile, kill_writer::kIniSection,
                                       kill_writer::IniKey(next))
                .isEmpty())
        ++next;
    std::puts("ready");
    std::fflush(stdout);
    for (;; ++next) {
        if (!platform::WriteProfileString(kill_writer::kIniFile, kill_writer::kIniSection,
                                          kill_writer::IniKey(next), kill_writer::IniValue(next)) ||
            !platform::WriteProfileString(kill_writer::kIniFile, kill_writer::kIniSection,
                                          kill_writer::kLastKey, QString::number(next)))
            return 1;
    }
}

int WriteSnapshots(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    std::puts("ready");
    std::fflush(stdout);
    const QList<QByteArray> names = {"RPM", "TPS", "ECT"};
    for (int generation = 0;; ++generation) {
        std::unique_ptr<scantool::ScanToolSnapshot> snapshot;
        if (scantool::CreateRealTimeBuffer(names, kill_writer::SnapshotFrames(generation), snapshot) != 0)
            return 1;
        snapshot->title = kill_writer::SnapshotTitle(generation);
        if (scantool::WriteSnapshotFile(path, *snapshot) != 0) return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 2 && arguments[1] == QLatin1String("ini")) return WriteSettings();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("snapshot"))
        return WriteSnapshots(arguments[2]);
    std::fputs("usage: kill_writer ini | snapshot PATH\n", stderr);
    return 2;
}
