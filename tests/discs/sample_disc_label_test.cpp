// The sample builder's disc labels, read back by the disc label reader, and the layout of the
// folders next to them as the label names it.
#include <gtest/gtest.h>

#include <QFile>

#include "data/disc_label.h"
#include "data/disc_mediator.h"
#include "disc_fixture.h"
#include "sample_fixture.h"

namespace {

class SampleDiscLabelTest : public DiscFixture {
protected:
    void SetUp() override {
        DiscFixture::SetUp();
        mediator.softwareCode = QStringLiteral("KALTO 1.41");
        mediator.errorReportIniPath = QStringLiteral("C:\\HOST\\erreport.ini");
        QString error;
        auto read = samplekit::ReadSampleSet(sample_test::FixtureSources(), &error);
        ASSERT_TRUE(read) << error.toStdString();
        set = *read;
        auto files = samplekit::BuildSetIndexFiles(set, &error);
        ASSERT_TRUE(files) << error.toStdString();
        index = *files;
    }
    void writeDisc(int number, const char* folder) {
        QString error;
        ASSERT_TRUE(samplekit::WriteDisc(set, index, number, testing_support::Home() + '/' + folder, &error))
            << error.toStdString();
    }

    CDiscMediator mediator;
    CDiscLabel label;
    samplekit::SampleSet set;
    samplekit::SetIndexFiles index;
};

TEST_F(SampleDiscLabelTest, LabelOfEachDisc) {
    writeDisc(1, "d");
    writeDisc(2, "e");
    ASSERT_EQ(label.Read("D:\\", nullptr, mediator), kLabelTlve);
    EXPECT_EQ(label.setCode, "TST");
    EXPECT_EQ(label.sequenceNumber, "007");
    EXPECT_EQ(label.discNumber, 1);
    EXPECT_EQ(label.discsInSet, "2");
    EXPECT_EQ(label.displayId, "TEST DISC A");
    EXPECT_EQ(label.silkScreen.years, "1995");
    EXPECT_FALSE(label.updateDisc);
    EXPECT_EQ(label.updateDisplayVersion, "2.0");
    EXPECT_EQ(label.softwareUpdateDirectory, "UPDATE");
    EXPECT_EQ(label.updateDiscNumbers, QByteArray("\x02", 1));
    ASSERT_EQ(label.products.size(), 1);  // VYI is on disc 2 only
    const LabelProduct& vyd = label.products[0];
    EXPECT_EQ(vyd.code, "VYD");
    EXPECT_EQ(vyd.description, "Test domestic");
    EXPECT_EQ(vyd.dataVersion, "3");
    EXPECT_EQ(vyd.discNumbers, QByteArray("\x01\x02", 2));
    const QString directories[] = {vyd.indexDirectory,    vyd.promIndexDirectory, vyd.textDirectory,
                                   vyd.graphicsDirectory, vyd.dataDirectory,      vyd.lumenarDirectory};
    const char* expected[] = {"\\INDEX", "\\PROM", "\\TEXT", "\\FIGURES", "\\DATA", "\\LUMENAR"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(directories[i], expected[i]);
        EXPECT_TRUE(QDir(testing_support::Home() + "/d" + QString(expected[i]).replace('\\', '/')).exists())
            << expected[i];
    }

    ASSERT_EQ(label.Read("E:\\", nullptr, mediator), kLabelTlve);
    EXPECT_EQ(label.discNumber, 2);
    EXPECT_EQ(label.displayId, "TEST DISC B");
    ASSERT_EQ(label.products.size(), 2);
    EXPECT_EQ(label.products[0].code, "VYI");  // the reverse of ProductCodeNumbers
    EXPECT_EQ(label.products[1].code, "VYD");
    EXPECT_EQ(label.products[0].discNumbers, QByteArray("\x02", 1));
}

TEST_F(SampleDiscLabelTest, EachDiscHoldsItsArticlesAndTheirFigures) {
    writeDisc(1, "d");
    writeDisc(2, "e");
    const QString d = testing_support::Home() + "/d", e = testing_support::Home() + "/e";
    // Articles lie under the text directory by the last two characters of the stem.
    EXPECT_TRUE(QFile::exists(d + "/TEXT/1/0/ENG00001.vyz"));
    EXPECT_TRUE(QFile::exists(d + "/TEXT/1/0/TB950101.vyz"));
    EXPECT_FALSE(QFile::exists(d + "/TEXT/2/0/ENG00002.vy2"));
    EXPECT_TRUE(QFile::exists(e + "/TEXT/2/0/ENG00002.vy2"));
    EXPECT_TRUE(QFile::exists(d + "/FIGURES/1/G/FIG1.VY4"));
    EXPECT_FALSE(QFile::exists(e + "/FIGURES/1/G/FIG1.VY4"));
    // Both discs carry the index files.
    for (const QString& root : {d, e}) {
        EXPECT_TRUE(QFile::exists(root + "/INDEX/VEHICLE.DAT"));
        EXPECT_TRUE(QFile::exists(root + "/PROM/TSBLKUP.IDX"));
    }
}

TEST_F(SampleDiscLabelTest, FolderThatIsNoSampleDiscIsLeftAlone) {
    const QString root = testing_support::Home() + "/d";
    ASSERT_TRUE(testing_support::WriteFile(root + "/notes.txt", "keep me"));
    QString error;
    EXPECT_FALSE(samplekit::WriteDisc(set, index, 1, root, &error));
    EXPECT_TRUE(error.contains("no sample disc")) << error.toStdString();
    EXPECT_TRUE(QFile::exists(root + "/notes.txt"));
    // An earlier sample disc is replaced whole.
    QFile::remove(root + "/notes.txt");
    writeDisc(2, "d");
    ASSERT_TRUE(testing_support::WriteFile(root + "/TEXT/stale.vyz", "old"));
    writeDisc(1, "d");
    EXPECT_FALSE(QFile::exists(root + "/TEXT/stale.vyz"));
    EXPECT_FALSE(QFile::exists(root + "/TEXT/2/0/ENG00002.vy2"));
}

}  // namespace
