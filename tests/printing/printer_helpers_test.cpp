/*
 * Exercises the printer helpers on a scratch Windows tree: parsing device lists, choosing a
 * printer and resolution, paper preferences, the device mode block and the flag that locks the
 * frame during a job. The fixture rebuilds the tree and loads the product library before it asks
 * for the shared INI name. Choosing functions are fed literal tables, while the others read INI
 * values, files or the flag that a test has set beforehand.
 */
#include "documents/print/printer_helpers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>

#include "article_fixture.h"
#include "platform/string_table.h"
#include "print_fixture.h"

namespace {

class LockingShell : public RecordingShell {
public:
    void EnableMainWindow(bool enable) override {
        frame.setEnabled(enable);
        // Kept in call order, so a doubled or missing switch shows even when the frame ends up
        // enabled.
        switches << enable;
    }
    QList<bool> switches;
};

class PrinterHelpersTest : public testing::Test {
protected:
    void SetUp() override {
        print_test::UsePdfFolder();
        const QString home = testing_support::Home();
        // QFile::copy refuses to overwrite and makes no folders, so the old tree must go and the
        // new one exist before RVKRES.DLL is copied.
        QDir(home + "/c").removeRecursively();
        QDir().mkpath(home + "/c/ZOV");
        QDir().mkpath(home + "/c/WINDOWS");
        QDir().mkpath(home + "/c/WORK");
        ASSERT_TRUE(QFile::copy(ZOV_BIN_DIR "/RVKRES.DLL", home + "/c/ZOV/RVKRES.DLL"));
        SetProductLibrary(platform::ResourceLibrary::Load("C:\\ZOV\\RVKRES.DLL"));
        // Fatal on purpose: a failure here skips the test body, which would otherwise work with
        // shared settings that have no file name.
        ASSERT_FALSE(GetSharedIniName().isEmpty());
        SetWorkstationDirectory("C:\\WORK");
    }
    void TearDown() override {
        SetProductLibrary(nullptr);
        // A test that stops halfway can leave the flag set, and it would still be set when the
        // next test begins.
        if (IsPrintInProgress()) SetPrintInProgress(false);
    }
    static void Shared(const char* key, const char* value) {
        platform::WriteProfileString(GetSharedIniPath(), "Printer", key, value);
    }
};

TEST_F(PrinterHelpersTest, DevicesGiveOneEntryPerPort) {
    // Laser has two ports and gives two entries, Broken has no comma after its driver and gives
    // none, and Open keeps an entry with an empty port: 2 + 1 + 0 + 1 = 4.
    const auto entries = ParsePrinterDevices(
        {{"Laser", "HPPCL,LPT1:,LPT2:"}, {"Dot", "EPSON,LPT3:"}, {"Broken", "NODRIVER"}, {"Open", "GEN,"}});
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].port, "LPT1:");
    EXPECT_TRUE(entries[0].multiPort);
    EXPECT_EQ(entries[1].port, "LPT2:");
    EXPECT_EQ(entries[2].device, "Dot");
    EXPECT_FALSE(entries[2].multiPort);
    EXPECT_EQ(entries[3].device, "Open");
    EXPECT_EQ(entries[3].port, "");
}

TEST_F(PrinterHelpersTest, TheCurrentPrinterFallsBackToTheDefault) {
    const QString windows = "Laser,HPPCL,LPT1:";
    // The saved printer wins only when the default is not asked for and the devices value lists
    // the saved port. Gone has an empty value and COM9 is not in "EPSON,LPT3:", so both end at
    // Laser on LPT1, without the colon.
    struct Case {
        bool useDefault;
        QString device, port, devicesValue;
        QString wantDevice, wantPort;
    } cases[] = {
        {false, "Dot", "LPT3", "EPSON,LPT3:", "Dot", "LPT3"},
        {false, "Gone", "LPT3", "", "Laser", "LPT1"},
        {false, "Dot", "COM9", "EPSON,LPT3:", "Laser", "LPT1"},
        {true, "Dot", "LPT3", "EPSON,LPT3:", "Laser", "LPT1"},
    };
    for (const Case& c : cases) {
        const auto [device, port] =
            ChooseCurrentPrinter(c.useDefault, c.device, c.port, c.devicesValue, windows);
        EXPECT_EQ(device, c.wantDevice) << c.device.toStdString();
        EXPECT_EQ(port, c.wantPort) << c.device.toStdString();
    }
    // With no default to fall back on, the answer is a pair of empty strings.
    EXPECT_EQ(ChooseCurrentPrinter(true, {}, {}, {}, {}), std::make_pair(QString(), QString()));
}

