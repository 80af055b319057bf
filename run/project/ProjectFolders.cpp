#include "project/ProjectFolders.h"

#include "system/DocumentsFolder.h"
#include "system/PathResolver.h"

#include <QDir>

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
    // Names that game data gives lead into the game folder and the player's
    // saved games only (a multi-CD game adds its disc when it looks there).
    QStringList allowed{f.ProgramFolder};
    const QString documents = sys::documentsFolder();
    if (!documents.isEmpty()) allowed << documents + QStringLiteral("/Savegames/");
    sys::setAllowedFolders(allowed);
}

void ClearProjectFolders() {
    ProjectFolders = {};
    sys::setAllowedFolders({});
}
