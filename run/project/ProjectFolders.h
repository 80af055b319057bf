#pragma once

#include <QString>

// The folders of the game. `ProgramFolder` is the program's own folder as a
// native absolute path ending in "/"; the sub-folders are appended the way the
// game's own paths are written ("Frames\"), because every path is resolved by
// sys::resolveExisting, which takes both separators and any letter case.
struct ProjectFoldersRecord {
    QString ProgramFolder;
    QString FramesDataFolder;
    QString FramesFolder;
    QString AreasFolder;
    QString IconsFolder;
    QString ConfigFolder;
    QString TempFolder;
    QString SchemesFolder;
    QString InventoryFolder;
    QString ExternalFolder;
    QString RADuziFolder;
};

extern ProjectFoldersRecord ProjectFolders;

// Fills `ProjectFolders` from the folder that holds the program, and makes
// that folder the process's current one. The program folder is computed (and
// made current) only while it is empty, and the schemes and inventory
// folders are set only while they are empty, so a second call changes nothing
// of those.
void SetProjectFolders(const QString &programDirectory);

// Empties every folder, so that the next SetProjectFolders starts afresh
// (a new game folder in the same process, as the tests do).
void ClearProjectFolders();
