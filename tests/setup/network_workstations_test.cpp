// One network host and two workstations with the real programs: the installer lays out the host and
// prepares each workstation, the workstation setup installs them (its dialogs answered here, in this
// process), the viewers run as programs of their own and hold their slots, a raised sequence number
// on the host makes the next start run the real setup program's data update, and the removal of one
// workstation leaves the host, its shared notes and the other workstation as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/user_list.h"
#include "network_host.h"
#include "platform/dos_path.h"
#include "platform/file_handle.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/module_table.h"
#include "platform/string_table.h"
#include "setup/main_frame.h"
#include "setup/setup_options_dlg.h"
#include "setup/workstation_setup_dlg.h"
#include "shared/app_paths.h"
#include "test_support.h"
#include "workstation.h"

namespace {

using platform::GetProfileString;

// The host directory as DOS code sees it; HostReal() names the same place on the real file system.
// The N: form is resolved through the home that UseMachine() chose last.
const QString kHost = QStringLiteral("N:\\ZOV");
const QString kShared = QStringLiteral("KALTO.INI");
// Upper limit for one child program or one wait that depends on such a program, 30 seconds; a wait
// ends as soon as its condition holds.
constexpr int kProgramWaitMs = 30000;

QString Bin(const char* name) {
    return QStringLiteral(ZOV_BIN_DIR "/") + QLatin1String(name);
}

class NetworkWorkstationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testing_support::Home() + QStringLiteral("/network");
        // Remains of an earlier run would let the existence checks pass without anything having
        // been installed.
        QDir(root_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(root_));
        ASSERT_EQ(Run(Bin("disctool"), {"sample", root_ + "/discs"}), 0);
        discs_ = QStringList{root_ + "/discs/DISC1", root_ + "/discs/DISC2"};
        // The installer reads the sample discs, so they have to be built first. The four slots
        // given here are the four that HeldSlots() probes and UserList() configures.
        ASSERT_EQ(Run(Bin("zov-install"), QStringList{"--home", root_ + "/hosthome", "--host",
                                                      root_ + "/shared", "--slots", "4"} +
                                              discs_),
                  0);
        // From here on the message boxes of this process are recorded, so shown() spans both
        // installations and the removal.
        platform::MessageBoxScript::begin();
    }
    void TearDown() override {
        // After a full run the list is already empty; it still holds processes when a failed
        // assertion has left the test early. The steps below then undo the process-wide state, so
        // that later tests find the usual home and no library.
        for (const auto& viewer : viewers_) {
            viewer->kill();
            viewer->waitForFinished();
        }
        platform::MessageBoxScript::end();
        SetProductLibrary(nullptr);
        UseMachine(testing_support::Home());
    }

    static int Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        // A program that cannot be started also ends up here, since there is nothing to wait for;
        // the -1 makes the callers' comparison with 0 fail.
        if (!process.waitForFinished(kProgramWaitMs)) return -1;
        return process.exitCode();
    }
    static void UseMachine(const QString& home) {
        // The variable must be set before the reload that picks it up. The profile cache goes
        // last, because both workstations use the same DOS names: KALTO.INI of ws1 would otherwise
        // be answered from text read for ws2.
        qputenv("ZOV_HOME", home.toUtf8());
        platform::Machine::reload();
        platform::FlushProfileCache();
    }
    QString Home(const char* workstation) const { return root_ + u'/' + QLatin1String(workstation); }
    QString Applications() const { return root_ + QStringLiteral("/applications"); }
    QString HostReal() const { return root_ + QStringLiteral("/shared/ZOV"); }

    // The workstation setup of the host, run here: its dialogs are answered by answer().
    void RunSetup(const QString& home, const std::function<void(QWidget*)>& answer) {
        // The home comes first, since the host path and the library below are DOS paths that are
        // looked up through it.
        UseMachine(home);
        platform::SetProgramDirectory(kHost);
        SetHostDirectory(kHost);
        SetProductLibrary(platform::ResourceLibrary::Load(kHost + QStringLiteral("\\RVKRES.DLL")));
        // A modal dialog runs its own event loop, in which this timer keeps firing; that is how
        // code outside the dialog can answer it. The same dialog may be offered more than once
        // until it closes, so an answer has to tolerate being repeated.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [answer] {
            if (QWidget* dialog = QApplication::activeModalWidget()) answer(dialog);
        });
        poll->start(10);
        // The frame is deleted when the setup is over, and the QPointer turning null is the signal
        // awaited below. The posted message is not handled until that wait runs the event loop.
        QPointer<setup::CMainFrame> frame = new setup::CMainFrame(setup::SetupCommandLine{1, false}, kHost);
        platform::PostMessage(frame, setup::kMsgStartSetup);
        EXPECT_TRUE(testing_support::WaitUntil([&] { return frame.isNull(); }, kProgramWaitMs));
        // The callers' answers capture their locals by reference, so the timer must be gone before
        // this function returns to them.
        delete poll;
    }
    // Takes one workstation through three stages: PrepareWorkstation() sets up the home and fills
    // the settings, RunSetup() performs the setup by its dialogs, and ApplyHandoff() finishes with
    // the same settings. The order is fixed, as each stage works on what the one before left in
    // the home.
    void Install(const char* workstation, const QString& user, const QString& path, bool standard) {
        const QString home = Home(workstation);
        installer::WorkstationSettings settings;
        const installer::InstallResult prepared =
            installer::PrepareWorkstation({home, root_ + "/shared", discs_, user}, &settings);
        ASSERT_TRUE(prepared.error.isEmpty()) << prepared.error.toStdString();
        RunSetup(home, [&](QWidget* dialog) {
            // The options dialog is accepted with its preset choice, which has to be the
            // installation for this to work.
            if (auto* options = qobject_cast<setup::CSetupOptionsDlg*>(dialog)) options->accept();
            if (auto* station = qobject_cast<setup::CWorkstationSetupDlg*>(dialog)) {
                // Path and kind are entered before accept(), which checks the path and closes the
                // dialog; without SelectStandard() the minimum installation is made.
                station->SetPathText(path);
                if (standard) station->SelectStandard();
                station->accept();
            }
        });
        const installer::InstallResult applied = installer::ApplyHandoff(home, Applications(), settings);
        EXPECT_TRUE(applied.error.isEmpty()) << applied.error.toStdString();
    }
    // Runs the same setup program as Install(), but picks the removal in its options dialog. No
    // settings are handed over afterwards, as nothing is prepared for a removal.
    void Remove(const char* workstation) {
        RunSetup(Home(workstation), [](QWidget* dialog) {
            if (auto* options = qobject_cast<setup::CSetupOptionsDlg*>(dialog)) {
                options->findChild<QRadioButton*>("removeButton")->setChecked(true);
                // The answer is queued before accept(), because the confirmation is asked inside
                // that call.
                platform::MessageBoxScript::answer(platform::IDYES);
                options->accept();
            }
        });
        const installer::InstallResult applied =
            installer::ApplyHandoff(Home(workstation), Applications(), {});
        EXPECT_TRUE(applied.error.isEmpty()) << applied.error.toStdString();
    }

    // The viewer of a workstation, started as its desktop entry starts it.
    void StartViewer(const char* workstation, const QString& programPath) {
        // RealPath() depends on the current home: for ws2, C:\VAROKIN\STATION\ZOV.EXE becomes
        // c/VAROKIN/STATION/ZOV.EXE below that home. The same DOS path under ws1 would lead
        // elsewhere.
        UseMachine(Home(workstation));
        const QString program = platform::RealPath(programPath);
        auto viewer = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child gets its home in an environment of its own, so later UseMachine() calls in
        // this process do not move a running viewer. The offscreen platform lets it run without a
        // display.
        environment.insert("ZOV_HOME", Home(workstation));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        viewer->setProcessEnvironment(environment);
        viewer->setWorkingDirectory(QFileInfo(program).absolutePath());
        viewer->start(program, {});
        ASSERT_TRUE(viewer->waitForStarted()) << program.toStdString();
        // The fixture takes ownership once the start has succeeded; a viewer that failed to start
        // is destroyed with the local pointer.
        viewers_.push_back(std::move(viewer));
    }
    // kill() does not wait for the end, hence the second call. The system drops the file locks of
    // an ended process, which frees its slots without any help from the viewer.
    void StopViewers() {
        for (const auto& viewer : viewers_) {
            viewer->kill();
            viewer->waitForFinished();
        }
        viewers_.clear();
    }
    // The slots of the host's usage file that a program holds.
    QList<int> HeldSlots() const {
        platform::FileHandle usage;
        QList<int> held;
        // Sharing is left open because running viewers have the file open too. A file that cannot
        // be opened gives an empty list, the same result as no slot being held.
        if (!usage.open(kHost + QStringLiteral("\\usage.fle"),
                        platform::OF_READWRITE | platform::OF_SHARE_DENY_NONE))
            return held;
        for (int slot = 0; slot < 4; ++slot) {
            // A slot is held if its one-byte lock cannot be had. With two viewers running, the
            // probes of slots 0 and 1 fail and those of 2 and 3 succeed, giving {0, 1}.
            if (!usage.lockRegion(kUsageSlotLockBase + slot, 1)) {
                held.append(slot);
            } else {
                // A probe that succeeded must be released at once, or this process would itself
                // occupy the slot.
                usage.unlockRegion(kUsageSlotLockBase + slot, 1);
            }
        }
        return held;
    }
    // The User List as a workstation that holds no slot of its own shows it.
    QStringList UserList(const char* workstation) {
        UseMachine(Home(workstation));
        SetProductLibrary(platform::ResourceLibrary::Load(kHost + QStringLiteral("\\RVKRES.DLL")));
        SetCurrentProductId(kViewerProductId);
        ProductConfiguration network;
        network.installKind = InstallKind::NetworkWorkstation;
        SetProductConfiguration(network);
        // Four slots, with -1 for the own one: the list is read without taking part in it.
        SetUsageSlots({4, -1});
        QStringList lines;
        QString text;
        int position = 0;
        // The position is carried from call to call until no entry is left. The guard ends the
        // loop after eight lines, twice the number of slots, should the position ever fail to
        // advance.
        for (int guard = 0; guard < 8 && GetNextUserListEntry(text, kUserListLineLength, position); ++guard)
            lines << text;
        // Both settings are process-wide and go back to their defaults, so the setup run later in
        // this process does not see them.
        SetUsageSlots({});
        SetProductConfiguration({});
        return lines;
    }

    QString root_;
    QStringList discs_;
    std::vector<std::unique_ptr<QProcess>> viewers_;
};

