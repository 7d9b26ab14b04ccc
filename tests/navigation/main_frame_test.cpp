// The main frame's screens: installed and replaced without leaks, shown over one another, the
// floating dialog, the way out, Previous Screen and Select a Vehicle.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "platform/ini_file.h"
#include "shared/scaling_dialog.h"

#include "frame_fixture.h"
#include "shared/caption_bar.h"
#include "shell/loading_dlg.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

TEST_F(FrameTest, ReplacedScreensGoOnceTheInstallingHandlerHasReturned) {
    CMainFrame& frame = Start();
    // QPointer turns null when its widget is deleted, so the test can ask about a screen after the
    // frame has disposed of it.
    QPointer<QWidget> a = new QWidget(&frame);
    QPointer<QWidget> b = new QWidget(&frame);
    frame.SetCurrentScreen(a);
    EXPECT_EQ(a->geometry(), frame.GetScreenRect());
    EXPECT_FALSE(a->isWindow());
    frame.SetCurrentScreen(b);
    // Still there while the installing handler runs.
    EXPECT_FALSE(a.isNull());
    Settle();
    EXPECT_TRUE(Gone(a));
    EXPECT_EQ(frame.CurrentScreen(), b.data());

    // Two installations within one handler: neither replaced screen is left behind.
    QPointer<QWidget> c = new QWidget(&frame);
    QPointer<QWidget> d = new QWidget(&frame);
    // No events run between the two calls, so c is replaced before b has been deleted. Both must
    // be remembered for deletion; keeping only the latest would leave b behind.
    frame.SetCurrentScreen(c);
    frame.SetCurrentScreen(d);
    Settle();
    EXPECT_TRUE(Gone(b));
    EXPECT_TRUE(Gone(c));
    EXPECT_EQ(frame.CurrentScreen(), d.data());
    EXPECT_TRUE(d->isVisible());

    // Home: the front screen, and the last screen goes as well.
    platform::PostCommand(&frame, kCmdHome);
    Settle();
    EXPECT_TRUE(Gone(d));
    EXPECT_EQ(frame.CurrentScreen(), nullptr);
    EXPECT_EQ(frame.RepostCommand(), unsigned(kCmdHome));
}

TEST_F(FrameTest, ScreenDialogBecomesAScaledChildOfTheScreenArea) {
    CMainFrame& frame = Start();
    auto* dialog = new CScalingDialog(g_pScreenScaler, 1, &frame, frame.GetScreenRect());
    dialog->resize(600, 400);
    new QLabel(QStringLiteral("x"), dialog);
    // The raw pointer dangles once the dialog is deleted, so its end is watched through this one.
    QPointer<CScalingDialog> watched = dialog;
    frame.SetCurrentScreen(dialog);
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_TRUE(dialog->isVisible());
    // Both rectangles are in the frame's coordinates, as the dialog is now a child and no longer a
    // window.
    EXPECT_TRUE(frame.GetScreenRect().contains(dialog->geometry())) << dialog->geometry().x();
    // A null screen removes the current one without putting another in its place.
    frame.SetCurrentScreen(nullptr);
    Settle();
    EXPECT_TRUE(Gone(watched));
}

TEST_F(FrameTest, ScreenShownOverTheCurrentOneKeepsItHidden) {
    CMainFrame& frame = Start();
    QPointer<QWidget> selection = new QWidget(&frame);
    QPointer<QWidget> information = new QWidget(&frame);
    frame.SetCurrentScreen(selection);
    Settle();
    // Marks the selection screen as the one to keep. From here on it is held apart from the
    // current screen, and DestroySavedScreen() below is what ends it.
    frame.SetSavedScreen(selection);
    frame.ShowScreenOverCurrent(information);
    Settle();
    ASSERT_FALSE(selection.isNull());
    EXPECT_FALSE(selection->isVisible());
    EXPECT_TRUE(information->isVisible());

    // A further screen replaces the one shown over; the saved one still waits below.
    QPointer<QWidget> article = new QWidget(&frame);
    // The current screen at this point is `information`, so that is the one replaced. The saved
    // screen is not touched by the change.
    frame.SetCurrentScreen(article);
    Settle();
    EXPECT_TRUE(Gone(information));
    EXPECT_FALSE(selection.isNull());
    frame.DestroySavedScreen();
    Settle();
    EXPECT_TRUE(Gone(selection));
    EXPECT_EQ(frame.SavedScreen(), nullptr);
}

