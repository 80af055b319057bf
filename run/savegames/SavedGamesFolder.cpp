#include "savegames/SavedGamesFolder.h"

#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "system/DocumentsFolder.h"
#include "system/PathResolver.h"

#include <QDir>

namespace {

DocumentsFolderSource &documentsSource() {
    static DocumentsFolderSource source;
    return source;
}

QString DocumentsFolder() {
    const DocumentsFolderSource &source = documentsSource();
    return source ? source() : sys::documentsFolder();
}

QString WithTrailingSeparator(const QString &folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// The three levels of the saved-games folder, outermost first.
struct SavedGamesLevels {
    QString documents;
    QString savegames;
    QString project;
};

SavedGamesLevels LevelsBelow(const QString &documents) {
    SavedGamesLevels levels;
    levels.documents = WithTrailingSeparator(documents);
    levels.savegames = levels.documents + QStringLiteral("Savegames/");
    levels.project = levels.savegames + SavedGamesFolderName(ProjectInformation.ProjectTitle) + u'/';
    return levels;
}

// The documents folder and its "Savegames" are the player's own, not the
// game's: they are made directly. Once "Savegames" exists, the paths into this
// game's own folder below it resolve like the game's own paths; the other
// games' folders beside it stay out of reach of its scripts and data.
void MakeOwnFolderQuietly(const QString &folder) {
    QDir().mkdir(folder);
    sys::invalidatePathCache(folder);
}

void AllowSavedGames(const SavedGamesLevels &levels) {
    if (QDir(levels.savegames).exists()) sys::allowFolder(levels.project);
}

// Creates the project's folder unless it exists; every failure is left to
// the write that follows.
void MakeFolderQuietly(const QString &folder) {
    if (sys::folderExists(folder)) return;
    const QString real = sys::resolveForWrite(folder);
    if (real.isEmpty()) return;
    QDir().mkdir(real);
    sys::invalidatePathCache(real);
}

// An existing folder under its spelling on disk (any letter case found),
// else the path as given.
QString AsOnDisk(const QString &folder) {
    const QString real = sys::resolveExisting(folder);
    return real.isEmpty() ? folder : WithTrailingSeparator(real);
}

} // namespace

DocumentsFolderSource SetDocumentsFolderSource(DocumentsFolderSource source) {
    DocumentsFolderSource previous = std::move(documentsSource());
    documentsSource() = std::move(source);
    return previous;
}

QString SavedGamesFolderName(const QString &projectTitle) {
    QString name = projectTitle;
    name.replace(u'/', u'_').replace(u'\\', u'_');
    if (name == QStringLiteral(".") || name.startsWith(QStringLiteral(".."))) {
        for (qsizetype i = 0; i < name.size() && name[i] == u'.'; ++i)
            name[i] = u'_';
    }
    return name;
}

QString SavedGamesFolderForListing() {
    const QString documents = DocumentsFolder();
    if (documents.isEmpty()) return ProjectFolders.ProgramFolder;
    const SavedGamesLevels levels = LevelsBelow(documents);
    AllowSavedGames(levels);
    if (!sys::folderExists(levels.project)) return ProjectFolders.ProgramFolder;
    return AsOnDisk(levels.project);
}

QString SavedGamesFolderForSaving() {
    const QString documents = DocumentsFolder();
    if (documents.isEmpty()) return ProjectFolders.ProgramFolder;
    const SavedGamesLevels levels = LevelsBelow(documents);
    MakeOwnFolderQuietly(levels.documents);
    MakeOwnFolderQuietly(levels.savegames);
    AllowSavedGames(levels);
    MakeFolderQuietly(levels.project);
    return AsOnDisk(levels.project);
}
