// The real program, installed as ./run installs it and started under Xvfb with openbox, walked by
// keyboard alone from the front screen to an article and back, then left by Exit: each key must
// change the screen, the usage log must name the opened article, and the program must end with
// status 0 and leave no process behind. Skipped only when Xvfb, openbox or xdotool is missing.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <memory>

#include "test_support.h"
#include "x_display.h"

namespace {

constexpr int kStartMs = 20000;
constexpr int kStepMs = 15000;
constexpr int kSettleMs = 6000;
constexpr int kStillMs = 800;
constexpr int kMenuMs = 10000;
constexpr int kPollMs = 150;
constexpr int kExitMs = 15000;
// Rows at the bottom of the screen that hold the status bar, which keeps the last vehicle.
constexpr int kStatusBarRows = 48;
const QString kTitle = QStringLiteral("Varokin for Windows");
const QString kFirstArticle = QStringLiteral("HBR10041");

bool RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = {}) {
    QProcess process;
    if (!env.isEmpty()) process.setProcessEnvironment(env);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

class ProgramWalkTest : public testing::Test {
protected:
    void SetUp() override {
        if (const QString tool = x_display::MissingTool(); !tool.isEmpty())
            GTEST_SKIP() << tool.toStdString() << " is not installed";
        home_ = testing_support::Home() + QStringLiteral("/walk");
        QDir(home_).removeRecursively();
        const QString bin = QStringLiteral(ZOV_BIN_DIR);
        ASSERT_TRUE(RunTool(bin + QStringLiteral("/disctool"), {QStringLiteral("sample"), home_ + "/discs"}));
        ASSERT_TRUE(
            RunTool(bin + QStringLiteral("/zov-install"),
                    {QStringLiteral("--home"), home_, home_ + "/discs/DISC1", home_ + "/discs/DISC2"}));
        QProcessEnvironment home;
        home.insert(QStringLiteral("ZOV_HOME"), home_);
        display_.Start(Screen(), kStartMs, home);
    }

    virtual QString Screen() const { return QStringLiteral("1280x1024x24"); }

    void TearDown() override {
        if (zov_) x_display::Stop(*zov_);
        display_.Stop();
    }

    QImage Grab() {
        const QString file = home_ + QStringLiteral("/screen.png");
        QFile::remove(file);
        if (!RunTool(QStringLiteral(ZOV_SCREEN_GRAB), {file}, display_.env())) return {};
        return QImage(file);
    }

    // Waits until the screen differs from `before`, then until it holds still (or the settle time is up).
    bool WaitForChange(const QImage& before, QImage* after, int waitMs = kStepMs) {
        QDeadlineTimer deadline(waitMs);
        QImage now;
        do {
            QThread::msleep(kPollMs);
            now = Grab();
        } while ((now.isNull() || now == before) && !deadline.hasExpired());
        if (now.isNull() || now == before) return false;
        // A screen can paint in stages (a list filled from a posted message after the screen shows), so the
        // picture counts as settled only once it has held still for a while, not at the first equal pair.
        QDeadlineTimer settle(kSettleMs);
        QElapsedTimer still;
        still.start();
        while (still.elapsed() < kStillMs && !settle.hasExpired()) {
            QThread::msleep(kPollMs);
            const QImage next = Grab();
            if (!next.isNull() && next != now) {
                now = next;
                still.restart();
            }
        }
        *after = now;
        return true;
    }

    // Keys sent to the focused window, one xdotool call per group. A group before the last one usually opens
    // a menu: the next group is sent once that change has been painted (or after a short wait when the group
    // changes nothing that shows), so that a key never reaches a menu that a loaded machine has not opened
    // yet.
    void Step(const char* what, const QList<QStringList>& keyGroups) {
        SCOPED_TRACE(what);
        ASSERT_EQ(zov_->state(), QProcess::Running) << "the program ended";
        for (qsizetype group = 0; group < keyGroups.size(); ++group) {
            display_.Xdotool(
                QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} +
                keyGroups[group]);
            QImage after;
            const bool last = group + 1 == keyGroups.size();
            const bool changed = WaitForChange(screen_, &after, last ? kStepMs : kMenuMs);
            if (last) {
                ASSERT_TRUE(changed) << what << ": the screen did not change";
            }
            if (changed) screen_ = after;
        }
    }

    // The first visible window of that title, waited for; empty when none came.
    QString Window(const QString& title) const {
        const QStringList search = {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), u'^' + title + u'$'};
        QString window;
        QDeadlineTimer shown(kStartMs);
        while ((window = display_.Xdotool(search).section(u'\n', 0, 0)).isEmpty() && !shown.hasExpired())
            QThread::msleep(kPollMs);
        return window;
    }

    // Waits until the window that has the keyboard is the one of that title.
    bool WaitForActive(const QString& title) const {
        QDeadlineTimer deadline(kStepMs);
        do {
            const QString active =
                display_.Xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")});
            if (active.trimmed() == title) return true;
            QThread::msleep(kPollMs);
        } while (!deadline.hasExpired());
        return false;
    }

    // Starts the program and waits for its front screen, activated.
    void StartProgram() {
        zov_ = std::make_unique<QProcess>();
        zov_->setProcessEnvironment(display_.env());
        zov_->setWorkingDirectory(home_ + QStringLiteral("/c/ZOV"));
        zov_->setProcessChannelMode(QProcess::ForwardedChannels);
        zov_->start(home_ + QStringLiteral("/c/ZOV/ZOV.EXE"), {});
        ASSERT_TRUE(zov_->waitForStarted());
        const QString window = Window(kTitle);
        ASSERT_FALSE(window.isEmpty()) << "no main window";
        display_.Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        ASSERT_TRUE(WaitForChange(QImage(), &screen_));
    }

    bool FileHolds(const QString& relative, const QString& text) const {
        return QString::fromLatin1(testing_support::ReadFile(home_ + u'/' + relative)).contains(text);
    }

    // Processes still running a program of the installation.
    QStringList ProgramsLeft() const {
        QStringList left;
        const QString programs = QDir(home_).canonicalPath();
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/") + pid + QStringLiteral("/exe"));
            if (!exe.isEmpty() && exe.startsWith(programs)) left << pid + u' ' + exe;
        }
        return left;
    }

    QString home_;
    x_display::XDisplay display_;
    std::unique_ptr<QProcess> zov_;
    QImage screen_;
};