TEST_F(FrameTest, FloatingDialogIsCancelledAndDeleted) {
    CMainFrame& frame = Start();
    auto* dialog = new QDialog(&frame);
    QPointer<QDialog> watched = dialog;
    // Starts at -1, which is neither Rejected (0) nor Accepted (1), so the check below also proves
    // that finished() was emitted.
    int result = -1;
    QObject::connect(dialog, &QDialog::finished, [&result](int r) { result = r; });
    dialog->show();
    frame.SetFloatingDialog(dialog);
    platform::PostCommand(&frame, kCmdCloseFloatingDialog);
    Settle();
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(Gone(watched));
    // With no dialog floating any more, a further call does nothing and returns 0.
    EXPECT_EQ(frame.CloseFloatingDialog(), 0);
}

// The box that stands while a handed-over vehicle is taken: shown at once, scaled with the screen,
// centred over the frame, with a caption and nothing else, closed by Esc.
TEST_F(FrameTest, LoadingBoxStandsScaledOverTheFrameWithACaptionOnly) {
    CMainFrame& frame = Start();
    CLoadingDlg loading(&frame);
    // Neither show() nor the event loop has been called, so the constructor itself must have put
    // the box up.
    EXPECT_TRUE(loading.isVisible());
    EXPECT_EQ(loading.TemplateId(), CLoadingDlg::kTemplateId);
    EXPECT_GT(loading.width(), 200) << "not scaled from its 640 by 480 template";
    // Two pixels of slack, horizontal and vertical differences added together, cover the rounding
    // of odd sizes.
    EXPECT_LE((loading.geometry().center() - frame.geometry().center()).manhattanLength(), 2);
    // No frame of the window manager's, which could add buttons to it; the caption is the box's own, across
    // its top above the text.
    EXPECT_TRUE(loading.windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* caption = loading.findChild<CCaptionBar*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text(), "Loading Application...");
    EXPECT_LE(caption->y(), 2);
    EXPECT_LE(caption->x(), 2);
    // right() is x + width - 1. In a box 300 wide the last column is 299 and the caption must
    // reach at least 297, which leaves two pixels for a border.
    EXPECT_GE(caption->geometry().right(), loading.width() - 3);
    EXPECT_LT(caption->geometry().bottom(), loading.findChild<QLabel*>("loadingText")->y());
    EXPECT_TRUE(loading.findChildren<QAbstractButton*>().isEmpty());
    QTest::keyClick(&loading, Qt::Key_Escape);
    EXPECT_FALSE(loading.isVisible());
}

TEST_F(FrameTest, ToolbarModesSwitchTheLayoutsButtons) {
    CMainFrame& frame = Start();
    // Separators are actions too and are left out, so that the count can be compared with the
    // number of visible buttons.
    auto enabledCount = [&frame] {
        int n = 0;
        for (QAction* action : frame.ToolBar()->actions())
            n += !action->isSeparator() && action->isEnabled();
        return n;
    };
    frame.EnableToolbar(0);
    EXPECT_EQ(enabledCount(), 0);
    // Mode 2 keeps what the mode before it left: nothing enabled after 0, every button after 1.
    // Both orders are tried, as either one alone could be mistaken for plain off or plain on.
    frame.EnableToolbar(2);
    EXPECT_EQ(enabledCount(), 0);
    frame.EnableToolbar(1);
    const int all = static_cast<int>(VisibleButtons(frame).size());
    EXPECT_EQ(enabledCount(), all);
    frame.EnableToolbar(2);
    EXPECT_EQ(enabledCount(), all);
}

