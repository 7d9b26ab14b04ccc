/*
 * Takes the main frame through the scan-tool screens by posting commands and looking at the screen
 * it then holds. The settings are written before Start makes the frame. The views work on one
 * connection object owned by the frame, so a snapshot loaded on the first screen is still there on
 * the next and can be printed from it.
 */
#include "frame_fixture.h"
#include "platform/dos_path.h"
#include "scantool/scan_tool_snapshot.h"
#include "scantool/scantool_all_view.h"
#include "scantool/scantool_interface.h"
#include "scantool/scantool_line_view.h"
#include "shared/controls.h"
#include "shell/shell_ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

class FrameScantoolTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Ini(kSharedIni, "Scantool", "Enabled", "1");
        pdfFolder = testing_support::Home() + "/printed";
        // A PDF left by an earlier run would end the wait for the printed file too soon.
        QDir(pdfFolder).removeRecursively();
        QFile machine(testing_support::Home() + "/machine.ini");
        ASSERT_TRUE(machine.open(QIODevice::Append));
        machine.write(("\r\n[Printers]\r\nPdfFolder=" + pdfFolder + "\r\n").toUtf8());
        machine.close();
        // The reload comes after the close, so that the appended section is on disk when the
        // settings are read again.
        platform::Machine::reload();
    }

    // Loads a snapshot of three sensors into the frame's connection object.
    void loadSnapshot(CMainFrame& frame) {
        scantool::ScanToolSnapshot s;
        s.firstFrame = 0;
        s.lastFrame = 1;
        s.sensorNames = {"ENGINE RPM", "COOLANT TEMP", "FUEL PUMP"};
        for (int f = 0; f < 2; ++f) {
            scantool::SensorFrame values(3);
            scantool::ParseSensorValue("900", values[0]);
            // The literal is split because C is a hex digit: written in one piece, the escape
            // would run on and take the C in.
            scantool::ParseSensorValue(
                "91 \xF8"
                "C",
                values[1]);
            scantool::ParseSensorValue("ON", values[2]);
            s.frames.push_back(values);
        }
        ASSERT_EQ(scantool::WriteSnapshotFile(platform::RealPath("C:\\ZOV\\RUN.SNP"), s), 0);
        // The hook answers in place of the file dialog, with the same path whatever the mode.
        frame.Scantool()->SetFileHook(
            [](CScantoolInterface::FileMode) { return QString("C:\\ZOV\\RUN.SNP"); });
        frame.CurrentScantoolView()->OnLoadSnapshot();
    }

    QString pdfFolder;
};

}  // namespace

TEST_F(FrameScantoolTest, ScreensChangeWithTheirCommandsAndFilePrintPrintsTheScanToolData) {
    CMainFrame& frame = Start();
    platform::PostCommand(&frame, shell::kCmdScantool);
    Settle();
    ASSERT_TRUE(qobject_cast<CScantoolAllView*>(frame.CurrentScreen()));
    ASSERT_TRUE(frame.Scantool());
    // Printing depends on data, not on the screen alone: the command is off until frames are
    // loaded.
    EXPECT_EQ(frame.StateOfCommand(shell::kCmdPrintScantool), CMainFrame::CommandState::Disabled);
    loadSnapshot(frame);
    EXPECT_EQ(frame.StateOfCommand(shell::kCmdPrintScantool), CMainFrame::CommandState::Enabled);

    // The display-mode radio posts its command; the frame builds that view on the same data.
    qobject_cast<QAbstractButton*>(FindControl(frame.CurrentScreen(), 110))->click();
    Settle();
    ASSERT_TRUE(qobject_cast<CScantoolLineView*>(frame.CurrentScreen()));
    EXPECT_EQ(frame.Scantool()->DisplayMode(), CScantoolInterface::kLineChart);
    EXPECT_TRUE(frame.Scantool()->HasFrames());

    // File Print on a scan-tool screen opens the scan-tool print, which prints the screen.
    QTimer::singleShot(200, [] {
        // Runs from the timer while the print dialog is open. If no dialog came up, nothing is
        // accepted and the wait below runs out.
        if (QWidget* dialog = QApplication::activeModalWidget())
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    platform::PostCommand(&frame, shell::kCmdPrint);
    ASSERT_TRUE(testing_support::WaitUntil(
        [this] { return QFileInfo::exists(pdfFolder + "/Varokin Scantool Print Screen.pdf"); }, 10000))
        << BoxTexts().join('|').toStdString();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('|').toStdString();

    platform::PostCommand(&frame, shell::kCmdHome);
    Settle();
    EXPECT_FALSE(frame.CurrentScreen());
}