TEST_F(NetworkWorkstationsTest, InstallRunUpdateAndRemoveOneOfTwo) {
    Install("ws1", "Front desk", "C:\\VAROKIN", false);
    Install("ws2", "Service bay", "C:\\VAROKIN\\STATION", true);
    // The text of the first box is evaluated on failure alone, so first() is never called on an
    // empty list.
    EXPECT_TRUE(platform::MessageBoxScript::shown().isEmpty())
        << platform::MessageBoxScript::shown().first().text.toStdString();

    // The minimum workstation runs the host's viewer, the standard one its own copy.
    UseMachine(Home("ws1"));
    EXPECT_EQ(GetProfileString("DIZIZIRU.INI", "Varokin for Windows", "ProgramPath"), "N:\\ZOV\\");
    EXPECT_EQ(GetProfileString(kShared, "Paths", "IndexDirectory"), "N:\\ZOV\\INDEXES");
    UseMachine(Home("ws2"));
    EXPECT_EQ(GetProfileString("DIZIZIRU.INI", "Varokin for Windows", "ProgramPath"),
              "C:\\VAROKIN\\STATION\\");
    // The DOS drive C: of a workstation is the directory "c" of its home, which lets the real
    // files be checked without the DOS layer.
    EXPECT_TRUE(QFileInfo(Home("ws2") + "/c/VAROKIN/STATION/ZOV.EXE").isExecutable());
    EXPECT_TRUE(QFile::exists(Home("ws2") + "/c/VAROKIN/STATION/INDEXES/VYD/INDEX10.IDX"));
    EXPECT_TRUE(QFile::exists(Applications() + u'/' +
                              installer::DesktopEntryName(Home("ws1"), "Varokin for Windows")));
    EXPECT_TRUE(QFile::exists(Applications() + u'/' +
                              installer::DesktopEntryName(Home("ws2"), "Varokin for Windows")));

    // Both viewers run and hold their slots; each User List shows both.
    StartViewer("ws1", "N:\\ZOV\\ZOV.EXE");
    StartViewer("ws2", "C:\\VAROKIN\\STATION\\ZOV.EXE");
    EXPECT_TRUE(testing_support::WaitUntil(
        [&] {
            // A viewer names its slot right after taking it.
            platform::FlushProfileCache();
            const QString users = kHost + QStringLiteral("\\users.fle");
            // Slots count from 0 but the sections of the user file from 1, so slots 0 and 1 are
            // named under "1" and "2". The names are awaited as well as the locks, since a lock is
            // visible before its name is written.
            return HeldSlots() == QList<int>({0, 1}) && GetProfileString(users, "1", "name") != "" &&
                   GetProfileString(users, "2", "name") != "";
        },
        kProgramWaitMs));
    for (const char* workstation : {"ws1", "ws2"}) {
        const QStringList lines = UserList(workstation);
        EXPECT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
        EXPECT_TRUE(lines.join(u'|').contains("Front desk") && lines.join(u'|').contains("Service bay"))
            << lines.join(u'|').toStdString();
    }
    StopViewers();
    EXPECT_TRUE(testing_support::WaitUntil([&] { return HeldSlots().isEmpty(); }));

    // A new release on the host: the next start of the standard workstation updates its copies.
    const QString hostIndex = HostReal() + "/INDEXES/VYD/INDEX10.IDX";
    const QString copy = Home("ws2") + "/c/VAROKIN/STATION/INDEXES/VYD/INDEX10.IDX";
    {
        QFile index(copy);
        ASSERT_TRUE(index.open(QIODevice::ReadWrite));
        // The old date makes the copy recognisable: it can match the host's file again only if the
        // update has replaced it. Qt needs the file open to set its time, and the block closes it
        // before the viewer starts.
        ASSERT_TRUE(
            index.setFileTime(QDateTime(QDate(2001, 1, 1), QTime()), QFileDevice::FileModificationTime));
    }
    UseMachine(Home("ws2"));
    // The number is raised in the host's file alone; the workstation's own entry is expected to
    // follow, which is checked after the update.
    ASSERT_TRUE(platform::WriteProfileString(kHost + "\\HOST.INI", "Version", "VYD", "002"));
    StartViewer("ws2", "C:\\VAROKIN\\STATION\\ZOV.EXE");
    EXPECT_TRUE(testing_support::WaitUntil(
        [&] {
            platform::FlushProfileCache();
            // The setup program's last word: its data update has ended.
            return GetProfileString("C:\\WINDOWS\\TEMP\\QNZWSPRG.INI", "STATUS", "Return") == "1" &&
                   HeldSlots() == QList<int>({0});
        },
        kProgramWaitMs));
    // The workstation has recorded the host's number, and its index carries the host file's time
    // instead of the 2001 date set above.
    EXPECT_EQ(GetProfileString(kShared, "VYD", "SequenceNumber"), "002");
    EXPECT_EQ(QFileInfo(copy).lastModified(), QFileInfo(hostIndex).lastModified());
    StopViewers();

    // The removal of the standard workstation touches nothing but its own.
    ASSERT_TRUE(testing_support::WriteFile(HostReal() + "/annot.dat", "the shop's notes"));
    // Both digests are taken with the viewers stopped and the notes already written, so any
    // difference found later comes from the removal.
    const auto host = testing_support::TreeDigests(HostReal());
    const auto other = testing_support::TreeDigests(Home("ws1"));
    Remove("ws2");
    // The one box is the removal's question; the two installations showed none.
    EXPECT_TRUE(platform::MessageBoxScript::shown().size() == 1)
        << platform::MessageBoxScript::shown().size();
    EXPECT_FALSE(QFile::exists(Home("ws2") + "/c/VAROKIN"));
    EXPECT_FALSE(QFile::exists(Applications() + u'/' +
                               installer::DesktopEntryName(Home("ws2"), "Varokin for Windows")));
    EXPECT_TRUE(QFile::exists(Applications() + u'/' +
                              installer::DesktopEntryName(Home("ws1"), "Varokin for Windows")));
    EXPECT_EQ(testing_support::TreeDigests(HostReal()), host);
    EXPECT_EQ(testing_support::TreeDigests(Home("ws1")), other);
    EXPECT_EQ(testing_support::ReadFile(HostReal() + "/annot.dat"), "the shop's notes");
}

}  // namespace
