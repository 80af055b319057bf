#include "media/DeferredLibrary.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace media {

void *DeferredLibrary::symbol(const char *name) {
    std::call_once(m_opened, [this] {
        m_handle = dlopen(m_fileName, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) qFatal("cannot load %s: %s", m_fileName, dlerror());
    });
    void *function = dlsym(m_handle, name);
    if (!function) qFatal("%s has no function %s", m_fileName, name);
    return function;
}

} // namespace media
