#pragma once

#include <QString>

// One value of a settings file (a game path): at most its first 4094
// characters, or "" when the file, the section or the key is missing. Never
// fails.
QString INIReadString(const QString &sFile, const QString &sSection, const QString &sKey);

// Writes one value, creating the file, the section and the key as needed.
// Never fails; a value that cannot be written is lost silently.
void INIWriteString(const QString &sFile, const QString &sSection, const QString &sKey,
                    const QString &sValue);
