#pragma once

#include "system/FolderListing.h"

#include <QString>

// Deletes sFile when it exists; every failure is ignored.
void KillFileIfExists(const QString &sFile);

// The directory lookup of sPath: the first matching file name, or "" when
// nothing matches or the lookup itself fails.
QString SafeDir(const QString &sPath);
// The same lookup, with the file's real path when sPath names the file itself.
sys::FirstFile SafeFindFile(const QString &sPath);

// The part of sPath after its last "\" (or "/", since our paths mix both);
// sPath itself when it has none; "" when it ends in a separator.
QString FileNameOf(const QString &sPath);
