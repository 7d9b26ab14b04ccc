/*
 * Prints snapshot and live data to PDF files and checks the text read back from them. The fixture
 * points the printer at an empty folder, writes a small snapshot file and loads it into the shared
 * link. Each test then builds a view on that link, hands both to a print job and passes the job's
 * output file through pdftotext. The PDF folder has to be set before a job is made, and the
 * machine settings are put back afterwards.
 */
#include "platform/dos_path.h"
#include "platform/machine.h"
#include "scantool/scantool_all_view.h"
#include "scantool/scantool_line_view.h"
#include "scantool/scantool_print_job.h"
#include "scantool_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace scantool;

namespace {

class ScantoolPrintTest : public ScantoolFixture {
protected:
    void SetUp() override {
        ScantoolFixture::SetUp();
        pdfFolder = testing_support::Home() + "/printed";
        // Clears what an earlier test printed, so a PDF found here comes from the present one.
        QDir(pdfFolder).removeRecursively();
        setPdfFolder(pdfFolder);
        ScanToolSnapshot s;
        s.firstFrame = -1;
        s.lastFrame = 1;
        s.title = "EVENT";
        s.number = 7;
        s.headerText = "IDLE SURGE";
        s.sensorNames = {"ENGINE RPM", "COOLANT TEMP", "CLOSED LOOP", "THROTTLE POSITION", "FUEL PUMP"};
        // Engine speed differs by frame: 899, 900 and 901 for frames -1, 0 and 1. The printed
        // value therefore tells which frame was used.
        for (int frame = -1; frame <= 1; ++frame) {
            SensorFrame values(5);
            ParseSensorValue(QByteArray::number(900 + frame), values[0]);
            // The literal is split because a hex escape takes every hex digit after it: C would
            // otherwise become part of \xF8.
            ParseSensorValue(
                "91 \xF8"
                "C",
                values[1]);
            ParseSensorValue("CLOSED", values[2]);
            ParseSensorValue("12 \xFF%", values[3]);
            ParseSensorValue("ON", values[4]);
            s.frames.push_back(values);
        }
        chosenFile = QStringLiteral("C:\\PRINT.SNP");
        ASSERT_EQ(WriteSnapshotFile(platform::RealPath(*chosenFile), s), 0);
        link.LoadSnapshot();
        // A fatal failure here makes gtest skip the test body, so no test prints from an empty
        // link.
        ASSERT_TRUE(link.HasFrames());
    }
    void TearDown() override {
        // The file goes before the reload; in the other order the reload would take up this PDF
        // folder again for later tests.
        QFile::remove(testing_support::Home() + "/machine.ini");
        platform::Machine::reload();
        ScantoolFixture::TearDown();
    }
    // The text is a whole settings file, so the C drive is mapped again along with the folder.
    // Nothing changes until the reload.
    static void setPdfFolder(const QString& folder) {
        testing_support::WriteFile(
            testing_support::Home() + "/machine.ini",
            ("[Drives]\r\nC=c\r\n[Printers]\r\nPdfFolder=" + folder + "\r\n").toUtf8());
        platform::Machine::reload();
    }
    // The -layout option keeps a name and its value on one line, which the line checks rely on. If
    // pdftotext gives no output, the result is an empty string.
    static QString pdfText(const QString& file) {
        QProcess text;
        text.start("pdftotext", {"-layout", file, "-"});
        text.waitForFinished(10000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }
    QString pdfFolder;
};

}  // namespace

TEST_F(ScantoolPrintTest, DataListPrintsTheHeaderAndTwoSensorsToALine) {
    QWidget frame;
    CScantoolAllView view(&link, QRect(0, 0, 640, 400), &frame, 0);
    CScantoolPrintJob job(&link, &view, nullptr, false, true);
    ASSERT_TRUE(job.Printed());
    EXPECT_TRUE(job.Output().endsWith("Varokin Scantool Print Data List.pdf")) << job.Output().toStdString();
    const QString text = pdfText(job.Output());
    EXPECT_TRUE(text.contains("Printed For:"));
    EXPECT_TRUE(text.contains("C:\\PRINT.SNP: 7 EVENT IDLE SURGE"));
    EXPECT_TRUE(text.contains("Sensors: 5")) << text.toStdString();
    EXPECT_TRUE(text.contains("Frames: -1 to 1"));
    EXPECT_TRUE(text.contains("Current Frame: -1"));
    // Five sensors: three lines, the last with one sensor.
    const QStringList lines = text.split('\n');
    // Finds the first line with this start and reduces each run of blanks to one, so column
    // spacing doesn't matter. No match gives a null string, which fails the comparison.
    auto line = [&lines](const QString& start) {
        for (const QString& l : lines) {
            if (l.trimmed().startsWith(start)) return l.simplified();
        }
        return QString();
    };
    EXPECT_EQ(line("ENGINE RPM:"), "ENGINE RPM: 899 COOLANT TEMP: 91 C") << text.toStdString();
    EXPECT_EQ(line("FUEL PUMP:"), "FUEL PUMP: ON");
}

TEST_F(ScantoolPrintTest, ScreenPrintDrawsTheViewAndAPrinterThatCannotOpenIsReported) {
    QWidget frame;
    CScantoolLineView view(&link, QRect(0, 0, 640, 400), &frame);
    CScantoolPrintJob job(&link, &view, nullptr, false, false);
    ASSERT_TRUE(job.Printed());
    EXPECT_TRUE(job.Output().endsWith("Varokin Scantool Print Screen.pdf"));
    const QString text = pdfText(job.Output());
    EXPECT_TRUE(text.contains("ENGINE RPM")) << "each chart is named";
    EXPECT_TRUE(text.contains("THROTTLE POSITION"));
    EXPECT_TRUE(reports().isEmpty());

    // /dev/null is a device and not a folder, so nothing can be created below it, whatever rights
    // the test runs with.
    setPdfFolder("/dev/null/printed");
    CScantoolPrintJob failed(&link, &view, nullptr, false, false);
    EXPECT_FALSE(failed.Printed());
    ASSERT_EQ(reports().size(), 1);
    EXPECT_TRUE(reports()[0].contains("Unable to create Device Context"));
}

TEST_F(ScantoolPrintTest, LiveDataIsNotPrintedUnderTheNameOfTheLastSnapshot) {
    startRealTime();
    QWidget frame;
    CScantoolAllView view(&link, QRect(0, 0, 640, 400), &frame, 0);
    CScantoolPrintJob job(&link, &view, nullptr, false, true);
    ASSERT_TRUE(job.Printed());
    const QString text = pdfText(job.Output());
    // An empty text would pass this check too; the frame range below proves that the PDF was
    // really read.
    EXPECT_FALSE(text.contains("PRINT.SNP")) << text.toStdString();
    EXPECT_TRUE(text.contains("Frames: 0 to 49")) << text.toStdString();
}
