#pragma once

#include <QString>

namespace sys {

// The per-user store of string settings addressed by application, section
// and value name, the three levels game scripts and the player use. Names
// are compared without regard to letter case; "/" and "\" in names are plain
// characters. The store lives in the user's configuration folder.
QString getSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
void saveSetting(const QString &app, const QString &section, const QString &key, const QString &value);

// The file that holds the store (for diagnostics and tests).
QString userSettingsFile();

} // namespace sys
