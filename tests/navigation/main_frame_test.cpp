// The main frame on a started program: screens installed and replaced without leaks, the floating
// dialog, the tool-bar modes and layouts, the status panes, the front screen and the way out.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <memory>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "shared/scaling_dialog.h"
#include "shared/tool_bar_ex.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"
#include "shell_fixture.h"

namespace {

using namespace shell;

class FrameTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Ini(kZovIni, "SCALING", "resolution", "1");
    }

    void TearDown() override {
        if (app) app->ExitInstance();
        app.reset();
        g_currentVehicle = {};
        g_navigationState = {};
        ShellFixture::TearDown();
    }

    CMainFrame& Start() {
        app = std::make_unique<CZovApp>();
        EXPECT_TRUE(app->InitInstance()) << BoxTexts().join(u'|').toStdString();
        Settle();
        return *app->MainFrame();
    }

    static QList<unsigned> VisibleButtons(const CMainFrame& frame) {
        QList<unsigned> commands;
        for (QAction* action : frame.ToolBar()->actions()) {
            if (!action->isSeparator() && action->isVisible()) commands << CToolBarEx::CommandId(action);
        }
        return commands;
    }

    std::unique_ptr<CZovApp> app;
};

TEST_F(FrameTest, ReplacedScreensGoOnceTheInstallingHandlerHasReturned) {
    CMainFrame& frame = Start();
    QPointer<QWidget> a = new QWidget(&frame);
    QPointer<QWidget> b = new QWidget(&frame);
    frame.SetCurrentScreen(a);
    EXPECT_EQ(a->geometry(), frame.GetScreenRect());
    EXPECT_FALSE(a->isWindow());
    frame.SetCurrentScreen(b);
    // Still there while the installing handler runs.
    EXPECT_FALSE(a.isNull());
    Settle();
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(frame.CurrentScreen(), b.data());

    // Two installations within one handler: neither replaced screen is left behind.
    QPointer<QWidget> c = new QWidget(&frame);
    QPointer<QWidget> d = new QWidget(&frame);
    frame.SetCurrentScreen(c);
    frame.SetCurrentScreen(d);
    Settle();
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(frame.CurrentScreen(), d.data());
    EXPECT_TRUE(d->isVisible());

    // Home: the front screen, and the last screen goes as well.
    platform::PostCommand(&frame, kCmdHome);
    Settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(frame.CurrentScreen(), nullptr);
    EXPECT_EQ(frame.RepostCommand(), unsigned(kCmdHome));
}