TEST_F(FrameTest, ExitAsksAndHonoursTheDelay) {
    // Milliseconds between the agreed exit and the end of the window. It must be long enough for
    // the checks made in between and short enough to wait for.
    constexpr int kDelay = 400;
    Ini(kZovIni, "Setup", "ExitDelay", QString::number(kDelay));
    CMainFrame& frame = Start();
    QPointer<QWidget> screen = new QWidget(&frame);
    frame.SetCurrentScreen(screen);
    int destroyed = 0;
    QObject::connect(&frame, &CMainFrame::windowDestroyed, [&destroyed] { ++destroyed; });

    // The answer is scripted before the command is posted, so it is ready when the box asks.
    platform::MessageBoxScript::answer(platform::IDNO);
    platform::PostCommand(&frame, kCmdExitProgram);
    testing_support::WaitUntil([] { return !BoxTexts().isEmpty(); });
    ASSERT_EQ(BoxTexts(), QStringList{QStringLiteral("Exit... Are you sure?")});
    // After No everything stays as it was: the frame is up, it is not exiting, and its screen has
    // not been closed.
    EXPECT_FALSE(frame.IsExiting());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(screen.isNull());

    platform::MessageBoxScript::answer(platform::IDYES);
    // Closing the window takes the same way out as the command, with the question and the delay.
    frame.close();
    testing_support::WaitUntil([&frame] { return frame.IsExiting(); });
    Settle();
    EXPECT_TRUE(frame.IsExiting());
    EXPECT_TRUE(Gone(screen));  // Home closed every screen
    // These two checks fall within the delay: the exit is decided and the screens are gone, but
    // the window still exists.
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(frame.IsWindowDestroyed());
    // The wait allows four times the delay, 1600 ms, so a slow machine does not fail the test.
    EXPECT_TRUE(testing_support::WaitUntil([&destroyed] { return destroyed == 1; }, kDelay * 4));
    EXPECT_TRUE(frame.IsWindowDestroyed());
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(FrameTest, SelectAVehicleInstallsTheVehicleScreen) {
    CMainFrame& frame = Start();
    platform::PostCommand(&frame, kCmdSelectVehicle);
    Settle();
    QPointer<QWidget> pick = frame.CurrentScreen();
    ASSERT_FALSE(pick.isNull());
    EXPECT_STREQ(pick->metaObject()->className(), "CPick");
    EXPECT_EQ(VisibleButtons(frame), (QList<unsigned>{701, 715, 716, 704, 705, 5, 732, 703}));
    // This is the command that Previous Screen will post, so from the vehicle screen it leads to
    // the front screen, as the second half of the test shows.
    EXPECT_EQ(frame.RepostCommand(), unsigned(kCmdHome));
    // The command that led to this screen is off while the screen is up.
    EXPECT_EQ(frame.StateOfCommand(kCmdSelectVehicle), CMainFrame::CommandState::Disabled);
    EXPECT_EQ(frame.StateOfCommand(kCmdHome), CMainFrame::CommandState::Enabled);
    // Setup items belong to the front screen.
    EXPECT_EQ(frame.StateOfCommand(kCmdErrorLogging), CMainFrame::CommandState::Disabled);

    platform::PostCommand(&frame, kCmdPreviousScreen);
    Settle();
    EXPECT_TRUE(Gone(pick));
    EXPECT_EQ(frame.CurrentScreen(), nullptr);
    EXPECT_EQ(frame.StateOfCommand(kCmdErrorLogging), CMainFrame::CommandState::Enabled);
}

TEST_F(FrameTest, SkippedVehicleSelectionGoesHomeFromAScreenThatCameBackToIt) {
    Ini(kZovIni, "Pick Screen", "SkipIfSingle", "1");
    CMainFrame& frame = Start();
    frame.SetCurrentScreen(new QWidget(&frame));
    // Makes the current screen one whose way back is the vehicle selection. As that selection is
    // to be skipped, the command must go on to the front screen instead of stopping at it.
    frame.SetPreviousScreenCommand(kCmdSelectVehicle);
    platform::PostCommand(&frame, kCmdSelectVehicle);
    // Home is posted in its turn; a loaded machine may take a while to get there.
    EXPECT_TRUE(testing_support::WaitUntil([&frame] { return frame.CurrentScreen() == nullptr; }));
    EXPECT_EQ(frame.RepostCommand(), unsigned(kCmdHome));
}

TEST_F(FrameTest, PreviousScreenPostsTheRepostCommand) {
    CMainFrame& frame = Start();
    QPointer<QWidget> screen = new QWidget(&frame);
    frame.SetCurrentScreen(screen);
    // Previous Screen has no target of its own; it posts the command set here. Two posted commands
    // therefore have to be handled, one after the other, before the screen is gone.
    frame.SetPreviousScreenCommand(kCmdHome);
    platform::PostCommand(&frame, kCmdPreviousScreen);
    Settle();
    EXPECT_TRUE(Gone(screen));
    EXPECT_EQ(frame.CurrentScreen(), nullptr);
}

}  // namespace
