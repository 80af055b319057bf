#pragma once

#include "EventPump.h"
#include "media/NullOutputs.h"

#include <functional>

namespace mediatest {

// The media tests' names for the shared event pump.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000) {
    return pumpUntil(done, timeoutMs);
}

inline void pump(int ms) {
    pumpFor(ms);
}

// Every player of these tests uses null outputs: no sound card, no screen.
inline const bool nullOutputsOn = (media::setNullOutputs(true), true);

} // namespace mediatest
