#include "engine/LoadPicture.h"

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
    if (CachedBytes() + picture.sizeInBytes() > kCacheLimitBytes) {
        cache.clear();
        CachedBytes() = 0;
    }
    if (found != cache.constEnd()) CachedBytes() -= found->picture.sizeInBytes();
    cache.insert(real, CachedPicture{file.lastModified(), file.size(), picture});
    CachedBytes() += picture.sizeInBytes();
    return picture;
}
