#include "scripting/ControlLibraryRegistration.h"

#include "common/ListFiles.h"
#include "project/ProjectFolders.h"

#include "automation/ControlLibrary.h"
#include "system/Clock.h"
#include "system/ElfExports.h"
#include "system/PathResolver.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <cstring>
#include <future>
#include <memory>
#include <thread>

namespace {

// The self-registration entry of a control library built for this player:
// extern "C" long DllRegisterServer().
using RegisterServerEntry = long (*)();

constexpr char kRegisterServer[] = "DllRegisterServer";

// How often the wait for a registration looks at the player's clock; the end
// of the registration ends the wait at once.
constexpr std::chrono::milliseconds kLookInterval(10);

// Read from the file, before anything of it is loaded: a library built for
// this player carries the mark (an int of value 1) and the entry.
bool isBuiltForThisPlayer(const QString &file) {
    const auto exports = sys::readElfExports(file);
    if (!exports) return false;
    const auto entry = exports->find(kRegisterServer);
    const auto mark = exports->find(PLAYER_CONTROL_LIBRARY_SYMBOL);
    if (entry == exports->end() || !entry->second.function) return false;
    if (mark == exports->end() || mark->second.function) return false;
    // The symbol may be larger than its int (a sanitizer build pads it).
    const QByteArray &bytes = mark->second.initialBytes;
    int value = 0;
    if (bytes.size() < qsizetype(sizeof value)) return false;
    std::memcpy(&value, bytes.constData(), sizeof value);
    return value == 1;
}

// The real folder without a trailing "/", symbolic links followed.
QString canonicalFolder(const QString &folder) {
    const QString real = sys::resolveExisting(folder);
    return real.isEmpty() ? QString() : QFileInfo(real).canonicalFilePath();
}

} // namespace

bool RegisterComponentFile(const QString &sFile) {
    return RegisterComponentFile(sFile, std::chrono::milliseconds(10000));
}

bool RegisterComponentFile(const QString &sFile, std::chrono::milliseconds timeLimit) {
    // The complete path of a library that the start-up found, not a name
    // from game data.
    const QString file = QFileInfo(sFile).absoluteFilePath();
    if (!isBuiltForThisPlayer(file)) return false;
    void *library = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    auto entry = reinterpret_cast<RegisterServerEntry>(dlsym(library, kRegisterServer));
    if (!entry) {
        dlclose(library);
        return false;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    try {
        std::thread([entry, done] {
            try {
                entry();
            } catch (...) {
                // A registration that fails still ran to its end.
            }
            done->set_value();
        }).detach();
    } catch (const std::system_error &) {
        dlclose(library);
        return false;
    }
    // The library stays loaded in both cases: the classes it registered live
    // in it, and a registration still running after the time limit must not
    // lose its code.
    sys::Clock &clock = sys::currentClock();
    const sys::Clock::Duration deadline = clock.now() + timeLimit;
    while (finished.wait_for(kLookInterval) != std::future_status::ready)
        if (clock.now() >= deadline) return false;
    return true;
}

void RegisterGameControlLibraries() {
    const QString folder = canonicalFolder(ProjectFolders.RADuziFolder);
    const QString gameFolder = canonicalFolder(ProjectFolders.ProgramFolder);
    if (folder.isEmpty() || gameFolder.isEmpty() || !folder.startsWith(gameFolder + u'/')) return;
    const QStringList libraries = ListFiles(ProjectFolders.RADuziFolder, QStringLiteral("*.ocx"));
    for (qsizetype i = 1; i < libraries.size(); ++i) {
        const QFileInfo library(folder + u'/' + libraries.at(i));
        if (!library.isFile() || QFileInfo(library.canonicalFilePath()).path() != folder) continue;
        RegisterComponentFile(library.canonicalFilePath());
    }
}
