// The software update, walked in the running program on the installed sample set: disc 2 is taken
// out and the sample update disc put in its drive; a link to an article of disc 2 asks for that
// disc, the identification finds the update disc instead and offers the update. Yes closes the
// program without asking and UPDATE.EXE from the disc waits for it, installs the new viewer,
// records its version and starts it. Declining, an update directory without UPDATE.EXE and
// Ask = FALSE each lead back to the prompt for disc 2.
#include <signal.h>

#include <QAbstractButton>
#include <QDirIterator>
#include <QLabel>
#include <QTimer>

#include "data/new_software_dlg.h"
#include "documents/article/article_records.h"
#include "frame_road_fixture.h"
#include "platform/ini_document.h"
#include "platform/running_program.h"
#include "platform/version_info.h"
#include "screen_helpers.h"

namespace {

constexpr int kProgramTimeoutMs = 60000;
constexpr int kYes = 1;
constexpr int kNo = 2;

// The processes that run the program file (a real path), found by their executable.
QList<int> ProcessesOf(const QString& program) {
    const QString wanted = QFileInfo(program).canonicalFilePath();
    QList<int> processes;
    if (wanted.isEmpty()) return processes;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (number && QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == wanted)
            processes << pid;
    }
    return processes;
}

void CopyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QDir().mkpath(to);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else {
            QFile::copy(source, target);
        }
    }
}

class SoftwareUpdateWalkTest : public FrameRoadTest {
protected:
    void SetUp() override {
        FrameRoadTest::SetUp();
        // What main() announces for the program while it runs.
        announcement = std::make_unique<platform::RunningProgram>(QStringLiteral("ZOV.EXE"));
        ASSERT_TRUE(announcement->isAnnounced());
        const auto disc1 = platform::Machine::current().drive(u'D');
        ASSERT_TRUE(disc1);
        const QString built = QFileInfo(disc1->root).dir().filePath(QStringLiteral("UPDATE"));
        ASSERT_TRUE(QFile::exists(built + QStringLiteral("/QUENDRAL.TXT"))) << built.toStdString();
        updateDisc = testing_support::Home() + QStringLiteral("/update-disc");
        QDir(updateDisc).removeRecursively();
        CopyFolder(built, updateDisc);
        oldViewer = testing_support::ReadFile(InstalledViewer());
        ASSERT_FALSE(oldViewer.isEmpty());
    }

    void TearDown() override {
        // Only processes of this test's own copies are ended.
        for (const QString& program : {UpdateProgram(), InstalledViewer()}) {
            for (int pid : ProcessesOf(program))
                ::kill(pid, SIGTERM);
        }
        announcement.reset();
        FrameRoadTest::TearDown();
    }

    QString UpdateProgram() const { return updateDisc + QStringLiteral("/UPDATE/UPDATE.EXE"); }
    QString InstalledViewer() const { return cRoot + QStringLiteral("/ZOV/ZOV.EXE"); }

    // Disc 2 comes out of drive E and the update disc goes in.
    void InsertUpdateDisc() {
        const QString machineIni = platform::Machine::current().machineIniPath();
        platform::IniDocument machine = platform::IniDocument::parse(testing_support::ReadFile(machineIni));
        machine.setValue(QStringLiteral("Drives"), QStringLiteral("E"), updateDisc);
        ASSERT_TRUE(testing_support::WriteFile(machineIni, machine.bytes()));
        platform::Machine::reload();
    }

    // Answers the next dialog by its button; the title and the question are kept.
    void Answer(int button) {
        screen_helpers::OnNextDialog(
            [this, button](QDialog* dialog) {
                titles << dialog->windowTitle();
                if (auto* text = qobject_cast<QLabel*>(FindControl(dialog, CNewSoftwareDlg::kQuestionId)))
                    questions << text->text();
                if (auto* pressed = qobject_cast<QAbstractButton*>(FindControl(dialog, button)))
                    pressed->click();
            },
            &pollers);
    }