TEST_F(FrameTest, ScreenDialogBecomesAScaledChildOfTheScreenArea) {
    CMainFrame& frame = Start();
    auto* dialog = new CScalingDialog(g_pScreenScaler, 1, &frame, frame.GetScreenRect());
    dialog->resize(600, 400);
    new QLabel(QStringLiteral("x"), dialog);
    QPointer<CScalingDialog> watched = dialog;
    frame.SetCurrentScreen(dialog);
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(frame.GetScreenRect().contains(dialog->geometry())) << dialog->geometry().x();
    frame.SetCurrentScreen(nullptr);
    Settle();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(FrameTest, ScreenShownOverTheCurrentOneKeepsItHidden) {
    CMainFrame& frame = Start();
    QPointer<QWidget> selection = new QWidget(&frame);
    QPointer<QWidget> information = new QWidget(&frame);
    frame.SetCurrentScreen(selection);
    Settle();
    frame.SetSavedScreen(selection);
    frame.ShowScreenOverCurrent(information);
    Settle();
    ASSERT_FALSE(selection.isNull());
    EXPECT_FALSE(selection->isVisible());
    EXPECT_TRUE(information->isVisible());

    // A further screen replaces the one shown over; the saved one still waits below.
    QPointer<QWidget> article = new QWidget(&frame);
    frame.SetCurrentScreen(article);
    Settle();
    EXPECT_TRUE(information.isNull());
    EXPECT_FALSE(selection.isNull());
    frame.DestroySavedScreen();
    Settle();
    EXPECT_TRUE(selection.isNull());
    EXPECT_EQ(frame.SavedScreen(), nullptr);
}

TEST_F(FrameTest, FloatingDialogIsCancelledAndDeleted) {
    CMainFrame& frame = Start();
    auto* dialog = new QDialog(&frame);
    QPointer<QDialog> watched = dialog;
    int result = -1;
    QObject::connect(dialog, &QDialog::finished, [&result](int r) { result = r; });
    dialog->show();
    frame.SetFloatingDialog(dialog);
    platform::PostCommand(&frame, kCmdCloseFloatingDialog);
    Settle();
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(frame.CloseFloatingDialog(), 0);
}

TEST_F(FrameTest, ToolbarModesSwitchTheLayoutsButtons) {
    CMainFrame& frame = Start();
    auto enabledCount = [&frame] {
        int n = 0;
        for (QAction* action : frame.ToolBar()->actions())
            n += !action->isSeparator() && action->isEnabled();
        return n;
    };
    frame.EnableToolbar(0);
    EXPECT_EQ(enabledCount(), 0);
    frame.EnableToolbar(2);
    EXPECT_EQ(enabledCount(), 0);
    frame.EnableToolbar(1);
    const int all = static_cast<int>(VisibleButtons(frame).size());
    EXPECT_EQ(enabledCount(), all);
    frame.EnableToolbar(2);
    EXPECT_EQ(enabledCount(), all);
}

TEST_F(FrameTest, EveryLayoutShowsItsButtons) {
    const QList<unsigned> expected[kLayoutCount] = {
        {701, 715, 716, 704, 705, 123, 5, 710, 732, 703},
        {701, 715, 716, 704, 705, 5, 710, 732, 703},
        {701, 715, 716, 704, 705, 5, 732, 703},
        {701, 715, 716, 704, 705, 5, 732, 703},
        {701, 715, 716, 124, 732, 703},
        {701, 715, 716, 704, 705, 32782, 5, 732, 703},
        {701, 715, 716, 717, 705, 32782, 732, 703},
        {701, 715, 716, 704, 705, 5, 732, 703},
        {701, 715, 716, 717, 705, 732, 703},
        {701, 715, 716, 704, 705, 5, 732, 703},
        {701, 715, 716, 704, 705, 32801, 5, 732, 703},
        {701, 715, 716, 32782, 728, 32900, 5, 732, 703},
        {701, 715, 716, 32782, 32900, 5, 732, 703},
        {701, 715, 716, 32782, 728, 32900, 730, 731, 5, 732, 703},
        {701, 715, 716, 32782, 32900, 730, 731, 5, 732, 703},
        {701, 715, 730, 731, 32782, 728, 32900, 5, 732, 703},
        {701, 715, 730, 731, 32782, 32900, 5, 732, 703},
    };
    CMainFrame& frame = Start();
    for (int n = 0; n < kLayoutCount; ++n) {
        frame.SetToolbarLayout(n);
        EXPECT_EQ(VisibleButtons(frame), expected[n]) << "layout " << n;
    }
    // Hidden buttons are skipped; the table of another number changes nothing.
    frame.AddHiddenButton(kCmdSelectVehicle);
    frame.AddHiddenButton(kCmdSelectVehicleAlt);
    frame.SetToolbarLayout(5);
    EXPECT_EQ(VisibleButtons(frame), (QList<unsigned>{701, 715, 716, 705, 32782, 5, 732, 703}));
    frame.SetToolbarLayout(kLayoutCount);
    EXPECT_EQ(VisibleButtons(frame), (QList<unsigned>{701, 715, 716, 705, 32782, 5, 732, 703}));
}

TEST_F(FrameTest, SkippedVehicleSelectionHidesItsButtonsFromTheStart) {
    Ini(kZovIni, "Pick Screen", "SkipIfSingle", "1");
    CMainFrame& frame = Start();
    EXPECT_EQ(VisibleButtons(frame), (QList<unsigned>{701, 715, 716, 705, 5, 710, 732, 703}));
}

TEST_F(FrameTest, GapPutsTheLastButtonsAtTheRightEdge) {
    CMainFrame& frame = Start();
    frame.SetToolbarLayout(2);
    Settle();
    const QAction* help = frame.ToolbarButton(kCmdHelpButton);
    ASSERT_NE(help, nullptr);
    const QWidget* button = frame.ToolBar()->widgetForAction(const_cast<QAction*>(help));
    const int rightEdge = button->geometry().right() + 1;
    EXPECT_NEAR(rightEdge, frame.ToolBar()->width() - kLayoutStartWidth / 2, 2);

    // The pure arithmetic: no gap, the gap first, or a bar too narrow keep the old width.
    HiddenButtons none;
    const auto layout = GetToolbarLayout(2);
    const GapStretch wide = StretchGap(layout, none, 1000);
    EXPECT_EQ(wide.total, kLayoutStartWidth + 8 * kButtonStep + kSeparatorWidth);
    EXPECT_EQ(wide.width, 1000 - wide.total);
    EXPECT_LT(StretchGap(layout, none, 100).width, 0);
    const int32_t noGap[] = {701, 0, 715};
    EXPECT_LT(StretchGap(noGap, none, 1000).width, 0);
    const int32_t gapFirst[] = {kFlexibleGap, 701};
    EXPECT_LT(StretchGap(gapFirst, none, 1000).width, 0);
    // A separator after a placeholder is one pixel wider.
    EXPECT_EQ(
        StretchGap(GetToolbarLayout(1), none, 2000).total,
        kLayoutStartWidth + 9 * kButtonStep + kSeparatorWidth * 3 + kSeparatorAfterPlaceholderWidth * 2);
}

TEST_F(FrameTest, HiddenButtonListHoldsTwentyDistinctCommands) {
    HiddenButtons hidden;
    EXPECT_TRUE(hidden.Add(704));
    EXPECT_FALSE(hidden.Add(704));
    for (int command = 1; hidden.Commands().size() < HiddenButtons::kCapacity; ++command)
        hidden.Add(command);
    EXPECT_FALSE(hidden.Add(9999));
    EXPECT_EQ(hidden.Commands().size(), HiddenButtons::kCapacity);
    hidden.Remove(704);
    EXPECT_FALSE(hidden.Contains(704));
    EXPECT_EQ(ToolbarCommandIndex(704), 3);
    EXPECT_EQ(ToolbarCommandIndex(12345), 29);
}

TEST_F(FrameTest, ExitAsksAndHonoursTheDelay) {
    constexpr int kDelay = 400;
    Ini(kZovIni, "Setup", "ExitDelay", QString::number(kDelay));
    CMainFrame& frame = Start();
    QPointer<QWidget> screen = new QWidget(&frame);
    frame.SetCurrentScreen(screen);
    int destroyed = 0;
    QObject::connect(&frame, &CMainFrame::windowDestroyed, [&destroyed] { ++destroyed; });

    platform::MessageBoxScript::answer(platform::IDNO);
    platform::PostCommand(&frame, kCmdExitProgram);
    Settle();
    ASSERT_EQ(BoxTexts(), QStringList{QStringLiteral("Exit... Are you sure?")});
    EXPECT_FALSE(frame.IsExiting());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(screen.isNull());

    platform::MessageBoxScript::answer(platform::IDYES);
    frame.close();
    Settle();
    EXPECT_TRUE(frame.IsExiting());
    EXPECT_TRUE(screen.isNull());  // Home closed every screen
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(frame.IsWindowDestroyed());
    EXPECT_TRUE(testing_support::WaitUntil([&destroyed] { return destroyed == 1; }, kDelay * 4));
    EXPECT_TRUE(frame.IsWindowDestroyed());
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(FrameTest, StatusPanesShowTheVehicleAndSkipPseudoNames) {
    CMainFrame& frame = Start();
    g_currentVehicle.yearName = QStringLiteral("ALL");
    g_currentVehicle.makeName = QStringLiteral("Merak");
    g_currentVehicle.modelName = QStringLiteral("Tessa");
    g_navigationState.categoryTitle = QStringLiteral("Brakes");
    frame.UpdateCommandUi();
    EXPECT_EQ(frame.PaneText(kPaneYear), QStringLiteral(" Merak "));
    EXPECT_EQ(frame.PaneText(kPaneMake), QStringLiteral(" Tessa "));
    EXPECT_EQ(frame.PaneText(kPaneModel), QStringLiteral(" Brakes "));
    EXPECT_TRUE(frame.PaneText(kPaneCategory).isEmpty());
    EXPECT_EQ(frame.StatusBarWidget()->findChildren<QLabel*>().size(), 4);
}

TEST_F(FrameTest, ListFileInstallationHasSixPanes) {
    Ini(kZovIni, "Product", "VehicleListFiles", "1");
    CMainFrame& frame = Start();
    EXPECT_EQ(frame.StatusBarWidget()->findChildren<QLabel*>().size(), 6);
}

TEST_F(FrameTest, TitleFrontScreenTakesTheConfiguredColour) {
    Ini(kZovIni, "Front Screen", "UseBitmap", "false");
    Ini(kZovIni, "Front Screen", "Title", "usedll");
    Ini(kZovIni, "Front Screen", "BackgroundColor", "10,20");
    CMainFrame& frame = Start();
    EXPECT_FALSE(frame.UsesFrontScreenBitmap());
    EXPECT_EQ(frame.FrontScreenTitle(), QStringLiteral("Varokin Test Reference"));
    EXPECT_EQ(frame.FrontScreenColour(), QColor(10, 20, 255));
    const QImage shot = frame.centralWidget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(10, 20, 255));
}

TEST_F(FrameTest, MissingFrontScreenPictureFallsBackToTheTitle) {
    RemoveProgramFile("RES800.DLL");
    CopyLibrary(ZOV_NAVIGATION_PRODUCT_LIBRARY, "RES800.DLL");
    CMainFrame& frame = Start();
    EXPECT_FALSE(frame.UsesFrontScreenBitmap());
    const QStringList texts = BoxTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().contains(u"Could not allocate memory."));
}

