/*
 * Tests the setup's dialogs, first on their own and then behind the main frame. A dialog tested
 * alone is filled in and accepted without being shown, while the frame tests post a message and
 * let a timer answer the modal dialog that opens. Message boxes are scripted by the fixture and
 * read through Shown(). The tests that load the product library reset it at their end because it
 * is process-wide.
 */
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <QLabel>
#include "dialog_layout.h"
#include "platform/file_system.h"

#include "platform/messages.h"
#include "platform/running_program.h"
#include "platform/string_table.h"
#include "setup/main_frame.h"
#include "setup/setup_about_dlg.h"
#include "setup/setup_app.h"
#include "setup/setup_options_dlg.h"
#include "setup/setup_progress_dlg.h"
#include "setup/workstation_setup_dlg.h"
#include "setup_fixture.h"
#include "shared/app_paths.h"
#include "shared/pictures.h"

using namespace setup;

namespace {

class SetupDialogsTest : public SetupFixture {};

TEST_F(SetupDialogsTest, WorkstationSetupRefusesEmptyAndHostPaths) {
    CWorkstationSetupDlg dialog("C:\\WS", "C:\\HOST", nullptr);
    dialog.SetPathText("");
    dialog.accept();
    dialog.SetPathText("c:\\host\\");
    dialog.accept();
    dialog.SetPathText("c:\\host\\  ");  // the backslash behind blanks
    dialog.accept();
    // A refused accept() leaves the dialog open, so one dialog can serve all three attempts, each
    // adding one box. The host path is recognised despite other letter case and a trailing
    // backslash.
    EXPECT_FALSE(dialog.exited());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(Shown().size(), 3);
    EXPECT_TRUE(Shown()[0].contains("A directory name is required.")) << Shown()[0].toStdString();
    EXPECT_TRUE(Shown()[1].contains("The workstation path cannot be the same as the host path."));
    EXPECT_TRUE(Shown()[2].contains("The workstation path cannot be the same as the host path."));

    // The path is cleaned before it is stored, and its missing levels are created as part of
    // accept().
    dialog.SetPathText("  C:\\NEW\\LEVEL\\WS\\  ");
    dialog.SelectStandard();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.workstationPath(), "C:\\NEW\\LEVEL\\WS");
    EXPECT_FALSE(dialog.minimum());
    EXPECT_TRUE(platform::DirectoryExists("C:\\NEW\\LEVEL\\WS"));
}

TEST_F(SetupDialogsTest, RemovalIsOfferedOnlyWithTheSharedIniAndAsksFirst) {
    CSetupOptionsDlg without(false, nullptr);
    // The dialog is never shown, so isVisible() would be false for any button; isHidden() tells
    // whether this one was hidden explicitly.
    EXPECT_TRUE(without.findChild<QRadioButton*>("removeButton")->isHidden());

    CSetupOptionsDlg dialog(true, nullptr);
    dialog.findChild<QRadioButton*>("removeButton")->setChecked(true);
    // Each answer is queued before the accept() that asks for it. After the No, the removal stays
    // selected and the choice is still Cancel, so a second accept() simply asks again.
    platform::MessageBoxScript::answer(platform::IDNO);
    dialog.accept();
    EXPECT_EQ(dialog.choice(), CSetupOptionsDlg::Choice::Cancel);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("removeButton")->isChecked());
    platform::MessageBoxScript::answer(platform::IDYES);
    dialog.accept();
    EXPECT_EQ(dialog.choice(), CSetupOptionsDlg::Choice::Remove);
    EXPECT_EQ(Shown(), QStringList({"Are you sure?", "Are you sure?"}));
}

TEST_F(SetupDialogsTest, TheInteractiveStartRefusesWhileTheViewerRuns) {
    InstallProductLibrary();
    SetProductLibrary(platform::ResourceLibrary::Load("C:\\HOST\\RVKRES.DLL"));
    ASSERT_TRUE(platform::MakeDirectory("C:\\WINDOWS\\TEMP"));
    // The value 2 serves as a marker: a start that got as far as its hand-off would replace it, as
    // the cancelled start further down leaves 0.
    Ini("C:\\WINDOWS\\TEMP\\QNZWSPRG.INI", "STATUS", "Return", "2");
    // Announced in lower case, so the check made by the setup must not depend on the case of the
    // name.
    const platform::RunningProgram viewer("zov.exe");
    ASSERT_TRUE(viewer.isAnnounced());
    QPointer<CMainFrame> frame = new CMainFrame(SetupCommandLine{1, false}, "C:\\HOST");
    platform::PostMessage(frame, kMsgStartSetup);
    EXPECT_TRUE(testing_support::WaitUntil([&] { return frame.isNull(); }));
    EXPECT_EQ(Shown(), QStringList({"Please shut down application before running setup."}));
    // Nothing was opened or written: the hand-off keeps what it had.
    EXPECT_EQ(platform::GetProfileString("C:\\WINDOWS\\TEMP\\QNZWSPRG.INI", "STATUS", "Return"), "2");
    SetProductLibrary(nullptr);
}

