#pragma once

#include <QString>

namespace media {

// The real path of the file a player is given, found as every game path is:
// any letter case, and only inside the folders the game may reach (the path
// resolver's confinement). A name that leads elsewhere, or to no file, raises
// "File not found" with the name as given, so a script's or a game file's
// name never opens a file outside the game.
QString confinedMediaFile(const QString &path);

} // namespace media
