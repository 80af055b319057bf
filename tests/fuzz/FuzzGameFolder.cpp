#include "FuzzGameFolder.h"

#include "forms/MessageBoxRecorder.h"
#include "forms/Twips.h"
#include "media/FakeSoundPlayer.h"
#include "media/SoundPlayerInterface.h"
#include "project/ProjectFolders.h"
#include "system/PathResolver.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <sys/stat.h>

#include <algorithm>

namespace fuzzgame {
namespace {

std::unique_ptr<QTemporaryDir> home;
std::unique_ptr<QTemporaryDir> game;
std::unique_ptr<forms::MessageBoxRecorder> boxes;

// A file or folder as the file system last showed it: adding or removing an
// entry changes its folder's time, writing a file changes its own.
struct Stamp {
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    qint64 size = -1;
    bool operator==(const Stamp &) const = default;
};

Stamp stampOf(const QString &path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) return {};
    return {status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
}

// The files the inputs wrote, with what each holds and its stamp after the
// write: every input writes the same ones, so after the first input a write
// changes no folder's listing, and a file that is to hold what it holds
// already (most of an input's files are those of the one before) is left as
// it is.
struct WrittenFile {
    QByteArray bytes;
    Stamp stamp;
};
QHash<QString, WrittenFile> written;
// Each folder of the game folder as the last search for leftovers saw it.
QHash<QString, Stamp> folders;

// Removes whatever the last input's game left in the folder beside the
// files the inputs write, so that no input plays on another's leftovers. A
// game that added nothing changed no folder's time, and the folder is not
// searched.
void removeLeftovers() {
    const bool unchanged =
        !folders.isEmpty() &&
        std::all_of(folders.keyValueBegin(), folders.keyValueEnd(),
                    [](const auto &folder) { return stampOf(folder.first) == folder.second; });
    if (unchanged) return;
    QDirIterator entries(game->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    QStringList leftovers;
    while (entries.hasNext()) {
        const QString entry = entries.next();
        if (!entries.fileInfo().isDir() && !written.contains(entry)) leftovers << entry;
    }
    for (const QString &leftover : leftovers) {
        QFile::remove(leftover);
        sys::invalidatePathCache(leftover);
    }
    folders.clear();
    folders.insert(game->path(), stampOf(game->path()));
    QDirIterator subfolders(game->path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
    while (subfolders.hasNext()) {
        const QString folder = subfolders.next();
        folders.insert(folder, stampOf(folder));
    }
}

} // namespace

void startHeadless(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home->path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home->path() + "/.config").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home->path() + "/Documents").toLocal8Bit());
    qputenv("PLAYER_MEDIA_NULL_OUTPUT", "1");
    // Never destroyed, as the game window it serves: the pointing device Qt
    // makes when a window is first shown would otherwise be torn down at exit
    // after Qt's own registry of devices.
    static QApplication *app = new QApplication(*argc, *argv);
    (void)app;
    boxes = std::make_unique<forms::MessageBoxRecorder>();
    forms::overrideTwipsPerPixel(15);
    // The sound players record what they are asked: the frame's sounds are
    // game data like the rest, their playing is the media layer's business.
    media::setSoundPlayerFactory([] { return std::make_unique<media::FakeSoundPlayer>(); });
}

QList<QByteArray> splitInput(const uint8_t *data, size_t size, int count) {
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QList<QByteArray> files;
    qsizetype from = 0;
    for (int i = 0; i < count; ++i) {
        if (from > input.size()) {
            files << QByteArray();
            continue;
        }
        const qsizetype marker = i == count - 1 ? -1 : input.indexOf("\n@@\n", from);
        if (marker < 0) {
            files << input.mid(from);
            from = input.size() + 1;
        } else {
            files << input.mid(from, marker - from);
            from = marker + 4;
        }
    }
    return files;
}

QString freshGameFolder() {
    boxes->clear();
    // One folder for the whole run, its files overwritten by each input: the
    // path resolver keeps its listings, as it does for a game whose folder
    // does not change, instead of reading a new folder for every input.
    if (!game) {
        game = std::make_unique<QTemporaryDir>();
        sys::clearPathCache();
    }
    removeLeftovers();
    ClearProjectFolders();
    SetProjectFolders(game->path());
    return game->path() + u'/';
}

void writeGameFile(const QString &relative, const QByteArray &bytes) {
    const QString file = game->path() + u'/' + relative;
    const auto known = written.find(file);
    if (known != written.end() && known->bytes == bytes && known->stamp == stampOf(file)) return;
    if (known == written.end()) QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) out.write(bytes);
    out.close();
    // A file written again leaves its folder's listing as it was.
    if (known == written.end()) sys::invalidatePathCache(file);
    written.insert(file, WrittenFile{bytes, stampOf(file)});
}

} // namespace fuzzgame