TEST_F(SetupDialogsTest, TheAboutCommandShowsTheVersion) {
    InstallProductLibrary();
    SetProductLibrary(platform::ResourceLibrary::Load("C:\\HOST\\RVKRES.DLL"));
    QString shown;
    QImage icon;
    auto* poll = new QTimer(qApp);
    // The timer fires inside the dialog's own event loop and ignores ticks until the dialog is up.
    // It is removed with deleteLater() because it is still emitting its signal at that moment.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown, &icon] {
        auto* dialog = qobject_cast<CSetupAboutDlg*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->deleteLater();
        // Texts and icon are copied out before accept(), as the dialog may not outlive it.
        shown = dialog->windowTitle() + u'|' + dialog->findChild<QLabel*>("versionText")->text();
        icon = dialog->findChild<QLabel*>("iconLabel")->pixmap().toImage();
        dialog->accept();
    });
    poll->start(10);
    QPointer<CMainFrame> frame = new CMainFrame(SetupCommandLine{1, false}, "C:\\HOST");
    platform::PostCommand(frame, kCommandAppAbout);
    EXPECT_TRUE(testing_support::WaitUntil([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, "About Setup|Setup Application Version 1.40");
    // The setup program's own icon, not the product's.
    ASSERT_FALSE(icon.isNull());
    // Both reference icons are rendered at the size the dialog shows, otherwise the images would
    // differ by size alone.
    EXPECT_EQ(icon, LoadIconResource("DRAVLIN_ICON").pixmap(icon.size()).toImage());
    EXPECT_NE(icon, CSetupApp::LoadProductIcon().pixmap(icon.size()).toImage());
    // The About command does not end the frame, unlike the setup start in the neighbouring tests,
    // so the test deletes it.
    delete frame;
    SetProductLibrary(nullptr);
}

TEST_F(SetupDialogsTest, CancellingTheInteractiveStartLeavesReturnZero) {
    InstallProductLibrary();
    SetProductLibrary(platform::ResourceLibrary::Load("C:\\HOST\\RVKRES.DLL"));
    // The host directory is set here because this start gets past the check for a running viewer
    // and on to the options dialog.
    SetHostDirectory("C:\\HOST");
    ASSERT_TRUE(platform::MakeDirectory("C:\\WINDOWS\\TEMP"));
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        auto* dialog = qobject_cast<CSetupOptionsDlg*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->deleteLater();
        dialog->reject();
    });
    poll->start(10);
    QPointer<CMainFrame> frame = new CMainFrame(SetupCommandLine{1, false}, "C:\\HOST");
    platform::PostMessage(frame, kMsgStartSetup);
    EXPECT_TRUE(testing_support::WaitUntil([&] { return frame.isNull(); }));
    // The cancelled run still writes its result, and the 0 is read after the frame has gone, when
    // nothing more is written.
    EXPECT_EQ(platform::GetProfileString("C:\\WINDOWS\\TEMP\\QNZWSPRG.INI", "STATUS", "Return"), "0");
    SetProductLibrary(nullptr);
}

}  // namespace

// The setup's boxes cut no text and lay no control over another; the delete box's "Deleting File:"
// stands on the line of the file name beside it, as "From:" does in the copy box.
TEST(SetupDialogLayout, NoTextIsCutAndLabelsShareTheLineOfTheirText) {
    ApplyDialogStyle();
    // Declared before the dialogs so that it is destroyed after them; a parent that went first
    // would try to delete children living on the stack.
    QWidget frame;
    frame.resize(640, 480);
    CSetupCopyProgressDlg copy(&frame);
    CDeleteProgressDlg remove(&frame);
    CSetupOptionsDlg options(true, &frame);
    CSetupAboutDlg about(QIcon(), &frame);
    CWorkstationSetupDlg workstation("C:\\WS", "C:\\HOST", &frame);
    // The list type is spelled out because the pointers have different types, from which none
    // could be deduced.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&copy, &remove, &options, &about, &workstation}) {
        // Shown first, so that the layout has given the controls their final places and sizes
        // before they are measured.
        dialog->show();
        const QStringList faults = dialog_layout::Faults(*dialog);
        EXPECT_TRUE(faults.isEmpty()) << dialog->windowTitle().toStdString() << ":\n"
                                      << faults.join('\n').toStdString();
    }
    // The two progress boxes use the same object names for this pair, so one check serves both.
    // Equal top and equal height together put the texts on one line.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&copy, &remove}) {
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("fromLabel"));
        const auto* text = dialog->findChild<QLabel*>(QStringLiteral("sourceText"));
        ASSERT_TRUE(label && text);
        EXPECT_EQ(label->y(), text->y()) << label->text().toStdString();
        EXPECT_EQ(label->height(), text->height()) << label->text().toStdString();
    }
}