TEST_F(PrinterHelpersTest, ResolutionIsTheFirstOfTheTwoThatPrintWell) {
    // The order of the device's list decides between 300 and 180 dpi; 600 is passed over, and a
    // list with nothing else gives no value.
    EXPECT_EQ(ChoosePrintResolution({{600, 600}, {300, 300}, {180, 180}}), QSize(300, 300));
    EXPECT_EQ(ChoosePrintResolution({{180, 180}, {300, 300}}), QSize(180, 180));
    EXPECT_FALSE(ChoosePrintResolution({{600, 600}}));
}

TEST_F(PrinterHelpersTest, PaperPreferencesReadLegalOnlyAsWritten) {
    EXPECT_FALSE(GetPaperSizeIsLegal());
    // The word may stand inside a longer value, but its case must match: "legal" is refused below.
    Shared("LoadedPaperSize", "US Legal paper");
    EXPECT_TRUE(GetLoadedPaperIsLegal());
    Shared("LoadedPaperSize", "legal");
    EXPECT_FALSE(GetLoadedPaperIsLegal());
    SetPaperSizeLegal(true);
    EXPECT_EQ(platform::GetProfileString(GetSharedIniPath(), "Printer", "PaperSize"), "Legal");
}

TEST_F(PrinterHelpersTest, TheDeviceModeBlockTakesADevFileOfExactlyItsSize) {
    SetLoadedPaperLegal(true);
    auto mode = BuildPrinterDevMode(platform::kPdfPrinterName, "FILE", 3);
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->copies, 3);
    EXPECT_EQ(mode->paperSize, platform::kPaperLegal);
    EXPECT_EQ(mode->printQuality, 300);
    platform::PrinterMode file;
    // Landscape and 77 differ from the job's portrait and 300, so a value leaking from the file
    // would show.
    file.orientation = platform::kLandscape;
    file.printQuality = 77;
    const QByteArray bytes = platform::EncodePrinterMode(file);
    const QString devFile = testing_support::Home() + "/c/WORK/PDF.DEV";
    // One byte short of a full block, so the file has to be ignored.
    ASSERT_TRUE(testing_support::WriteFile(devFile, bytes.left(bytes.size() - 1)));
    EXPECT_EQ(BuildPrinterDevMode(platform::kPdfPrinterName, "FILE", 1)->yResolution, 300);
    ASSERT_TRUE(testing_support::WriteFile(devFile, bytes));
    mode = BuildPrinterDevMode(platform::kPdfPrinterName, "FILE", 1);
    // Resolution, copies, orientation and paper are always the job's.
    EXPECT_EQ(mode->orientation, platform::kPortrait);
    EXPECT_EQ(mode->printQuality, 300);
    EXPECT_FALSE(BuildPrinterDevMode("No Such Printer", "LPT1", 1));
}

TEST_F(PrinterHelpersTest, ThePrinterBoxPreselectsTheSavedChoiceOrTheDefault) {
    QComboBox box;
    Shared("UseWinPrinter", "0");
    SavePrinterChoice(platform::kPdfPrinterName, "FILE");
    FillPrinterBox(&box);
    ASSERT_GE(box.count(), 1);
    QString device, port;
    ASSERT_TRUE(SelectedPrinter(&box, &device, &port));
    EXPECT_EQ(device, platform::kPdfPrinterName);
    EXPECT_EQ(port, "FILE");
    EXPECT_TRUE(CheckDefaultPrinter(true));
    // Empty text and zero both become one copy.
    EXPECT_EQ(CopiesFromText(""), 1);
    EXPECT_EQ(CopiesFromText("0"), 1);
    EXPECT_EQ(CopiesFromText("12"), 12);
}

TEST_F(PrinterHelpersTest, ThePrintFlagLocksTheFrameAndReturnsToTheWindowThatPrinted) {
    LockingShell shell;
    QWidget figure;
    // Must be registered before the flag is set, because setting the flag disables this window
    // along with the frame.
    SetPrintReturnWindow(&figure);
    SetPrintInProgress(true);
    EXPECT_TRUE(IsPrintInProgress());
    EXPECT_FALSE(shell.frame.isEnabled());
    EXPECT_FALSE(figure.isEnabled());
    SetPrintInProgress(false);
    EXPECT_TRUE(shell.frame.isEnabled());
    EXPECT_TRUE(figure.isEnabled());
    // Only once: the next job returns to the frame and leaves the figure window alone.
    figure.setEnabled(false);
    // With the figure disabled by hand, a release that still remembered it would enable it again
    // and fail the check below.
    SetPrintInProgress(true);
    SetPrintInProgress(false);
    EXPECT_FALSE(figure.isEnabled());
    EXPECT_EQ(shell.switches, QList<bool>({false, true, false, true}));
}

}  // namespace
