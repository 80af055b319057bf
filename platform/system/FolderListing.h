#pragma once

#include <QString>
#include <QStringList>

namespace sys {

// The names of the files of a folder (a game path), hidden ones included,
// folders left out, ordered by name without regard to letter case (the order
// games were authored with, and the same on every run). A missing
// folder gives an empty list. A folder that cannot be read raises
// automation::VbError (75 "Path/File access error").
QStringList listFolderFiles(const QString &folder);

// The toolkit's pattern match, letter case compared exactly: "*" any run of
// characters, "?" one character, "#" one digit, "[abc]", "[a-z]" a character
// of the list, "[!abc]" one not in it. An unclosed "[" raises
// automation::VbError 93 "Invalid pattern string".
bool likeMatch(const QString &name, const QString &pattern);

// The directory lookup: the name of the first file (not a folder, in the
// listing order) that matches the last component of `path`, which may hold "*"
// and "?" and is compared without regard to letter case; "" when none
// matches. A path ending in a separator matches every file of the folder.
// A path with characters no file name can hold raises automation::VbError 52.
QString findFirstFile(const QString &path);

// What findFirstFile finds, with the file's real path (as resolveExisting
// gives it) when `path` names the file itself rather than a pattern, so that
// the caller opens it without resolving the path again; "" otherwise.
struct FirstFile {
    QString name;
    QString real;
};
FirstFile findFirst(const QString &path);

} // namespace sys
