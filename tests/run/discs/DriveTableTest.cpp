/*
 * Checks how mounts and the player's own folder settings become lettered drives, and what a disc
 * lookup gives when no CD is mounted. Each test first writes its mount table through the fixture,
 * then asks for the drives, so a later setting shows up in the next reading.
 */
#include "DiscFixture.h"

#include "project/ProjectFolders.h"

namespace {

QStringList Drives() {
    QStringList drives;
    // Root ends in a slash of its own, hence the double slash in the expected texts, as in
    // "E=/mnt/dvd//5".
    for (const DriveEntry &drive : ReadDriveTable())
        drives << QString(drive.Letter) + "=" + drive.Root + "/" + QString::number(drive.Type);
    return drives;
}

using DriveTableTest = DiscTest;

TEST_F(DriveTableTest, MountedDiscsTakeTheLettersFromDInMountOrder) {
    writeMountTable({{"/", "ext4"},
                     {"/media/player/Disc One", "iso9660"},
                     {"/dev/shm", "tmpfs"},
                     {"/mnt/dvd", "udf"},
                     {"/mnt/share", "nfs"}});
    // The ext4, tmpfs and nfs mounts use up no letter, so the udf disc gets E although it is
    // fourth in the table.
    EXPECT_EQ(Drives(), (QStringList{"D=/media/player/Disc One//5", "E=/mnt/dvd//5"}));
    EXPECT_EQ(DriveType("e"), kCDRomDrive);
    EXPECT_EQ(DriveType("F"), kNoDrive);
    EXPECT_EQ(FindCDDrive(), "E");

    // The player's folder for a letter comes first; the mounts take the
    // letters left.
    SaveUserSetting("DriveD", "/home/player/copy of disc 2");
    EXPECT_EQ(Drives(), (QStringList{"D=/home/player/copy of disc 2//5", "E=/media/player/Disc One//5",
                                     "F=/mnt/dvd//5"}));
}

TEST_F(DriveTableTest, WithoutAnyCDDriveDriveDIsTriedAndKept) {
    writeMountTable({{"/", "ext4"}});
    makeMultiCDGame();
    EXPECT_EQ(FindCDDrive(), "d");
    // Not on the disc, not in the index: the scrambled name in the game.
    EXPECT_EQ(LocateOnCD(ProjectFolders.FramesFolder + "other.bmp"),
              ProjectFolders.FramesFolder + "other.327");
    EXPECT_EQ(GetUserSetting("DriveLetter"), "d");
    EXPECT_EQ(PathOnDrive("d", "Data\\x.bmp"), "d:\\Data\\x.bmp");
    EXPECT_FALSE(FileExistsOnDrive("d", "Data\\x.bmp"));
}

} // namespace
