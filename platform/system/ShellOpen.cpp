#include "system/ShellOpen.h"

#include "system/PathResolver.h"

#include <QDesktopServices>

#include <mutex>

namespace sys {
namespace {

std::mutex handlerMutex;
ShellOpenHandler handler;

bool isAddress(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !url.host().isEmpty();
    return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

} // namespace

void setShellOpenHandler(ShellOpenHandler replacement) {
    std::lock_guard lock(handlerMutex);
    handler = std::move(replacement);
}

bool shellOpen(const QString &target, QString *errorDescription) {
    QUrl url(target.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !isAddress(url)) {
        // Not an address: only an existing file may be opened, never a command.
        const QString real = resolveExisting(target);
        if (real.isEmpty() || !fileExists(real)) {
            if (errorDescription) *errorDescription = QStringLiteral("File not found");
            return false;
        }
        url = QUrl::fromLocalFile(real);
    }
    ShellOpenHandler open;
    {
        std::lock_guard lock(handlerMutex);
        open = handler;
    }
    const bool opened = open ? open(url) : QDesktopServices::openUrl(url);
    if (!opened && errorDescription)
        *errorDescription = QStringLiteral("No application is associated with the specified file");
    return opened;
}

} // namespace sys
