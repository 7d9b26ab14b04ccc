// The main frame on a started program: screens installed and replaced without leaks, the floating
// dialog, the tool-bar modes and layouts, the status panes, the front screen and the way out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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
        Ini(kAdvertIni, "Advertiser", "NumOfAdvertisers", "2");
        Ini(kAdvertIni, "Advertiser", "Advertiser1", "BRAKES,Brake & Clutch Parts");
        Ini(kAdvertIni, "Advertiser", "Advertiser2", "LAMPS");
    }

    static constexpr const char* kAdvertIni = "C:\\ZOV\\ADVERT.INI";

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
    EXPECT_TRUE(Gone(a));
    EXPECT_EQ(frame.CurrentScreen(), b.data());

    // Two installations within one handler: neither replaced screen is left behind.
    QPointer<QWidget> c = new QWidget(&frame);
    QPointer<QWidget> d = new QWidget(&frame);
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
    QPointer<CScalingDialog> watched = dialog;
    frame.SetCurrentScreen(dialog);
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(frame.GetScreenRect().contains(dialog->geometry())) << dialog->geometry().x();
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
    int result = -1;
    QObject::connect(dialog, &QDialog::finished, [&result](int r) { result = r; });
    dialog->show();
    frame.SetFloatingDialog(dialog);
    platform::PostCommand(&frame, kCmdCloseFloatingDialog);
    Settle();
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(Gone(watched));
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
    // The sample set has no year "1901": pre-selection stops without a word, nothing chosen.
    EXPECT_TRUE(g_currentVehicle.filesOpen);
    EXPECT_EQ(g_currentVehicle.yearIndex, -1);
    EXPECT_EQ(g_currentVehicle.modelIndex, -1);
    EXPECT_TRUE(g_currentVehicle.yearName.isEmpty());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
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
    EXPECT_TRUE(Gone(screen));  // Home closed every screen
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
    EXPECT_EQ(frame.FrontScreenTitle(), QStringLiteral("Varokin for Windows"));
    EXPECT_EQ(frame.FrontScreenColour(), QColor(10, 20, 255));
    const QImage shot = frame.centralWidget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(10, 20, 255));
}

TEST_F(FrameTest, MissingFrontScreenPictureFallsBackToTheTitle) {
    // With the category on the title screen no resolution library is loaded, so no picture is found.
    Ini(kZovIni, "Category Screen", "CategoryOnTitleScreen", "TRUE");
    CMainFrame& frame = Start();
    EXPECT_FALSE(frame.UsesFrontScreenBitmap());
    const QStringList texts = BoxTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().contains(u"Could not allocate memory."));
}

TEST_F(FrameTest, PictureFrontScreenFromTheResolutionLibrary) {
    CMainFrame& frame = Start();
    EXPECT_TRUE(frame.UsesFrontScreenBitmap());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    EXPECT_EQ(frame.FrontScreenOrigin(), QPoint(0, 0));
}

TEST_F(FrameTest, SingleFrontScreenIsPlacedAroundItsCentrePoint) {
    Ini(kZovIni, "Front Screen", "UseSingleFrontScreen", "1");
    Ini(kZovIni, "Front Screen", "CenterPointX", "700");
    Ini(kZovIni, "Front Screen", "CenterPointY", "500");
    CMainFrame& frame = Start();
    ASSERT_TRUE(frame.UsesFrontScreenBitmap());
    frame.centralWidget()->grab();
    const QSize area = frame.GetScreenRect().size();
    EXPECT_EQ(frame.FrontScreenOrigin(), QPoint(700 - area.width() / 2, 500 - area.height() / 2));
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
    EXPECT_TRUE(Gone(screen));
    EXPECT_EQ(frame.CurrentScreen(), nullptr);
}

}  // namespace

