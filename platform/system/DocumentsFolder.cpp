/*
 * Asks Qt for the documents folder and strips its trailing slashes.
 */
#include "system/DocumentsFolder.h"

#include <QStandardPaths>

namespace sys {

QString documentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A lone "/" is kept, being the root.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

} // namespace sys
