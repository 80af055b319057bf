#include "system/ShellOpen.h"

#include "system/PathResolver.h"

#include <QDesktopServices>
#include <QUrlQuery>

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

// A mail address carries its recipients and its text; any other field (a
// file to attach, a header) would have the mail client act on what a game
// chose, so only these reach it.
QUrl withMailFieldsOnly(QUrl url) {
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0 || !url.hasQuery())
        return url;
    const QStringList carried{QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("cc")};
    QUrlQuery kept;
    for (const auto &[field, value] : QUrlQuery(url).queryItems(QUrl::FullyEncoded)) {
        const QString name = QUrl::fromPercentEncoding(field.toUtf8()).toLower();
        if (carried.contains(name)) kept.addQueryItem(field, value);
    }
    if (kept.isEmpty())
        url.setQuery(QString());
    else
        url.setQuery(kept.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

bool hand(const QUrl &url) {
    ShellOpenHandler open;
    {
        std::lock_guard lock(handlerMutex);
        open = handler;
    }
    return open ? open(url) : QDesktopServices::openUrl(url);
}

} // namespace

std::optional<QUrl> parseAddress(const QString &target) {
    // The tolerant parser would turn a blank into "%20" and accept the rest.
    for (const QChar c : target)
        if (c.isSpace() || c.category() == QChar::Other_Control) return std::nullopt;
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid() || !isAddress(url)) return std::nullopt;
    return withMailFieldsOnly(url);
}

bool openAddress(const QString &target) {
    const std::optional<QUrl> url = parseAddress(target);
    return url && hand(*url);
}

void setShellOpenHandler(ShellOpenHandler replacement) {
    std::lock_guard lock(handlerMutex);
    handler = std::move(replacement);
}

bool shellOpen(const QString &target, QString *errorDescription) {
    QUrl url;
    if (const std::optional<QUrl> address = parseAddress(target.trimmed())) {
        url = *address;
    } else {
        // Not an address: only an existing file may be opened, never a command.
        const QString real = resolveExisting(target);
        if (real.isEmpty() || !fileExists(real)) {
            if (errorDescription) *errorDescription = QStringLiteral("File not found");
            return false;
        }
        url = QUrl::fromLocalFile(real);
    }
    const bool opened = hand(url);
    if (!opened && errorDescription)
        *errorDescription = QStringLiteral("No application is associated with the specified file");
    return opened;
}

} // namespace sys
