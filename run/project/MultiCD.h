#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// The index of a multi-CD game: on which CD each bulky media file lies.
struct CDIndexRecord {
    QString FileName;
    QString Kind; // the text of the number: "1" frames folder, "2" areas folder
    int16_t CDNumber = 0;
};
extern std::vector<CDIndexRecord> CDIndex;

// Reads Config\CDContents when the game carries "RunFromCD.dat"; otherwise,
// and after a failed read, the index stays empty.
void LoadCDIndex();

// The folder that files of a kind lie in: FramesFolder (1), AreasFolder (2).
QString CDFolderForKind(int16_t kind);

// The letter of the last CD drive, or "d" when there is none.
QString FindCDDrive();

// Asks the player for CD `cdNumber` until the file `relative` is found on
// the drive; returns the drive the file was looked for on last. The disc
// prompt installs it when the game window is built; until then a file on a
// disc not in the drive is looked for on the drive as it is.
using DiscRequest = std::function<QString(QString drive, const QString &relative, int16_t cdNumber)>;
void InstallDiscRequest(DiscRequest request);

// Where a file missing from the game folder lies on the game's CD; the path
// itself outside a multi-CD game. A file the index puts on a CD that is not
// in the drive brings up the prompt for that CD.
QString LocateOnCD(const QString &path);
