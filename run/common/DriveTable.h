#pragma once

#include <QString>

#include <vector>

// Drive letters for games that look for their CDs on a drive. Linux has no
// drive letters, so the player lends them out: the mounted CD file systems
// (iso9660 and udf, in mount order) get the letters from D on, and the
// player's setting "Drive<L>" (a folder, such as "DriveE" = a copy of a
// disc) makes that folder CD drive L, taking the letter before the mounts.
// Letters run from A to V, as far as the games look.

// Drive types, as the disc prompt names them.
inline constexpr int kNoDrive = 1;
inline constexpr int kFloppyDrive = 2;
inline constexpr int kHardDrive = 3;
inline constexpr int kNetworkDrive = 4;
inline constexpr int kCDRomDrive = 5;
inline constexpr int kRamDisk = 6;

struct DriveEntry {
    QChar Letter; // upper case
    int Type = kNoDrive;
    QString Root; // the folder, ending in "/"
};

// The table of mounted file systems the drives are read from; tests point it
// at a file of their own.
extern QString MountTableFile;

// The drives from A to V that exist, in letter order.
std::vector<DriveEntry> ReadDriveTable();

// The type of the drive named by the first character of `letter`, kNoDrive
// when there is none.
int DriveType(const QString &letter);

// The file `relative` (a path below the drive's root, "\" or "/" separated)
// on the drive named by `letter`: under the drive's folder, "/" separated,
// when the drive exists, else in the form letter & ":\" & relative, which names no file.
QString PathOnDrive(const QString &letter, const QString &relative);

// True when a file exists at `relative` on the drive.
bool FileExistsOnDrive(const QString &letter, const QString &relative);

// True when the drive's root holds at least one entry: a drive with a disc.
bool DriveHasEntries(const QString &letter);
