// The installer and the workstation setup as the programs they are, on a display of their own
// (Xvfb with openbox) and answered by keys: a minimum and a standard workstation installed, the
// standard one removed again, with the desktop entries following, and the host and the other
// workstation untouched by the removal. Skipped only when Xvfb, openbox, xdotool or xprop is missing.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <memory>

#include "test_support.h"
#include "workstation.h"

namespace {

constexpr int kWindowMs = 30000;
constexpr int kProgramMs = 60000;
constexpr int kPollMs = 150;

QString Tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString Bin(const char* name) {
    return QStringLiteral(ZOV_BIN_DIR "/") + QLatin1String(name);
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

bool RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(kProgramMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QMap<QString, QByteArray> Tree(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files.insert(path.mid(folder.size()),
                     QCryptographicHash::hash(testing_support::ReadFile(path), QCryptographicHash::Sha1));
    }
    return files;
}

class SetupProgramWalkTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
            if (Tool(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
        root_ = testing_support::Home() + QStringLiteral("/walk");
        QDir(root_).removeRecursively();
        ASSERT_TRUE(RunProgram(Bin("disctool"), {"sample", root_ + "/discs"}));
        discs_ = QStringList{root_ + "/discs/DISC1", root_ + "/discs/DISC2"};
        ASSERT_TRUE(
            RunProgram(Bin("zov-install"),
                       QStringList{"--home", root_ + "/hosthome", "--host", root_ + "/shared"} + discs_));
        StartDisplay();
    }
    void TearDown() override {
        if (installer_) Stop(*installer_);
        Stop(openbox_);
        Stop(xvfb_);
    }

    void StartDisplay() {
        xvfb_.start(Tool("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        ASSERT_TRUE(xvfb_.waitForStarted());
        QDeadlineTimer deadline(kWindowMs);
        QByteArray number;
        while (!number.endsWith('\n') && !deadline.hasExpired() && xvfb_.state() == QProcess::Running) {
            xvfb_.waitForReadyRead(200);
            number += xvfb_.readAllStandardOutput();
        }
        ASSERT_TRUE(number.endsWith('\n')) << "Xvfb named no display";
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("DISPLAY", u':' + QString::fromLatin1(number.trimmed()));
        env_.insert("QT_QPA_PLATFORM", "xcb");
        env_.insert("XDG_DATA_HOME", root_ + "/xdg");
        openbox_.setProcessEnvironment(env_);
        openbox_.start(Tool("openbox"), {});
        ASSERT_TRUE(openbox_.waitForStarted());
        // The programs' windows come only once the window manager has taken the screen.
        QDeadlineTimer managed(kWindowMs);
        while (!Xprop({"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id") && !managed.hasExpired())
            QThread::msleep(kPollMs);
    }

    QString Xprop(const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(env_);
        process.start(Tool("xprop"), arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    QString Xdotool(const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(env_);
        process.start(Tool("xdotool"), arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }
    // Waits for the newest visible window of that title and gives it the focus; false when none came.
    bool Activate(const QString& title) {
        QDeadlineTimer deadline(kWindowMs);
        QString window;
        while (
            (window = Xdotool({"search", "--onlyvisible", "--name", u'^' + title + u'$'}).section(u'\n', -1))
                .isEmpty() &&
            !deadline.hasExpired())
            QThread::msleep(kPollMs);
        if (window.isEmpty()) return false;
        Xdotool({"windowactivate", "--sync", window});
        QThread::msleep(300);
        return true;
    }
    void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "80"} + keys); }

    // zov-install --workstation, running until its setup program has ended.
    void StartWorkstation(const char* workstation, const QString& user) {
        installer_ = std::make_unique<QProcess>();
        installer_->setProcessEnvironment(env_);
        installer_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        installer_->start(Bin("zov-install"), QStringList{"--home", Home(workstation), "--workstation",
                                                          root_ + "/shared", "--name", user} +
                                                  discs_);
        ASSERT_TRUE(installer_->waitForStarted());
    }
    bool Finished() {
        return installer_->waitForFinished(kProgramMs) && installer_->exitStatus() == QProcess::NormalExit &&
               installer_->exitCode() == 0;
    }
    void Install(const char* workstation, const QString& user, const QString& path, bool standard) {
        StartWorkstation(workstation, user);
        ASSERT_TRUE(Activate("Setup")) << "no Setup box";
        Keys({"Return"});
        ASSERT_TRUE(Activate("Workstation Setup")) << "no Workstation Setup box";
        Xdotool({"type", "--delay", "40", path});
        if (standard) Keys({"Tab", "Tab", "Right"});
        Keys({"Return"});
        ASSERT_TRUE(Finished());
    }
    QString Home(const char* workstation) const { return root_ + u'/' + QLatin1String(workstation); }
    QString Entry(const char* workstation) const {
        return root_ + "/xdg/applications/" +
               installer::DesktopEntryName(Home(workstation), "Varokin for Windows");
    }

    QString root_;
    QStringList discs_;
    QProcessEnvironment env_;
    QProcess xvfb_;
    QProcess openbox_;
    std::unique_ptr<QProcess> installer_;
};

TEST_F(SetupProgramWalkTest, TwoWorkstationsInstalledAndOneRemovedByKeys) {
    Install("ws1", "Front desk", "C:\\VAROKIN", false);
    Install("ws2", "Service bay", "C:\\VAROKIN\\STATION", true);
    EXPECT_TRUE(QFile::exists(Entry("ws1")));
    EXPECT_TRUE(QFile::exists(Entry("ws2")));
    EXPECT_FALSE(QFile::exists(Home("ws1") + "/c/VAROKIN/ZOV.EXE"));
    EXPECT_TRUE(QFileInfo(Home("ws2") + "/c/VAROKIN/STATION/ZOV.EXE").isExecutable());
    EXPECT_TRUE(
        QString::fromLatin1(testing_support::ReadFile(Entry("ws1"))).contains(root_ + "/shared/ZOV/ZOV.EXE"));

    ASSERT_TRUE(testing_support::WriteFile(root_ + "/shared/ZOV/annot.dat", "the shop's notes"));
    const auto host = Tree(root_ + "/shared");
    const auto other = Tree(Home("ws1"));
    StartWorkstation("ws2", "Service bay");
    ASSERT_TRUE(Activate("Setup"));
    Keys({"alt+r", "Return"});
    ASSERT_TRUE(Activate("Setup")) << "no question";
    Keys({"y"});
    ASSERT_TRUE(Finished());
    EXPECT_FALSE(QFile::exists(Home("ws2") + "/c/VAROKIN"));
    EXPECT_FALSE(QFile::exists(Entry("ws2")));
    EXPECT_TRUE(QFile::exists(Entry("ws1")));
    EXPECT_EQ(Tree(root_ + "/shared"), host);
    EXPECT_EQ(Tree(Home("ws1")), other);
}

}  // namespace
