/*
 * Drives the PDF printer device from creation to finished files and checks their names, page
 * sizes, copies and text, and what an abort leaves behind. A document goes through StartDoc, then
 * StartPage, drawing and EndPage for each page, then EndDoc; PrintPages runs that sequence for
 * most cases, while the abort test spells it out. The tests that print call UsePdfFolder first and
 * read the results back with the print_test helpers.
 */
#include "platform/printers.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "print_fixture.h"

namespace {

using namespace print_test;

std::unique_ptr<platform::PrinterDevice> PdfDevice(int16_t paper = platform::kPaperLetter,
                                                   int16_t copies = 1) {
    // A local block, gone when this function returns, so the device cannot rely on the pointer
    // after Create.
    platform::PrinterMode mode;
    mode.paperSize = paper;
    mode.copies = copies;
    return platform::PrinterDevice::Create(platform::kPdfDriverName, platform::kPdfPrinterName,
                                           platform::kPdfPortName, &mode);
}

// ASSERT_TRUE leaves only this function: after a failure here the calling test still goes on to
// its own checks.
void PrintPages(platform::PrinterDevice& device, const QString& name, int pages) {
    ASSERT_TRUE(device.StartDoc(name));
    for (int page = 1; page <= pages; ++page) {
        ASSERT_TRUE(device.StartPage());
        device.Painter().drawText(100, 100, QStringLiteral("page %1 of %2").arg(page).arg(name));
        ASSERT_TRUE(device.EndPage());
    }
    ASSERT_TRUE(device.EndDoc());
}

TEST(Printers, ThePdfPrinterIsListedAndIsTheDefaultWithoutCups) {
    UsePdfFolder();
    const auto printers = platform::InstalledPrinters();
    ASSERT_FALSE(printers.isEmpty());
    EXPECT_EQ(printers.last().device, platform::kPdfPrinterName);
    EXPECT_EQ(platform::PrinterDevicesValue(platform::kPdfPrinterName), "PDF,FILE:");
    EXPECT_EQ(platform::PrinterDevicesValue("No Such Printer"), "");
    // Where other printers are installed the default depends on the machine, so the exact value is
    // checked only when the PDF printer stands alone.
    if (printers.size() == 1) {
        EXPECT_EQ(platform::DefaultPrinterValue(), "PDF Printer,PDF,FILE:");
    }
    // The driver has to fit the printer: the PDF printer's name under the CUPS driver gives no
    // device.
    EXPECT_FALSE(platform::PrinterDevice::Create("CUPS", platform::kPdfPrinterName, "CUPS:", nullptr));
}

TEST(Printers, DocumentsAreNamedAfterThemselvesAndNeverOverwriteAFile) {
    UsePdfFolder();
    QDir().mkpath(PdfFolder());
    ASSERT_TRUE(testing_support::WriteFile(PdfFolder() + "/Title List.pdf", "the user's own file"));
    auto device = PdfDevice();
    ASSERT_TRUE(device);
    PrintPages(*device, "Title List", 2);
    PrintPages(*device, "Title/List", 1);
    // The first document finds its name taken and becomes "Title List (2)". The slash in the
    // second turns into an underscore, which makes a free name.
    EXPECT_EQ(Printed(), QStringList({"Title List (2).pdf", "Title List.pdf", "Title_List.pdf"}));
    EXPECT_EQ(testing_support::ReadFile(PdfFolder() + "/Title List.pdf"), "the user's own file");
    EXPECT_EQ(device->LastOutput(), PdfFolder() + "/Title_List.pdf");
    EXPECT_EQ(PdfPages("Title List (2).pdf").size(), 2);
    EXPECT_TRUE(PdfText("Title List (2).pdf").contains("page 2 of Title List"));
}

TEST(Printers, PaperSizeMarginsAndCopiesAreThoseAskedFor) {
    UsePdfFolder();
    auto legal = PdfDevice(platform::kPaperLegal, 2);
    ASSERT_TRUE(legal);
    // 8.5 x 14 inches at 300 dpi, less a quarter inch all round.
    EXPECT_EQ(legal->PhysicalSize(), QSize(2550, 4200));
    EXPECT_EQ(legal->PrintingOffset(), QPoint(75, 75));
    // The 75-dot margin comes off both sides: 2550 - 150 = 2400 and 4200 - 150 = 4050.
    EXPECT_EQ(legal->HorzRes(), 2400);
    EXPECT_EQ(legal->VertRes(), 4050);
    PrintPages(*legal, "Chart", 1);
    EXPECT_EQ(Printed(), QStringList({"Chart (2).pdf", "Chart.pdf"}));
    // PDF points are 72 to the inch: 8.5 x 72 = 612 and 14 x 72 = 1008.
    EXPECT_TRUE(PdfInfo("Chart.pdf").contains("612 x 1008 pts"));
    auto letter = PdfDevice();
    PrintPages(*letter, "Letter", 1);
    EXPECT_TRUE(PdfInfo("Letter.pdf").contains("612 x 792 pts"));
}

TEST(Printers, AnAbortedDocumentLeavesNothingAndLaterOutputFails) {
    UsePdfFolder();
    auto device = PdfDevice();
    int asked = 0;
    device->SetAbortProc([&](int error) {
        EXPECT_EQ(error, 0);
        // True on the first call and false on the second, so the first EndPage succeeds and the
        // second aborts. A second query within the first page would already fail that page.
        return ++asked < 2;
    });
    ASSERT_TRUE(device->StartDoc("Stopped"));
    ASSERT_TRUE(device->StartPage());
    EXPECT_TRUE(device->EndPage());
    ASSERT_TRUE(device->StartPage());
    EXPECT_FALSE(device->EndPage());
    EXPECT_TRUE(device->IsAborted());
    EXPECT_FALSE(device->StartPage());
    EXPECT_FALSE(device->EndDoc());
    // The painter must stay usable after an abort, since drawing code may not notice it at once.
    device->Painter().drawText(0, 0, "harmless");
    // Even the page that ended successfully before the abort leaves no file.
    EXPECT_TRUE(AllFiles().isEmpty());
}

TEST(Printers, ADeviceModeBlockIsExactlyItsBytes) {
    platform::PrinterMode mode;
    mode.copies = 3;
    mode.paperSize = platform::kPaperLegal;
    const QByteArray bytes = platform::EncodePrinterMode(mode);
    ASSERT_EQ(bytes.size(), platform::kPrinterModeSize);
    const auto back = platform::DecodePrinterMode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->copies, 3);
    EXPECT_EQ(back->paperSize, platform::kPaperLegal);
    // Nine bytes and one byte too many are both refused; only the exact size decodes.
    EXPECT_FALSE(platform::DecodePrinterMode(bytes.left(9)));
    EXPECT_FALSE(platform::DecodePrinterMode(bytes + "x"));
}

}  // namespace
