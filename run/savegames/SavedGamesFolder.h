#pragma once

#include <QString>

#include <functional>

// The folder of the running project's saved games: "Savegames/<title>/"
// inside the user's documents folder, so that a game installed in a
// read-only place can still be saved. Paths are native, absolute and end
// in "/".

// Where the documents folder comes from: the desktop's documents location by
// default; tests put a folder of their own (or "" for none) in its place.
// Returns the source it replaced; an empty function restores the default.
using DocumentsFolderSource = std::function<QString()>;
DocumentsFolderSource SetDocumentsFolderSource(DocumentsFolderSource source);

// The project title as a folder name that stays inside "Savegames/": the
// separators "/" and "\" become "_", and so do the dots of a title that is
// "." or begins with "..".
QString SavedGamesFolderName(const QString &projectTitle);

// The folder to list, load and remove from: the project's saved-games folder
// when it exists, else the program folder (also when there is no documents
// folder at all).
QString SavedGamesFolderForListing();

// The folder to save to: the project's saved-games folder, each missing
// level created; the program folder when there is no documents folder. A
// level that cannot be created is left to fail when the file is written.
QString SavedGamesFolderForSaving();
