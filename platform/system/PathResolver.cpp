#include "system/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

#include <chrono>
#include <mutex>

namespace sys {
namespace {

struct Entry {
    QString name;
    bool isDir = false;
};

// One folder as last read: its entries by exact name and by folded name (the
// first in listing order wins among names that differ only in case), and the
// folder's change time, so a change made outside our own writes is noticed.
// File systems stamp changes from a coarse clock, so a change made just after
// the reading may keep the same stamp: a listing read less than two seconds
// after its folder's stamp is "racy" and is read again before it reports a
// name missing.
// A listing whose stamp was checked moments ago answers found names without
// a new check, so resolving many paths in a row costs no system calls; a name
// it lacks is always checked against the folder again.
struct Listing {
    QHash<QString, Entry> exact;
    QHash<QString, Entry> folded;
    timespec changed{};
    bool racy = true;
    std::chrono::steady_clock::time_point checked;
};

constexpr auto kTrustedFor = std::chrono::milliseconds(100);

bool isRacy(const timespec &changed) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - changed.tv_sec < 2;
}

std::mutex cacheMutex;
QHash<QString, Listing> cache; // key: real folder path without trailing "/"

bool sameTime(const timespec &a, const timespec &b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool folderStamp(const QString &folder, timespec *changed) {
    struct stat st {};
    if (::stat(QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder).constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) return false;
    *changed = st.st_mtim;
    return true;
}

bool readListing(const QString &folder, Listing *listing) {
    const QByteArray native = QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder);
    DIR *dir = ::opendir(native.constData());
    if (!dir) return false;
    while (const dirent *e = ::readdir(dir)) {
        const QString name = QFile::decodeName(e->d_name);
        if (name == QLatin1String(".") || name == QLatin1String("..")) continue;
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st {};
            isDir = ::stat((native + '/' + e->d_name).constData(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        const Entry entry{name, isDir};
        listing->exact.insert(name, entry);
        const QString key = name.toCaseFolded();
        if (!listing->folded.contains(key)) listing->folded.insert(key, entry);
    }
    ::closedir(dir);
    return true;
}

bool find(const Listing &listing, const QString &name, Entry *found) {
    auto exact = listing.exact.constFind(name);
    if (exact != listing.exact.cend()) {
        *found = *exact;
        return true;
    }
    auto folded = listing.folded.constFind(name.toCaseFolded());
    if (folded == listing.folded.cend()) return false;
    *found = *folded;
    return true;
}

// Looks `name` up in `folder`, reading the folder again when it changed.
bool lookup(const QString &folder, const QString &name, Entry *found) {
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(cacheMutex);
        auto it = cache.constFind(folder);
        if (it != cache.cend() && now - it->checked < kTrustedFor && find(*it, name, found)) return true;
    }
    timespec changed{};
    if (!folderStamp(folder, &changed)) return false;
    std::lock_guard lock(cacheMutex);
    auto it = cache.find(folder);
    if (it != cache.end() && sameTime(it->changed, changed)) {
        it->checked = now;
        if (find(*it, name, found)) return true;
        if (!it->racy) return false;
    }
    Listing listing;
    listing.changed = changed;
    listing.racy = isRacy(changed);
    listing.checked = now;
    if (!readListing(folder, &listing)) {
        cache.remove(folder);
        return false;
    }
    it = cache.insert(folder, std::move(listing));
    return find(*it, name, found);
}

QString parentOf(const QString &real) {
    const qsizetype slash = real.lastIndexOf(u'/');
    return slash <= 0 ? QString() : real.left(slash);
}

struct Split {
    QString base;          // real folder the walk starts from ("" = root)
    QStringList parts;     // components, with "." and ".." already applied
    bool trailing = false; // the path ended in a separator
};

// "." and ".." are applied to the text before anything is looked up, as
// Windows does, so "Missing\..\Config" names "Config".
Split splitPath(const QString &path) {
    QString p = path;
    p.replace(u'\\', u'/');
    Split s;
    s.trailing = p.endsWith(u'/');
    if (!p.startsWith(u'/')) {
        s.base = QDir::currentPath();
        if (s.base == QLatin1String("/")) s.base.clear();
    }
    for (const QString &part : p.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".")) continue;
        if (part != QLatin1String(".."))
            s.parts.append(part);
        else if (!s.parts.isEmpty())
            s.parts.removeLast();
        else
            s.base = parentOf(s.base);
    }
    return s;
}

} // namespace

QString resolveExisting(const QString &path) {
    if (path.isEmpty()) return {};
    const Split s = splitPath(path);
    QString real = s.base;
    bool isDir = true;
    for (const QString &part : s.parts) {
        if (!isDir) return {};
        Entry entry;
        if (!lookup(real, part, &entry)) return {};
        real += u'/' + entry.name;
        isDir = entry.isDir;
    }
    if (real.isEmpty()) return QStringLiteral("/");
    if (s.trailing) return isDir ? real + u'/' : QString();
    return real;
}

QString resolveForWrite(const QString &path) {
    if (path.isEmpty()) return {};
    const Split s = splitPath(path);
    QString real = s.base;
    bool existing = true; // every component so far exists as a folder
    for (const QString &part : s.parts) {
        Entry entry;
        if (existing && lookup(real, part, &entry)) {
            real += u'/' + entry.name;
            existing = entry.isDir;
        } else {
            real += u'/' + part;
            existing = false;
        }
    }
    if (real.isEmpty()) return QStringLiteral("/");
    return s.trailing ? real + u'/' : real;
}

bool fileExists(const QString &path) {
    const QString real = resolveExisting(path);
    if (real.isEmpty() || real.endsWith(u'/')) return false;
    struct stat st {};
    return ::stat(QFile::encodeName(real).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool folderExists(const QString &path) {
    const QString real = resolveExisting(path);
    if (real.isEmpty()) return false;
    struct stat st {};
    return ::stat(QFile::encodeName(real).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

void invalidatePathCache(const QString &path) {
    QString real = resolveForWrite(path);
    while (real.size() > 1 && real.endsWith(u'/'))
        real.chop(1);
    std::lock_guard lock(cacheMutex);
    cache.remove(real == QLatin1String("/") ? QString() : real);
    cache.remove(parentOf(real));
}

void clearPathCache() {
    std::lock_guard lock(cacheMutex);
    cache.clear();
}

} // namespace sys
