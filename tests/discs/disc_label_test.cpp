/*
 * Checks how the files on a disc become a label: the INI form in QUENDRAL.TXT and the older
 * fixed-line form in TLVE with PRODUCTS.FLE. A test writes the files into the folder that stands
 * for drive D, reads them fully or quickly, and compares the label's fields, the mediator's status
 * text and the recorded message boxes. Some tests read into the same label object again after
 * changing the file, which also shows that old values are replaced.
 */
#include "data/disc_label.h"

#include <gtest/gtest.h>

#include "data/disc_mediator.h"
#include "disc_fixture.h"

namespace {

class DiscLabelTest : public DiscFixture {
protected:
    void SetUp() override {
        DiscFixture::SetUp();
        mediator.softwareCode = kSoftwareCode;
        mediator.errorReportIniPath = QStringLiteral("C:\\HOST\\erreport.ini");
    }
    CDiscMediator mediator;
    CDiscLabel label;
};

// Holds traps beside the plain values: the sequence number is longer than the label keeps, [KALTO
// 1.5] leaves out ProdCode2, and [DISC1] carries an ID that must not be taken because DiscID is 2.
constexpr const char kFullLabel[] =
    "[TLVE]\r\nSetCode=ABC\r\nDiscID=2\r\nSequenceNumber=12345\r\nSetDescription=Domestic set\r\n"
    "DiscsInSet=3\r\nProductCodeNumbers=1,2,3\r\n"
    "[DATA PRODUCTS]\r\nProdCode1=VYD\r\nProdCode2=VYI\r\nProdCode3=KPD\r\n"
    "[KALTO 1.5]\r\nProdCode1=VYD-SECTION\r\nProdCode3=KPD-SECTION\r\nUpdateDisc=true\r\n"
    "UpdateDisplayVersion=1.60\r\nSoftwareUpdateDirectory=UPDATE\r\nSoftwareUpdateDiscIDs=2,10\r\n"
    "[VYD-SECTION]\r\nDescription=Domestic repair\r\nmapcode=M1\r\nDataVersion=7\r\nDiscIDs=1,2\r\n"
    "TextDirectory=VYD\\TEXT\r\n"
    "[KPD-SECTION]\r\nDescription=Domestic parts\r\n"
    "[DISC1]\r\nSilkScreenID=Wrong disc\r\n"
    "[DISC2]\r\nSilkScreenID=ABC-2\r\nSilkScreenYears=1990-1999\r\nSilkScreenDescription=Cars & trucks\r\n"
    "SilkScreenProduct=VYRAL\r\nSilkScreenDiscNumber=2 of 3\r\n";

// Follows a product through three sections: ProdCode1 gives VYD in [DATA PRODUCTS] and VYD-SECTION
// in the software section, and [VYD-SECTION] then gives its description, map code and text
// directory.
TEST_F(DiscLabelTest, FullReadOfTheIniForm) {
    Put("d/QUENDRAL.TXT", kFullLabel);
    ASSERT_EQ(label.Read("D:\\", nullptr, mediator), kLabelTlve);
    EXPECT_EQ(label.setCode, "ABC");
    EXPECT_EQ(label.sequenceNumber, "123");  // three characters at most
    EXPECT_EQ(label.discNumber, 2);
    EXPECT_EQ(label.discsInSet, "3");
    EXPECT_EQ(label.setDescription, "Domestic set");
    // The products stand in reverse order of ProductCodeNumbers.
    ASSERT_EQ(label.products.size(), 3);
    EXPECT_EQ(label.products[0].code, "KPD");
    EXPECT_EQ(label.products[1].code, "VYI");
    EXPECT_EQ(label.products[2].code, "VYD");

    const LabelProduct& vyd = label.products[2];
    EXPECT_EQ(vyd.section, "VYD-SECTION");
    EXPECT_EQ(vyd.description, "Domestic repair");
    EXPECT_EQ(vyd.mapCode, "M1");
    EXPECT_TRUE(vyd.hasDataVersion);
    // The list 1,2 becomes one byte for each disc, holding the number and not its digit.
    EXPECT_EQ(vyd.discNumbers, QByteArray("\x01\x02", 2));
    EXPECT_EQ(vyd.textDirectory, "VYD\\TEXT");
    EXPECT_EQ(vyd.graphicsDirectory, "NONE");
    // A product that the software section does not name has no section: defaults throughout.
    const LabelProduct& vyi = label.products[1];
    EXPECT_TRUE(vyi.section.isEmpty());
    EXPECT_TRUE(vyi.description.isEmpty());
    EXPECT_FALSE(vyi.hasDataVersion);
    // An absent data version is a single space and not an empty text, so hasDataVersion is the way
    // to tell.
    EXPECT_EQ(vyi.dataVersion, " ");
    EXPECT_EQ(vyi.lumenarDirectory, "NONE");

    EXPECT_EQ(label.silkScreen.id, "ABC-2");
    EXPECT_EQ(label.silkScreen.description, "Cars & trucks");
    EXPECT_EQ(label.displayId, "ABC-2");
    EXPECT_EQ(mediator.statusText, "ABC-2");
    EXPECT_TRUE(label.updateDisc);
    EXPECT_TRUE(label.hasUpdateKey);
    EXPECT_EQ(label.updateDisplayVersion, "1.60");
    EXPECT_EQ(label.softwareUpdateDirectory, "UPDATE");
    EXPECT_EQ(label.updateDiscNumbers, QByteArray("\x02\x0A", 2));
    EXPECT_EQ(label.GetSilkScreenProduct(2), "VYRAL");
}

TEST_F(DiscLabelTest, QuickReadLooksOnlyAtTheTlveSection) {
    Put("d/QUENDRAL.TXT", kFullLabel);
    EXPECT_EQ(label.ReadBasic("D:\\", mediator), 1);
    EXPECT_EQ(label.discNumber, 2);
    EXPECT_EQ(label.products.size(), 3);
    EXPECT_TRUE(label.products[0].section.isEmpty());  // sections come with the full read only
    EXPECT_EQ(mediator.statusText, "ABC-2");

    // A repair set: only the full read finds it.
    Put("d/QUENDRAL.TXT", "[REPAIR]\r\nSetCode=RPR\r\n");
    // With no [TLVE] section the quick read gives 0 and resets the disc number, although the read
    // before had left 2.
    EXPECT_EQ(label.ReadBasic("D:\\", mediator), 0);
    EXPECT_EQ(label.discNumber, kNoDiscNumber);
    EXPECT_EQ(label.Read("D:\\", nullptr, mediator), kLabelOtherSet);
    EXPECT_EQ(label.setSectionName, "REPAIR");
    EXPECT_FALSE(label.inSetSectionTlve);

    // Without DiscID the disc is number 0 and DISC0 describes it.
    Put("d/QUENDRAL.TXT", "[TLVE]\r\nSetCode=ABC\r\nSequenceNumber=100\r\n[DISC0]\r\nSilkScreenID=Zero\r\n");
    EXPECT_EQ(label.ReadBasic("D:\\", mediator), 1);
    EXPECT_EQ(label.discNumber, 0);
    EXPECT_EQ(label.silkScreen.id, "Zero");
}

// Code KALTO 1.41 has no section of its own in this label and takes [KALTO 1.4] instead.
// ProdCode1=OLD there leads to [OLD], whose description ends up on product VYD.
TEST_F(DiscLabelTest, ReplacedSoftwareCodeReadsThePreviousSection) {
    mediator.softwareCode = QStringLiteral("KALTO 1.41");
    Put("d/QUENDRAL.TXT",
        "[TLVE]\r\nSetCode=ABC\r\nSequenceNumber=100\r\nDiscID=1\r\nProductCodeNumbers=1\r\n"
        "[DATA PRODUCTS]\r\nProdCode1=VYD\r\n[KALTO 1.4]\r\nProdCode1=OLD\r\nUpdateDisc=TRUE\r\n"
        "SoftwareUpdateDiscIDs=1\r\n[OLD]\r\nDescription=Old section\r\n");
    ASSERT_EQ(label.Read("D:\\", nullptr, mediator), kLabelTlve);
    EXPECT_EQ(label.products[0].description, "Old section");
    EXPECT_TRUE(label.updateDisc);
    EXPECT_EQ(label.updateDiscNumbers, QByteArray("\x01", 1));

    // Any other software code has no such fallback.
    mediator.softwareCode = QStringLiteral("KALTO 2.0");
    // The kind is still kLabelTlve, since it does not depend on the software section; the values
    // that come through that section are gone.
    ASSERT_EQ(label.Read("D:\\", nullptr, mediator), kLabelTlve);
    EXPECT_TRUE(label.products[0].description.isEmpty());
    EXPECT_FALSE(label.hasUpdateKey);
}

// Feeds values that are too long, out of range or not numbers, and expects cut or zeroed fields
// rather than a failed read.
TEST_F(DiscLabelTest, DamagedIniLabelStaysWithinBounds) {
    QByteArray text = "[TLVE]\r\nSetCode=" + QByteArray(500, 'S') +
                      "\r\nSequenceNumber=9\r\nDiscID=99999\r\nProductCodeNumbers=" + QByteArray(300, ',') +
                      "1,2,3,4,5,6,7,8,9,a,b,c,d,e,f\r\n[KALTO 1.5]\r\nSoftwareUpdateDiscIDs=x,300,-4\r\n";
    // The length is passed because the text starts with a zero byte; without it the array would
    // end there and be empty.
    text.append(QByteArray("\x00\xff\xfe garbage\r\n", 12));
    Put("d/QUENDRAL.TXT", text);
    EXPECT_EQ(label.Read("D:\\", nullptr, mediator), kLabelTlve);
    EXPECT_EQ(label.setCode.size(), 19);
    EXPECT_EQ(label.discNumber, 0);         // does not fit a byte
    EXPECT_TRUE(label.products.isEmpty());  // the list is cut before any code
    // The entries x, 300 and -4 each give a zero byte, so an entry that cannot be used still keeps
    // its place in the list.
    EXPECT_EQ(label.updateDiscNumbers, QByteArray(3, '\0'));
}

TEST_F(DiscLabelTest, NoLabelAtAll) {
    mediator.statusText = QStringLiteral("before");
    EXPECT_EQ(label.Read("D:\\", nullptr, mediator), kLabelNone);
    EXPECT_TRUE(mediator.statusText.isEmpty());
    EXPECT_EQ(label.discNumber, kNoDiscNumber);
    EXPECT_TRUE(Boxes().isEmpty());
}

// The third line is the set description. The fourth is cut by position: ABC1230001  3 gives set
// code ABC, sequence number 123, disc number 0001 and, after the blanks, 3 discs in the set.
TEST_F(DiscLabelTest, OldFixedLineLabel) {
    Put("d/TLVE", "first\r\nsecond\r\nDOMESTIC CARS\r\nABC1230001  3\r\n");
    Put("d/PRODUCTS.FLE", "VYD Domestic repair\r\nVYI Import repair\r\n");
    ASSERT_EQ(label.Read("D:\\", nullptr, mediator), kLabelOld);
    EXPECT_EQ(label.setCode, "ABC");
    EXPECT_EQ(label.sequenceNumber, "123");
    EXPECT_EQ(label.discNumber, 1);
    EXPECT_EQ(label.discsInSet, "3");
    EXPECT_EQ(label.setDescription, "DOMESTIC CARS");
    // Joins the start of the description, DOMESTIC, with the disc number 1.
    EXPECT_EQ(label.displayId, "DOMESTIC1");
    EXPECT_EQ(mediator.statusText, "DOMESTIC1");
    ASSERT_EQ(label.products.size(), 2);
    EXPECT_EQ(label.products[1].code, "VYI");
    EXPECT_EQ(label.products[1].description, "Import repair");

    // Without PRODUCTS.FLE the set itself is the one product.
    ClearFolder("d");
    Put("d/TLVE", "1\r\n2\r\nIMPORTS\r\nXYZ0010002\r\n");
    ASSERT_EQ(label.Read("D:\\", nullptr, mediator), kLabelOld);
    ASSERT_EQ(label.products.size(), 1);
    EXPECT_EQ(label.products[0].code, "XYZ");
    EXPECT_EQ(label.products[0].description, "IMPORTS");
    EXPECT_EQ(label.discNumber, 2);
    EXPECT_TRUE(label.discsInSet.isEmpty());
    EXPECT_TRUE(Boxes().isEmpty());
}

// The label lacks its fourth line. The description from the third is kept, the set code stays
// empty and the disc number unset. The result is still kLabelOld, and the one message box tells of
// the trouble.
TEST_F(DiscLabelTest, ShortOldLabelIsReportedAndReadAsFarAsItGoes) {
    Put("d/TLVE", "1\r\n2\r\nSHORT SET\r\n");
    ASSERT_EQ(label.Read("D:\\", nullptr, mediator), kLabelOld);
    EXPECT_EQ(label.setDescription, "SHORT SET");
    EXPECT_TRUE(label.setCode.isEmpty());
    EXPECT_EQ(label.discNumber, kNoDiscNumber);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.startsWith("Unable to read from file.")) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains("D:\\TLVE"));
    EXPECT_FALSE(boxes[0].text.contains("The following error has occurred"));  // brief
}

}  // namespace
