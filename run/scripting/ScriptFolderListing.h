#pragma once

#include <QString>
#include <QStringList>

// The Basic runtime's Dir for game scripts: a listing started with a pattern
// (a game path whose last part may hold "*" and "?", compared without regard
// to letter case) and read one name at a time. Attribute 0 lists ordinary
// files, 2 adds hidden ones, 16 adds folders with "." and "..". Names come
// without their folder, folders first with "." and "..", then by name.
class ScriptFolderListing {
public:
    // Starts a new listing and returns its first name, "" when none matches.
    QString Start(const QString &pathName, int attributes);
    // The next name of the listing in progress, "" once it is exhausted;
    // error 5 when no listing is in progress (none started, or its "" given).
    QString Next();

private:
    QStringList names_;
    int next_ = 0;
    bool started_ = false;
};

// Attribute bits of the listing.
inline constexpr int kDirHidden = 2;
inline constexpr int kDirSystem = 4;
inline constexpr int kDirVolume = 8;
inline constexpr int kDirFolders = 16;
