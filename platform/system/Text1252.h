#pragma once

#include <QByteArray>
#include <QString>

namespace sys {

// Game data is Windows-1252 text: every byte maps to one character, and the
// five unassigned bytes map to the C1 control of the same code, as Windows does.
QString fromWindows1252(const QByteArray &bytes);

// Characters outside Windows-1252 become "?": the files the player writes stay
// in the one-byte encoding that game files use.
QByteArray toWindows1252(const QString &text);

} // namespace sys
