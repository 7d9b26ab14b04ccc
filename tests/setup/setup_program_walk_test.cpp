// The installer and the workstation setup as the programs they are, on a display of their own
// (Xvfb with openbox) and answered by keys: a minimum and a standard workstation installed, the
// standard one removed again, with the desktop entries following, and the host and the other
// workstation untouched by the removal. Skipped only when Xvfb, openbox, xdotool or xprop is missing.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <memory>

#include "test_support.h"
#include "workstation.h"
#include "x_display.h"

namespace {

// Bounds only: each wait ends as soon as its window or program is there. An installation's first
// box can take half a minute to show on a heavily loaded machine.
constexpr int kWindowMs = 90000;
constexpr int kProgramMs = 120000;
constexpr int kPollMs = 150;

QString Bin(const char* name) {
    return QStringLiteral(ZOV_BIN_DIR "/") + QLatin1String(name);
}

bool RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(kProgramMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

class SetupProgramWalkTest : public testing::Test {
protected:
    void SetUp() override {
        if (const QString tool = x_display::MissingTool(); !tool.isEmpty())
            GTEST_SKIP() << tool.toStdString() << " is not installed";
        root_ = testing_support::Home() + QStringLiteral("/walk");
        QDir(root_).removeRecursively();
        ASSERT_TRUE(RunProgram(Bin("disctool"), {"sample", root_ + "/discs"}));
        discs_ = QStringList{root_ + "/discs/DISC1", root_ + "/discs/DISC2"};
        ASSERT_TRUE(
            RunProgram(Bin("zov-install"),
                       QStringList{"--home", root_ + "/hosthome", "--host", root_ + "/shared"} + discs_));
        QProcessEnvironment xdg;
        xdg.insert("XDG_DATA_HOME", root_ + "/xdg");
        display_.Start("1024x768x24", kWindowMs, xdg);
    }
    void TearDown() override {
        if (installer_) x_display::Stop(*installer_);
        display_.Stop();
    }

    // Waits for the newest visible window of that title and gives it the focus; false when none came.
    bool Activate(const QString& title) {
        QDeadlineTimer deadline(kWindowMs);
        QString window;
        while ((window = display_.Xdotool({"search", "--onlyvisible", "--name", u'^' + title + u'$'})
                             .section(u'\n', -1))
                   .isEmpty() &&
               !deadline.hasExpired())
            QThread::msleep(kPollMs);
        if (window.isEmpty()) return false;
        display_.Xdotool({"windowactivate", "--sync", window});
        QThread::msleep(300);
        return true;
    }
    void Keys(const QStringList& keys) { display_.Xdotool(QStringList{"key", "--delay", "80"} + keys); }

    // zov-install --workstation, running until its setup program has ended.
    void StartWorkstation(const char* workstation, const QString& user) {
        installer_ = std::make_unique<QProcess>();
        installer_->setProcessEnvironment(display_.env());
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
        display_.Xdotool({"type", "--delay", "40", path});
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
    x_display::XDisplay display_;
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
    const auto host = testing_support::TreeDigests(root_ + "/shared");
    const auto other = testing_support::TreeDigests(Home("ws1"));
    StartWorkstation("ws2", "Service bay");
    ASSERT_TRUE(Activate("Setup"));
    Keys({"alt+r", "Return"});
    ASSERT_TRUE(Activate("Setup")) << "no question";
    Keys({"y"});
    ASSERT_TRUE(Finished());
    EXPECT_FALSE(QFile::exists(Home("ws2") + "/c/VAROKIN"));
    EXPECT_FALSE(QFile::exists(Entry("ws2")));
    EXPECT_TRUE(QFile::exists(Entry("ws1")));
    EXPECT_EQ(testing_support::TreeDigests(root_ + "/shared"), host);
    EXPECT_EQ(testing_support::TreeDigests(Home("ws1")), other);
}

}  // namespace
