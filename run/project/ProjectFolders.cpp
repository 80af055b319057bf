#include "project/ProjectFolders.h"

#include "system/PathResolver.h"

#include <QDir>

// Process-wide: the program's own folder and its fixed sub-folders, set once at
// start-up before any game window exists; every path to project data uses it.
ProjectFoldersRecord ProjectFolders;

void SetProjectFolders(const QString &programDirectory) {
    auto &f = ProjectFolders;
    if (f.ProgramFolder.isEmpty()) {
        f.ProgramFolder = QDir::toNativeSeparators(programDirectory) + QLatin1Char('/');
        // A program in the root of the file system: the root itself, not "//".
        if (f.ProgramFolder.endsWith(QLatin1String("//"))) f.ProgramFolder.chop(1);
        // Scripts name files relative to the game folder "Config\More",
        // as the game was made to run from there.
        QDir::setCurrent(f.ProgramFolder);
    }
    f.FramesDataFolder = f.ProgramFolder + QStringLiteral("FramesData\\");
    f.FramesFolder = f.ProgramFolder + QStringLiteral("Frames\\");
    f.AreasFolder = f.ProgramFolder + QStringLiteral("Areas\\");
    f.IconsFolder = f.ProgramFolder + QStringLiteral("Icons\\");
    f.ConfigFolder = f.ProgramFolder + QStringLiteral("Config\\");
    f.TempFolder = f.ProgramFolder + QStringLiteral("Temp\\");
    if (f.SchemesFolder.isEmpty()) f.SchemesFolder = f.ProgramFolder + QStringLiteral("Schemes\\");
    if (f.InventoryFolder.isEmpty()) f.InventoryFolder = f.ProgramFolder + QStringLiteral("Inventory\\");
    f.ExternalFolder = f.ProgramFolder + QStringLiteral("External\\");
    f.RADuziFolder = f.ProgramFolder + QStringLiteral("RADuzi\\");
    // Names that game data gives lead into the game folder only; the saved
    // games add this game's own folder of them (never the other games'), and
    // a multi-CD game its disc, when they look there.
    sys::setAllowedFolders({f.ProgramFolder});
}

void ClearProjectFolders() {
    ProjectFolders = {};
    sys::setAllowedFolders({});
}
