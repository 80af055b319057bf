#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace sys {

// The desktop's "open" verb for what a game may open: an http, https or
// mailto address, or an existing file (a game path). Anything else (a command
// line, another scheme, a missing file) is refused: false with a description.
bool shellOpen(const QString &target, QString *errorDescription = nullptr);

// target as a well-formed http or https address with a host, or mailto address
// with a recipient, parsed strictly (no blanks, no control characters, nothing
// the URL grammar does not allow); nothing for anything else. A mailto address
// keeps only its "subject", "body" and "cc" fields.
std::optional<QUrl> parseAddress(const QString &target);

// Hands a well-formed address (parseAddress) to the desktop, never a file:
// false for anything else and when the desktop refuses it.
bool openAddress(const QString &target);

// Where shellOpen hands the address; the desktop by default. Tests replace it
// so that nothing is launched; an empty function restores the default.
using ShellOpenHandler = std::function<bool(const QUrl &)>;
void setShellOpenHandler(ShellOpenHandler handler);

} // namespace sys
