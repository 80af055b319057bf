#pragma once

#include <QString>

// The file the media players are given for a game path (after the media-file
// lookup): its real path on disk, or the path as it stands when nothing is
// there, so that the player reports the missing file.
QString PlayablePath(const QString &gamePath);
