#include "scripting/ControlLibraryRegistration.h"

#include "system/PathResolver.h"

#include <QFile>

#include <dlfcn.h>

#include <future>
#include <memory>
#include <thread>

namespace {

// The self-registration entry of a control library built for this player:
// extern "C" long DllRegisterServer().
using RegisterServerEntry = long (*)();

} // namespace

bool RegisterComponentFile(const QString &sFile) {
    return RegisterComponentFile(sFile, std::chrono::milliseconds(10000));
}

bool RegisterComponentFile(const QString &sFile, std::chrono::milliseconds timeLimit) {
    const QString file = sys::resolveExisting(sFile);
    if (file.isEmpty() || !sys::fileExists(sFile)) return false;
    // A file that is no library for this machine (a Windows library, say) is
    // refused here.
    void *library = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    auto entry = reinterpret_cast<RegisterServerEntry>(dlsym(library, "DllRegisterServer"));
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
    return finished.wait_for(timeLimit) == std::future_status::ready;
}
