/*
 * Walks the user list over a usage file and a users file written to the fixture's drive, and
 * compares the lines it yields, directly or through the dialog. The usage slots, the product
 * configuration and the open usage file outlive a test, so TearDown resets all three. Another
 * workstation is played by a second handle that locks the byte of its slot in the usage file.
 */
#include "data/user_list.h"

#include <gtest/gtest.h>

#include "data/product_configuration.h"
#include "data/user_list_dlg.h"
#include "platform/file_handle.h"
#include "products_fixture.h"
#include "shared/controls.h"

#include <QPushButton>

namespace {

class UserList : public ProductsFixture {
protected:
    void SetUp() override {
        ProductsFixture::SetUp();
        ASSERT_TRUE(testing_support::WriteFile(Real("HOST/usage.fle"), QByteArray(64, '\0')));
        ASSERT_TRUE(testing_support::WriteFile(Real("HOST/users.fle"),
                                               "[1]\r\nname=Front desk\r\n[2]\r\nname=Bay two\r\n"));
    }
    void TearDown() override {
        CloseUsageFile();
        SetUsageSlots({});
        SetProductConfiguration({});
    }

    static void UseNetwork() {
        ProductConfiguration network;
        network.installKind = InstallKind::NetworkWorkstation;
        SetProductConfiguration(network);
    }

    static QStringList Walk() {
        QStringList lines;
        QString text;
        int position = 0;
        // The list function carries the position from call to call. The text is looked at before
        // the return value, so the entry of the last call still counts, and an empty text adds no
        // line. The guard ends the walk after 100 calls if the function keeps answering true.
        for (int guard = 0; guard < 100; ++guard) {
            const bool more = GetNextUserListEntry(text, kUserListLineLength, position);
            if (!text.isEmpty()) lines << text;
            if (!more) break;
        }
        return lines;
    }

    // Another workstation holding its slot: a lock through a second open of the usage file.
    static bool HoldSlot(platform::FileHandle& other, int slot) {
        // The open denies nothing to others, so several handles can have the file open at once and
        // only the one-byte region lock marks the slot.
        return other.open("C:\\HOST\\USAGE.FLE", platform::OF_READWRITE | platform::OF_SHARE_DENY_NONE) &&
               other.lockRegion(kUsageSlotLockBase + slot, 1);
    }
};

TEST_F(UserList, SinglePcShowsTheStandaloneUserOnly) {
    SetUsageSlots({4, 0});
    EXPECT_EQ(Walk(), QStringList{"Standalone User"});
    EXPECT_FALSE(IsUsageFileOpen());
}

TEST_F(UserList, DialogListsTheLinesAndNamesItsHelpContext) {
    UseNetwork();
    SetUsageSlots({3, 0});
    QList<std::pair<int, int>> contexts;
    int helpShown = 0;
    CUserListDlg dialog(
        [&contexts](int kind, int context) {
            contexts.append({kind, context});
        },
        [&helpShown] { ++helpShown; });
    dialog.show();
    EXPECT_EQ(dialog.Lines(), QStringList{"1 Front desk  (Maintenance)"});
    EXPECT_EQ(dialog.windowTitle(), "User List");
    auto* help = qobject_cast<QPushButton*>(FindControl(&dialog, CUserListDlg::kHelpButton));
    ASSERT_TRUE(help);
    help->click();
    EXPECT_EQ(helpShown, 1);
    EXPECT_EQ(contexts, (QList<std::pair<int, int>>{{2, 26570}, {2, 26570}}));
    EXPECT_FALSE(IsUsageFileOpen());
}

TEST_F(UserList, NetworkListsHeldSlotsAndMarksTheOwnOne) {
    UseNetwork();
    platform::FileHandle bayTwo, bayFour;
    ASSERT_TRUE(HoldSlot(bayTwo, 1));
    ASSERT_TRUE(HoldSlot(bayFour, 3));

    // Without the installation's slot bookkeeping there are no lines.
    EXPECT_TRUE(Walk().isEmpty());
    EXPECT_FALSE(IsUsageFileOpen());

    SetUsageSlots({5, 2});
    // The start-up holds the usage file: this workstation is the local user.
    ASSERT_TRUE(OpenUsageFile());
    EXPECT_EQ(Walk(), (QStringList{"2 Bay two", "3 Unknown  (Local)", "4 Unknown"}));
    EXPECT_TRUE(IsUsageFileOpen());
    CloseUsageFile();

    // Opened by the list itself, the own slot is maintenance, and the file is closed at the end.
    bayTwo.unlockRegion(kUsageSlotLockBase + 1, 1);
    EXPECT_EQ(Walk(), (QStringList{"3 Unknown  (Maintenance)", "4 Unknown"}));
    EXPECT_FALSE(IsUsageFileOpen());
}

TEST_F(UserList, NoHostPathOrUsageFileGivesNoLines) {
    UseNetwork();
    SetUsageSlots({3, 0});
    ASSERT_TRUE(QFile::remove(Real("HOST/usage.fle")));
    EXPECT_TRUE(Walk().isEmpty());
    SetFamilyValue("HostPath", "");
    EXPECT_TRUE(Walk().isEmpty());
}

}  // namespace
