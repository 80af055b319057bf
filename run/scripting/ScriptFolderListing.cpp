/*
 * Takes a snapshot of a folder's matching names and hands them out one per call. Start drops any
 * earlier listing, fills names_ and returns the first name through Next, which moves the cursor
 * next_ on through the rest.
 */
#include "scripting/ScriptFolderListing.h"

#include "automation/VbError.h"
#include "forms/FileListControlPatterns.h"
#include "system/PathResolver.h"
#include "vbscript/UserWait.h"

#include <QDir>

namespace {

// The folder part (with its separator) and the name part of a game path.
std::pair<QString, QString> SplitPath(const QString &path) {
    // Without a separator both searches give -1, so the folder part is empty; "a\b.txt" has cut 1
    // and gives "a\" and "b.txt".
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return {path.left(cut + 1), path.mid(cut + 1)};
}

} // namespace

QString ScriptFolderListing::Start(const QString &pathName, int attributes) {
    names_.clear();
    next_ = 0;
    started_ = true;
    auto [folderPart, pattern] = SplitPath(pathName);
    if (pattern.isEmpty()) pattern = QStringLiteral("*");
    const forms::Wildcard wildcard(pattern);
    // A folder that is not found raises nothing: Next then returns an empty string and ends the
    // listing.
    const QString folder = sys::resolveExisting(folderPart.isEmpty() ? QStringLiteral(".") : folderPart);
    if (folder.isEmpty() || !sys::folderExists(folder)) return Next();
    QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
    if (attributes & kDirHidden) filters |= QDir::Hidden;
    if (attributes & kDirSystem) filters |= QDir::System;
    if (attributes & kDirFolders) {
        filters |= QDir::Dirs;
        for (const QString &dot : {QStringLiteral("."), QStringLiteral("..")})
            if (wildcard.matches(dot)) names_ << dot;
    }
    // The filter drops both dot names, hence their adding above, ahead of the sorted entries.
    const QStringList entries =
        QDir(folder).entryList(filters, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        vbscript::checkRunDeadline();
        if (wildcard.matches(entry)) names_ << entry;
    }
    return Next();
}

QString ScriptFolderListing::Next() {
    if (!started_) throw automation::VbError(automation::errc::kInvalidProcedureCall);
    if (next_ < names_.size()) return names_[next_++];
    // The runtime ends the listing with its first "": a further call fails.
    started_ = false;
    return QString();
}
