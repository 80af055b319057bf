#include "core/LoadPicture.h"

#include "automation/VbError.h"
#include "core/FileStamp.h"
#include "project/MediaFiles.h"
#include "system/FileSizeLimits.h"
#include "system/PathResolver.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Decoded pictures by real path. Frames reopen the same backgrounds and
// hotspot pictures again and again; a file changed on disk is read anew.
struct CachedPicture {
    FileStamp stamp;
    QImage picture;
    quint64 lastUse = 0;
};

QHash<QString, CachedPicture> &Cache() {
    static QHash<QString, CachedPicture> cache;
    return cache;
}

quint64 NextUse() {
    static quint64 uses = 0;
    return ++uses;
}

// Pictures are shared by value: one that a box shows or a script holds costs
// the cache nothing, and dropping its entry would free nothing. Those held by
// the cache alone are kept up to the bound, the least recently used going
// first: a frame just left comes back without reading its files again, and
// a long game does not keep every picture it ever showed. The picture just
// read counts as unused (its caller may let it go at once) but stays.
void TrimUnusedPictures(const QString &justRead) {
    std::vector<QHash<QString, CachedPicture>::iterator> unused;
    qint64 bytes = 0;
    for (auto entry = Cache().begin(); entry != Cache().end(); ++entry) {
        if (entry.key() == justRead) {
            bytes += entry->picture.sizeInBytes();
            continue;
        }
        if (!entry->picture.isDetached()) continue;
        unused.push_back(entry);
        bytes += entry->picture.sizeInBytes();
    }
    if (bytes <= kUnusedPicturesLimitBytes) return;
    std::sort(unused.begin(), unused.end(),
              [](const auto &a, const auto &b) { return a->lastUse < b->lastUse; });
    std::vector<QString> dropped;
    for (const auto &entry : unused) {
        if (bytes <= kUnusedPicturesLimitBytes) break;
        bytes -= entry->picture.sizeInBytes();
        dropped.push_back(entry.key());
    }
    for (const QString &real : dropped)
        Cache().remove(real);
}

// The picture in a file by its real path, from the cache while the file is
// unchanged.
QImage PictureOfRealPath(const QString &real) {
    const std::optional<FileStamp> stamp = StampOf(real);
    if (!stamp) throw automation::VbError(automation::errc::kFileNotFound);
    auto &cache = Cache();
    const auto found = cache.find(real);
    if (found != cache.end() && found->stamp == *stamp) {
        found->lastUse = NextUse();
        return found->picture;
    }
    sys::refuseFileLargerThan(real, sys::kLargestPictureFileBytes, automation::errc::kInvalidPicture);
    QImage picture(real);
    if (picture.isNull()) throw automation::VbError(automation::errc::kInvalidPicture);
    // A stale entry of this file is replaced; the picture a caller still
    // holds of it stays whole.
    cache.insert(real, CachedPicture{*stamp, picture, NextUse()});
    TrimUnusedPictures(real);
    return picture;
}

} // namespace

QImage LoadPicture(const QString &path) {
    return PictureOfRealPath(sys::resolveExisting(path));
}

QImage LoadMediaPicture(const QString &path) {
    const MediaFile found = FindMediaFile(path);
    return found.real.isEmpty() ? LoadPicture(found.path) : PictureOfRealPath(found.real);
}

qint64 UnusedCachedPictureBytes() {
    qint64 bytes = 0;
    for (const CachedPicture &entry : Cache())
        if (entry.picture.isDetached()) bytes += entry.picture.sizeInBytes();
    return bytes;
}
