#include "media/DeferredLibrary.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace media {

void *DeferredLibrary::symbol(const char *name) {
    std::call_once(opened_, [this] {
        handle_ = dlopen(fileName_, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) qFatal("cannot load %s: %s", fileName_, dlerror());
    });
    void *function = dlsym(handle_, name);
    if (!function) qFatal("%s has no function %s", fileName_, name);
    return function;
}

} // namespace media
