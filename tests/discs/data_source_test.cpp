/*
 * Reads data sources from INI sections and checks how their fields, root directory and index
 * directories are worked out. Read combines the product's section in the data source INI with the
 * workstation's settings, reached through the mediator, and returns false if a needed entry is
 * missing. A root found this way is also recorded in the workstation INI, so one Read can affect
 * the next. The index directory functions and RecordDiscRoot then work on a source that has been
 * read.
 */
#include "data/data_source.h"

#include <gtest/gtest.h>

#include "data/disc_mediator.h"
#include "data/workstation_settings.h"
#include "disc_fixture.h"

namespace {

class DataSourceTest : public DiscFixture {
protected:
    void SetUp() override {
        DiscFixture::SetUp();
        mediator.SetLibraryDirectory(QStringLiteral("C:\\HOST"));
        // The workstation INI is found through the setup INI given here, so without these settings
        // Read has no root to work with.
        mediator.settings = std::make_unique<CWorkstationSettings>(kSetupIni, kSetupSection, false);
        DataSource("VYD", "ABC", {1});
    }
    CDiscMediator mediator;
};

TEST_F(DataSourceTest, CompleteSectionWithDefaults) {
    Ini(kDataSourceIni, "VYD", "DataPath", "C:\\DATA\\");
    Ini(kWorkstationIni, "DataPaths", "Path_1", "D");
    CDataSource source;
    ASSERT_TRUE(source.Read("VYD", 1, mediator));
    EXPECT_EQ(source.setCode, "ABC");
    EXPECT_EQ(source.discNumber, 1);
    EXPECT_EQ(source.srcPromIndexPath, "NONE");
    EXPECT_EQ(source.destPromIndexPath, "NONE");
    EXPECT_EQ(source.dataPath, "C:\\DATA");
    EXPECT_EQ(source.root, "D");
    EXPECT_EQ(source.workstationRoot, "D");
    // Read stores the root it chose for the disc, so a later Read finds it under Disc_1.
    EXPECT_EQ(Value(kWorkstationIni, "VYD", "Disc_1"), "D");
    QString joined;
    JoinRoot(joined, "\\TEXT", source);
    // A root that is just a drive letter gets its colon when joined: D and \TEXT give D:\TEXT.
    EXPECT_EQ(joined, "D:\\TEXT");

    // No workstation data path: the root is DATAPATH.
    Ini(kDataSourceIni, "VYD", "Disc_2", "Disc_2");
    ASSERT_TRUE(platform::DeleteProfileSection(kWorkstationIni, "DataPaths"));
    // Disc 2 is used because disc 1 already has D recorded and would not need the data paths.
    ASSERT_TRUE(source.Read("VYD", 2, mediator));
    EXPECT_EQ(source.root, "DATAPATH");
}

TEST_F(DataSourceTest, IncompleteSectionsAndUnknownDiscs) {
    CDataSource source;
    EXPECT_FALSE(source.Read("VYD", 2, mediator));  // no Disc_2 anywhere
    // A Disc_2 of the workstation makes disc 2 a data source on its own (one backslash removed).
    Ini(kWorkstationIni, "VYD", "Disc_2", "E:\\SET\\");
    ASSERT_TRUE(source.Read("VYD", 2, mediator));
    EXPECT_EQ(source.root, "E:\\SET");

    for (const char* key : {"Product", "SetCode", "TextPath", "FigurePath", "LumenarPath", "SrcIndexPath",
                            "DestIndexPath", "DataPath"}) {
        // Writes the complete section again for each key, so that exactly one entry is blank at a
        // time.
        DataSource("VYD", "ABC", {1});
        Ini(kDataSourceIni, "VYD", key, "");
        EXPECT_FALSE(source.Read("VYD", 1, mediator)) << key;
    }
    // Without a setup INI naming the workstation INI no root is known.
    DataSource("VYD", "ABC", {1});
    mediator.settings = std::make_unique<CWorkstationSettings>("NOSETUP.INI", kSetupSection, false);
    EXPECT_FALSE(source.Read("VYD", 1, mediator));
}

TEST_F(DataSourceTest, IndexDirectoriesAndRecordedRoots) {
    Ini(kWorkstationIni, "Paths", "IndexDirectory", "C:\\IDX\\");
    Ini(kWorkstationIni, "Paths", "HostIndexDirectory", "C:\\HOSTIDX");
    Ini(kDataSourceIni, "VYD", "DestPromIndexPath", "PROM");
    CDataSource source;
    ASSERT_TRUE(source.Read("VYD", 1, mediator));
    QString out;
    GetDestIndexDirectory(out, mediator, source);
    EXPECT_EQ(out, "C:\\IDX\\VYD");
    GetHostDestIndexDirectory(out, mediator, source);
    EXPECT_EQ(out, "C:\\HOSTIDX\\VYD");
    GetHostDestPromIndexDirectory(out, mediator, source);
    EXPECT_EQ(out, "C:\\HOSTIDX\\PROM");
    // NONE stands for no directory and must come back as it is, not joined to the index directory.
    source.destIndexPath = "NONE";
    GetDestIndexDirectory(out, mediator, source);
    EXPECT_EQ(out, "NONE");

    EXPECT_TRUE(RecordDiscRoot("E", mediator, false, source));
    EXPECT_EQ(source.root, "E");
    EXPECT_EQ(Value(kWorkstationIni, "VYD", "Disc_1"), "E");
    // Makes the write fail. The false result reports just that; the source in memory still moves
    // to D.
    ASSERT_TRUE(QFile::setPermissions(testing_support::Home() + "/c/WINDOWS/WS.INI", QFileDevice::ReadOwner));
    EXPECT_FALSE(RecordDiscRoot("D", mediator, false, source));
    EXPECT_EQ(source.root, "D");  // kept in memory all the same
}

}  // namespace
