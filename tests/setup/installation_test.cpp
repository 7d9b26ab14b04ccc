/*
 * Drives platform::Installation against the product library that the fixture puts in place after
 * its own set-up. Values written through the object are read back directly from the INI files, so
 * the tests pin down where an item is stored and not just that it round-trips. The second test
 * covers the refusals of Open, which show as a null pointer.
 */
#include "platform/installation.h"

#include <QFile>

#include "setup_fixture.h"

using platform::Installation;
using platform::InstallMode;

namespace {

class InstallationTest : public SetupFixture {
protected:
    void SetUp() override {
        SetupFixture::SetUp();
        InstallProductLibrary();
    }
};

TEST_F(InstallationTest, ItemsLiveWhereTheViewerReadsThem) {
    std::unique_ptr<Installation> installation = Installation::Open(InstallMode::Install, 4, "C:\\HOST");
    ASSERT_TRUE(installation);
    EXPECT_EQ(installation->Item(platform::kItemSharedIniName, 81), "KALTO.INI");
    EXPECT_EQ(installation->Item(platform::kItemWorkstationDirectory, 261), "");
    ASSERT_TRUE(installation->SetItem(platform::kItemWorkstationDirectory, "C:\\WS"));
    ASSERT_TRUE(installation->SetItem(platform::kItemPackageVersion, "1.41.000"));
    ASSERT_TRUE(installation->SetItem(platform::kItemProgramDirectory, "C:\\WS\\"));
    EXPECT_FALSE(installation->SetItem(platform::kItemSharedIniName, "OTHER.INI"));
    EXPECT_FALSE(installation->Item(999, 20).has_value());
    EXPECT_EQ(platform::GetProfileString("KALTO.INI", "Paths", "WorkstationDirectory"), "C:\\WS");
    EXPECT_EQ(platform::GetProfileString("ZOVSETUP.INI", "Varokin", "VersionNumber"), "1.41.000");
    EXPECT_EQ(platform::GetProfileString("DIZIZIRU.INI", "Varokin for Windows", "ProgramPath"), "C:\\WS\\");
    // The size counts the terminator: with 5, "1.41.000" comes back as the four characters "1.41".
    EXPECT_EQ(installation->Item(platform::kItemPackageVersion, 5), "1.41");

    EXPECT_TRUE(installation->IsSingleUser());
    // The file changes behind the open object, and the next call must already answer differently,
    // so the kind cannot be remembered from Open.
    Ini("C:\\HOST\\ZOV.INI", "Product", "InstallKind", "1");
    EXPECT_FALSE(installation->IsSingleUser());
    installation->Close(true);
    EXPECT_TRUE(installation->closedIncomplete());
    EXPECT_FALSE(installation->SetItem(platform::kItemWorkstationDirectory, "C:\\X"));
}

TEST_F(InstallationTest, OpenFailsWithoutItsProductLibrary) {
    EXPECT_FALSE(Installation::Open(InstallMode::Install, 3, "C:\\HOST"));
    // The arguments are good from here on; the library name alone makes Open fail, first by
    // leading out of the host directory.
    Ini("C:\\HOST\\ZOV.INI", "DLL Names", "ApplicationDLLName", "..\\RVKRES.DLL");
    EXPECT_FALSE(Installation::Open(InstallMode::Install, 4, "C:\\HOST"));
    Ini("C:\\HOST\\ZOV.INI", "DLL Names", "ApplicationDLLName", "NONE.DLL");
    EXPECT_FALSE(Installation::Open(InstallMode::Remove, 4, "C:\\HOST"));
}

}  // namespace
