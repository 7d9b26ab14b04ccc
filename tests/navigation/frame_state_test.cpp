// What the frame shows and keeps: the status panes, the front screen in its forms, the unscaled
// frame, the modes, the deferred report and the vehicle handed over when the program is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "frame_fixture.h"
#include "platform/ini_document.h"
#include "platform/ini_file.h"
#include "screens/vehicle/pick.h"
#include "shared/bitmap_buttons.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

TEST_F(FrameTest, StatusPanesShowTheVehicleAndSkipPseudoNames) {
    CMainFrame& frame = Start();
    // "ALL" is a pseudo name and takes no pane, so the names after it move up one: the make lands
    // in the year pane, the model in the make pane and the category in the model pane, which
    // leaves the fourth pane empty. Each shown name has a blank on both sides.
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
    // A command's prompt does not cover the vehicle; only its identifier is kept.
    using platform::WM_SETMESSAGESTRING;
    // The message answers with the identifier kept before it. The first call finds none and
    // returns 0; the second returns the identifier that the first one stored.
    EXPECT_EQ(platform::SendMessage(&frame, WM_SETMESSAGESTRING, kCmdPreviousScreen), 0);
    EXPECT_EQ(platform::SendMessage(&frame, WM_SETMESSAGESTRING, kCmdHome), kCmdPreviousScreen);
    EXPECT_TRUE(frame.StatusBarWidget()->currentMessage().isEmpty());
    EXPECT_EQ(frame.PaneText(kPaneYear), QStringLiteral(" Merak "));
}

TEST_F(FrameTest, ListFileInstallationHasSixPanes) {
    // With this setting the status bar has two more panes than the four of the ordinary
    // installation.
    Ini(kZovIni, "Product", "VehicleListFiles", "1");
    CMainFrame& frame = Start();
    EXPECT_EQ(frame.StatusBarWidget()->findChildren<QLabel*>().size(), 6);
}

TEST_F(FrameTest, TitleFrontScreenTakesTheConfiguredColour) {
    Ini(kZovIni, "Front Screen", "UseBitmap", "false");
    // The value "usedll" is not shown as it stands; the product's name appears in its place, as
    // the title check below expects.
    Ini(kZovIni, "Front Screen", "Title", "usedll");
    Ini(kZovIni, "Front Screen", "BackgroundColor", "10,20");
    CMainFrame& frame = Start();
    EXPECT_FALSE(frame.UsesFrontScreenBitmap());
    EXPECT_EQ(frame.FrontScreenTitle(), QStringLiteral("Varokin for Windows"));
    // The setting gives only two of the three components. Red is 10, green is 20, and the missing
    // blue comes out as 255.
    EXPECT_EQ(frame.FrontScreenColour(), QColor(10, 20, 255));
    const QImage shot = frame.centralWidget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(10, 20, 255));
    // The white title stands on a baseline 200 pixels below the top of the client area, where the
    // tool bar begins; the title has no descenders, so its lowest white row lies just above it.
    const int baseline = 200 - (frame.centralWidget()->geometry().top() - frame.ToolBar()->geometry().top());
    // Rows are scanned downwards, so the last match is the lowest one. If no white pixel is found
    // the value stays -1 and the lower bound below fails, so a missing title cannot pass.
    int lowestWhite = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == Qt::white) lowestWhite = y;
    EXPECT_LE(lowestWhite, baseline);
    // Allows three rows of slack above the baseline, as the lowest fully white row need not touch
    // it; blended edge pixels do not count as white.
    EXPECT_GE(lowestWhite, baseline - 3);
}

TEST_F(FrameTest, CategoryOnTitleScreenShowsTheProductPicture) {
    // The start loads no resolution library for this form of the screens; nothing is missing.
    Ini(kZovIni, "Category Screen", "CategoryOnTitleScreen", "TRUE");
    CMainFrame& frame = Start();
    EXPECT_EQ(GetResolutionDllHandle(), nullptr);
    EXPECT_TRUE(frame.UsesFrontScreenBitmap());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    const QImage shot = frame.centralWidget()->grab().toImage();
    // A pixel in the middle that differs from the background colour shows that a picture was
    // painted there and not just the plain fill.
    EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() / 2), frame.FrontScreenColour());
}

