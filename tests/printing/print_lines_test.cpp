/*
 * Checks how raw article records become printed lines. CreatePrintLine picks a line class from the
 * record's type byte, or gives null for records that print nothing. One test prints a line into a
 * PDF and reads its text back; the last needs no device and checks only the arithmetic of figure
 * sizes.
 */
#include "documents/print/print_lines.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "documents/article/article_records.h"
#include "print_fixture.h"

namespace {

// A record is a key byte, a type byte and the text; figure and link records have a name padded to
// 12 bytes in between.
QByteArray Record(int8_t type, const QByteArray& text, uint8_t key = 0) {
    QByteArray record;
    record.append(char(key));
    record.append(char(type));
    if (type == kFigureLine || type == kLinkLine) record += QByteArray("FIG1.VY4").leftJustified(12, ' ');
    return record + text;
}

TEST(PrintLines, EachLineTypeGetsItsLineOrNone) {
    EXPECT_FALSE(CreatePrintLine(Record(0, "text", 1)));
    for (int8_t type : {4, 8, 9, 11})
        EXPECT_FALSE(CreatePrintLine(Record(type, "x"))) << int(type);
    EXPECT_TRUE(dynamic_cast<CPrintHeadingLine*>(CreatePrintLine(Record(kHeadingLine, "H")).get()));
    EXPECT_TRUE(dynamic_cast<CPrintFigureLine*>(CreatePrintLine(Record(kFigureLine, "Fig")).get()));
    EXPECT_TRUE(dynamic_cast<CPrintLinkLine*>(CreatePrintLine(Record(kLinkLine, "See")).get()));
    EXPECT_TRUE(CreatePrintLine(Record(-1, "end")));
    auto three = CreatePrintLine(Record(3, "format"));
    ASSERT_TRUE(three);
    // Such a line exists but takes no room: printing at 100 returns 100 as the next position.
    EXPECT_EQ(three->GetHeight(100), 0);
    EXPECT_EQ(three->Print(100), 100);
    EXPECT_EQ(CreatePrintLine(Record(kLinkLine, "See Fig. 2"))->GetText(), "See Fig. 2");
}

TEST(PrintLines, HiddenTextPrintsNothingButItsRunsDo) {
    print_test::UsePdfFolder();
    auto device = platform::PrinterDevice::Create("PDF", "PDF Printer", "FILE:", nullptr);
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->StartDoc("Lines"));
    ASSERT_TRUE(device->StartPage());
    InitPrintLines();
    StartPrintLines(device.get(), QRect(75, 75, 2250, 3000));
    // The hidden part holds a word and a run of five X. The word must vanish, while the run still
    // prints.
    auto line = CreatePrintLine(Record(0, "Shown \xF5\x01PSecret \xF4X\x05\xF5\x01M after"));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->FitsOnPage(100));
    // The area ends at 75 + 3000 = 3075, so only 15 units remain below 3060, too few for a line.
    EXPECT_FALSE(line->FitsOnPage(3060));
    line->Print(100);
    device->EndPage();
    ASSERT_TRUE(device->EndDoc());
    FreePrintLineFonts();
    const QString text = print_test::PdfText("Lines.pdf");
    EXPECT_TRUE(text.contains("Shown")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("XXXXX after"))) << text.toStdString();
    EXPECT_FALSE(text.contains("Secret"));
    EXPECT_TRUE(text.contains("after"));
}

TEST(PrintLines, AFigureIsScaledWithinItsLimits) {
    FigureScaleInput in;
    in.printerDpi = 300;
    in.imageDpi = 200;
    in.image = QSize(600, 300);
    in.page = QSize(2250, 3000);
    in.textLineHeight = 50;
    // 100 units remain, so the physical 900 x 450 shrinks to 75 percent: 675 x 337, the half
    // dropped.
    in.startY = 2900;
    // Little room left: the physical size, less the reduction limit.
    EXPECT_EQ(FigurePrintSize(in), QSize(675, 337));
    in.reductionPercent = 0;
    EXPECT_EQ(FigurePrintSize(in), QSize(900, 450));
    // Room enough: enlarged up to the enlargement limit, 90 counting as 150.
    in.startY = 0;
    in.reductionPercent = 75;
    in.enlargementPercent = 90;
    EXPECT_EQ(FigurePrintSize(in), QSize(900, 450));
    // The page width of 2250 stops the growth, and the 2:1 shape gives 1125.
    in.enlargementPercent = 400;
    EXPECT_EQ(FigurePrintSize(in), QSize(2250, 1125));
    // Wider than the page: fitted to it.
    in.image = QSize(6000, 300);
    in.imageDpi = 300;
    EXPECT_EQ(FigurePrintSize(in).width(), 2250);
}

}  // namespace
