/*
 * Turns a media path that is missing from the game folder into a path on the game's CD.
 * LoadCDIndex fills CDIndex once the project folders are set; LocateOnCD first tries the disc now
 * in the drive, then the index, and asks for the right disc through the installed DiscRequest.
 * Without both the marker and the contents file the index stays empty and paths come back
 * unchanged. The disc folder is named after ProjectTitle, so the project information must be
 * loaded before a lookup.
 */
#include "project/MultiCD.h"

#include "common/DriveTable.h"
#include "common/ErrorBox.h"
#include "common/FileServices.h"
#include "common/UserSettings.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"

#include "automation/Variant.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

// Process-wide: the project's data, read at start-up before any game window
// exists and only read afterwards.
std::vector<CDIndexRecord> CDIndex;

namespace {

// Process-wide: the media lookup is a free function every floor calls, and
// this is its one way to the prompt the game window installs.
DiscRequest installedDiscRequest;

QString markerFile() {
    return ProjectFolders.ProgramFolder + QStringLiteral("RunFromCD.dat");
}
QString contentsFile() {
    return ProjectFolders.ConfigFolder + QStringLiteral("CDContents");
}

bool isMultiCDGame() {
    return sys::fileExists(markerFile()) && sys::fileExists(contentsFile());
}

} // namespace

void InstallDiscRequest(DiscRequest request) {
    installedDiscRequest = std::move(request);
}

void LoadCDIndex() {
    CDIndex.clear();
    if (!isMultiCDGame()) return;
    try {
        sys::ValueFileReader in(contentsFile());
        in.skipValues(3);
        const int16_t cdTotal = in.readInteger();
        in.skipValues(2);
        // Collected apart, so CDIndex receives the list only after the whole file has been read.
        std::vector<CDIndexRecord> records;
        while (!in.atEnd()) {
            CDIndexRecord record;
            record.FileName = in.readString();
            record.CDNumber = in.readInteger();
            const int16_t kind = in.readInteger();
            record.Kind = QString::number(kind);
            // Kinds other than 0, 1 and 2 are kept here, but LocateOnCD gives the path back
            // unchanged for them.
            if (!record.FileName.isEmpty() && record.CDNumber >= 1 && record.CDNumber <= cdTotal && kind != 0)
                records.push_back(record);
        }
        CDIndex = std::move(records);
    } catch (const std::exception &) {
        CDIndex.clear();
        ShowErrorBox(QStringLiteral(" Error loading CD index."));
    }
}

QString CDFolderForKind(int16_t kind) {
    if (kind == 1) return ProjectFolders.FramesFolder;
    if (kind == 2) return ProjectFolders.AreasFolder;
    return {};
}

QString FindCDDrive() {
    QString found = QStringLiteral("d");
    // The loop runs on after a match, so the last CD drive in the table wins.
    for (const DriveEntry &drive : ReadDriveTable())
        if (drive.Type == kCDRomDrive) found = QString(drive.Letter);
    return found;
}

QString LocateOnCD(const QString &path) {
    if (!isMultiCDGame()) return path;
    QString drive = GetUserSetting(QStringLiteral("DriveLetter"));
    // The drive is searched for once and saved; later lookups use the saved letter, even if the
    // drives have changed since.
    if (drive.isEmpty()) {
        drive = FindCDDrive();
        SaveUserSetting(QStringLiteral("DriveLetter"), drive);
    }
    const QString dataFolder = QStringLiteral("Data\\") + ProjectInformation.ProjectTitle;
    // Whatever its kind, a file found in the disc's Frames folder is taken.
    const QString direct =
        MakeEncryptedFileName(dataFolder + QStringLiteral("\\Frames\\") + FileNameOf(path), false, false);
    // A hit here needs neither the index nor a prompt.
    if (FileExistsOnDrive(drive, direct)) return PathOnDrive(drive, direct);
    if (CDIndex.empty()) return path;
    for (const CDIndexRecord &record : CDIndex) {
        const int16_t kind = static_cast<int16_t>(record.Kind.toInt());
        // The whole path is compared, so only a path built from the same folder matches: a kind 1
        // record "Hall.jpg" matches FramesFolder + "hall.JPG", but not the bare name.
        if ((CDFolderForKind(kind) + record.FileName).compare(path, Qt::CaseInsensitive) != 0) continue;
        QString relative;
        if (kind == 1)
            relative = dataFolder + QStringLiteral("\\Frames\\") + record.FileName;
        else if (kind == 2)
            relative = dataFolder + QStringLiteral("\\Areas\\") + record.FileName;
        else
            return path;
        relative = MakeEncryptedFileName(relative, false, false);
        // The request may answer with another drive, which must replace the old one before the
        // path is built. Whether the file is there is not tested here; FindMediaFile does that
        // with the result.
        if (installedDiscRequest) drive = installedDiscRequest(drive, relative, record.CDNumber);
        return PathOnDrive(drive, relative);
    }
    // A path the index does not know gets its mixed name in its own folder, one FindMediaFile has
    // already tried.
    return MakeEncryptedFileName(path, false, false);
}
