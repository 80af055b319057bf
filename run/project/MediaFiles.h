#pragma once

#include <QString>

// The scrambled form of a media file name: the extension replaced by a
// number from the player's table, mixed with the first letters of the name
// unless bNoMix. Sound and video types have a number only when bMedia.
// Returns the path unchanged when it has no scrambled form.
QString MakeEncryptedFileName(const QString &path, bool bNoMix, bool bMedia);

// The first of the path itself, its scrambled names and its place on a CD
// under which a file exists; else the last candidate, after the missing-file
// warning (not shown while the game is stopped).
QString ResolveMediaFile(const QString &path);

// What ResolveMediaFile finds (the same candidates, the same warning): the
// game path in `path`, and in `real` the file's real path when that path
// names the file directly (not through a wildcard); "" otherwise.
struct MediaFile {
    QString path;
    QString real;
};
MediaFile FindMediaFile(const QString &path);
