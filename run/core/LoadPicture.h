#pragma once

#include <QImage>
#include <QString>

// The picture in a file named by a game path, as the runtime's LoadPicture
// gives it: error 53 "File not found" when the file is missing, 481 "Invalid
// picture" when it cannot be read as a picture.
QImage LoadPicture(const QString &path);
