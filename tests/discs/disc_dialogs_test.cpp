// The disc dialogs on their own: CD Preferences, Change Discs with a drive that can eject, and the
// New Software Notification.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "data/cd_preferences_dlg.h"
#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/new_software_dlg.h"
#include "data/swap_disc_dlg.h"
#include "disc_fixture.h"
#include "platform/file_system.h"
#include "shared/controls.h"

namespace {

// A drive that can eject and has a disc from the given media query on.
struct FakeCd : platform::CdDriveControl {
    // Counts the calls, so tests can tell how often the dialog asked for a disc or opened the
    // door.
    int queries = 0;
    int doors = 0;
    // With 2, the first query finds no disc and the second does; 1 means a disc is there from the
    // start.
    int mediaFromQuery = 1;
    int doorResult = platform::kCdOk;
    int MediaPresent(QChar, bool* present) override {
        *present = ++queries >= mediaFromQuery;
        // An empty drive is no error: its absence goes through the flag while the status stays OK.
        return platform::kCdOk;
    }
    bool CanEject(QChar) override { return true; }
    int OpenDoor(QChar) override {
        ++doors;
        return doorResult;
    }
};

class DiscDialogsTest : public DiscFixture {
protected:
    void SetUp() override {
        DiscFixture::SetUp();
        DataSource("VYD", "ABC", {1});
        handle = Create("VYD 102");
        ASSERT_NE(handle, nullptr);
        auto cd = std::make_unique<FakeCd>();
        // Kept for the tests, while the drive takes ownership below. The pointer is valid as long
        // as the handle, so a test that destroys the handle must not use it afterwards.
        fakeCd = cd.get();
        handle->drive->SetCdControl(std::move(cd));
    }
    void TearDown() override {
        DiscLibDestroy(handle);
        DiscFixture::TearDown();
    }
    template <typename T>
    static T* Control(QWidget* dialog, int id) {
        // Gives null if the control is of another type. Press uses the result unchecked, so its id
        // must belong to a button.
        return qobject_cast<T*>(FindControl(dialog, id));
    }
    static void Press(QWidget* dialog, int id) { Control<QAbstractButton>(dialog, id)->click(); }

    DiscLibHandle handle = nullptr;
    FakeCd* fakeCd = nullptr;
};

TEST_F(DiscDialogsTest, ChangeDiscsOpensTheDoorAndEndsWhenADiscIsIn) {
    CSwapDiscDlg dialog(*handle, false, nullptr);
    // Set before the dialog is shown, because showing it opens the door and starts the timer that
    // polls the drive.
    fakeCd->mediaFromQuery = 2;
    dialog.show();
    EXPECT_EQ(fakeCd->doors, 1);
    EXPECT_TRUE(dialog.TimerRunning());
    // The device stays open while the dialog waits and must be closed again once it ends.
    EXPECT_TRUE(handle->drive->IsCDAudioOpen());
    // Without "swap disc OK always" only the lower Cancel is offered.
    EXPECT_TRUE(Control<QWidget>(&dialog, 1)->isHidden());
    EXPECT_TRUE(Control<QWidget>(&dialog, 2)->isHidden());
    EXPECT_FALSE(Control<QWidget>(&dialog, CSwapDiscDlg::kLowerCancelId)->isHidden());
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.OkPressed());
    // One query without a disc and one with it: polling has to stop at the first success.
    EXPECT_EQ(fakeCd->queries, 2);
    EXPECT_FALSE(handle->drive->IsCDAudioOpen());
}

