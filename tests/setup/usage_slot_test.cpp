// The workstation's slot in the host's usage file: taken at start-up, held while it runs, named in the
// users file, and seen by the User List of every workstation.
#include <gtest/gtest.h>

#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/user_list.h"
#include "platform/file_handle.h"
#include "platform/string_table.h"
#include "setup_fixture.h"
#include "shared/app_paths.h"

namespace {

const QString kUsers = QStringLiteral("C:\\HOST\\users.fle");

class UsageSlotTest : public SetupFixture {
protected:
    void SetUp() override {
        SetupFixture::SetUp();
        InstallProductLibrary();
        SetProductLibrary(platform::ResourceLibrary::Load("C:\\HOST\\RVKRES.DLL"));
        Ini("DIZIZIRU.INI", "Varokin for Windows", "HostPath", "C:\\HOST");
        SetCurrentProductId(kViewerProductId);
        ProductConfiguration network;
        network.installKind = InstallKind::NetworkWorkstation;
        SetProductConfiguration(network);
        Ini(kUsers, "Slots", "Count", "3");
        Ini(kUsers, "1", "name", "Front desk");
        Ini(GetSharedIniPath(), "Network", "UserName", "Bay two");
        ASSERT_TRUE(Write("C:\\HOST\\usage.fle", QByteArray()));
    }
    void TearDown() override {
        CloseUsageFile();
        SetUsageSlots({});
        SetProductConfiguration({});
        SetProductLibrary(nullptr);
        SetupFixture::TearDown();
    }
    static QStringList Walk() {
        QStringList lines;
        QString text;
        int position = 0;
        for (int guard = 0; guard < 10 && GetNextUserListEntry(text, kUserListLineLength, position); ++guard)
            lines << text;
        return lines;
    }
    // Another workstation's run: its own open of the usage file holding a slot.
    static bool HoldElsewhere(platform::FileHandle& other, int slot) {
        return other.open("C:\\HOST\\USAGE.FLE", platform::OF_READWRITE | platform::OF_SHARE_DENY_NONE) &&
               other.lockRegion(kUsageSlotLockBase + slot, 1);
    }
};

TEST_F(UsageSlotTest, TheFirstFreeSlotIsTakenNamedAndListed) {
    platform::FileHandle frontDesk;
    ASSERT_TRUE(HoldElsewhere(frontDesk, 0));
    ASSERT_TRUE(HoldUsageSlot());
    EXPECT_EQ(GetUsageSlots().own, 1);
    EXPECT_EQ(platform::GetProfileString(kUsers, "2", "name"), "Bay two");
    EXPECT_EQ(Walk(), QStringList({"1 Front desk", "2 Bay two  (Local)"}));

    // The slot is held: the other workstation cannot take it, and sees this one.
    platform::FileHandle probe;
    EXPECT_FALSE(HoldElsewhere(probe, 1));

    // Once this workstation has gone, its slot is free again and no longer listed.
    CloseUsageFile();
    ASSERT_TRUE(HoldElsewhere(probe, 1));
    frontDesk.close();
    probe.close();
    EXPECT_EQ(Walk(), QStringList({"2 Bay two  (Maintenance)"}));
}

TEST_F(UsageSlotTest, WithEverySlotHeldTheOthersAreStillListed) {
    Ini(kUsers, "Slots", "Count", "1");
    platform::FileHandle frontDesk;
    ASSERT_TRUE(HoldElsewhere(frontDesk, 0));
    EXPECT_FALSE(HoldUsageSlot());
    EXPECT_FALSE(IsUsageFileOpen());
    EXPECT_EQ(Walk(), QStringList({"1 Front desk"}));
}

}  // namespace
