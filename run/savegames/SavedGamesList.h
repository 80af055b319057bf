#pragma once

#include <QList>
#include <QString>

class QListWidget;

// One saved game of a load or save window's list: the name shown (the file
// name without its ".sav") and the file on disk under its own spelling.
struct SavedGameEntry {
    QString name;
    QString path;
};

// The saved games of a folder, oldest first; files modified at the same time
// keep the order of their names. Every file whose name ends in ".sav" in any
// letter case and is longer than that is listed; of names that differ only
// in letter case the first by name is listed once. A missing or unreadable
// folder gives an empty list.
QList<SavedGameEntry> ListSavedGames(const QString &folder);

// Fills a window's list from the folder for listing and returns the entries
// in the list's order.
QList<SavedGameEntry> FillSavedGamesList(QListWidget &List1);
