/*
 * Prefers the resolved path and falls back on the given one.
 */
#include "core/PlayablePath.h"

#include "system/PathResolver.h"

QString PlayablePath(const QString &gamePath) {
    const QString real = sys::resolveExisting(gamePath);
    return real.isEmpty() ? gamePath : real;
}