TEST_F(FrameTest, SingleFrontScreenIsPlacedAroundItsCentrePoint) {
    CopyLibrary(ZOV_NAVIGATION_LARGE_LIBRARY, "RVKRES2.DLL");
    Ini(kZovIni, "Front Screen", "UseSingleFrontScreen", "1");
    Ini(kZovIni, "Front Screen", "CenterPointX", "512");
    Ini(kZovIni, "Front Screen", "CenterPointY", "384");
    CMainFrame& frame = Start();
    // The product library holds no front screen: the single one comes from there or not at all.
    EXPECT_FALSE(frame.UsesFrontScreenBitmap());
    EXPECT_EQ(frame.FrontScreenOrigin(), QPoint(-1, -1));
}

TEST_F(FrameTest, UnscaledFrameIsAFixedTemplateSizedWindow) {
    Ini(kZovIni, "SCALING", "resolution", "0");
    CScreenScaler::SetScreenSizeOverride(QSize(1024, 768));
    CMainFrame& frame = Start();
    EXPECT_EQ(frame.size(), QSize(640, 480));
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
    EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(frame.isMaximized());
}

TEST_F(FrameTest, PreviousScreenPostsTheRepostCommand) {
    CMainFrame& frame = Start();
    QPointer<QWidget> screen = new QWidget(&frame);
    frame.SetCurrentScreen(screen);
    frame.SetPreviousScreenCommand(kCmdHome);
    platform::PostCommand(&frame, kCmdPreviousScreen);
    Settle();
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(frame.CurrentScreen(), nullptr);
}

}  // namespace
