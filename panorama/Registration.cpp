// The entry points of the control library: the marker that says it was built
// for this player, and the four entries of an in-process component server.
// Registration enters the controls in the player's component registry; the
// registry keeps calling into this library afterwards, so the library is
// linked never to be unloaded.
#include "automation/ControlLibrary.h"
#include "panorama/Controls.h"

PLAYER_CONTROL_LIBRARY();

namespace {
// The result codes of the entries.
constexpr long resultOk = 0;
constexpr long resultFalse = 1;
constexpr long classNotAvailable = static_cast<long>(0x80040111u);
} // namespace

#define PANORAMA_EXPORT extern "C" __attribute__((visibility("default")))

PANORAMA_EXPORT long DllRegisterServer() {
    panorama::registerControls();
    return resultOk;
}

PANORAMA_EXPORT long DllUnregisterServer() {
    panorama::unregisterControls();
    return resultOk;
}

// The registry's factories point into this library for as long as the
// program runs.
PANORAMA_EXPORT long DllCanUnloadNow() {
    return resultFalse;
}

// Controls are created through the component registry only.
PANORAMA_EXPORT long DllGetClassObject(const void *, const void *, void **object) {
    if (object) *object = nullptr;
    return classNotAvailable;
}
