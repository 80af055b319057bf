/*
 * Turns the files of a folder into the saved games a window lists: names are filtered by
 * extension, stripped of it, freed of duplicates, dated and sorted. The widget is filled from the
 * same entries in the same order, so a row number of the list is also an index into the returned
 * entries.
 */
#include "savegames/SavedGamesList.h"

#include "savegames/SavedGamesFolder.h"
#include "system/FolderListing.h"

#include <QDateTime>
#include <QFileInfo>
#include <QListWidget>
#include <QSet>

#include <algorithm>
#include <exception>

namespace {

constexpr qsizetype kExtensionLength = 4; // ".sav"

bool IsSavedGameFile(const QString &fileName) {
    // A file named just ".sav" has 4 characters and is refused, so chopping the extension never
    // leaves an empty name.
    return fileName.size() > kExtensionLength &&
           fileName.endsWith(QStringLiteral(".sav"), Qt::CaseInsensitive);
}

} // namespace

QList<SavedGameEntry> ListSavedGames(const QString &folder) {
    QStringList files;
    try {
        files = sys::listFolderFiles(folder);
    } catch (const std::exception &) {
        // The list never shows an error: an unreadable folder lists nothing.
        return {};
    }
    struct Dated {
        SavedGameEntry entry;
        QDateTime modified;
    };
    QList<Dated> dated;
    QSet<QString> seen;
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QString &file : files) {
        if (!IsSavedGameFile(file)) continue;
        const QString name = file.chopped(kExtensionLength);
        // With "Quest.sav" and "QUEST.SAV" both present, the key "quest" lets in only the one met
        // first.
        const QString key = name.toLower();
        if (seen.contains(key)) continue;
        seen.insert(key);
        const QString path = base + file;
        dated.append({{name, path}, QFileInfo(path).lastModified()});
    }
    // A plain sort could shuffle files of equal time; the stable one keeps their listing order.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const Dated &a, const Dated &b) { return a.modified < b.modified; });
    QList<SavedGameEntry> entries;
    for (const Dated &d : dated)
        entries.append(d.entry);
    return entries;
}

QList<SavedGameEntry> FillSavedGamesList(QListWidget &List1) {
    const QList<SavedGameEntry> entries = ListSavedGames(SavedGamesFolderForListing());
    List1.clear();
    for (const SavedGameEntry &entry : entries)
        List1.addItem(entry.name);
    return entries;
}