namespace {

QStringList MenuTitles(const CMainFrame& frame) {
    QStringList titles;
    if (auto* bar = qobject_cast<QMenuBar*>(frame.menuWidget())) {
        for (QAction* action : bar->actions())
            titles << action->text();
    }
    return titles;
}

QMenu* Popup(const CMainFrame& frame, const QString& title) {
    auto* bar = qobject_cast<QMenuBar*>(frame.menuWidget());
    if (!bar) return nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == title) return action->menu();
    }
    return nullptr;
}

QList<std::pair<unsigned, QString>> Items(const QMenu* menu) {
    QList<std::pair<unsigned, QString>> items;
    for (QAction* action : menu->actions())
        items.append({action->property(kCommandIdProperty).toUInt(),
                      action->isSeparator() ? QString() : action->text()});
    return items;
}

using Entries = QList<std::pair<unsigned, QString>>;

TEST_F(FrameTest, MenuBarIsBuiltFromItsTemplateAndTheSettings) {
    CMainFrame& frame = Start();
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&File", "&View", "&Setup", "Lu&menar", "&Help"}));
    EXPECT_EQ(Items(Popup(frame, "&File")), (Entries{{32782, "&Print"}, {0, ""}, {57665, "E&xit"}}));
    EXPECT_EQ(Items(Popup(frame, "&View")),
              (Entries{{715, "H&ome"}, {716, "&Back"}, {0, ""}, {704, "&Vehicle"}, {705, "&Repair"}}));
    EXPECT_EQ(Items(Popup(frame, "&Setup")), (Entries{{1301, "&Print Preferences..."},
                                                      {1302, "&Error Logging..."},
                                                      {32833, "&Data Paths..."},
                                                      {32855, "&Company Information..."}}));
    EXPECT_EQ(Items(Popup(frame, "Lu&menar")), (Entries{{32812, "Brake & Clutch Parts"}, {32813, "LAMPS"}}));
    EXPECT_EQ(Items(Popup(frame, "&Help")), (Entries{{57666, "&Help"}, {1305, "&About"}}));

    // Ctrl+M takes the bar away and brings it back.
    platform::PostCommand(&frame, kCmdToggleMenuBar);
    Settle();
    EXPECT_EQ(frame.menuWidget(), nullptr);
    platform::PostCommand(&frame, kCmdToggleMenuBar);
    Settle();
    EXPECT_EQ(MenuTitles(frame).size(), 5);
}

TEST_F(FrameTest, WithoutSetupItemsOrAdvertisersThosePopupsChange) {
    for (const char* key :
         {"PrintPreferencesMenu", "ErrorLoggingMenu", "DataPathsMenu", "CompanyInformationMenu"})
        Ini(kSharedIni, "Setup", key, "FALSE");
    Ini(kAdvertIni, "Advertiser", "NumOfAdvertisers", "0");
    CMainFrame& frame = Start();
    // The advertiser popup stays, empty, at position 3: after Help.
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&File", "&View", "&Help", "Lu&menar"}));
    EXPECT_TRUE(Popup(frame, "Lu&menar")->actions().isEmpty());
    EXPECT_FALSE(frame.LumenarFlag());
    EXPECT_FALSE(frame.HasSetupItems());
    EXPECT_EQ(frame.ToolbarButton(kCmdLumenar), nullptr);
    frame.UpdateCommandUi();
    EXPECT_FALSE(frame.ToolbarButton(kCmdApplicationSetup)->isEnabled());
}

TEST_F(FrameTest, ScantoolItemOnlyOnTheFrontScreen) {
    Ini(kSharedIni, "Scantool", "Enabled", "1");
    CMainFrame& frame = Start();
    const auto view = Items(Popup(frame, "&View"));
    ASSERT_FALSE(view.isEmpty());
    EXPECT_EQ(view.last(), (std::pair<unsigned, QString>{123, "&Scantool"}));
    EXPECT_EQ(Items(Popup(frame, "&Setup")).last().first, 1306u);
    frame.SetCurrentScreen(new QWidget(&frame));
    EXPECT_NE(Items(Popup(frame, "&View")).last().first, 123u);
}

}  // namespace