TEST_F(ProgramWalkTest, ByKeyboardToAnArticleAndBackThenExit) {
    StartProgram();
    if (HasFatalFailure()) return;
    const QImage front = screen_;

    Step("View, Vehicle", {{"alt+v"}, {"v"}});
    Step("the second year", {{"Down", "Return"}});
    Step("the first make", {{"Return"}});
    Step("the second model", {{"Down", "Return"}});
    EXPECT_TRUE(
        FileHolds(QStringLiteral("c/WINDOWS/PICKLIST.INI"), QStringLiteral("Model=TELLUS 2.0L SEDAN")));
    Step("the first category", {{"Tab", "Return"}});
    Step("the first section", {{"Return"}});
    Step("the first title", {{"Return"}});
    ASSERT_TRUE(testing_support::WaitUntil([&] { return FileHolds("c/ZOV/WATCH.TXT", kFirstArticle); }))
        << "the usage log names no opened article";
    // The article offers its heading list as it opens, and the list takes the keys; Escape closes it
    // and gives them back to the frame. Both are waited for: on a slow machine the list can show well
    // after the article has painted, and a key sent before it would go to the wrong window.
    ASSERT_TRUE(WaitForActive(QStringLiteral("Heading List"))) << "the heading list did not take the keys";
    ASSERT_TRUE(WaitForChange(QImage(), &screen_));  // the screen with the list, settled
    Step("the heading list closes", {{"Escape"}});
    ASSERT_TRUE(WaitForActive(kTitle)) << "the frame did not get the keys back";
    Step("View, Next Article", {{"alt+v"}, {"n"}});
    for (const char* back : {"back to the sections", "back to the categories", "back to the vehicle",
                             "back to the front screen"})
        Step(back, {{"alt+v"}, {"b"}});
    const QRect above(0, 0, front.width(), front.height() - kStatusBarRows);
    EXPECT_EQ(screen_.copy(above), front.copy(above)) << "Previous Screen did not end on the front screen";

    Step("Exit asks", {{"ctrl+b"}});
    display_.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(zov_->waitForFinished(kExitMs)) << "the program did not end after Exit";
    EXPECT_EQ(zov_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zov_->exitCode(), 0);
    EXPECT_TRUE(ProgramsLeft().isEmpty()) << ProgramsLeft().join(u',').toStdString();
}

// On an 800 x 600 screen the help window fits the screen, its frame and all.
class SmallScreenWalkTest : public ProgramWalkTest {
protected:
    QString Screen() const override { return QStringLiteral("800x600x24"); }
};

TEST_F(SmallScreenWalkTest, TheHelpWindowFitsTheScreen) {
    StartProgram();
    if (HasFatalFailure()) return;
    display_.Xdotool({QStringLiteral("key"), QStringLiteral("F1")});
    const QString help = Window(kTitle + QStringLiteral(" Help"));
    ASSERT_FALSE(help.isEmpty()) << "no help window";
    // The window's size and the frame's extents around it (left, right, top, bottom).
    QSize client;
    QList<int> frame;
    QDeadlineTimer framed(kStepMs);
    do {
        QThread::msleep(kPollMs);
        const QString shell =
            display_.Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), help});
        auto value = [&shell](const char* key) {
            return shell.section(QString::fromLatin1(key) + u'=', 1).section(u'\n', 0, 0).toInt();
        };
        client = QSize(value("WIDTH"), value("HEIGHT"));
        frame.clear();
        const QString extents =
            display_.Xprop({QStringLiteral("-id"), help, QStringLiteral("_NET_FRAME_EXTENTS")})
                .section(u'=', 1);
        for (const QString& part : extents.split(u',')) {
            bool ok = false;
            const int extent = part.trimmed().toInt(&ok);
            if (ok) frame << extent;
        }
    } while (frame.size() != 4 && !framed.hasExpired());
    ASSERT_EQ(frame.size(), 4) << "the window manager gave no frame";
    const QSize outer = client + QSize(frame[0] + frame[1], frame[2] + frame[3]);
    EXPECT_LE(outer.width(), 800);
    EXPECT_LE(outer.height(), 600);
    x_display::Stop(*zov_);
}

}  // namespace
