/*
 * Filters a folder's file names by a pattern into a list that scripts can count from 1.
 */
#include "common/ListFiles.h"

#include "automation/VbError.h"
#include "forms/MessageBox.h"
#include "system/FolderListing.h"

QStringList ListFiles(const QString &sFolder, const QString &sPattern) {
    QStringList list{QString()};
    QString folder = sFolder;
    // An empty folder must stay empty here, or it would become "\" and miss the "." used for it
    // below.
    if (!folder.isEmpty() && !folder.endsWith(u'\\') && !folder.endsWith(u'/')) folder += u'\\';
    try {
        for (const QString &name : sys::listFolderFiles(folder.isEmpty() ? QStringLiteral(".") : folder)) {
            if (sPattern.isEmpty() || sys::likeMatch(name, sPattern)) list.append(name);
        }
    } catch (const automation::VbError &error) {
        // Only a VbError is turned into a box; other exceptions go on to the caller.
        forms::MsgBox(QStringLiteral("Error in ListFiles. ") + error.description(), forms::vbExclamation,
                      QStringLiteral("Error"));
    }
    return list;
}