TEST_F(DiscDialogsTest, OkWhileTheTimerRunsWaitsForTheNextTick) {
    CSwapDiscDlg dialog(*handle, true, nullptr);
    // Far more queries than the wait below allows for, so it must be OK and not a detected disc
    // that ends the dialog.
    fakeCd->mediaFromQuery = 1000;
    dialog.show();
    EXPECT_FALSE(Control<QWidget>(&dialog, 1)->isHidden());
    Press(&dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    // OK is only noted at first, and the wait cursor shows that it was taken. The next tick closes
    // the dialog and must take the cursor away again.
    EXPECT_TRUE(dialog.OkPressed());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DiscDialogsTest, ChangeDiscsWithoutAutomaticDetection) {
    // The door does not open: the timer stops and the usual buttons stay.
    fakeCd->doorResult = platform::kCdDeviceError;
    CSwapDiscDlg failing(*handle, false, nullptr);
    // A single ampersand is kept and a doubled one becomes one, so both end up as plain characters
    // in the label.
    failing.SetMessage("A&B, C&&D");
    failing.show();
    EXPECT_FALSE(failing.TimerRunning());
    EXPECT_FALSE(Control<QWidget>(&failing, 1)->isHidden());
    EXPECT_TRUE(Control<QWidget>(&failing, CSwapDiscDlg::kLowerCancelId)->isHidden());
    EXPECT_EQ(Control<QLabel>(&failing, CSwapDiscDlg::kMessageId)->text(), "A&B, C&D");
    Press(&failing, 2);
    EXPECT_EQ(failing.result(), QDialog::Rejected);
    EXPECT_FALSE(failing.OkPressed());
    // The device was opened to try the door, so it has to be closed on this path too.
    EXPECT_FALSE(handle->drive->IsCDAudioOpen());

    // Eject not allowed: the device is not even opened, and OK ends at once.
    handle->drive->allowEject = false;
    // The option is read from the drive when the dialog is used, so it is changed before this
    // second dialog is built.
    CSwapDiscDlg plain(*handle, false, nullptr);
    plain.show();
    EXPECT_FALSE(plain.TimerRunning());
    Press(&plain, 1);
    EXPECT_EQ(plain.result(), QDialog::Accepted);
    // Still the one call made by the failing dialog above; this dialog added none.
    EXPECT_EQ(fakeCd->doors, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DiscDialogsTest, CdPreferencesShowsTheOptionsWithTheirDefaults) {
    Ini(kCdRegIni, "Setup", "UseLocalCDDrive", "yes");
    QList<std::pair<int, int>> contexts;
    CCDPreferencesDlg dialog(
        *handle,
        [&](int kind, int id) {
            contexts.append({kind, id});
        },
        {}, nullptr);
    dialog.show();
    EXPECT_EQ(contexts, (QList<std::pair<int, int>>{{2, 26583}}));
    EXPECT_FALSE(Control<QCheckBox>(&dialog, 26476)->isChecked());  // only TRUE ticks it
    // The INI file has no entries for the remaining options, so these are the defaults: both boxes
    // ticked, delays of 1 and 6.
    EXPECT_TRUE(Control<QCheckBox>(&dialog, 26477)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(&dialog, 26478)->isChecked());
    EXPECT_EQ(Control<QLineEdit>(&dialog, 26480)->text(), "1");
    EXPECT_EQ(Control<QLineEdit>(&dialog, 26482)->text(), "6");
    dialog.reject();
    EXPECT_TRUE(Value(kCdRegIni, "Setup", "CDStatusDelay").isEmpty());  // Cancel writes nothing
}

TEST_F(DiscDialogsTest, CdPreferencesRefusesBadDelaysAndAppliesGoodOnes) {
    CCDPreferencesDlg dialog(*handle, {}, {}, nullptr);
    dialog.show();
    auto* status = Control<QLineEdit>(&dialog, 26480);
    auto* readDelay = Control<QLineEdit>(&dialog, 26482);
    // The status delay runs from 1 to 20 and the read delay from 1 to 10. The rows try values just
    // outside both ranges and, for the status delay, also text with a letter and an empty field.
    const struct {
        const char* status;
        const char* read;
        QLineEdit* focus;
    } refused[] = {{"0", "3", status}, {"21", "3", status},    {"1a", "3", status},
                   {"", "3", status},  {"5", "11", readDelay}, {"5", "0", readDelay}};
    // The counter is shared by the whole program, so the test counts on from its present value.
    int beeps = platform::MessageBoxScript::beeps();
    for (const auto& c : refused) {
        status->setText(c.status);
        readDelay->setText(c.read);
        // Takes the focus off the edits first, so that the check below proves the dialog moved it
        // to the wrong field.
        dialog.setFocus();
        Press(&dialog, 1);
        EXPECT_TRUE(dialog.isVisible()) << c.status << "/" << c.read;
        EXPECT_EQ(dialog.focusWidget(), c.focus) << c.status << "/" << c.read;
        // Each refusal gives one beep and no message box, which the last check of this test
        // confirms.
        EXPECT_EQ(platform::MessageBoxScript::beeps(), ++beeps);
    }
    EXPECT_TRUE(Value(kCdRegIni, "Setup", "CDStatusDelay").isEmpty());

    // 20 and 10 are the upper limits and must still be accepted.
    status->setText("20");
    readDelay->setText("10");
    Control<QCheckBox>(&dialog, 26477)->setChecked(false);
    Press(&dialog, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Value(kCdRegIni, "Setup", "CDStatusDelay"), "20");
    EXPECT_EQ(Value(kCdRegIni, "Setup", "MaxReadLabelDelay"), "10");
    EXPECT_EQ(Value(kCdRegIni, "Setup", "AllowEject"), "FALSE");
    // This box was not touched here, yet OK stores its state along with the changed options.
    EXPECT_EQ(Value(kCdRegIni, "Setup", "UseLocalCDDrive"), "TRUE");
    // The set-up ran again with the new options.
    EXPECT_EQ(handle->drive->statusDelay, 20);
    EXPECT_EQ(handle->drive->labelReadDelay, 10);
    EXPECT_FALSE(handle->drive->allowEject);
    EXPECT_EQ(handle->drive->DataPaths(), QStringList({"D", "E"}));
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(DiscDialogsTest, CdPreferencesRefusesALocalDriveThatIsNotThere) {
    // Without a CD-ROM drive, a local drive would fail the set-up now and the disc library's start
    // next time: OK reports it and writes nothing.
    DiscLibDestroy(std::exchange(handle, nullptr));
    // The setting must be off before the library is created again, because the machine set up next
    // has no CD-ROM drive for it to use.
    Ini(kCdRegIni, "Setup", "UseLocalCDDrive", "FALSE");
    // Leaves C as the single drive. The reload is needed for the machine description to take
    // effect before Create looks for drives.
    ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + "/machine.ini", "[Drives]\r\nC=c\r\n"));
    platform::Machine::reload();
    handle = Create("VYD 102");
    ASSERT_NE(handle, nullptr);
    // Remembered to show later that the refused OK did not change the drive's paths.
    const QStringList paths = handle->drive->DataPaths();
    CCDPreferencesDlg dialog(*handle, {}, {}, nullptr);
    dialog.show();
    auto* useLocal = Control<QCheckBox>(&dialog, 26476);
    ASSERT_FALSE(useLocal->isChecked());
    useLocal->setChecked(true);
    Press(&dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), useLocal);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains("MSCDEX is not loaded")) << Boxes()[0].text.toStdString();
    // Nothing may be half applied: the file, the library's flag and the paths all keep their old
    // state.
    EXPECT_EQ(Value(kCdRegIni, "Setup", "UseLocalCDDrive"), "FALSE");
    EXPECT_FALSE(handle->library->useLocalCdDrive);
    EXPECT_EQ(handle->drive->DataPaths(), paths);

    // Clearing the box removes the cause, so the same dialog can now be accepted, and the box
    // count stays at one.
    useLocal->setChecked(false);
    Press(&dialog, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Boxes().size(), 1);
}

