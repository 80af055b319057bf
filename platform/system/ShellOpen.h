#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace sys {

// The desktop's "open" verb for what a game may open: an http, https or
// mailto address, or an existing file (a game path). Anything else (a command
// line, another scheme, a missing file) is refused: false with a description.
bool shellOpen(const QString &target, QString *errorDescription = nullptr);

// Where shellOpen hands the address; the desktop by default. Tests replace it
// so that nothing is launched; an empty function restores the default.
using ShellOpenHandler = std::function<bool(const QUrl &)>;
void setShellOpenHandler(ShellOpenHandler handler);

} // namespace sys
