#pragma once

#include <QString>
#include <QStringList>

// The files of sFolder whose names match sPattern (every file when it is
// empty) by the toolkit's pattern match, letter case exact. Element 0 is
// always ""; the names follow from element 1 in the order the folder lists
// them. A missing folder gives element 0 alone; a failure while listing shows
// "Error in ListFiles. " with the description and returns what was found.
QStringList ListFiles(const QString &sFolder, const QString &sPattern);