    // The article of the engine's first title, and a click on its link to the timing belt of the
    // Vostok, an article of disc 2: the disc is asked for while the article opens.
    void FollowLinkToDisc2() {
        CArticleView* view = ToArticle();
        ASSERT_NE(view, nullptr);
        CArticleDoc* doc = view->GetDocument();
        uint16_t link = 0;
        for (uint16_t line = 1; line <= doc->LineCount() && link == 0; ++line) {
            QByteArray record;
            if (doc->ReadLineRecord(line, &record) && record.size() > 1 && uint8_t(record[1]) == kLinkLine &&
                record.contains("TIMING BELT"))
                link = line;
        }
        ASSERT_GT(link, 0);
        view->GoToLine(link, false);
        ASSERT_TRUE(testing_support::WaitUntil([&] {
            CArticleLine* shown = doc->GetLine(link);
            return shown && shown->linkEndX > shown->linkStartX;
        }));
        CArticleLine* shown = doc->GetLine(link);
        const QPoint at((shown->linkStartX + shown->linkEndX) / 2,
                        view->layout().RowTop(link) + view->layout().lineHeight() / 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    // The walk that must come back to the prompt for disc 2: it is cancelled there and the
    // program goes on, as after any disc the user did not insert.
    void ExpectBackAtThePrompt() {
        ASSERT_TRUE(testing_support::WaitUntil([this] { return titles.contains(u"Change Discs"); }));
        Settle();
        ASSERT_NE(app->MainFrame(), nullptr);
        EXPECT_NE(Frame().CurrentScreen(), nullptr);
        EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
        EXPECT_TRUE(ProcessesOf(UpdateProgram()).isEmpty());
        EXPECT_EQ(testing_support::ReadFile(InstalledViewer()), oldViewer);
    }

    static QString Version(const QString& dosPath) {
        const auto info = platform::ReadVersionInfo(dosPath);
        return info ? info->fileVersionText : QString();
    }

    std::unique_ptr<platform::RunningProgram> announcement;
    QString updateDisc;
    QByteArray oldViewer;
    QStringList titles;
    QStringList questions;
    QObject pollers;
};

TEST_F(SoftwareUpdateWalkTest, YesClosesTheProgramAndTheUpdateInstallsTheNewViewer) {
    EXPECT_EQ(Version(QStringLiteral("C:\\ZOV\\ZOV.EXE")), "1.0.0.0");
    InsertUpdateDisc();
    bool frameGone = false;
    QObject::connect(app.get(), &CZovApp::frameDestroyed, [&frameGone] { frameGone = true; });
    Answer(kYes);
    FollowLinkToDisc2();
    ASSERT_TRUE(testing_support::WaitUntil([&frameGone] { return frameGone; }, kProgramTimeoutMs));
    EXPECT_EQ(titles, QStringList({"New Software Notification"}));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(
        questions[0].startsWith("There is new software.  Update from software version 1.0 to 1.1 now?"))
        << questions[0].toStdString();
    // Not asked whether to exit.
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();

    // The update waits while the program is announced, and changes nothing meanwhile.
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !ProcessesOf(UpdateProgram()).isEmpty(); },
                                           kProgramTimeoutMs));
    app->ExitInstance();
    app.reset();
    EXPECT_EQ(testing_support::ReadFile(InstalledViewer()), oldViewer);
    announcement.reset();

    ASSERT_TRUE(testing_support::WaitUntil([this] { return ProcessesOf(UpdateProgram()).isEmpty(); },
                                           kProgramTimeoutMs));
    platform::FlushProfileCache();
    EXPECT_EQ(Version(QStringLiteral("C:\\ZOV\\ZOV.EXE")), "1.1.0.0");
    EXPECT_EQ(testing_support::ReadFile(InstalledViewer()),
              testing_support::ReadFile(updateDisc + QStringLiteral("/UPDATE/ZOV.EXE")));
    EXPECT_TRUE(QFileInfo(InstalledViewer()).isExecutable());
    EXPECT_EQ(platform::GetProfileString(QStringLiteral("ZOVSETUP.INI"), QStringLiteral("Varokin"),
                                         QStringLiteral("VersionNumber")),
              "1.1.0");
    EXPECT_EQ(platform::GetProfileString(kHostIni, QStringLiteral("Version"), QStringLiteral("Package")),
              "1.1.0");
    // Nothing of the copy is left beside the programs.
    const QStringList left =
        QDir(cRoot + QStringLiteral("/ZOV")).entryList({QStringLiteral("*.upd-*")}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();

    // The updated program is started: it announces itself from the installation's ZOV.EXE.
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !ProcessesOf(InstalledViewer()).isEmpty(); },
                                           kProgramTimeoutMs));
    EXPECT_TRUE(testing_support::WaitUntil(
        [] { return platform::IsFamilyProgramRunning(QStringLiteral("ZOV.EXE")); }, kProgramTimeoutMs));
}

TEST_F(SoftwareUpdateWalkTest, DeclinedTheLabelCountsAsNotTheDisc) {
    InsertUpdateDisc();
    Answer(kNo);
    Answer(kNo);
    FollowLinkToDisc2();
    ExpectBackAtThePrompt();
    EXPECT_EQ(titles, QStringList({"New Software Notification", "Change Discs"}));
}

TEST_F(SoftwareUpdateWalkTest, WithoutUpdateProgramYesLeadsBackToThePrompt) {
    ASSERT_TRUE(QFile::remove(UpdateProgram()));
    InsertUpdateDisc();
    Answer(kYes);
    Answer(kNo);  // Change Discs: Cancel
    FollowLinkToDisc2();
    ExpectBackAtThePrompt();
    EXPECT_EQ(titles, QStringList({"New Software Notification", "Change Discs"}));
}

TEST_F(SoftwareUpdateWalkTest, OnceInstalledTheSameUpdateIsNotOfferedAgain) {
    // The version the update program records (as above) makes the disc's version the current one.
    Ini(QStringLiteral("ZOVSETUP.INI"), "Varokin", "VersionNumber", "1.1.0");
    InsertUpdateDisc();
    // A second answer, so that an offer made all the same still reaches the prompt.
    Answer(kNo);
    Answer(kNo);
    FollowLinkToDisc2();
    ExpectBackAtThePrompt();
    EXPECT_EQ(titles, QStringList({"Change Discs"}));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(SoftwareUpdateWalkTest, NotAskedTheUpdateDiscIsOnlyRead) {
    // Ask = FALSE is read when the program starts.
    app->ExitInstance();
    app.reset();
    Ini(kZovIni, "Software Update", "Ask", "FALSE");
    app = std::make_unique<CZovApp>();
    ASSERT_TRUE(app->InitInstance());
    Settle();
    InsertUpdateDisc();
    Answer(kNo);
    FollowLinkToDisc2();
    ExpectBackAtThePrompt();
    EXPECT_EQ(titles, QStringList({"Change Discs"}));
    EXPECT_TRUE(questions.isEmpty());
}

}  // namespace
