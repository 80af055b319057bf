#pragma once

#include <QImage>
#include <QString>

// The picture in a file named by a game path, as the runtime's LoadPicture
// gives it: error 53 "File not found" when the file is missing, 481 "Invalid
// picture" when it cannot be read as a picture or is larger than
// sys::kLargestPictureFileBytes. Pictures are cached by file;
// those no box shows and no script holds are kept up to
// `kUnusedPicturesLimitBytes` (about three 640x480 frame backgrounds).
QImage LoadPicture(const QString &path);

// The picture of a media file: LoadPicture of what ResolveMediaFile finds for
// the path (its warning included), with the file's path resolved once.
QImage LoadMediaPicture(const QString &path);

constexpr qint64 kUnusedPicturesLimitBytes = 4 * 1024 * 1024;

// The bytes of the cached pictures that only the cache holds.
qint64 UnusedCachedPictureBytes();
