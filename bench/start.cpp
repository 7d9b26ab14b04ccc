// Speed row "start": from starting a process to the painted front screen of the viewer, on an
// installation that the installer laid out from the sample discs, against a bare Qt main window
// started the same way. Both sides are this program started again as a child: the child tells the
// monotonic clock's reading at its first painted frame, and the parent subtracts the moment it
// started the child. The viewer's child runs the start-up exactly as its main() does.
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_util.h"
#include "platform/dos_path.h"
#include "platform/fonts.h"
#include "platform/module_table.h"
#include "shared/dialog_style.h"
#include "shell/zov_app.h"

namespace {

constexpr int kRuns = 21;
constexpr double kLimit = 1.5;
constexpr int kChildMs = 60000;
const char* const kViewerChild = "--viewer";
const char* const kBareChild = "--bare";

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reports the first paint of a widget whose class is `className` (after it is drawn) and ends the process.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const char* className) : className_(className) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->inherits(className_)) return false;
        // The widget paints now, and the clock is read once it has.
        watched->removeEventFilter(this);
        qApp->removeEventFilter(this);
        watched->event(event);
        std::printf("%lld\n", Now());
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    const char* className_;
};

int ViewerChild(int argc, char** argv) {
    platform::StartFontConfiguration();
    QApplication qt(argc, argv);
    qt.setQuitOnLastWindowClosed(false);
    FirstPaint painted("shell::FrontScreenView");
    qt.installEventFilter(&painted);
    // As the program started from the installation's folder (the working directory).
    const QString dos = platform::DosPathFromReal(QDir::currentPath());
    if (!dos.isEmpty()) platform::SetProgramDirectory(dos);
    ApplyDialogStyle();
    CZovApp app;
    if (!app.InitInstance()) return 1;
    return QApplication::exec();
}

int BareChild(int argc, char** argv) {
    QApplication qt(argc, argv);
    FirstPaint painted("QWidget");
    QMainWindow window;
    auto* centre = new QWidget(&window);
    window.setCentralWidget(centre);
    centre->installEventFilter(&painted);
    window.showMaximized();
    return QApplication::exec();
}

bool Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(kChildMs) && process.exitCode() == 0;
}

// Seconds from starting the child to its first painted frame; negative when it failed.
double TimeChild(const QString& self, const char* mode, const QString& workingDirectory) {
    QProcess child;
    child.setWorkingDirectory(workingDirectory);
    const long long started = Now();
    child.start(self, {QString::fromLatin1(mode)});
    if (!child.waitForFinished(kChildMs) || child.exitCode() != 0) return -1;
    bool ok = false;
    const long long painted = child.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? double(painted - started) / 1e9 : -1;
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], kViewerChild) == 0) return ViewerChild(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kBareChild) == 0) return BareChild(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    const QString bin = QStringLiteral(ZOV_BIN_DIR);
    const QString discs = home.path() + QStringLiteral("/discs");
    if (!Run(bin + QStringLiteral("/disctool"), {QStringLiteral("sample"), discs}) ||
        !Run(bin + QStringLiteral("/zov-install"),
             {QStringLiteral("--home"), home.path(), discs + QStringLiteral("/DISC1"),
              discs + QStringLiteral("/DISC2")})) {
        std::fprintf(stderr, "start: the sample installation could not be made\n");
        return 1;
    }
    qputenv("ZOV_HOME", home.path().toLocal8Bit());
    const QString self = QCoreApplication::applicationFilePath();
    const QString programs = home.path() + QStringLiteral("/c/ZOV");
    std::vector<double> viewer;
    std::vector<double> bare;
    for (int run = 0; run < kRuns; ++run) {
        viewer.push_back(TimeChild(self, kViewerChild, programs));
        bare.push_back(TimeChild(self, kBareChild, programs));
        if (viewer.back() < 0 || bare.back() < 0) {
            std::fprintf(stderr, "start: a child did not paint its window\n");
            return 1;
        }
    }
    bench::PrintRow("start", Median(viewer), Median(bare), kLimit);
    return 0;
}
