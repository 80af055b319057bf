#pragma once

#include "EventPump.h"
#include "MediaFixtures.h"
#include "media/NullOutputs.h"
#include "media/PlayState.h"
#include "media/SoundPlayer.h"

#include <functional>

namespace mediatest {

// The media tests' names for the shared event pump.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000) {
    return pumpUntil(done, timeoutMs);
}

// Lets the players' own time run on until a witness sound, the 300 ms wave
// file played `plays` times on a player of its own, has ended: an event that
// a player under test would still raise by then has come. The wait follows
// how far the media have played, not a window of the wall clock, and gives
// up after a generous deadline; false then.
inline bool letSoundsPlay(int plays) {
    media::SoundPlayer witness;
    witness.setPlayCount(plays);
    witness.setFileName(mediafixtures::wav300ms());
    return waitUntil([&] { return witness.playState() == media::Stopped; }, 30000);
}

// Every player of these tests uses null outputs: no sound card, no screen.
inline const bool kNullOutputsOn = (media::setNullOutputs(true), true);

} // namespace mediatest
