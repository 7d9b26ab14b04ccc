/*
 * Checks how CD-ROM drives answer for media and door, first when a drive is a plain folder, then
 * when machine.ini ties it to a device. The fixture supplies folder drives D and E; a test that
 * needs other drives rewrites machine.ini and reloads the machine before it asks the control.
 */
#include "platform/cd_drive.h"

#include <gtest/gtest.h>

#include "disc_fixture.h"

namespace {

class CdDriveTest : public DiscFixture {
protected:
    void UseMachine(const QByteArray& text) {
        ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + "/machine.ini", text));
        platform::Machine::reload();
    }
    platform::CdDriveControl control;
};

TEST_F(CdDriveTest, FolderDrivesHaveMediaWhenNotEmptyAndNoDoor) {
    EXPECT_EQ(platform::CdRomDriveLetters(), QList<QChar>({u'D', u'E'}));
    EXPECT_TRUE(platform::IsCdRomDrive(u'd'));
    EXPECT_FALSE(platform::IsCdRomDrive(u'C'));
    // Starts true so that the false expected below must have been written by the call.
    bool present = true;
    EXPECT_EQ(control.MediaPresent(u'D', &present), platform::kCdOk);
    EXPECT_FALSE(present);
    Put("d/QUENDRAL.TXT", "[TLVE]\r\n");
    EXPECT_EQ(control.MediaPresent(u'D', &present), platform::kCdOk);
    EXPECT_TRUE(present);
    // A drive whose folder is gone has no disc in it.
    QDir(testing_support::Home() + "/e").removeRecursively();
    EXPECT_EQ(control.MediaPresent(u'E', &present), platform::kCdOk);
    EXPECT_FALSE(present);
    EXPECT_FALSE(control.CanEject(u'D'));
    EXPECT_EQ(control.OpenDoor(u'D'), platform::kCdNotSupported);
    // Not a CD-ROM drive at all.
    EXPECT_EQ(control.MediaPresent(u'C', &present), platform::kCdNotCdRom);
    EXPECT_EQ(control.OpenDoor(u'Q'), platform::kCdNotCdRom);
}

TEST_F(CdDriveTest, DeviceThatIsNoCdDriveFailsCleanly) {
    // D's device exists but is no CD drive, E's does not exist; both must end in the same device
    // error, with `present` cleared.
    UseMachine(
        "[Drives]\r\nC=c\r\nD=d\r\nE=e\r\n[Drive Types]\r\nD=cdrom\r\nE=cdrom\r\n"
        "[CD Devices]\r\nD=/dev/null\r\nE=/nonexistent/sr9\r\n");
    for (const QChar letter : {QChar(u'D'), QChar(u'E')}) {
        bool present = true;
        EXPECT_EQ(control.MediaPresent(letter, &present), platform::kCdDeviceError) << letter.toLatin1();
        EXPECT_FALSE(present);
        EXPECT_FALSE(control.CanEject(letter));
        EXPECT_EQ(control.OpenDoor(letter), platform::kCdDeviceError);
    }
}

}  // namespace