TEST_F(DiscDialogsTest, CdPreferencesCannotWriteAReadOnlyFile) {
    // Writes an entry first so that the file exists when it is made read-only.
    Ini(kCdRegIni, "Setup", "CDStatusDelay", "2");
    ASSERT_TRUE(platform::SetFileAttributes(kCdRegIni, platform::kAttrReadOnly));
    CCDPreferencesDlg dialog(*handle, {}, {}, nullptr);
    dialog.show();
    // No option was changed, but OK writes the settings anyway and so runs into the read-only
    // file.
    Press(&dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains("Cannot update the configuration file."));
    EXPECT_TRUE(Boxes()[0].text.contains(kCdRegIni));
    dialog.reject();
}

TEST_F(DiscDialogsTest, NewSoftwareNotification) {
    // The expected texts have a dot after the first character, and anything from a second dot on
    // is dropped: 14.1 would become 1.4.1 and is shown as 1.4. A lone digit keeps its dot, and an
    // empty version stays empty.
    const struct {
        const char* stored;
        const char* shown;
    } versions[] = {{"141", "1.41"}, {"14.1", "1.4"},  {"2", "2."},
                    {"", ""},        {"1.2.3", "1.2"}, {"1.0.0", "1.0"}};
    for (const auto& v : versions)
        EXPECT_EQ(ShownVersion(v.stored), v.shown) << v.stored;

    // The old version in the question comes from this entry, 141 shown as 1.41; the new one is the
    // 1.60 given to the dialog.
    Ini(kSetupIni, kSetupSection, "VersionNumber", "141");
    QList<int> helpCalls;
    // Packs kind and id into one number, so kind 2 with id 26587 is logged as 226587, while -1
    // marks the help call. One list then shows the order of both.
    handle->helpContext = [&](int kind, int id) { helpCalls.append(kind * 100000 + id); };
    handle->help = [&] { helpCalls.append(-1); };
    handle->drive->askSoftwareUpdate = true;
    CNewSoftwareDlg dialog(*handle, "VYRAL", "1.60");
    dialog.show();
    EXPECT_EQ(Control<QLabel>(&dialog, CNewSoftwareDlg::kQuestionId)->text(),
              "There is new software.  Update from software version 1.41 to 1.60 now?\n\nChoose 'Yes' to "
              "install the new software that will work with your new CDs. This will only take a few moments. "
              "Choose 'No' to continue working with your old CDs.");
    Press(&dialog, 26494);
    // The first entry comes from showing the dialog, the other two from the help button: context
    // first, then help.
    EXPECT_EQ(helpCalls, QList<int>({226587, 226587, -1}));
    // Don't Ask Again is hidden in the template; used, it ends the dialog as No.
    auto* dontAsk = Control<QAbstractButton>(&dialog, 3);
    EXPECT_TRUE(dontAsk->isHidden());
    EXPECT_FALSE(dontAsk->isEnabled());
    // click() does nothing on a disabled button, so it has to be enabled first.
    dontAsk->setEnabled(true);
    dontAsk->click();
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The choice is stored for later runs and also switched off in the running drive, so the
    // question does not return in this session.
    EXPECT_EQ(Value(kZovIni, "Software Update", "Ask"), "FALSE");
    EXPECT_FALSE(handle->drive->askSoftwareUpdate);
}

TEST_F(DiscDialogsTest, EditDataPathsChoosesTheDialogByTheLocalDriveSetting) {
    QStringList titles;
    // Notes which dialog came up and closes it at once. It has to be registered before each call,
    // since DiscLibEditDataPaths returns only with the dialog's result.
    const auto cancel = [&](QDialog* dialog) {
        titles.append(dialog->windowTitle());
        dialog->reject();
    };
    OnNextDialog(cancel);
    EXPECT_EQ(DiscLibEditDataPaths(handle, {}, {}, nullptr), QDialog::Rejected);
    // Read again from the file, not from the library.
    Ini(kCdRegIni, "Setup", "UseLocalCDDrive", "False");
    OnNextDialog(cancel);
    EXPECT_EQ(DiscLibEditDataPaths(handle, {}, {}, nullptr), QDialog::Rejected);
    // The first call found the local drive in use and offered just the index path; after the
    // setting became False the same handle led to the full data path dialog.
    EXPECT_EQ(titles, QStringList({"Index Path", "Data Paths"}));
}

}  // namespace
