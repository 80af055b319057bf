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
constexpr long kResultOk = 0;
constexpr long kResultFalse = 1;
constexpr long kClassNotAvailable = static_cast<long>(0x80040111u);
} // namespace

#define PANORAMA_EXPORT extern "C" __attribute__((visibility("default")))

PANORAMA_EXPORT long DllRegisterServer() {
    panorama::registerControls();
    return kResultOk;
}

PANORAMA_EXPORT long DllUnregisterServer() {
    panorama::unregisterControls();
    return kResultOk;
}

// The registry's factories point into this library for as long as the
// program runs.
PANORAMA_EXPORT long DllCanUnloadNow() {
    return kResultFalse;
}

// Controls are created through the component registry only.
PANORAMA_EXPORT long DllGetClassObject(const void *, const void *, void **object) {
    if (object) *object = nullptr;
    return kClassNotAvailable;
}
