#include "core/LoadPicture.h"

#include "automation/VbError.h"
#include "system/PathResolver.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace {

// Decoded pictures by real path. Frames reopen the same backgrounds and
// hotspot pictures again and again; a file changed on disk is read anew.
struct CachedPicture {
    QDateTime modified;
    qint64 size = 0;
    QImage picture;
};

constexpr qint64 kCacheLimitBytes = 128 * 1024 * 1024;

QHash<QString, CachedPicture> &Cache() {
    static QHash<QString, CachedPicture> cache;
    return cache;
}

qint64 &CachedBytes() {
    static qint64 bytes = 0;
    return bytes;
}

void dropCached(const QString &real) {
    const auto stale = Cache().constFind(real);
    if (stale == Cache().constEnd()) return;
    CachedBytes() -= stale->picture.sizeInBytes();
    Cache().erase(stale);
}

} // namespace

QImage LoadPicture(const QString &path) {
    const QString real = sys::resolveExisting(path);
    const QFileInfo file(real);
    if (real.isEmpty() || !file.isFile()) throw automation::VbError(automation::errc::FileNotFound);
    auto &cache = Cache();
    const auto found = cache.constFind(real);
    if (found != cache.constEnd() && found->modified == file.lastModified() && found->size == file.size())
        return found->picture;
    QImage picture(real);
    if (picture.isNull()) throw automation::VbError(automation::errc::InvalidPicture);
    // Pictures are shared by value: dropping entries never takes a picture
    // from a caller that still shows it. A stale entry of this file goes
    // before the limit is checked, so nothing of the cache is touched after
    // it was emptied.
    dropCached(real);
    if (CachedBytes() + picture.sizeInBytes() > kCacheLimitBytes) {
        cache.clear();
        CachedBytes() = 0;
    }
    cache.insert(real, CachedPicture{file.lastModified(), file.size(), picture});
    CachedBytes() += picture.sizeInBytes();
    return picture;
}