TEST_F(FrameTest, LibraryWithoutTheFrontScreenPictureFallsBackToTheTitle) {
    // A resolution library that loads but holds none of the front screen's pictures.
    Ini(kZovIni, "DLL Names", "CheckDLLs", "0");
    Ini("C:\\ZOV\\erreport.ini", "Verbose", "Verbose", "YES");
    const QString library = cRoot + QStringLiteral("/ZOV/ZOV800.DLL");
    // QFile::copy does not overwrite an existing file, so the installed library has to go first.
    // The replacement keeps the expected name, which lets it load while the pictures are missing
    // from it.
    ASSERT_TRUE(QFile::remove(library));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZOV_BIN_DIR "/DISCRES.DLL"), library));
    CMainFrame& frame = Start();
    EXPECT_FALSE(frame.UsesFrontScreenBitmap());
    const QStringList texts = BoxTexts();
    // Exactly one report: the failed picture is told once, and the fallback to the title adds no
    // box of its own.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().contains(u"Could not allocate memory."));
    // The frame's reports name the frame module.
    EXPECT_TRUE(texts.first().contains(u"In module: mainfrm\n")) << texts.first().toStdString();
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
    // Forces a paint before the origin is read; the image itself is not needed.
    frame.centralWidget()->grab();
    const QSize area = frame.GetScreenRect().size();
    // The centre point less half the screen area gives the top left corner. For an area of 1000 by
    // 600 that is (700 - 500, 500 - 300) = (200, 200). The halves are integer divisions, so an odd
    // size loses its half pixel.
    EXPECT_EQ(frame.FrontScreenOrigin(), QPoint(700 - area.width() / 2, 500 - area.height() / 2));
}

TEST_F(FrameTest, UnscaledFrameIsAFixedTemplateSizedWindow) {
    Ini(kZovIni, "SCALING", "resolution", "0");
    // Set before Start(), because the frame takes its size there. The screen is larger than the
    // template, so a frame that was still scaled would not come out at 640 by 480.
    CScreenScaler::SetScreenSizeOverride(QSize(1024, 768));
    CMainFrame& frame = Start();
    EXPECT_EQ(frame.size(), QSize(640, 480));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
    EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(frame.isMaximized());
}

TEST_F(FrameTest, LeavingTheProgramHandsTheVehicleOver) {
    CMainFrame& frame = Start();
    g_currentVehicle.yearName = QStringLiteral("1995");
    g_currentVehicle.makeName = QStringLiteral("HARLAN");
    g_currentVehicle.modelName = QStringLiteral("TELLUS 2.0L SEDAN");
    g_currentVehicle.yearCode = 3;
    g_currentVehicle.makeCode = 1;
    g_currentVehicle.modelGroupCode = VehicleCode::fromValue(101);
    // Stands in for the user switching to another program. The file is read straight after the
    // emit with no Settle(), so the handover has to be finished when the signal returns; a queued
    // one would be missed.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    const QString section = QStringLiteral("Varokin for Windows");
    EXPECT_EQ(platform::GetProfileString("PICKLIST.INI", section, "Year"), QStringLiteral("1995"));
    EXPECT_EQ(platform::GetProfileString("PICKLIST.INI", section, "Model"),
              QStringLiteral("TELLUS 2.0L SEDAN"));
    // The code is written as a plain decimal number: the 101 set above comes back as "101".
    EXPECT_EQ(platform::GetProfileString("PICKLIST.INI", section, "ModelCode"), QStringLiteral("101"));
    // No category chosen: code 0.
    EXPECT_EQ(platform::GetProfileString("PICKLIST.INI", section, "CategoryCode"), QStringLiteral("0"));
    (void)frame;
}

