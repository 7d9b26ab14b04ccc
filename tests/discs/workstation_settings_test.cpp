#include "data/workstation_settings.h"

#include <gtest/gtest.h>

#include "disc_fixture.h"

namespace {

using WorkstationSettings = DiscFixture;

TEST_F(WorkstationSettings, SinglePcCopiesTheSetupPaths) {
    Ini(kSetupIni, kSetupSection, "Lumenar", "true");
    Ini(kSetupIni, kSetupSection, "IndexPath", "C:\\ZOV\\INDEX");
    Ini(kSetupIni, kSetupSection, "IndexDrive", "e");
    Ini(kSetupIni, kSetupSection, "ProgramPath", "C:\\ZOV");
    const CWorkstationSettings settings(kSetupIni, kSetupSection, true);
    ASSERT_TRUE(settings.IsValid());
    EXPECT_EQ(settings.WorkstationIniPath(), kWorkstationIni);
    EXPECT_EQ(Value(kWorkstationIni, "Paths", "IndexDirectory"), "E:\\ZOV\\INDEX");
    EXPECT_EQ(Value(kWorkstationIni, "Paths", "HostIndexDirectory"), "E:\\ZOV\\INDEX");
    EXPECT_EQ(Value(kWorkstationIni, "Paths", "WorkstationDirectory"), "C:\\ZOV");
    EXPECT_EQ(Value(kWorkstationIni, "Paths", "HostDirectory"), "C:\\ZOV");
    bool lumenar = false;
    EXPECT_TRUE(settings.GetLumenarFlag(lumenar));
    EXPECT_TRUE(lumenar);
    EXPECT_TRUE(settings.IsPathChangeAllowed());
}

TEST_F(WorkstationSettings, IndexDriveMovesTheIndexDirectory) {
    Ini(kSetupIni, kSetupSection, "IndexDrive", "f");
    const struct {
        const char* current;
        const char* result;
    } cases[] = {
        {"", "F"},                         // no directory: the drive alone
        {"X", "F"},                        // one character: the drive alone
        {"C:\\IDX\\", "F:\\IDX"},          // the drive letter is replaced
        {"INDEX\\VYD", "F:\\INDEX\\VYD"},  // a directory without drive is put on it
    };
    for (const auto& c : cases) {
        Ini(kWorkstationIni, "Paths", "IndexDirectory", c.current);
        const CWorkstationSettings settings(kSetupIni, kSetupSection, true);
        EXPECT_EQ(Value(kWorkstationIni, "Paths", "IndexDirectory"), c.result) << c.current;
        EXPECT_EQ(Value(kWorkstationIni, "Paths", "HostIndexDirectory"), c.result) << c.current;
    }
}

TEST_F(WorkstationSettings, PathChangesAndValidity) {
    Ini(kSetupIni, kSetupSection, "AllowPathMod", "false");
    EXPECT_FALSE(CWorkstationSettings(kSetupIni, kSetupSection, true).IsPathChangeAllowed());
    // A network workstation does not read it (nor the other setup paths).
    Ini(kSetupIni, kSetupSection, "IndexPath", "C:\\IDX");
    const CWorkstationSettings network(kSetupIni, kSetupSection, false);
    EXPECT_TRUE(network.IsPathChangeAllowed());
    QString index;
    EXPECT_FALSE(network.GetIndexDirectory(index));

    Ini(kSetupIni, kSetupSection, "WorkstationFile", "");
    EXPECT_FALSE(CWorkstationSettings(kSetupIni, kSetupSection, false).IsValid());
    // The name is joined to the Windows directory and may not lead out of it.
    Ini(kSetupIni, kSetupSection, "WorkstationFile", "..\\HOST\\WS.INI");
    EXPECT_FALSE(CWorkstationSettings(kSetupIni, kSetupSection, false).IsValid());
}

TEST_F(WorkstationSettings, DiscPathsFallBackToTheFirstDataPath) {
    const CWorkstationSettings settings(kSetupIni, kSetupSection, false);
    QString value = QStringLiteral("stale");
    // Unknown to both files.
    EXPECT_FALSE(settings.GetDiscPath("VYD", 1, value, kDataSourceIni));
    EXPECT_TRUE(value.isEmpty());
    // Known only to the data source: bound to "DATAPATH" while there is no data path, and written back.
    Ini(kDataSourceIni, "VYD", "Disc_1", "Disc_1");
    EXPECT_TRUE(settings.GetDiscPath("VYD", 1, value, kDataSourceIni));
    EXPECT_EQ(value, "DATAPATH");
    EXPECT_EQ(Value(kWorkstationIni, "VYD", "Disc_1"), "DATAPATH");
    Ini(kDataSourceIni, "VYD", "Disc_2", "Disc_2");
    ASSERT_TRUE(settings.SetDataPath(1, "E"));
    EXPECT_TRUE(settings.GetDiscPath("VYD", 2, value, kDataSourceIni));
    EXPECT_EQ(value, "E");
    // The workstation's own value wins.
    EXPECT_TRUE(settings.GetDiscPath("VYD", 1, value, kDataSourceIni));
    EXPECT_EQ(value, "DATAPATH");

    // Marking writes the key name into the data-source INI first.
    EXPECT_TRUE(settings.SetDiscPath("VYI", 4, "D", kDataSourceIni, true));
    EXPECT_EQ(Value(kDataSourceIni, "VYI", "Disc_4"), "Disc_4");
    EXPECT_EQ(Value(kWorkstationIni, "VYI", "Disc_4"), "D");
}

TEST_F(WorkstationSettings, SimpleValues) {
    const CWorkstationSettings settings(kSetupIni, kSetupSection, false);
    bool flag = true;
    EXPECT_FALSE(settings.GetLumenarFlag(flag));
    EXPECT_TRUE(settings.SetLumenarFlag("no"));
    EXPECT_TRUE(settings.GetLumenarFlag(flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(settings.IsMinimumInstall());
    Ini(kWorkstationIni, "Setup", "Minimum", "false");
    EXPECT_FALSE(settings.IsMinimumInstall());

    ASSERT_TRUE(settings.SetIndexDirectory("C:\\IDX\\"));
    QString value;
    EXPECT_TRUE(settings.GetIndexDirectory(value));
    EXPECT_EQ(value, "C:\\IDX");

    Ini(kSetupIni, kSetupSection, "Drive2", "gx");
    QChar letter;
    EXPECT_TRUE(settings.GetDriveLetter(2, letter));
    EXPECT_EQ(letter, u'G');
    EXPECT_TRUE(settings.DeleteDriveEntry(2));
    EXPECT_FALSE(settings.GetDriveLetter(2, letter));

    // A write that cannot be made is a failure.
    ASSERT_TRUE(QFile::setPermissions(testing_support::Home() + "/c/WINDOWS/WS.INI", QFileDevice::ReadOwner));
    EXPECT_FALSE(settings.SetDataPath(1, "D"));
}

}  // namespace
