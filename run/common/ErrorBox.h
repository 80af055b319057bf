#pragma once

#include <QString>
#include <QStringList>

#include <exception>

// The common error box: title kErrorTitle; kErrorOccurred, two line breaks,
// kErrorDescription, then `sentence` (which begins with a blank); critical icon.
void ShowErrorBox(const QString &sentence);

// The script error box: kErrorOccurred, a blank, kErrorDescription, two line
// breaks, then `parts` separated by two line breaks; OK and Cancel, critical
// icon, title kErrorTitle. Returns True when the player chose Cancel.
bool ShowScriptErrorBox(const QStringList &parts);

// The system's description of a failure: a runtime error's description, or
// the text of any other exception.
QString ErrorDescription(const std::exception &error);

// A game file's name as a box shows it: its real path when it exists,
// otherwise the path with every separator written "/" (game paths are built
// with "\" on the program folder's "/").
QString ShownFileName(const QString &path);

// The common error box for a failure of reading or writing one file: the
// sentence, then " File '", the file's shown name, "': " and the description
// of the failure, so that the box names the file and what is wrong.
void ShowFileErrorBox(const QString &sentence, const QString &file, const std::exception &error);