TEST_F(FrameTest, ModesWriteTheSharedIniAndExitCanSkipTheQuestion) {
    CMainFrame& frame = Start();
    // SendMessage returns once the handler has run, so the mode and the setting can be checked
    // without Settle().
    platform::SendMessage(&frame, kMsgSetEstimateMode);
    EXPECT_TRUE(frame.EstimateMode());
    EXPECT_EQ(platform::GetProfileString(kSharedIni, "Setup", "EstimateSelected"), QStringLiteral("TRUE"));
    platform::SendMessage(&frame, kMsgSetRepairMode);
    EXPECT_FALSE(frame.EstimateMode());
    EXPECT_EQ(platform::GetProfileString(kSharedIni, "Setup", "EstimateSelected"), QStringLiteral("FALSE"));

    int destroyed = 0;
    // Connected before the exit is posted, so that the signal cannot be missed. The counter,
    // rather than a flag, shows that the window is destroyed only once.
    QObject::connect(&frame, &CMainFrame::windowDestroyed, [&destroyed] { ++destroyed; });
    // The sample discs hold no estimating data, which the disc library has said; only the exit counts.
    platform::MessageBoxScript::begin();
    // Posted, so the exit happens in the event loop, hence the wait below. No answer is scripted,
    // and the empty box list afterwards shows that the question was skipped.
    platform::PostMessage(&frame, kMsgExitWithoutAsking);
    EXPECT_TRUE(testing_support::WaitUntil([&destroyed] { return destroyed == 1; }));
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

TEST_F(FrameTest, EstimateToggleWithoutEstimatingDataReportsItOnce) {
    // An installation whose discs hold no estimating data: DATASRC.INI has no section for it.
    const QString dataSources = cRoot + QStringLiteral("/ZOV/DATASRC.INI");
    platform::IniDocument sources = platform::IniDocument::parse(testing_support::ReadFile(dataSources));
    sources.removeSection(QStringLiteral("KOBUL"));
    ASSERT_TRUE(testing_support::WriteFile(dataSources, sources.bytes()));
    // The file was rewritten directly, past the profile functions. Without the flush a cached copy
    // could still hold the removed section.
    platform::FlushProfileCache();
    CMainFrame& frame = Start();
    platform::PostCommand(&frame, kCmdSelectVehicle);
    // The vehicle screen comes with a posted command; until it is installed the cast gives null
    // and the wait goes on.
    ASSERT_TRUE(testing_support::WaitUntil([&] { return qobject_cast<CPick*>(frame.CurrentScreen()); }));
    auto* pick = qobject_cast<CPick*>(frame.CurrentScreen());
    CCustomButton* estimate = pick->ToggleButton(CPick::kEstimateToggle);
    ASSERT_TRUE(estimate && estimate->isEnabled());
    // Each press of the estimate button must add exactly one report, so the number of boxes equals
    // the press: one after the first, two after the second. Boxes are not cleared between the
    // rounds.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        QTest::mouseClick(estimate, Qt::LeftButton);
        // The mode changes to estimate although its data is missing; the report accompanies the
        // switch and does not prevent it.
        ASSERT_TRUE(testing_support::WaitUntil([&] { return frame.EstimateMode(); }));
        Settle();
        const QStringList texts = BoxTexts();
        // Stops the test before last() is called on an empty list.
        ASSERT_EQ(texts.size(), press) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.last().contains(u"Product missing from DATASRC.INI"));
        EXPECT_TRUE(texts.last().contains(u"KOBUL"));
        EXPECT_EQ(frame.CurrentScreen(), pick);
        // Back to repair, which has its data, for the second press.
        QTest::mouseClick(pick->ToggleButton(CPick::kRepairToggle), Qt::LeftButton);
        ASSERT_TRUE(testing_support::WaitUntil([&] { return !frame.EstimateMode(); }));
        Settle();
        // Going back to repair adds no box, so the count is still that of this press.
        EXPECT_EQ(BoxTexts().size(), press);
    }
}

TEST_F(FrameTest, DeferredErrorIsShownWhenItsMessageArrives) {
    CMainFrame& frame = Start();
    CMainFrame::DeferredErrorReport report;
    // Number 14 is the error whose text is "Could not allocate memory.", which the box must
    // contain at the end.
    report.number = 14;
    report.source = 3;
    report.mode = 1;
    report.message = QStringLiteral("while drawing");
    frame.SetDeferredError(report);
    // Storing the report shows nothing by itself. The box comes only when the posted message is
    // handled, so the report has to be stored first.
    EXPECT_TRUE(BoxTexts().isEmpty());
    platform::PostMessage(&frame, kMsgDeferredError);
    Settle();
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts().first().contains(u"Could not allocate memory."));
}

}  // namespace