namespace {

TEST_F(FrameTest, SelectAVehicleInstallsTheVehicleScreen) {
    CMainFrame& frame = Start();
    platform::PostCommand(&frame, kCmdSelectVehicle);
    Settle();
    QPointer<QWidget> pick = frame.CurrentScreen();
    ASSERT_FALSE(pick.isNull());
    EXPECT_STREQ(pick->metaObject()->className(), "CPick");
    EXPECT_EQ(VisibleButtons(frame), (QList<unsigned>{701, 715, 716, 704, 705, 5, 732, 703}));
    EXPECT_EQ(frame.RepostCommand(), unsigned(kCmdHome));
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
    frame.SetPreviousScreenCommand(kCmdSelectVehicle);
    platform::PostCommand(&frame, kCmdSelectVehicle);
    Settle();
    EXPECT_EQ(frame.CurrentScreen(), nullptr);
    EXPECT_EQ(frame.RepostCommand(), unsigned(kCmdHome));
}

TEST_F(FrameTest, ModesWriteTheSharedIniAndExitCanSkipTheQuestion) {
    CMainFrame& frame = Start();
    platform::SendMessage(&frame, kMsgSetEstimateMode);
    EXPECT_TRUE(frame.EstimateMode());
    EXPECT_EQ(platform::GetProfileString(kSharedIni, "Setup", "EstimateSelected"), QStringLiteral("TRUE"));
    platform::SendMessage(&frame, kMsgSetRepairMode);
    EXPECT_FALSE(frame.EstimateMode());
    EXPECT_EQ(platform::GetProfileString(kSharedIni, "Setup", "EstimateSelected"), QStringLiteral("FALSE"));

    int destroyed = 0;
    QObject::connect(&frame, &CMainFrame::windowDestroyed, [&destroyed] { ++destroyed; });
    // The sample discs hold no estimating data, which the disc library has said; only the exit counts.
    platform::MessageBoxScript::begin();
    platform::PostMessage(&frame, kMsgExitWithoutAsking);
    EXPECT_TRUE(testing_support::WaitUntil([&destroyed] { return destroyed == 1; }));
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

TEST_F(FrameTest, DeferredErrorIsShownWhenItsMessageArrives) {
    CMainFrame& frame = Start();
    CMainFrame::DeferredErrorReport report;
    report.number = 14;
    report.source = 3;
    report.mode = 1;
    report.message = QStringLiteral("while drawing");
    frame.SetDeferredError(report);
    EXPECT_TRUE(BoxTexts().isEmpty());
    platform::PostMessage(&frame, kMsgDeferredError);
    Settle();
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts().first().contains(u"Could not allocate memory."));
}

}  // namespace

namespace {

TEST_F(FrameTest, LeavingTheProgramHandsTheVehicleOver) {
    CMainFrame& frame = Start();
    g_currentVehicle.yearName = QStringLiteral("1995");
    g_currentVehicle.makeName = QStringLiteral("HARLAN");
    g_currentVehicle.modelName = QStringLiteral("TELLUS 2.0L SEDAN");
    g_currentVehicle.yearCode = 3;
    g_currentVehicle.makeCode = 1;
    g_currentVehicle.modelGroupCode = VehicleCode::fromValue(101);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    const QString section = QStringLiteral("Varokin for Windows");
    EXPECT_EQ(platform::GetProfileString("PICKLIST.INI", section, "Year"), QStringLiteral("1995"));
    EXPECT_EQ(platform::GetProfileString("PICKLIST.INI", section, "Model"),
              QStringLiteral("TELLUS 2.0L SEDAN"));
    EXPECT_EQ(platform::GetProfileString("PICKLIST.INI", section, "ModelCode"), QStringLiteral("101"));
    // No category chosen: code 0.
    EXPECT_EQ(platform::GetProfileString("PICKLIST.INI", section, "CategoryCode"), QStringLiteral("0"));
    (void)frame;
}

}  // namespace
