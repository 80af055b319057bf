/*
 * Small file helpers that resolve game paths through the system layer and turn lookup failures
 * into empty results.
 */
#include "common/FileServices.h"

#include "system/FolderListing.h"
#include "system/PathResolver.h"

#include <QFile>

void KillFileIfExists(const QString &sFile) {
    const QString real = sys::resolveExisting(sFile);
    // A path that resolves to something other than a file is left alone.
    if (real.isEmpty() || !sys::fileExists(real)) return;
    QFile::remove(real);
    // Without this the path cache could go on answering for the removed file.
    sys::invalidatePathCache(real);
}

QString SafeDir(const QString &sPath) {
    return SafeFindFile(sPath).name;
}

sys::FirstFile SafeFindFile(const QString &sPath) {
    try {
        return sys::findFirst(sPath);
    } catch (...) {
        return {};
    }
}

QString FileNameOf(const QString &sPath) {
    // A missing separator gives -1, so the larger index wins and "a\b/c.txt" yields mid(4),
    // "c.txt"; with neither, mid(0) is the whole text.
    const qsizetype separator = std::max(sPath.lastIndexOf(u'\\'), sPath.lastIndexOf(u'/'));
    return sPath.mid(separator + 1);
}
